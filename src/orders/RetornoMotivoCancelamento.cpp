/*
 * Built on first call and kept as a static: the six fields of TRetornoMotivoCancelamento in header
 * order and under their member names, with unit uRetornoMotivoCancelamento. They include the enum
 * tipo_retorno and the TDateTime data_cancelamento.
 */
#include "orders/RetornoMotivoCancelamento.h"

namespace kx {

const soap::TypeInfo& TRetornoMotivoCancelamento::WireType() {
  using C = TRetornoMotivoCancelamento;
  static const soap::TypeInfo t = soap::ClassType<C>(
      "TRetornoMotivoCancelamento", "uRetornoMotivoCancelamento",
      {soap::Member<&C::tipo_retorno>("tipo_retorno"),
       soap::Member<&C::numero_pedido_ecommerce>("numero_pedido_ecommerce"),
       soap::Member<&C::numero_pedido_vantrel>("numero_pedido_vantrel"),
       soap::Member<&C::codigo_produto>("codigo_produto"),
       soap::Member<&C::mensagem>("mensagem"),
       soap::Member<&C::data_cancelamento>("data_cancelamento")});
  return t;
}

}  // namespace kx
