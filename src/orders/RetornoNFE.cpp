/*
 * Builds once, on first call, the wire type TRetornoDocEletroncio under unit uRetornoNFE, whose
 * name differs from the class's. Its five fields keep header order and member names.
 */
#include "orders/RetornoNFE.h"

namespace kx {

const soap::TypeInfo& TRetornoDocEletroncio::WireType() {
  using C = TRetornoDocEletroncio;
  static const soap::TypeInfo t = soap::ClassType<C>(
      "TRetornoDocEletroncio", "uRetornoNFE",
      {soap::Member<&C::numero_pedido_ecommerce>("numero_pedido_ecommerce"),
       soap::Member<&C::numero_pedido_vantrel>("numero_pedido_vantrel"),
       soap::Member<&C::numero_nota>("numero_nota"),
       soap::Member<&C::serie>("serie"),
       soap::Member<&C::xml_nfe>("xml_nfe")});
  return t;
}

}  // namespace kx
