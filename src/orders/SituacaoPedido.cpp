/*
 * Builds once, on first call, the static wire type of TSituacaoPedido in unit uSituacaoPedido. All
 * eight fields are in header order under their member names, including the status enum and the
 * date.
 */
#include "orders/SituacaoPedido.h"

namespace kx {

const soap::TypeInfo& TSituacaoPedido::WireType() {
  using C = TSituacaoPedido;
  static const soap::TypeInfo t = soap::ClassType<C>(
      "TSituacaoPedido", "uSituacaoPedido",
      {soap::Member<&C::numero_pedido_ecommerce>("numero_pedido_ecommerce"),
       soap::Member<&C::numero_pedido>("numero_pedido"),
       soap::Member<&C::numero_nota>("numero_nota"),
       soap::Member<&C::serie>("serie"),
       soap::Member<&C::codigo_cliente>("codigo_cliente"),
       soap::Member<&C::status>("status"),
       soap::Member<&C::mensagem>("mensagem"),
       soap::Member<&C::data>("data")});
  return t;
}

}  // namespace kx
