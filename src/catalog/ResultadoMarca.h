// TResultadoMarca: the answer of the brand lookup (status envelope and the brands found). It holds
// the request's session and runs its own query.
#pragma once

#include "catalog/Marca.h"
#include "catalog/ResultadoConsulta.h"

namespace kx {

class TResultadoMarca : public TResultadoConsulta<TMarca> {
 public:
  using TResultadoConsulta::TResultadoConsulta;

  // Every brand when pCodMarca is 0, otherwise the brand with that code.
  void Pesquisar(int32_t pCodMarca);

  static const soap::TypeInfo& WireType();
};

}  // namespace kx
