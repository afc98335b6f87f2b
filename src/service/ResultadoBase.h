// TResultadoBase: what every result record shares: the session it holds (a counted reference,
// released when the record is destroyed) and its status envelope. The envelope's wire name is
// StatusRetorno, except where a record publishes it as Requisicao.
#pragma once

#include <memory>

#include "core/IConfigurarConexoes.h"
#include "service/Requisicao.h"
#include "soap/WireType.h"

namespace kx {

class TResultadoBase : public soap::TRemotable {
 public:
  explicit TResultadoBase(ConexaoPtr conexao)
      : StatusRetorno(std::make_unique<TRequisicao>()), FConexaoBancoDados(std::move(conexao)) {}

  std::unique_ptr<TRequisicao> StatusRetorno;
  TRequisicao& StatusEnvelope() { return *StatusRetorno; }

 protected:
  IConfigurarConexoes& Conexao() { return *FConexaoBancoDados; }
  ConexaoPtr FConexaoBancoDados;
};

}  // namespace kx
