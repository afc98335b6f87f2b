// TResultadoRetornoDocEletronico: the answer of the electronic invoice query (unit
// uResultadoDocEletroncio, misspelt on the wire): the status envelope and one
// TRetornoDocEletroncio, absent until found. It holds the request's session and owns Dados.
#pragma once

#include <memory>

#include "orders/RetornoNFE.h"
#include "service/ResultadoBase.h"

namespace kx {

class TResultadoRetornoDocEletronico : public TResultadoBase {
 public:
  using TResultadoBase::TResultadoBase;
  std::unique_ptr<TRetornoDocEletroncio> Dados;

  static const soap::TypeInfo& WireType();
};

}  // namespace kx
