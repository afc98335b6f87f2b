// importarvendas.importar_pedido_web: turns a staged storefront order (KXPEDCTEMP/KXPEDITEMP)
// into an ERP order (KXPEDC/KXPEDI), or records why it cannot.
//
// The header and every item are checked against the registers; every problem found is
// recorded, not only the first. Outcome in the staged rows:
//  - accepted: KXPEDC (POSICAO 'L') and KXPEDI created with NUMPEDWEB = NUMPEDRCA = storefront
//    number and the integrator; KXPEDCTEMP gets NUMPED, IMPORTADO 'S', CODRETORNO '1';
//    item CODRETORNO cleared;
//  - refused: no ERP order; KXPEDCTEMP gets IMPORTADO 'E', the header codes and a readable
//    remark (OBSERVACAO_KX); each faulty item gets its own codes;
//  - already imported (an ERP order holds the number): nothing created, header code 11.
// DTIMPORTACAO is stamped on every attempt. Everything happens in one write transaction; an
// unexpected error (no staged header, no order counter, a constraint) undoes it all and is
// raised to the caller as a database error.
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "erp/ParamFilial.h"
#include "erp/RetornoImportacao.h"
#include "erp/Sandbox.h"
#include "erp/Statement.h"
#include "erp/Utf8.h"

namespace kx::erp {

namespace {

// This is the length limit passed to TruncateUtf8 for the refusal remark written to OBSERVACAO_KX.
constexpr size_t kRemarkMax = 1000;  // KXPEDCTEMP.OBSERVACAO_KX

// Holds the staged header fields that the checks need. rowid lets the outcome be written back to
// exactly this KXPEDCTEMP row.
struct Cabecalho {
  int64_t rowid = 0;
  int64_t codcli = 0;
  std::string codfilial;
  std::string codcob;
  // Empty when the staged CODPLPAG is NULL; ValidarCabecalho then records the payment plan as not
  // registered.
  std::optional<int64_t> codplpag;
};

// A staged item together with the values ValidarItem looks up for it. codigos collects this item's
// refusal codes.
struct Item {
  int64_t rowid = 0;
  int64_t numseq = 0;
  int64_t codprod = 0;
  std::optional<int64_t> codauxiliar;
  double qt = 0;
  double pvenda = 0;
  double perdesc = 0;
  // Filled while checking
  std::optional<double> ptabela;
  double pesoBruto = 0;
  double volume = 0;
  std::set<int> codigos;
};

// std::set yields the codes in ascending order, so {12, 3} becomes "3;12". An empty set gives "",
// which RegistrarRecusa writes for items without problems.
std::string JoinCodes(const std::set<int>& codes) {
  std::string text;
  for (int c : codes) {
    if (!text.empty()) text += ';';
    text += std::to_string(c);
  }
  return text;
}

// %.15g prints a whole number without a decimal part, so 100001.0 appears as "100001" in error
// texts.
std::string NumberText(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

// True as soon as the query returns any row. The key is bound to the first parameter.
bool Exists(sqlite3* db, const char* sql, const Cell& key) {
  Statement q(db, sql);
  q.Bind(1, key);
  return q.Step();
}

// If several staged rows match, the first one returned is used. No match throws before anything is
// stamped, so the whole call fails.
Cabecalho LerCabecalho(sqlite3* db, double numpedweb, int64_t integradora) {
  Statement q(db,
              "SELECT rowid, CODCLI, CODFILIAL, CODCOB, CODPLPAG FROM KXPEDCTEMP"
              " WHERE INTEGRADORA = ? AND NUMPEDWEB = ?");
  q.BindAll(integradora, numpedweb);
  if (!q.Step()) {
    throw db::EDatabaseError("ORA-20001: IMPORTARVENDAS.IMPORTAR_PEDIDO_WEB: pedido web " +
                             NumberText(numpedweb) +
                             " da integradora " + std::to_string(integradora) +
                             " não encontrado em KXPEDCTEMP");
  }
  Cabecalho h;
  h.rowid = q.Int(0);
  h.codcli = q.Int(1);
  h.codfilial = q.Text(2);
  h.codcob = q.Text(3);
  if (!q.IsNull(4)) h.codplpag = q.Int(4);
  return h;
}

std::vector<Item> LerItens(sqlite3* db, double numpedweb, int64_t integradora) {
  Statement q(db,
              "SELECT rowid, NUMSEQ, CODPROD, CODAUXILIAR, QT, PVENDA, PERDESC FROM KXPEDITEMP"
              " WHERE INTEGRADORA = ? AND NUMPEDWEB = ? ORDER BY NUMSEQ, rowid");
  q.BindAll(integradora, numpedweb);
  std::vector<Item> items;
  while (q.Step()) {
    Item it;
    it.rowid = q.Int(0);
    it.numseq = q.Int(1);
    it.codprod = q.Int(2);
    if (!q.IsNull(3)) it.codauxiliar = q.Int(3);
    it.qt = q.Float(4);
    it.pvenda = q.Float(5);
    it.perdesc = q.Float(6);
    items.push_back(it);
  }
  return items;
}

// Customer, branch, sales user, charging code and payment plan.
void ValidarCabecalho(sqlite3* db, const Cabecalho& h, int64_t codusur, std::set<int>& codes) {
  Statement cliente(db, "SELECT DTEXCLUSAO, BLOQUEIO FROM KXCLIENT WHERE CODCLI = ?");
  cliente.Bind(1, h.codcli);
  if (!cliente.Step()) {
    codes.insert(kRetClienteNaoCadastrado);
  } else {
    if (!cliente.IsNull(0)) codes.insert(kRetClienteExcluido);
    if (cliente.Text(1) == "S") codes.insert(kRetClienteBloqueado);
  }
  if (!Exists(db, "SELECT 1 FROM KXFILIAL WHERE CODIGO = ?", h.codfilial)) {
    codes.insert(kRetFilialNaoCadastrada);
  }
  if (!Exists(db,
              "SELECT 1 FROM KXUSUARI WHERE CODUSUR = ? AND DTTERMINO IS NULL"
              " AND IFNULL(BLOQUEIO, 'N') <> 'S'",
              codusur)) {
    codes.insert(kRetUsuarioInvalido);
  }
  if (!Exists(db, "SELECT 1 FROM KXCOB WHERE CODCOB = ?", h.codcob)) {
    codes.insert(kRetCobrancaNaoCadastrada);
  }
  if (!h.codplpag || !Exists(db, "SELECT 1 FROM KXPLPAG WHERE CODPLPAG = ?", *h.codplpag)) {
    codes.insert(kRetPlanoPagamentoNaoCadastrado);
  }
}

// Price region of the order: the branch's e-commerce region (parameter REGIAOECOMMERCE, with
// the general value as fallback), else the region of the customer's sales area.
std::optional<int64_t> RegiaoPreco(sqlite3* db, const Cabecalho& h) {
  // A parameter value counts only when it names an existing KXREGIAO row. Otherwise the customer's
  // sales area decides. No region at all makes the caller refuse the order.
  if (auto v = ValorParametro(db, "REGIAOECOMMERCE", h.codfilial)) {
    Statement q(db, "SELECT NUMREGIAO FROM KXREGIAO WHERE NUMREGIAO = CAST(? AS INTEGER)");
    q.Bind(1, *v);
    if (q.Step()) return q.Int(0);
  }
  Statement q(db,
              "SELECT P.NUMREGIAO FROM KXCLIENT C JOIN KXPRACA P ON P.CODPRACA = C.CODPRACA"
              " WHERE C.CODCLI = ? AND P.NUMREGIAO IS NOT NULL");
  q.Bind(1, h.codcli);
  if (q.Step()) return q.Int(0);
  return std::nullopt;
}

// An unknown product gets only the not-registered code, and its price is not checked.
void ValidarItem(sqlite3* db, Item& it, std::optional<int64_t> regiao) {
  Statement produto(db,
                    "SELECT OBS2, DTEXCLUSAO, ENVIAECOMMERCE, MULTIPLO, CODAUXILIAR,"
                    " IFNULL(PESOBRUTO, 0),"
                    " IFNULL(LARGURAM3, 0) * IFNULL(ALTURAM3, 0) * IFNULL(COMPRIMENTOM3, 0)"
                    " FROM KXPRODUT WHERE CODPROD = ?");
  produto.Bind(1, it.codprod);
  if (!produto.Step()) {
    it.codigos.insert(kRetProdutoNaoCadastrado);
    return;
  }
  if (produto.Text(0) == "FL" || !produto.IsNull(1)) it.codigos.insert(kRetProdutoInativo);
  if (produto.Text(2) == "N") it.codigos.insert(kRetProdutoForaEcommerce);
  if (it.qt <= 0) it.codigos.insert(kRetQuantidadeInvalida);
  if (it.pvenda <= 0) it.codigos.insert(kRetPrecoInvalido);
  const double multiplo = produto.Float(3);
  // The quantity must be a whole number of multiples, with 1e-9 tolerance for floating-point
  // error. For example, qt 12 with multiple 6 gives 2 packs and passes; qt 10 gives 1.67 packs and
  // is refused. A multiple of zero or less skips this check.
  if (multiplo > 0 && it.qt > 0) {
    const double packs = it.qt / multiplo;
    if (std::fabs(packs - std::round(packs)) > 1e-9) it.codigos.insert(kRetQuantidadeForaMultiplo);
  }
  // The staged auxiliary code wins; the product's code only fills in a missing one.
  if (!it.codauxiliar && !produto.IsNull(4)) it.codauxiliar = produto.Int(4);
  it.pesoBruto = produto.Float(5);
  it.volume = produto.Float(6);
  // Without a region, no price check is done; the caller has already recorded the region code.
  if (!regiao) return;
  Statement preco(db, "SELECT PVENDA1, PERDESCMAX FROM KXTABPR WHERE NUMREGIAO = ? AND CODPROD = ?");
  preco.BindAll(*regiao, it.codprod);
  if (!preco.Step() || preco.IsNull(0)) {
    it.codigos.insert(kRetProdutoSemPreco);
    return;
  }
  it.ptabela = preco.Float(0);
  if (!preco.IsNull(1) && it.pvenda > 0) {
    // With table price 10.00 and PERDESCMAX 5, the minimum is 9.50. A price of 9.49 fails, since
    // 9.495 < 9.50, while 9.496 passes thanks to the half-cent tolerance.
    const double minimo = *it.ptabela * (1.0 - preco.Float(1) / 100.0);
    if (it.pvenda + 0.005 < minimo) it.codigos.insert(kRetPrecoAbaixoMinimo);
  }
}

// Next ERP order number from the counter KXCONSUM.PROXNUMPED, skipping numbers in use.
int64_t ProximoNumeroPedido(sqlite3* db) {
  Statement counter(db, "SELECT IFNULL(PROXNUMPED, 1) FROM KXCONSUM LIMIT 1");
  if (!counter.Step()) {
    throw db::EDatabaseError(
        "ORA-20002: IMPORTARVENDAS.IMPORTAR_PEDIDO_WEB: contador KXCONSUM.PROXNUMPED não "
        "encontrado");
  }
  // Numbers already used by an order or a cancelled invoice are skipped. For example, with the
  // counter at 500 and 500 and 501 in use, the function returns 502 and stores 503.
  int64_t numped = counter.Int(0);
  Statement used(db,
                 "SELECT 1 FROM KXPEDC WHERE NUMPED = ?1 UNION ALL"
                 " SELECT 1 FROM KXNFCAN WHERE NUMPED = ?1");
  for (;; ++numped) {
    used.Reset();
    used.Bind(1, numped);
    if (!used.Step()) break;
  }
  Statement advance(db, "UPDATE KXCONSUM SET PROXNUMPED = ?");
  advance.Bind(1, numped + 1).Run();
  return numped;
}

double PercentualDesconto(const Item& it) {
  if (!it.ptabela || *it.ptabela <= 0) return it.perdesc;
  // The discount is derived from the prices and rounded to two decimals. Table price 10 and price
  // 9.25 give 7.5. A price above the table price is clamped to 0.
  const double pct = std::round((1.0 - it.pvenda / *it.ptabela) * 10000.0) / 100.0;
  return pct > 0 ? pct : 0.0;
}

int64_t GravarPedido(sqlite3* db, const Cabecalho& h, const std::vector<Item>& items,
                     int64_t codusur, std::optional<int64_t> regiao) {
  // Only reached with a region set, because an empty region is already a refusal code in the
  // caller.
  const int64_t numped = ProximoNumeroPedido(db);
  // Totals are quantity times unit value. The table total uses the sale price for items without a
  // table price, so those items add no discount.
  double atendido = 0, tabela = 0, peso = 0, volume = 0;
  for (const Item& it : items) {
    atendido += it.qt * it.pvenda;
    tabela += it.qt * it.ptabela.value_or(it.pvenda);
    peso += it.qt * it.pesoBruto;
    volume += it.qt * it.volume;
  }
  // VLTOTAL is items + freight + other expenses − coupon, rounded to cents. For example, 100 + 15
  // − 10 gives 105. CODUSUR and CODEMITENTE are both the calling user, and CONDVENDA defaults to
  // 1.
  Statement header(
      db,
      "INSERT INTO KXPEDC (NUMPED, NUMPEDWEB, NUMPEDRCA, NUMPEDCLI, INTEGRADORA, POSICAO, DATA,"
      " DTABERTURAPEDPALM, CODCLI, CODUSUR, CODEMITENTE, CODFILIAL, CODFILIALNF, CODCOB,"
      " CODPLPAG, CODPRACA, NUMREGIAO, CONDVENDA, ORIGEMPED, VLATEND, VLTABELA, VLFRETE,"
      " VLOUTRASDESP, VLDESCONTO, VLTOTAL, NUMITENS, TOTPESO, TOTVOLUME, OBS1, OBS2,"
      " OBSENTREGA1, OBSENTREGA2, OBSENTREGA3, CUPOMDESCONTO, NSUTEF, CODAUTORIZACAOTEFWEB,"
      " DESCINTERMEDIADOR, CNPJINTERMEDIADOR)"
      " SELECT ?1, T.NUMPEDWEB, T.NUMPEDWEB, T.NUMPEDCLI, T.INTEGRADORA, 'L',"
      " date('now', 'localtime') || ' 00:00:00', T.DTABERTURAPEDPALM, T.CODCLI, ?2, ?2,"
      " T.CODFILIAL, IFNULL(T.CODFILIALNF, T.CODFILIAL), T.CODCOB, T.CODPLPAG,"
      " (SELECT C.CODPRACA FROM KXCLIENT C WHERE C.CODCLI = T.CODCLI), ?3,"
      " IFNULL(T.CONDVENDA, 1), 'W', round(?4, 2), round(?5, 2), T.VLFRETE, T.VLOUTRASDESP,"
      " T.VLDESCONTOCUPOM,"
      " round(?4 + IFNULL(T.VLFRETE, 0) + IFNULL(T.VLOUTRASDESP, 0)"
      "       - IFNULL(T.VLDESCONTOCUPOM, 0), 2),"
      " ?6, round(?7, 3), round(?8, 6), T.OBS1, T.OBS2, T.OBSENTREGA1, T.OBSENTREGA2,"
      " T.OBSENTREGA3, T.CUPOMDESCONTO, T.NSUTEF, T.CODAUTORIZACAOTEFWEB, T.DESCINTERMEDIADOR,"
      " T.CNPJINTERMEDIADOR"
      " FROM KXPEDCTEMP T WHERE T.rowid = ?9");
  header.Bind(1, numped).Bind(2, codusur);
  if (regiao) header.Bind(3, *regiao);
  header.Bind(4, atendido).Bind(5, tabela).Bind(6, static_cast<int64_t>(items.size()));
  header.Bind(7, peso).Bind(8, volume).Bind(9, h.rowid).Run();

  // Each item copies DATA, customer, user, position and branch from the KXPEDC row just inserted,
  // so the header must be written first. PTABELA and PBASERCA get the same value.
  Statement item(db,
                 "INSERT INTO KXPEDI (NUMPED, NUMSEQ, CODPROD, CODAUXILIAR, QT, PVENDA, PTABELA,"
                 " PBASERCA, PERDESC, DATA, CODCLI, CODUSUR, POSICAO, CODFILIALRETIRA)"
                 " SELECT ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?7, ?8, P.DATA, P.CODCLI, P.CODUSUR,"
                 " P.POSICAO, P.CODFILIAL FROM KXPEDC P WHERE P.NUMPED = ?1");
  for (const Item& it : items) {
    item.Reset();
    item.Bind(1, numped).Bind(2, it.numseq).Bind(3, it.codprod);
    if (it.codauxiliar) item.Bind(4, *it.codauxiliar);
    else item.Bind(4, nullptr);
    item.Bind(5, it.qt).Bind(6, it.pvenda);
    item.Bind(7, it.ptabela.value_or(it.pvenda)).Bind(8, PercentualDesconto(it)).Run();
  }
  return numped;
}

void RegistrarAceite(sqlite3* db, const Cabecalho& h, int64_t numped, double numpedweb,
                     int64_t integradora) {
  Statement header(db,
                   "UPDATE KXPEDCTEMP SET NUMPED = ?, IMPORTADO = 'S', CODRETORNO = ?,"
                   " OBSERVACAO_KX = ?, DTIMPORTACAO = datetime('now', 'localtime')"
                   " WHERE rowid = ?");
  // The return code is stored as text, and the remark is its description followed by " Pedido ERP
  // <number>.".
  header.BindAll(numped, std::to_string(kRetPedidoImportado),
                 std::string(DescricaoRetorno(kRetPedidoImportado)) + " Pedido ERP " +
                     std::to_string(numped) + ".",
                 h.rowid)
      .Run();
  // Clears item codes left by an earlier refused attempt.
  Statement items(db,
                  "UPDATE KXPEDITEMP SET CODRETORNO = NULL WHERE INTEGRADORA = ? AND NUMPEDWEB = ?");
  items.BindAll(integradora, numpedweb).Run();
}

void RegistrarRecusa(sqlite3* db, const Cabecalho& h, const std::set<int>& codes,
                     const std::vector<Item>& items) {
  std::string remark;
  // Header descriptions come first, in ascending code order. Each item problem is then appended as
  // "Item <seq> (produto <code>): <description>".
  for (int c : codes) remark += std::string(remark.empty() ? "" : " ") + DescricaoRetorno(c);
  Statement item(db, "UPDATE KXPEDITEMP SET CODRETORNO = ? WHERE rowid = ?");
  for (const Item& it : items) {
    item.Reset();
    // Items without problems get an empty code string, which replaces codes from an earlier
    // attempt.
    item.BindAll(JoinCodes(it.codigos), it.rowid).Run();
    for (int c : it.codigos) {
      remark += " Item " + std::to_string(it.numseq) + " (produto " + std::to_string(it.codprod) +
                "): " + DescricaoRetorno(c);
    }
  }
  Statement header(db,
                   "UPDATE KXPEDCTEMP SET IMPORTADO = 'E', CODRETORNO = ?, OBSERVACAO_KX = ?,"
                   " DTIMPORTACAO = datetime('now', 'localtime') WHERE rowid = ?");
  header.BindAll(JoinCodes(codes), TruncateUtf8(remark, kRemarkMax), h.rowid).Run();
}

}  // namespace

void ImportarPedidoWeb(sqlite3* db, std::vector<db::Value>& args) {
  // This is the only check made before the transaction starts; the wrong argument count throws at
  // once.
  if (args.size() != 3) {
    throw db::EDatabaseError(
        "PLS-00306: wrong number or types of arguments in call to 'IMPORTAR_PEDIDO_WEB'");
  }
  // The storefront number stays a double, because it is compared as such with NUMPEDWEB. The
  // integrator is truncated from a float, and the user is read as an integer.
  const double numpedweb = args[0].AsFloat();
  const auto integradora = static_cast<int64_t>(args[1].AsFloat());
  const int64_t codusur = args[2].AsInteger();

  WriteTransaction tx(db);
  const Cabecalho h = LerCabecalho(db, numpedweb, integradora);

  // This check runs before any validation. A repeated call only stamps code 11 and the date;
  // IMPORTADO and NUMPED keep their earlier values.
  Statement imported(db, "SELECT 1 FROM KXPEDC WHERE NUMPEDWEB = ? AND INTEGRADORA = ?");
  imported.BindAll(numpedweb, integradora);
  if (imported.Step()) {
    Statement again(db,
                    "UPDATE KXPEDCTEMP SET CODRETORNO = ?,"
                    " DTIMPORTACAO = datetime('now', 'localtime') WHERE rowid = ?");
    again.BindAll(std::to_string(kRetPedidoJaImportado), h.rowid).Run();
    tx.Commit();
    return;
  }

  std::set<int> codes;
  ValidarCabecalho(db, h, codusur, codes);
  const std::optional<int64_t> regiao = RegiaoPreco(db, h);
  if (!regiao) codes.insert(kRetRegiaoPrecoNaoDefinida);

  std::vector<Item> items = LerItens(db, numpedweb, integradora);
  double valor = 0;
  // Any item with its own codes adds the header code for faulty items. The order value sums every
  // item, including faulty ones.
  for (Item& it : items) {
    ValidarItem(db, it, regiao);
    if (!it.codigos.empty()) codes.insert(kRetItensComInconsistencia);
    valor += it.qt * it.pvenda;
  }
  if (items.empty()) codes.insert(kRetPedidoSemItens);
  // The minimum order value is checked only when the plan exists and has VLMINPEDIDO. It uses the
  // same half-cent tolerance as the item price check.
  if (h.codplpag) {
    Statement plano(db, "SELECT VLMINPEDIDO FROM KXPLPAG WHERE CODPLPAG = ?");
    plano.Bind(1, *h.codplpag);
    if (plano.Step() && !plano.IsNull(0) && valor + 0.005 < plano.Float(0)) {
      codes.insert(kRetValorMinimoPlanoPagamento);
    }
  }

  // The order is written only when no code at all was collected; otherwise every code found is
  // recorded.
  if (codes.empty()) {
    const int64_t numped = GravarPedido(db, h, items, codusur, regiao);
    RegistrarAceite(db, h, numped, numpedweb, integradora);
  } else {
    RegistrarRecusa(db, h, codes, items);
  }
  tx.Commit();
}

}  // namespace kx::erp
