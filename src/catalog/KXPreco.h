// TKX_Preco: implementation of the port type KX_Preco (price lookup).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "catalog/ResultadoPreco.h"
#include "soap/PortType.h"

namespace kx {

// A port type class with no state; each method returns a result record that the caller owns.
class TKX_Preco {
 public:
  std::unique_ptr<TResultadoPreco> Pesquisar(int32_t Codigo_Produto);
  std::unique_ptr<TResultadoPreco> PesquisarPorRegiao(int32_t Codigo_Produto,
                                                      int32_t Numero_Regiao);
  std::unique_ptr<TResultadoPreco> PesquisarPorRegiaoPorFilial(int32_t Codigo_Produto,
                                                               int32_t Numero_Regiao,
                                                               std::string Codigo_Filial);
  // The parameters are in wire order; the definition passes Codigo_Cliente_ECommerce and
  // Codigo_Cliente ahead of Codigo_Filial.
  std::unique_ptr<TResultadoPreco> PesquisarPorRegiaoPorFilialPorCliente(
      int32_t Codigo_Produto, int32_t Numero_Regiao, std::string Codigo_Filial,
      int32_t Codigo_Cliente, double Codigo_Cliente_ECommerce);

  // A static description shared by every instance; the returned reference stays valid for the life
  // of the program.
  static const soap::PortTypeInfo& PortType();
};

}  // namespace kx
