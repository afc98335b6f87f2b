/*
 * Handles the six product operations of KX_Produto: search, paged search and count, each in a
 * general form and an e-commerce form. Every method forwards its filters through Consultar, with
 * no checks, to the TResultadoProduto method of the same name. The paged forms move De and Ate
 * from the middle of the wire order to the end of the call. PortType lists the operations with
 * their parameter names, and each list follows its method's signature, so the two must be kept in
 * step when a parameter is added.
 */
#include "catalog/KXProduto.h"

#include "catalog/Consultar.h"

namespace kx {

namespace {
using R = TResultadoProduto;
}  // namespace

// Here the wire order and the result method's order agree, so the arguments pass straight through.
std::unique_ptr<R> TKX_Produto::Pesquisar(int32_t Codigo_Produto, std::string Descricao_Produto,
                                          int32_t Codigo_Marca, int32_t Codigo_Departamento,
                                          int32_t Codigo_Secao, int32_t Codigo_Categoria,
                                          int32_t Codigo_SubCategoria,
                                          bool Somente_Produtos_Ativos) {
  return Consultar(&R::Pesquisar, Codigo_Produto, Descricao_Produto, Codigo_Marca,
                   Codigo_Departamento, Codigo_Secao, Codigo_Categoria, Codigo_SubCategoria,
                   Somente_Produtos_Ativos);
}

// The result method takes De and Ate last, after Somente_Produtos_Ativos.
std::unique_ptr<R> TKX_Produto::PesquisarPaginacao(
    int32_t Codigo_Produto, std::string Descricao_Produto, int32_t Codigo_Marca,
    int32_t Codigo_Departamento, int32_t Codigo_Secao, int32_t Codigo_Categoria,
    int32_t Codigo_SubCategoria, int32_t De, int32_t Ate, bool Somente_Produtos_Ativos) {
  // A request with De=1 and Ate=50 reaches the result method as (..., Codigo_SubCategoria,
  // Somente_Produtos_Ativos, 1, 50). Because De and Ate are both int32_t, swapping them here would
  // still compile.
  return Consultar(&R::PesquisarPaginacao, Codigo_Produto, Descricao_Produto, Codigo_Marca,
                   Codigo_Departamento, Codigo_Secao, Codigo_Categoria, Codigo_SubCategoria,
                   Somente_Produtos_Ativos, De, Ate);
}

// The count takes no product code or description, only the hierarchy, brand and activity filters.
std::unique_ptr<R> TKX_Produto::ObterTotalProdutos(int32_t Codigo_Marca,
                                                   int32_t Codigo_Departamento,
                                                   int32_t Codigo_Secao, int32_t Codigo_Categoria,
                                                   int32_t Codigo_SubCategoria,
                                                   bool Somente_Produtos_Ativos) {
  return Consultar(&R::ObterTotalProdutos, Codigo_Marca, Codigo_Departamento, Codigo_Secao,
                   Codigo_Categoria, Codigo_SubCategoria, Somente_Produtos_Ativos);
}

// Takes the same filters, in the same order, as Pesquisar, but sends them to the e-commerce form
// of the result method.
std::unique_ptr<R> TKX_Produto::PesquisarEcommerce(
    int32_t Codigo_Produto, std::string Descricao_Produto, int32_t Codigo_Marca,
    int32_t Codigo_Departamento, int32_t Codigo_Secao, int32_t Codigo_Categoria,
    int32_t Codigo_SubCategoria, bool Somente_Produtos_Ativos) {
  return Consultar(&R::PesquisarEcommerce, Codigo_Produto, Descricao_Produto, Codigo_Marca,
                   Codigo_Departamento, Codigo_Secao, Codigo_Categoria, Codigo_SubCategoria,
                   Somente_Produtos_Ativos);
}

std::unique_ptr<R> TKX_Produto::PesquisarPaginacaoEcommerce(
    int32_t Codigo_Produto, std::string Descricao_Produto, int32_t Codigo_Marca,
    int32_t Codigo_Departamento, int32_t Codigo_Secao, int32_t Codigo_Categoria,
    int32_t Codigo_SubCategoria, int32_t De, int32_t Ate, bool Somente_Produtos_Ativos) {
  // Reordered in the same way as PesquisarPaginacao: De and Ate go after Somente_Produtos_Ativos.
  return Consultar(&R::PesquisarPaginacaoEcommerce, Codigo_Produto, Descricao_Produto, Codigo_Marca,
                   Codigo_Departamento, Codigo_Secao, Codigo_Categoria, Codigo_SubCategoria,
                   Somente_Produtos_Ativos, De, Ate);
}

// Counts e-commerce products using the same six filters as ObterTotalProdutos.
std::unique_ptr<R> TKX_Produto::ObterTotalProdutosEcommerce(
    int32_t Codigo_Marca, int32_t Codigo_Departamento, int32_t Codigo_Secao,
    int32_t Codigo_Categoria, int32_t Codigo_SubCategoria, bool Somente_Produtos_Ativos) {
  return Consultar(&R::ObterTotalProdutosEcommerce, Codigo_Marca, Codigo_Departamento, Codigo_Secao,
                   Codigo_Categoria, Codigo_SubCategoria, Somente_Produtos_Ativos);
}

const soap::PortTypeInfo& TKX_Produto::PortType() {
  using soap::Operation;
  // This is built once, on the first call. The paged operations list De and Ate before
  // Somente_Produtos_Ativos, as their C++ signatures do.
  static const soap::PortTypeInfo p{
      "KX_Produto",
      "uKXProdutoIntf",
      "TKX_Produto",
      {Operation<&TKX_Produto::Pesquisar>(
           "Pesquisar",
           {"Codigo_Produto", "Descricao_Produto", "Codigo_Marca", "Codigo_Departamento",
            "Codigo_Secao", "Codigo_Categoria", "Codigo_SubCategoria", "Somente_Produtos_Ativos"}),
       Operation<&TKX_Produto::PesquisarPaginacao>(
           "PesquisarPaginacao", {"Codigo_Produto", "Descricao_Produto", "Codigo_Marca",
                                  "Codigo_Departamento", "Codigo_Secao", "Codigo_Categoria",
                                  "Codigo_SubCategoria", "De", "Ate", "Somente_Produtos_Ativos"}),
       Operation<&TKX_Produto::ObterTotalProdutos>(
           "ObterTotalProdutos",
           {"Codigo_Marca", "Codigo_Departamento", "Codigo_Secao", "Codigo_Categoria",
            "Codigo_SubCategoria", "Somente_Produtos_Ativos"}),
       Operation<&TKX_Produto::PesquisarEcommerce>(
           "PesquisarEcommerce",
           {"Codigo_Produto", "Descricao_Produto", "Codigo_Marca", "Codigo_Departamento",
            "Codigo_Secao", "Codigo_Categoria", "Codigo_SubCategoria", "Somente_Produtos_Ativos"}),
       Operation<&TKX_Produto::PesquisarPaginacaoEcommerce>(
           "PesquisarPaginacaoEcommerce",
           {"Codigo_Produto", "Descricao_Produto", "Codigo_Marca", "Codigo_Departamento",
            "Codigo_Secao", "Codigo_Categoria", "Codigo_SubCategoria", "De", "Ate",
            "Somente_Produtos_Ativos"}),
       Operation<&TKX_Produto::ObterTotalProdutosEcommerce>(
           "ObterTotalProdutosEcommerce",
           {"Codigo_Marca", "Codigo_Departamento", "Codigo_Secao", "Codigo_Categoria",
            "Codigo_SubCategoria", "Somente_Produtos_Ativos"})}};
  return p;
}

}  // namespace kx
