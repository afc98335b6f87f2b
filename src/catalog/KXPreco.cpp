/*
 * Handles the four price operations of KX_Preco, each taking the previous one's parameters plus
 * more: product, then region, then branch, then the two customer codes. Every method hands its
 * arguments to the TResultadoPreco method of the same name through Consultar, with no checks.
 * PortType publishes the parameter names in the order of the C++ signatures.
 */
#include "catalog/KXPreco.h"

#include "catalog/Consultar.h"

namespace kx {

std::unique_ptr<TResultadoPreco> TKX_Preco::Pesquisar(int32_t Codigo_Produto) {
  return Consultar(&TResultadoPreco::Pesquisar, Codigo_Produto);
}

std::unique_ptr<TResultadoPreco> TKX_Preco::PesquisarPorRegiao(int32_t Codigo_Produto,
                                                               int32_t Numero_Regiao) {
  return Consultar(&TResultadoPreco::PesquisarPorRegiao, Codigo_Produto, Numero_Regiao);
}

// Codigo_Filial is not checked for emptiness here, unlike in the stock operations.
std::unique_ptr<TResultadoPreco> TKX_Preco::PesquisarPorRegiaoPorFilial(int32_t Codigo_Produto,
                                                                        int32_t Numero_Regiao,
                                                                        std::string Codigo_Filial) {
  return Consultar(&TResultadoPreco::PesquisarPorRegiaoPorFilial, Codigo_Produto, Numero_Regiao,
                   Codigo_Filial);
}

// The result method takes the customer codes before the branch.
std::unique_ptr<TResultadoPreco> TKX_Preco::PesquisarPorRegiaoPorFilialPorCliente(
    int32_t Codigo_Produto, int32_t Numero_Regiao, std::string Codigo_Filial,
    int32_t Codigo_Cliente, double Codigo_Cliente_ECommerce) {
  // On the wire, Codigo_Filial comes third and the customer codes come after it, so this is the
  // only call that reorders. For example, a request (10, 2, "01", 55, 7.0) reaches the result
  // method as (10, 2, 7.0, 55, "01").
  return Consultar(&TResultadoPreco::PesquisarPorRegiaoPorFilialPorCliente, Codigo_Produto,
                   Numero_Regiao, Codigo_Cliente_ECommerce, Codigo_Cliente, Codigo_Filial);
}

const soap::PortTypeInfo& TKX_Preco::PortType() {
  // This is built once and shared. The names of the last operation follow the C++ parameter order,
  // not the order the result method takes.
  static const soap::PortTypeInfo p{
      "KX_Preco",
      "uKXPrecoIntf",
      "TKX_Preco",
      {soap::Operation<&TKX_Preco::Pesquisar>("Pesquisar", {"Codigo_Produto"}),
       soap::Operation<&TKX_Preco::PesquisarPorRegiao>("PesquisarPorRegiao",
                                                       {"Codigo_Produto", "Numero_Regiao"}),
       soap::Operation<&TKX_Preco::PesquisarPorRegiaoPorFilial>(
           "PesquisarPorRegiaoPorFilial", {"Codigo_Produto", "Numero_Regiao", "Codigo_Filial"}),
       soap::Operation<&TKX_Preco::PesquisarPorRegiaoPorFilialPorCliente>(
           "PesquisarPorRegiaoPorFilialPorCliente",
           {"Codigo_Produto", "Numero_Regiao", "Codigo_Filial", "Codigo_Cliente",
            "Codigo_Cliente_ECommerce"})}};
  return p;
}

}  // namespace kx
