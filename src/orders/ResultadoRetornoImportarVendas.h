// TResultadoRetornoImportarVendas: the answer of the import return query (unit
// uResultadoRetornoImportarVendas): the status envelope and the returns found, header returns
// first. It holds the request's session and owns Dados.
#pragma once

#include "orders/RetornoImportarVendas.h"
#include "service/ResultadoBase.h"

namespace kx {

class TResultadoRetornoImportarVendas : public TResultadoBase {
 public:
  using TResultadoBase::TResultadoBase;
  TArrayRetornoImportarVendas Dados;

  static const soap::TypeInfo& WireType();
};

}  // namespace kx
