/*
 * Keeps the connection details taken at login and opens the session. It creates the toolkit
 * lazily, on the first request for it. Fechar tears both down once, and the destructor also calls
 * it.
 */
#include "core/ConexaoBancoDados.h"

#include <cmath>

#include "base/Exception.h"
#include "core/Executavel.h"
#include "core/KXFerramentas.h"
#include "service/ExceptionTratada.h"

namespace kx {

TConexaoBancoDados::TConexaoBancoDados() = default;

TConexaoBancoDados::~TConexaoBancoDados() {
  try {
    Fechar();
  } catch (...) {
    // The response of a query operation is already written; a cache file that could not be
    // written must not change it.
  }
}

void TConexaoBancoDados::EfetuarLogin(const TParametrosIniciais& parametros) {
  FServidor = parametros.Servidor();
  FUsuario = parametros.Usuario();
  FSenha = parametros.Senha();
  if (FServidor.empty()) throw EServidorBancoNaoInformado();
  if (FUsuario.empty()) throw EUsuarioBancoNaoInformado();
  if (FSenha.empty()) throw ESenhaBancoNaoInformada();

  std::string motivo;
  try {
    if (sessao_) sessao_->Disconnect();
    sessao_ = db::Session::Open(FServidor, FUsuario, FSenha, DiretorioExecutavel());
    return;
  } catch (const std::exception& e) {
    motivo = e.what();
  }
  // A failed open leaves no session behind, so Sessao() raises instead of handing out a stale
  // connection.
  sessao_.reset();
  if (motivo.find("INVALID USERNAME/PASSWORD") != std::string::npos)
    throw EErroAuteticacaoBancoDadosInvalidos();
  throw Exception("Login incorreto no banco de dados! Erro:\r\n" + motivo);
}

db::Session& TConexaoBancoDados::Sessao() {
  if (!sessao_) throw Exception("A sessão com o banco de dados não está conectada.");
  return *sessao_;
}

std::unique_ptr<db::Query> TConexaoBancoDados::CriarQuery() { return Sessao().CreateQuery(); }

void TConexaoBancoDados::ConfiguraQuery(db::Query& query) { query.Clear(); }

void TConexaoBancoDados::VerificarParametroUsuarioECommerce() {
  auto q = CriarQuery();
  q->Add("SELECT PARAMETROUSUARIOECOMMERCE.VALOR ");
  q->Add("FROM KXPARAMFILIAL PARAMETROUSUARIOECOMMERCE ");
  q->Add("WHERE 1=1 ");
  q->Add("  AND PARAMETROUSUARIOECOMMERCE.NOME LIKE 'USUARIOECOMMERCE' ");
  q->Open();
  // The parameter row must exist before the toolkit is built, because its value becomes the
  // toolkit's CodMatricula.
  if (q->IsEmpty()) throw EParametroUsuarioECommerceNaoCriada();
}

TKXFerramentas& TConexaoBancoDados::GetFerramenta() {
  if (FFerramenta) return *FFerramenta;
  VerificarParametroUsuarioECommerce();
  auto ferramenta = std::make_unique<TKXFerramentas>(Sessao(), *this);
  ferramenta->CodRotina = FCodRotina;
  // The parameter is truncated toward zero: 123.9 gives 123.
  ferramenta->CodMatricula =
      static_cast<int32_t>(std::trunc(ferramenta->ObterParametroDouble("USUARIOECOMMERCE")));
  // Stored only once it is fully set up: if a step above throws, no toolkit is kept and the next
  // call tries again.
  FFerramenta = std::move(ferramenta);
  return *FFerramenta;
}

void TConexaoBancoDados::AbrirTransacao() {
  // Unlike commit and rollback, this raises when there is no session.
  if (!Sessao().InTransaction()) Sessao().StartTransaction();
}
void TConexaoBancoDados::CommitTransacao() {
  if (sessao_ && sessao_->InTransaction()) sessao_->Commit();
}
void TConexaoBancoDados::RollbackTransacao() {
  if (sessao_ && sessao_->InTransaction()) sessao_->Rollback();
}

void TConexaoBancoDados::Fechar() {
  // Set before anything can throw, so a failed save is not retried by a later call or by the
  // destructor.
  if (fechada_) return;
  fechada_ = true;
  // The toolkit goes first (it refers to the connection), whatever happens while saving.
  std::unique_ptr<db::Session> sessao = std::move(sessao_);
  std::unique_ptr<TKXFerramentas> ferramenta = std::move(FFerramenta);
  if (ferramenta) {
    auto usuario =
        static_cast<int64_t>(std::trunc(ferramenta->ObterParametroDouble("USUARIOECOMMERCE")));
    // With routine 2650 and user 123 the prefix is PastaSpool() + "2650_123.INI", so the files are
    // named like "2650_123.INIPermissao530.csv".
    std::string prefixo = PastaSpool() + std::to_string(FCodRotina) + "_" +
                          std::to_string(usuario) + ".INI";
    ferramenta->SalvarClientDataSet(prefixo);
  }
}

}  // namespace kx
