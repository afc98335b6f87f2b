// TKX_Filial: implementation of the port type KX_Filial (branch lookup).
#pragma once

#include <memory>
#include <string>

#include "catalog/ResultadoFilial.h"
#include "soap/PortType.h"

namespace kx {

class TKX_Filial {
 public:
  std::unique_ptr<TResultadoFilial> Pesquisar(std::string Codigo_Filial);
  std::unique_ptr<TResultadoFilial> PesquisarOutros(std::string Codigo_Filial);

  static const soap::PortTypeInfo& PortType();
};

}  // namespace kx
