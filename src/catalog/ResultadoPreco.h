// TResultadoPreco: the answer of the price lookup (status envelope and the prices found, ordered
// by region and product). It holds the request's session and runs its own queries. Every price
// row comes back once per CON_PERMAXVENDA parameter row of the ERP.
#pragma once

#include <cstdint>
#include <string>

#include "catalog/Preco.h"
#include "catalog/ResultadoConsulta.h"

namespace kx {

class TResultadoPreco : public TResultadoConsulta<TPreco> {
 public:
  using TResultadoConsulta::TResultadoConsulta;

  // Prices of the region(s) named by the REGIAOECOMMERCE parameter.
  void Pesquisar(int32_t pCodigo_Produto);
  void PesquisarPorRegiao(int32_t pCodigo_Produto, int32_t pNumero_Regiao);
  // A region without a branch counts as branch '99'.
  void PesquisarPorRegiaoPorFilial(int32_t pCodigo_Produto, int32_t pNumero_Regiao,
                                   const std::string& pCodigo_Filial);
  // The customer-specific price regions (KXTABPRCLI), by ERP or storefront customer code.
  void PesquisarPorRegiaoPorFilialPorCliente(int32_t pCodigo_Produto, int32_t pNumero_Regiao,
                                             double pCodCliWeb, int32_t pCodCli,
                                             const std::string& pCodigo_Filial);

  static const soap::TypeInfo& WireType();

 private:
  void VerificarParametroRegiaoEcommerce();
};

}  // namespace kx
