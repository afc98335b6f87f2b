// TKX_Estoque: implementation of the port type KX_Estoque (stock availability). Every operation
// refuses an empty Codigo_Filial before touching the configuration or the database.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "catalog/ResultadoEstoque.h"
#include "soap/PortType.h"

namespace kx {

class TKX_Estoque {
 public:
  std::unique_ptr<TResultadoEstoque> ObterTotalEstoque(std::string Codigo_Filial);
  std::unique_ptr<TResultadoEstoque> Pesquisar(std::string Codigo_Filial, int32_t Codigo_Produto);
  std::unique_ptr<TResultadoEstoque> PesquisarOutros(std::string Codigo_Filial,
                                                     int32_t Codigo_Produto);
  std::unique_ptr<TResultadoEstoque> PesquisarPaginacao(std::string Codigo_Filial,
                                                        int32_t Codigo_Produto, int32_t pde,
                                                        int32_t pate);

  static const soap::PortTypeInfo& PortType();
};

}  // namespace kx
