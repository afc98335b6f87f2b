// TResultadoEstoque: the answer of the stock lookup. Its status envelope travels as Requisicao
// (not StatusRetorno), then Dados. It holds the request's session and runs its own queries.
// The quantity offered is the branch's stock less blocked, reserved and (when the ERP says so)
// pending quantities, scaled by the branch's e-commerce percentage and cut to a whole number.
#pragma once

#include <cstdint>
#include <string>

#include "catalog/Estoque.h"
#include "catalog/ResultadoConsulta.h"

namespace kx {

class TResultadoEstoque : public TResultadoConsulta<TEstoque> {
 public:
  using TResultadoConsulta::TResultadoConsulta;

  // One element whose totalEstoque counts every stock row of the branch.
  void ObterTotalEstoque(const std::string& Codigo_Filial);
  // Every product of the branch when pCodProduto is 0.
  void Pesquisar(const std::string& pCodFilial, int32_t pCodProduto);
  // No check of the percentage parameter; pCodProduto is always a filter, 0 included.
  void PesquisarOutros(const std::string& pCodFilial, int32_t pCodProduto);
  // The rows numbered pDe to pAte (from 1, both included) in the order the database yields them.
  void PesquisarPaginacao(const std::string& pCodFilial, int32_t pCodProduto, int32_t pDe,
                          int32_t pAte);

  static const soap::TypeInfo& WireType();

 private:
  void VerificarParametroPercQtDisp();
};

}  // namespace kx
