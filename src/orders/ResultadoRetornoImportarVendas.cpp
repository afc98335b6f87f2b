/*
 * Builds once, on first call, the wire type of TResultadoRetornoImportarVendas. StatusRetorno is
 * inherited, so R is passed to fix its owner; Dados is the array.
 */
#include "orders/ResultadoRetornoImportarVendas.h"

namespace kx {

const soap::TypeInfo& TResultadoRetornoImportarVendas::WireType() {
  using R = TResultadoRetornoImportarVendas;
  static const soap::TypeInfo t = soap::ClassType<R>(
      "TResultadoRetornoImportarVendas", "uResultadoRetornoImportarVendas",
      {soap::Member<&R::StatusRetorno, R>("StatusRetorno"), soap::Member<&R::Dados>("Dados")});
  return t;
}

}  // namespace kx
