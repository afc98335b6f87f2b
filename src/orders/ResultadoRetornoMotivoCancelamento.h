// TResultadoRetornoMotivoCancelamento: the answer of the cancellation reason query (unit
// uResultadoRetornoMotivoCancelamento): the status envelope and the reasons found, header reasons
// first. It holds the request's session and owns Dados.
#pragma once

#include "orders/RetornoMotivoCancelamento.h"
#include "service/ResultadoBase.h"

namespace kx {

class TResultadoRetornoMotivoCancelamento : public TResultadoBase {
 public:
  using TResultadoBase::TResultadoBase;
  TArrayRetornoMotivoCancelamento Dados;

  static const soap::TypeInfo& WireType();
};

}  // namespace kx
