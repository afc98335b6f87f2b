/*
 * Handles the stock operations of KX_Estoque. Each method passes its arguments, unchanged and in
 * order, to the TResultadoEstoque method of the same name through ConsultarVerificando, along with
 * a VerificarFilial check built on the request's branch code. PortType publishes the four
 * operations, listing each one's parameter names in the order of the method's C++ parameters.
 */
#include "catalog/KXEstoque.h"

#include "catalog/Consultar.h"
#include "service/ExceptionTratada.h"

namespace kx {

namespace {

// The branch filter is mandatory.
struct VerificarFilial {
  // This binds to the caller's Codigo_Filial parameter, so the check must not outlive the call
  // that built it.
  const std::string& codigo;
  void operator()() const {
    // Only the empty string is refused; a code made only of spaces passes.
    if (codigo.empty()) throw EFiltroFilialNaoInformada();
  }
};

}  // namespace

std::unique_ptr<TResultadoEstoque> TKX_Estoque::ObterTotalEstoque(std::string Codigo_Filial) {
  // The same Codigo_Filial object feeds both the check and the lookup, so the code that is checked
  // is the code that is searched.
  return ConsultarVerificando(VerificarFilial{Codigo_Filial}, &TResultadoEstoque::ObterTotalEstoque,
                              Codigo_Filial);
}

std::unique_ptr<TResultadoEstoque> TKX_Estoque::Pesquisar(std::string Codigo_Filial,
                                                          int32_t Codigo_Produto) {
  return ConsultarVerificando(VerificarFilial{Codigo_Filial}, &TResultadoEstoque::Pesquisar,
                              Codigo_Filial, Codigo_Produto);
}

std::unique_ptr<TResultadoEstoque> TKX_Estoque::PesquisarOutros(std::string Codigo_Filial,
                                                                int32_t Codigo_Produto) {
  return ConsultarVerificando(VerificarFilial{Codigo_Filial}, &TResultadoEstoque::PesquisarOutros,
                              Codigo_Filial, Codigo_Produto);
}

std::unique_ptr<TResultadoEstoque> TKX_Estoque::PesquisarPaginacao(std::string Codigo_Filial,
                                                                   int32_t Codigo_Produto,
                                                                   int32_t pde, int32_t pate) {
  // pde and pate are passed through untouched; no range check is done here.
  return ConsultarVerificando(VerificarFilial{Codigo_Filial},
                              &TResultadoEstoque::PesquisarPaginacao, Codigo_Filial, Codigo_Produto,
                              pde, pate);
}

const soap::PortTypeInfo& TKX_Estoque::PortType() {
  // This is built once, on the first call, and shared by every later call. The three leading names
  // are the port type, its unit and its class.
  static const soap::PortTypeInfo p{
      "KX_Estoque",
      "uKXEstoqueIntf",
      "TKX_Estoque",
      {soap::Operation<&TKX_Estoque::ObterTotalEstoque>("ObterTotalEstoque", {"Codigo_Filial"}),
       soap::Operation<&TKX_Estoque::Pesquisar>("Pesquisar", {"Codigo_Filial", "Codigo_Produto"}),
       soap::Operation<&TKX_Estoque::PesquisarOutros>("PesquisarOutros",
                                                      {"Codigo_Filial", "Codigo_Produto"}),
       soap::Operation<&TKX_Estoque::PesquisarPaginacao>(
           "PesquisarPaginacao", {"Codigo_Filial", "Codigo_Produto", "pde", "pate"})}};
  return p;
}

}  // namespace kx
