// TKXFerramentas: the ERP toolkit of one session. It reads ERP parameters through the ERP's
// parameter package (cached per session in cdsParametro132), hands out the next number of an ERP
// counter under a row lock, runs one-value queries, and keeps a second connection for these
// helpers. The session owns it; it owns its second connection and its caches.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "db/MemoryTable.h"
#include "db/Session.h"

namespace kx {

class TConexaoBancoDados;

struct TDadosConexao {
  std::string UserName, Schema, Password, Server, ConnectString;
};

// ERP installation folder (setting DirInstalacao, with a trailing "/") and its spool folder
// (installation folder + "Spool/"), where the cache files and ERRO.SQL are written.
std::string PastaInstalacao();
std::string PastaSpool();

class TKXFerramentas {
 public:
  // Copies the connection data of the session; no database access.
  TKXFerramentas(db::Session& sessao, const TConexaoBancoDados& conexao);
  ~TKXFerramentas();

  int32_t CodRotina = 0;
  int32_t CodMatricula = 0;
  TDadosConexao DadosConexao;
  db::MemoryTable cdsParametro132;
  db::MemoryTable cdsPermissao530;
  db::MemoryTable cdsPermissao131;

  // ERP parameter for a branch ("99" when empty): a parameter the ERP does not hold reads 0 or
  // the empty text. Each name, branch and kind is asked of the database once per session.
  double ObterParametroDouble(std::string_view nome, std::string_view filial = "99");
  std::string ObterParametroString(std::string_view nome, std::string_view filial = "99");

  // "SELECT <expressao> FROM <tabela> [WHERE <filtro>]" on the second session: the first column
  // of the first row, NULL when there is no row.
  db::Value SQLConsulta(std::string_view expressao, std::string_view tabela,
                        std::string_view filtro = {});

  // Value of counter column `campo` of `tabela` before adding `incremento`, under the row lock
  // of the second session, committed at once.
  double Proximo(std::string_view campo, std::string_view tabela, int64_t incremento,
                 std::string_view filtro = {});
  double ProximoNUMCLI(int64_t incremento) { return Proximo("PROXNUMCLI", "KXCONSUM", incremento); }

  // Runs one statement; on failure keeps a copy of it in ERRO.SQL of the spool folder.
  void ExecutarSQL(db::Session& sessao, std::string_view comando);
  std::unique_ptr<db::Session> ObterNovaSessaoOracle(bool identificarRotina);
  db::Session& SegundaSessao();

  // Writes the cached tables that hold rows to prefixo + "Permissao530.csv",
  // "Permissao131.csv" and "Parametros132.csv".
  void SalvarClientDataSet(const std::string& prefixo);

 private:
  db::Value ObterParametro(std::string_view nome, std::string_view filial, bool numero);

  db::Session& sessao_;
  std::unique_ptr<db::Session> segundaSessao_;
};

}  // namespace kx
