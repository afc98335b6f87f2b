// TResultadoFilial: the answer of the branch lookup (status envelope and the branches found). It
// holds the request's session and runs its own queries.
#pragma once

#include <string>

#include "catalog/Filial.h"
#include "catalog/ResultadoConsulta.h"

namespace kx {

class TResultadoFilial : public TResultadoConsulta<TFilial> {
 public:
  using TResultadoConsulta::TResultadoConsulta;

  // The e-commerce branches (ECOMMERCE = 'S'), all of them or the one with that code.
  void Pesquisar(const std::string& pCodigo_Filial);
  // The branch with that code whatever its e-commerce mark, except the pseudo-branch '99'.
  void PesquisarOutros(const std::string& pCodigo_Filial);

  static const soap::TypeInfo& WireType();

 private:
  void VerificarParametroFilialEcommerce();
};

}  // namespace kx
