/*
 * Builds once, on first call, the static description of TRetornoImportarVendas in unit
 * uRetornoImportarVendas. It lists all six fields in the order the header declares them, each
 * under its own member name.
 */
#include "orders/RetornoImportarVendas.h"

namespace kx {

const soap::TypeInfo& TRetornoImportarVendas::WireType() {
  using C = TRetornoImportarVendas;
  static const soap::TypeInfo t = soap::ClassType<C>(
      "TRetornoImportarVendas", "uRetornoImportarVendas",
      {soap::Member<&C::importado>("importado"),
       soap::Member<&C::tipo_retorno>("tipo_retorno"),
       soap::Member<&C::numero_pedido_ecommerce>("numero_pedido_ecommerce"),
       soap::Member<&C::codigo_produto>("codigo_produto"),
       soap::Member<&C::codigo_retorno>("codigo_retorno"),
       soap::Member<&C::mensagem>("mensagem")});
  return t;
}

}  // namespace kx
