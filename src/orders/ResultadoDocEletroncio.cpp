/*
 * Describes TResultadoRetornoDocEletronico once, on first call: StatusRetorno passes R explicitly
 * because its member pointer is typed by the base class.
 */
#include "orders/ResultadoDocEletroncio.h"

namespace kx {

const soap::TypeInfo& TResultadoRetornoDocEletronico::WireType() {
  using R = TResultadoRetornoDocEletronico;
  static const soap::TypeInfo t = soap::ClassType<R>(
      "TResultadoRetornoDocEletronico", "uResultadoDocEletroncio",
      {soap::Member<&R::StatusRetorno, R>("StatusRetorno"), soap::Member<&R::Dados>("Dados")});
  return t;
}

}  // namespace kx
