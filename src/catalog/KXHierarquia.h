// TKX_Hierarquia<Nivel>: the port type of one level of the product hierarchy, with its two
// operations Pesquisar and PesquisarEcommerce (the level's codes, then its description). Besides
// what TResultadoHierarquia reads, the level description Nivel gives the port type's wire names:
// kPortType, kUnidadePortType, kClasse and kParametros (codes, then description).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "catalog/Consultar.h"
#include "catalog/ResultadoHierarquia.h"
#include "soap/PortType.h"

namespace kx {

template <class Nivel, class = std::make_index_sequence<Nivel::kNumeroCodigos>>
class TKX_Hierarquia;

template <class Nivel, std::size_t... I>
class TKX_Hierarquia<Nivel, std::index_sequence<I...>> {
  template <std::size_t>
  using Codigo = int32_t;
  using R = TResultadoHierarquia<Nivel>;

 public:
  std::unique_ptr<R> Pesquisar(Codigo<I>... codigos, std::string descricao) {
    return Consultar(&R::Pesquisar, typename R::Codigos{codigos...}, descricao);
  }
  std::unique_ptr<R> PesquisarEcommerce(Codigo<I>... codigos, std::string descricao) {
    return Consultar(&R::PesquisarEcommerce, typename R::Codigos{codigos...}, descricao);
  }

  static const soap::PortTypeInfo& PortType() {
    constexpr std::size_t n = sizeof...(I);
    static const soap::PortTypeInfo p{
        Nivel::kPortType,
        Nivel::kUnidadePortType,
        Nivel::kClasse,
        {soap::Operation<&TKX_Hierarquia::Pesquisar>(
             "Pesquisar", {Nivel::kParametros[I]..., Nivel::kParametros[n]}),
         soap::Operation<&TKX_Hierarquia::PesquisarEcommerce>(
             "PesquisarEcommerce", {Nivel::kParametros[I]..., Nivel::kParametros[n]})}};
    return p;
  }
};

}  // namespace kx
