/*
 * Builds once, on first call, the static wire type of TRetornoPostagem in unit uRetornoPostagem.
 * Its three fields are in header order under their member names.
 */
#include "orders/RetornoPostagem.h"

namespace kx {

const soap::TypeInfo& TRetornoPostagem::WireType() {
  using C = TRetornoPostagem;
  static const soap::TypeInfo t = soap::ClassType<C>(
      "TRetornoPostagem", "uRetornoPostagem",
      {soap::Member<&C::numero_pedido_vantrel>("numero_pedido_vantrel"),
       soap::Member<&C::numero_pedido_cliente>("numero_pedido_cliente"),
       soap::Member<&C::codigo_postagem>("codigo_postagem")});
  return t;
}

}  // namespace kx
