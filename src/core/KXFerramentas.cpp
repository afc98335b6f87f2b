/*
 * Provides the ERP helpers of one session. Parameter lookups are answered from an in-memory cache,
 * which a one-value query fills on a miss. Counter numbers are taken under a row lock and
 * committed at once, and a failing statement leaves its text in the spool folder. All of this
 * database work runs on a second connection, opened lazily by SegundaSessao with the login data
 * copied in the constructor. The cache tables are written to CSV files only when the owning
 * connection closes.
 */
#include "core/KXFerramentas.h"

#include <cstdlib>
#include <fstream>

#include "base/Exception.h"
#include "base/Text.h"
#include "core/ConexaoBancoDados.h"
#include "core/Executavel.h"

namespace kx {

namespace {

using Column = db::MemoryTable::Column;
constexpr auto kText = Column::Type::Text;
constexpr auto kInteger = Column::Type::Integer;
// Stored in the TIPO column, so the numeric and the text lookup of the same name and branch are
// cached as separate rows.
constexpr int64_t kTipoNumero = 6;
constexpr int64_t kTipoTexto = 1;

// Module name of the second session: internal name (none recorded) and file version.
std::string NomeModulo() { return std::string("[") + "" + " - " + KX_VERSION + "]"; }

}  // namespace

std::string PastaInstalacao() {
  const char* valor = std::getenv("DirInstalacao");
  std::string dir = valor ? Trim(valor) : std::string();
  if (dir.empty()) {
    // The default is written to the environment, so later calls find it there instead of computing
    // it again.
    dir = DiretorioExecutavel() + "/vantrel/";
    ::setenv("DirInstalacao", dir.c_str(), 1);
  }
  // DirInstalacao="/srv/kx" gives "/srv/kx/", and PastaSpool() then gives "/srv/kx/Spool/".
  if (dir.back() != '/') dir += '/';
  return dir;
}

std::string PastaSpool() { return PastaInstalacao() + "Spool/"; }

TKXFerramentas::TKXFerramentas(db::Session& sessao, const TConexaoBancoDados& conexao)
    : cdsParametro132({{"PARAMETRO", kText, 50, true},
                       {"FILIAL", kText, 2, true},
                       {"VALOR", kText, 1000, false},
                       {"TIPO", kInteger, 0, false},
                       {"ID", kInteger, 0, false},
                       {"TITULO", kText, 300, false},
                       {"PORFILIAL", kText, 1, false},
                       {"TEXTOAJUDA", kText, 2000, false}}),
      cdsPermissao530({{"CODROTINA", kInteger, 0, false},
                       {"CODCONTROLE", kInteger, 0, false},
                       {"DESCRICAO", kText, 100, false},
                       {"ACESSO", kText, 1, false},
                       {"CODUSUARIO", kInteger, 0, false}}),
      cdsPermissao131({{"CODTABELA", kInteger, 0, false}, {"LIBERADO", kText, 1, false}}),
      sessao_(sessao) {
  DadosConexao.UserName = conexao.Usuario();
  DadosConexao.Schema = conexao.Usuario();
  DadosConexao.Password = conexao.Senha();
  DadosConexao.Server = conexao.Servidor();
  DadosConexao.ConnectString = conexao.Usuario() + "@" + conexao.Servidor();
}

TKXFerramentas::~TKXFerramentas() = default;

db::Value TKXFerramentas::ObterParametro(std::string_view nome, std::string_view filial,
                                         bool numero) {
  // An empty branch is looked up and cached as branch 99, the same row that an explicit "99" uses.
  std::string f = filial.empty() ? std::string("99") : std::string(filial);
  int64_t tipo = numero ? kTipoNumero : kTipoTexto;
  if (!cdsParametro132.Locate({"PARAMETRO", "FILIAL", "TIPO"},
                              {db::Value::Text(std::string(nome)), db::Value::Text(f),
                               db::Value::Integer(tipo)})) {
    // Name and branch go into the package call as literals, as the ERP expects them; quotes
    // are doubled so that a name can never end the literal.
    auto literal = [](std::string_view s) {
      std::string out;
      for (char c : s) {
        out += c;
        // For example, O'BRIEN becomes O''BRIEN.
        if (c == '\'') out += '\'';
      }
      return out;
    };
    std::string expressao = std::string(numero ? "PARAMFILIAL.OBTERCOMONUMBER('"
                                               : "PARAMFILIAL.OBTERCOMOVARCHAR2('") +
                            literal(nome) + "', '" + literal(f) + "')";
    db::Value valor = SQLConsulta(expressao, "DUAL");
    // The value is cached as text even for numeric parameters and converted by the caller; a NULL
    // result is cached too, so a missing parameter is asked for only once.
    cdsParametro132.Insert({db::Value::Text(std::string(nome)), db::Value::Text(f),
                            valor.IsNull() ? db::Value() : db::Value::Text(valor.AsString()),
                            db::Value::Integer(tipo), db::Value::Integer(0)});
  }
  return cdsParametro132.Field("VALOR");
}

double TKXFerramentas::ObterParametroDouble(std::string_view nome, std::string_view filial) {
  db::Value v = ObterParametro(nome, filial, true);
  return v.IsNull() ? 0.0 : v.AsFloat();
}

std::string TKXFerramentas::ObterParametroString(std::string_view nome, std::string_view filial) {
  db::Value v = ObterParametro(nome, filial, false);
  return v.IsNull() ? std::string() : v.AsString();
}

db::Value TKXFerramentas::SQLConsulta(std::string_view expressao, std::string_view tabela,
                                      std::string_view filtro) {
  auto q = SegundaSessao().CreateQuery();
  q->Add("SELECT " + std::string(expressao));
  q->Add("  FROM " + std::string(tabela));
  if (!filtro.empty()) q->Add(" WHERE " + std::string(filtro));
  q->Open();
  if (q->Eof()) return db::Value();
  return q->Field(0);
}

double TKXFerramentas::Proximo(std::string_view campo, std::string_view tabela,
                               int64_t incremento, std::string_view filtro) {
  if (TrimView(campo).empty()) throw Exception("Campo não informado!");
  if (TrimView(tabela).empty()) throw Exception("Tabela não informada!");
  if (incremento == 0) throw Exception("Valor de incremento deve ser informado!");
  std::string c(campo), t(tabela), w;
  if (!filtro.empty())
    w = filtro.find("WHERE") != std::string_view::npos ? std::string(filtro)
                                                        : " WHERE " + std::string(filtro);

  db::Session& s = SegundaSessao();
  // A transaction already open on the second session is joined, and the commit below ends it as
  // well.
  if (!s.InTransaction()) s.StartTransaction();
  try {
    auto q = s.CreateQuery();
    // FOR UPDATE locks the counter row until the commit, so concurrent callers wait instead of
    // reading the same value; a NULL counter counts as 1.
    q->Add("SELECT NVL(" + c + ",1) " + c + " FROM " + t + w + " FOR UPDATE");
    q->Open();
    if (q->Eof()) throw Exception("no counter row");
    double valor = q->FieldByName(c).AsFloat();
    q->Close();
    auto u = s.CreateQuery();
    // PROXNUMCLI at 500 with incremento 1 returns 500 and leaves 501 in the row.
    u->Add("UPDATE " + t + " SET " + c + " = NVL(" + c + ",1) + " + std::to_string(incremento) +
           w);
    u->Execute();
    s.Commit();
    return valor;
  } catch (...) {
    try {
      if (s.InTransaction()) s.Rollback();
    } catch (...) {
    }
    throw Exception("Não e possível gerar número sequencial para o campo: " + t + "." + c + ".");
  }
}

void TKXFerramentas::ExecutarSQL(db::Session& sessao, std::string_view comando) {
  if (TrimView(comando).empty()) return;
  try {
    auto q = sessao.CreateQuery();
    q->Add(comando);
    q->Execute();
  } catch (const std::exception& e) {
    // Each failure overwrites the file, so it holds only the last failing statement.
    std::string caminho = PastaSpool() + "ERRO.SQL";
    std::ofstream out(caminho, std::ios::binary | std::ios::trunc);
    out << comando;
    out.flush();
    // If the file cannot be written, that error replaces the database error; otherwise the
    // database message is raised again as Exception.
    if (!out) throw EInOutError("I/O error writing '" + caminho + "'");
    throw Exception(e.what());
  }
}

std::unique_ptr<db::Session> TKXFerramentas::ObterNovaSessaoOracle(bool identificarRotina) {
  try {
    auto s = db::Session::Open(DadosConexao.Server, DadosConexao.UserName, DadosConexao.Password,
                               DiretorioExecutavel());
    // Fixes the date and number formats of this connection: dates as day/month/year, '.' as the
    // decimal separator and ',' as the group separator.
    ExecutarSQL(*s, "ALTER SESSION SET NLS_DATE_FORMAT='DD/MM/YYYY'  ");
    ExecutarSQL(*s, "ALTER SESSION SET NLS_NUMERIC_CHARACTERS = '.,'  ");
    ExecutarSQL(*s, "begin dbms_application_info.set_module('" + NomeModulo() + "', '" +
                        std::to_string(CodMatricula) + "'); end;");
    if (identificarRotina)
      ExecutarSQL(*s, "begin DBMS_APPLICATION_INFO.set_client_info('" +
                          std::to_string(CodRotina) + ":" + std::to_string(CodMatricula) +
                          "'); end;");
    return s;
  } catch (const std::exception& e) {
    // Any failure, from the open or from a setup statement, is raised as Exception with the same
    // message, and the partly set-up session is destroyed.
    throw Exception(e.what());
  }
}

db::Session& TKXFerramentas::SegundaSessao() {
  // Opened on first use without client info, then reused by every later helper call.
  if (!segundaSessao_) segundaSessao_ = ObterNovaSessaoOracle(false);
  return *segundaSessao_;
}

void TKXFerramentas::SalvarClientDataSet(const std::string& prefixo) {
  // Empty tables are skipped, so no file is created for them.
  if (!cdsPermissao530.Empty()) cdsPermissao530.GravarCSV(prefixo + "Permissao530.csv");
  if (!cdsPermissao131.Empty()) cdsPermissao131.GravarCSV(prefixo + "Permissao131.csv");
  if (!cdsParametro132.Empty()) cdsParametro132.GravarCSV(prefixo + "Parametros132.csv");
}

}  // namespace kx
