// TKX_Produto: implementation of the port type KX_Produto (product search, paging and count, each
// over every product and over the e-commerce products).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "catalog/ResultadoProduto.h"
#include "soap/PortType.h"

namespace kx {

// A port type class with no state; each method returns a result record that the caller owns.
class TKX_Produto {
 public:
  // Somente_Produtos_Ativos is the last parameter of every operation in this class.
  std::unique_ptr<TResultadoProduto> Pesquisar(int32_t Codigo_Produto,
                                               std::string Descricao_Produto, int32_t Codigo_Marca,
                                               int32_t Codigo_Departamento, int32_t Codigo_Secao,
                                               int32_t Codigo_Categoria,
                                               int32_t Codigo_SubCategoria,
                                               bool Somente_Produtos_Ativos);
  // De and Ate sit between Codigo_SubCategoria and Somente_Produtos_Ativos, which is the order the
  // wire uses, not the result method's order.
  std::unique_ptr<TResultadoProduto> PesquisarPaginacao(
      int32_t Codigo_Produto, std::string Descricao_Produto, int32_t Codigo_Marca,
      int32_t Codigo_Departamento, int32_t Codigo_Secao, int32_t Codigo_Categoria,
      int32_t Codigo_SubCategoria, int32_t De, int32_t Ate, bool Somente_Produtos_Ativos);
  // There is no product code or description here; the count filters only by hierarchy, brand and
  // activity.
  std::unique_ptr<TResultadoProduto> ObterTotalProdutos(
      int32_t Codigo_Marca, int32_t Codigo_Departamento, int32_t Codigo_Secao,
      int32_t Codigo_Categoria, int32_t Codigo_SubCategoria, bool Somente_Produtos_Ativos);
  std::unique_ptr<TResultadoProduto> PesquisarEcommerce(
      int32_t Codigo_Produto, std::string Descricao_Produto, int32_t Codigo_Marca,
      int32_t Codigo_Departamento, int32_t Codigo_Secao, int32_t Codigo_Categoria,
      int32_t Codigo_SubCategoria, bool Somente_Produtos_Ativos);
  // Takes the same parameters, in the same order, as PesquisarPaginacao.
  std::unique_ptr<TResultadoProduto> PesquisarPaginacaoEcommerce(
      int32_t Codigo_Produto, std::string Descricao_Produto, int32_t Codigo_Marca,
      int32_t Codigo_Departamento, int32_t Codigo_Secao, int32_t Codigo_Categoria,
      int32_t Codigo_SubCategoria, int32_t De, int32_t Ate, bool Somente_Produtos_Ativos);
  // Takes the same six filters as ObterTotalProdutos.
  std::unique_ptr<TResultadoProduto> ObterTotalProdutosEcommerce(
      int32_t Codigo_Marca, int32_t Codigo_Departamento, int32_t Codigo_Secao,
      int32_t Codigo_Categoria, int32_t Codigo_SubCategoria, bool Somente_Produtos_Ativos);

  // A static description of the six operations, shared by every instance.
  static const soap::PortTypeInfo& PortType();
};

}  // namespace kx
