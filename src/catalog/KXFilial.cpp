/*
 * Handles KX_Filial. Both operations hand Codigo_Filial to the TResultadoFilial method of the same
 * name through Consultar without any check, so an empty code reaches the lookup.
 */
#include "catalog/KXFilial.h"

#include "catalog/Consultar.h"

namespace kx {

std::unique_ptr<TResultadoFilial> TKX_Filial::Pesquisar(std::string Codigo_Filial) {
  return Consultar(&TResultadoFilial::Pesquisar, Codigo_Filial);
}

std::unique_ptr<TResultadoFilial> TKX_Filial::PesquisarOutros(std::string Codigo_Filial) {
  return Consultar(&TResultadoFilial::PesquisarOutros, Codigo_Filial);
}

const soap::PortTypeInfo& TKX_Filial::PortType() {
  // This is built once, on the first call, and then shared.
  static const soap::PortTypeInfo p{
      "KX_Filial",
      "uKXFilialIntf",
      "TKX_Filial",
      {soap::Operation<&TKX_Filial::Pesquisar>("Pesquisar", {"Codigo_Filial"}),
       soap::Operation<&TKX_Filial::PesquisarOutros>("PesquisarOutros", {"Codigo_Filial"})}};
  return p;
}

}  // namespace kx
