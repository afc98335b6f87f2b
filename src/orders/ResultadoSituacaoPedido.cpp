/*
 * Builds once, on first call, the wire type of TResultadoSituacaoPedido. StatusRetorno is
 * inherited, so R is passed alongside it.
 */
#include "orders/ResultadoSituacaoPedido.h"

namespace kx {

const soap::TypeInfo& TResultadoSituacaoPedido::WireType() {
  using R = TResultadoSituacaoPedido;
  static const soap::TypeInfo t = soap::ClassType<R>(
      "TResultadoSituacaoPedido", "uResultadoSituacaoPedido",
      {soap::Member<&R::StatusRetorno, R>("StatusRetorno"), soap::Member<&R::Dados>("Dados")});
  return t;
}

}  // namespace kx
