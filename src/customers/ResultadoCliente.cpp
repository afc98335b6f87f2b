/*
 * Publishes the status envelope and the customer array Dados as TResultadoCliente's wire members.
 */
#include "customers/ResultadoCliente.h"

namespace kx {

const soap::TypeInfo& TResultadoCliente::WireType() {
  // StatusRetorno is inherited, so the class is named explicitly.
  static const soap::TypeInfo t = soap::ClassType<TResultadoCliente>(
      "TResultadoCliente", "uResultadoCliente",
      {soap::Member<&TResultadoCliente::StatusRetorno, TResultadoCliente>("StatusRetorno"),
       soap::Member<&TResultadoCliente::Dados>("Dados")});
  return t;
}

}  // namespace kx
