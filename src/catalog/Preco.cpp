/*
 * Describes TPreco for the wire, with its four members in declaration order. It is built once, on
 * first use, and shared by every caller.
 */
#include "catalog/Preco.h"

namespace kx {

const soap::TypeInfo& TPreco::WireType() {
  static const soap::TypeInfo t =
      soap::ClassType<TPreco>("TPreco", "uPreco",
                              {soap::Member<&TPreco::codigo_produto>("codigo_produto"),
                               soap::Member<&TPreco::preco_venda>("preco_venda"),
                               soap::Member<&TPreco::numero_regiao>("numero_regiao"),
                               soap::Member<&TPreco::codigo_filial>("codigo_filial")});
  return t;
}

}  // namespace kx
