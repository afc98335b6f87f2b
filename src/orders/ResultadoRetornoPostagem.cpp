/*
 * Builds once, on first call, the wire type of TResultadoRetornoPostagem. The inherited
 * StatusRetorno needs R named explicitly, followed by the single Dados.
 */
#include "orders/ResultadoRetornoPostagem.h"

namespace kx {

const soap::TypeInfo& TResultadoRetornoPostagem::WireType() {
  using R = TResultadoRetornoPostagem;
  static const soap::TypeInfo t = soap::ClassType<R>(
      "TResultadoRetornoPostagem", "uResultadoRetornoPostagem",
      {soap::Member<&R::StatusRetorno, R>("StatusRetorno"), soap::Member<&R::Dados>("Dados")});
  return t;
}

}  // namespace kx
