/*
 * Builds once, on first call, the wire type of TResultadoRetornoMotivoCancelamento. StatusRetorno
 * comes from TResultadoBase, so R is given explicitly; Dados is the reason array.
 */
#include "orders/ResultadoRetornoMotivoCancelamento.h"

namespace kx {

const soap::TypeInfo& TResultadoRetornoMotivoCancelamento::WireType() {
  using R = TResultadoRetornoMotivoCancelamento;
  static const soap::TypeInfo t = soap::ClassType<R>(
      "TResultadoRetornoMotivoCancelamento", "uResultadoRetornoMotivoCancelamento",
      {soap::Member<&R::StatusRetorno, R>("StatusRetorno"), soap::Member<&R::Dados>("Dados")});
  return t;
}

}  // namespace kx
