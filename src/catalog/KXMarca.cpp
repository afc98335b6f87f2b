/*
 * Handles KX_Marca's single operation by handing Codigo_Marca unchanged to
 * TResultadoMarca::Pesquisar through Consultar, and publishes it through PortType.
 */
#include "catalog/KXMarca.h"

#include "catalog/Consultar.h"

namespace kx {

std::unique_ptr<TResultadoMarca> TKX_Marca::Pesquisar(int32_t Codigo_Marca) {
  return Consultar(&TResultadoMarca::Pesquisar, Codigo_Marca);
}

const soap::PortTypeInfo& TKX_Marca::PortType() {
  static const soap::PortTypeInfo p{
      "KX_Marca",
      "uKXMarcaIntf",
      "TKX_Marca",
      {soap::Operation<&TKX_Marca::Pesquisar>("Pesquisar", {"Codigo_Marca"})}};
  return p;
}

}  // namespace kx
