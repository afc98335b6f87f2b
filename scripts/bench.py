"""Benchmark driver: runs the service executable as a CGI process many times for one request, and
the floor program printing the same bytes as many times, interleaved, and reports medians."""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.join(ROOT, "build")


def envelope(op, ns, params):
    return ('<?xml version="1.0" encoding="UTF-8"?>'
            '<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body>'
            f'<m:{op} xmlns:m="{ns}">{params}</m:{op}></soap:Body></soap:Envelope>').encode()


def run_once(argv, env, body):
    """Runs one process feeding `body`; returns (seconds, stdout bytes)."""
    start = time.perf_counter()
    proc = subprocess.Popen(argv, env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    out, _ = proc.communicate(body)
    return time.perf_counter() - start, out


def measure_peak(argv, env, body):
    """Peak resident memory (KiB) of one run, read from the child's own rusage."""
    proc = subprocess.Popen(argv, env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    proc.stdin.write(body)
    proc.stdin.close()
    size = 0
    while True:
        chunk = proc.stdout.read(1 << 20)
        if not chunk:
            break
        size += len(chunk)
    _, _, usage = os.wait4(proc.pid, 0)
    return usage.ru_maxrss, size


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--runs", type=int, default=200)
    ap.add_argument("--port", default="KX_Marca")
    ap.add_argument("--unit", default="uKXMarcaIntf")
    ap.add_argument("--op", default="Pesquisar")
    ap.add_argument("--params", default="<Codigo_Marca>0</Codigo_Marca>")
    ap.add_argument("--products", type=int, default=0)
    ap.add_argument("--customers", type=int, default=0)
    ap.add_argument("--suite", action="store_true")
    args = ap.parse_args()

    work = tempfile.mkdtemp(prefix="kx-bench-")
    try:
        exe = os.path.join(work, "ecommerce_kx")
        shutil.copy2(os.path.join(BUILD, "ecommerce_kx"), exe)
        os.makedirs(os.path.join(work, "vantrel", "Spool"))
        pw = os.path.join(work, "pw")
        with open(pw, "w") as f:
            f.write("bench-password\n")
        db = os.path.join(work, "erp.db")
        cmd = [os.path.join(BUILD, "erp_sandbox"), "create", db, "--user", "BENCH",
               "--password-file", pw, "--demo"]
        if args.products:
            cmd += ["--products", str(args.products)]
        if args.customers:
            cmd += ["--customers", str(args.customers)]
        subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL)
        with open(os.path.join(work, "Arquivo_Dados_Banco.ini"), "w") as f:
            f.write(f"[BANCO]\nSERVIDOR=sqlite:{db}\nUSUARIO=BENCH\nSENHA=bench-password\n")

        requests = [(args.port, args.unit, args.op, args.params)]
        if args.suite:
            requests += SUITE
        print(f"{'request':58} {'service ms':>10} {'floor ms':>9} {'ratio':>6}")
        for port, unit, op, params in requests:
            bench_one(work, exe, port, unit, op, params, args.runs)
        if args.products:
            whole_catalogue(work, exe)
    finally:
        shutil.rmtree(work, ignore_errors=True)


SUITE = [
    ("KX_Filial", "uKXFilialIntf", "Pesquisar", "<Codigo_Filial></Codigo_Filial>"),
    ("KX_Preco", "uKXPrecoIntf", "Pesquisar", "<Codigo_Produto>0</Codigo_Produto>"),
    ("KX_Produto", "uKXProdutoIntf", "Pesquisar", ""),
    ("KX_Produto", "uKXProdutoIntf", "PesquisarPaginacao", "<De>1</De><Ate>5</Ate>"),
    ("KX_Produto", "uKXProdutoIntf", "ObterTotalProdutos", ""),
    ("KX_Departamento", "uKXDepartamentoIntf", "Pesquisar", ""),
    ("KX_Secao", "uKXSecaoIntf", "Pesquisar", ""),
    ("KX_Categoria", "uKXCategoriaIntf", "Pesquisar", ""),
    ("KX_SubCategoria", "uKXSubCategoriaIntf", "Pesquisar", ""),
    ("KX_Estoque", "uKXEstoqueIntf", "Pesquisar", "<Codigo_Filial>1</Codigo_Filial>"),
]


def cgi_env(work, port, unit, op, body):
    ns = f"urn:{unit}-{port}"
    return {
        "REQUEST_METHOD": "POST", "PATH_INFO": f"/soap/{port}", "SCRIPT_NAME": "",
        "HTTP_SOAPACTION": f'"{ns}#{op}"', "CONTENT_LENGTH": str(len(body)),
        "CONTENT_TYPE": "text/xml; charset=utf-8", "HTTP_HOST": "127.0.0.1:8080",
        "SERVER_PORT": "8080", "DirInstalacao": os.path.join(work, "vantrel") + "/",
        "PATH": "/usr/bin:/bin",
    }


def bench_one(work, exe, port, unit, op, params, runs):
    body = envelope(op, f"urn:{unit}-{port}", params)
    env = cgi_env(work, port, unit, op, body)
    _, sample = run_once([exe], env, body)
    recorded = os.path.join(work, "recorded")
    with open(recorded, "wb") as f:
        f.write(sample)
    floor_env = dict(env, BENCH_FLOOR_FILE=recorded)
    floor = [os.path.join(BUILD, "bench_floor")]
    service_times, floor_times = [], []
    for _ in range(runs):
        service_times.append(run_once([exe], env, body)[0])
        floor_times.append(run_once(floor, floor_env, body)[0])
    s = statistics.median(service_times) * 1000
    fl = statistics.median(floor_times) * 1000
    code = b"<NS2:Codigo>" in sample and sample.split(b"Codigo>")[1].split(b"<")[0].decode() or "?"
    label = f"{port}.{op} ({len(sample)} B, Codigo {code})"
    print(f"{label:58} {s:10.2f} {fl:9.2f} {s / fl:6.2f}")
    sys.stdout.flush()


def whole_catalogue(work, exe):
    body = envelope("Pesquisar", "urn:uKXProdutoIntf-KX_Produto", "")
    env = cgi_env(work, "KX_Produto", "uKXProdutoIntf", "Pesquisar", body)
    walls, peak, size = [], 0, 0
    for _ in range(3):
        start = time.perf_counter()
        kib, size = measure_peak([exe], env, body)
        walls.append(time.perf_counter() - start)
        peak = max(peak, kib)
    print(f"whole catalogue KX_Produto.Pesquisar: wall {statistics.median(walls):.3f} s, "
          f"peak RSS {peak / 1024:.1f} MiB, response {size / 1048576:.1f} MiB "
          f"(peak minus response {peak / 1024 - size / 1048576:.1f} MiB)")


if __name__ == "__main__":
    main()
