// TConexaoBancoDados: the database session of one request. The operation frame creates it, logs
// in with the start-up configuration and shares it with the result record or business object.
// It owns the connection and, once asked for, the ERP toolkit. Closing it (Fechar, or the
// destruction of the last holder) writes the toolkit's cache files and disconnects.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/IConfigurarConexoes.h"
#include "core/ParametrosIniciais.h"
#include "db/Session.h"

namespace kx {

class TConexaoBancoDados : public IConfigurarConexoes {
 public:
  // The service's routine code in the ERP (used by the toolkit and in the cache file names).
  static constexpr int32_t kCodRotina = 2650;

  TConexaoBancoDados();
  ~TConexaoBancoDados() override;  // closes; errors at this point are dropped
  TConexaoBancoDados(const TConexaoBancoDados&) = delete;
  TConexaoBancoDados& operator=(const TConexaoBancoDados&) = delete;

  // Checks the configuration (codes 3, 4, 5) and connects; a rejected user/password raises
  // code 6, any other failure a plain error with the database's message.
  void EfetuarLogin(const TParametrosIniciais& parametros);
  bool Conectado() const { return sessao_ && sessao_->Connected(); }
  const std::string& Servidor() const { return FServidor; }
  const std::string& Usuario() const { return FUsuario; }
  const std::string& Senha() const { return FSenha; }
  int32_t CodRotina() const { return FCodRotina; }

  std::unique_ptr<db::Query> CriarQuery() override;
  TKXFerramentas& GetFerramenta() override;
  void ConfiguraQuery(db::Query& query) override;

  void AbrirTransacao();
  void CommitTransacao();
  void RollbackTransacao();

  // Writes the toolkit's cache files and disconnects; raises when a file cannot be written.
  // Idempotent.
  void Fechar();

  db::Session& Sessao();

 private:
  void VerificarParametroUsuarioECommerce();

  std::unique_ptr<TKXFerramentas> FFerramenta;
  std::string FSenha, FUsuario, FServidor;
  int32_t FCodRotina = kCodRotina;
  std::unique_ptr<db::Session> sessao_;
  bool fechada_ = false;
};

}  // namespace kx
