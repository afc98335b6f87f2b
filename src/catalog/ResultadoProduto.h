// TResultadoProduto: the answer of the product search (status envelope and the products found, or
// one product carrying the count). It holds the request's session and runs its own queries.
// Each operation exists twice: over every product, and over the products the ERP sends to the
// e-commerce channel (ENVIAECOMMERCE 'S' or NULL). A code of 0 or an empty description leaves
// its filter out; pSomente_Produtos_Ativos keeps out products flagged 'FL' or deleted.
#pragma once

#include <cstdint>
#include <string>

#include "catalog/Produto.h"
#include "catalog/ResultadoConsulta.h"

namespace kx {

class TResultadoProduto : public TResultadoConsulta<TProduto> {
 public:
  using TResultadoConsulta::TResultadoConsulta;

  // Every match, unordered; this form alone strips the unit separator (code 31) from the
  // technical texts.
  void Pesquisar(int32_t pCodProd, const std::string& pDescricao_Produto, int32_t pCodMarca,
                 int32_t pCodigo_Departamento, int32_t pCodigo_Secao, int32_t pCodigo_Categoria,
                 int32_t pCodigo_SubCategoria, bool pSomente_Produtos_Ativos);
  void PesquisarEcommerce(int32_t pCodProd, const std::string& pDescricao_Produto,
                          int32_t pCodMarca, int32_t pCodigo_Departamento, int32_t pCodigo_Secao,
                          int32_t pCodigo_Categoria, int32_t pCodigo_SubCategoria,
                          bool pSomente_Produtos_Ativos);
  // The matches numbered PDe to PAte (from 1, both included) in product-code order.
  void PesquisarPaginacao(int32_t pCodProd, const std::string& pDescricao_Produto,
                          int32_t pCodMarca, int32_t pCodigo_Departamento, int32_t pCodigo_Secao,
                          int32_t pCodigo_Categoria, int32_t pCodigo_SubCategoria,
                          bool pSomente_Produtos_Ativos, int32_t PDe, int32_t PAte);
  void PesquisarPaginacaoEcommerce(int32_t pCodProd, const std::string& pDescricao_Produto,
                                   int32_t pCodMarca, int32_t pCodigo_Departamento,
                                   int32_t pCodigo_Secao, int32_t pCodigo_Categoria,
                                   int32_t pCodigo_SubCategoria, bool pSomente_Produtos_Ativos,
                                   int32_t PDe, int32_t PAte);
  // One element whose TotalProdutos is the number of matches (0 included).
  void ObterTotalProdutos(int32_t pCodMarca, int32_t pCodigo_Departamento, int32_t pCodigo_Secao,
                          int32_t pCodigo_Categoria, int32_t pCodigo_SubCategoria,
                          bool pSomente_Produtos_Ativos);
  void ObterTotalProdutosEcommerce(int32_t pCodMarca, int32_t pCodigo_Departamento,
                                   int32_t pCodigo_Secao, int32_t pCodigo_Categoria,
                                   int32_t pCodigo_SubCategoria, bool pSomente_Produtos_Ativos);

  static const soap::TypeInfo& WireType();

  // The filters of one call.
  struct TFiltro {
    int32_t codProd = 0;
    std::string descricao;
    int32_t codMarca = 0, codDepartamento = 0, codSecao = 0, codCategoria = 0, codSubCategoria = 0;
    bool somenteAtivos = false;
  };
  enum class Canal { Todos, Ecommerce };

 private:
  void Buscar(Canal canal, const TFiltro& filtro, bool limparTextosTecnicos);
  void BuscarPagina(Canal canal, const TFiltro& filtro, int32_t de, int32_t ate);
  void Contar(Canal canal, const TFiltro& filtro);
};

}  // namespace kx
