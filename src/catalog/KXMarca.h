// TKX_Marca: implementation of the port type KX_Marca (brand lookup).
#pragma once

#include <memory>

#include "catalog/ResultadoMarca.h"
#include "soap/PortType.h"

namespace kx {

class TKX_Marca {
 public:
  std::unique_ptr<TResultadoMarca> Pesquisar(int32_t Codigo_Marca);

  static const soap::PortTypeInfo& PortType();
};

}  // namespace kx
