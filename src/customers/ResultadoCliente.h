// TResultadoCliente: the answer of the customer searches and the count (unit uResultadoCliente):
// the status envelope and the customers found. It holds the request's session and owns Dados.
#pragma once

#include "customers/Cliente.h"
#include "service/ResultadoBase.h"

namespace kx {

class TResultadoCliente : public TResultadoBase {
 public:
  using TResultadoBase::TResultadoBase;
  TArrayCliente Dados;

  static const soap::TypeInfo& WireType();
};

}  // namespace kx
