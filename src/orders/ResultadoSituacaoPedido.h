// TResultadoSituacaoPedido: the answer of the order status query (unit uResultadoSituacaoPedido):
// the status envelope and one TSituacaoPedido, absent until found. It holds the request's session
// and owns Dados.
#pragma once

#include <memory>

#include "orders/SituacaoPedido.h"
#include "service/ResultadoBase.h"

namespace kx {

class TResultadoSituacaoPedido : public TResultadoBase {
 public:
  using TResultadoBase::TResultadoBase;
  std::unique_ptr<TSituacaoPedido> Dados;

  static const soap::TypeInfo& WireType();
};

}  // namespace kx
