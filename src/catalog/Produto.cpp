/*
 * Describes TProduto for the wire as a class type named TProduto in unit uProduto, whose member
 * list maps each field to the name it is published under.
 */
#include "catalog/Produto.h"

namespace kx {

// A member added to TProduto is not published until it is also added to the list below.
const soap::TypeInfo& TProduto::WireType() {
  using P = TProduto;
  using soap::Member;
  // This is built once, on the first call. It lists all 38 members in the declaration order of
  // TProduto, and each wire name equals its member's name, including the capitalised ones. So
  // peso_bruto and PesoBruto, like peso_liquido and PesoLiquido, are published as separate
  // members.
  static const soap::TypeInfo t =
      soap::ClassType<P>("TProduto", "uProduto",
                         {Member<&P::codigo_departamento>("codigo_departamento"),
                          Member<&P::codigo_secao>("codigo_secao"),
                          Member<&P::codigo_categoria>("codigo_categoria"),
                          Member<&P::codigo_subcategoria>("codigo_subcategoria"),
                          Member<&P::codigo_produto>("codigo_produto"),
                          Member<&P::codigo_fabrica>("codigo_fabrica"),
                          Member<&P::tipo_codigo_barra_1>("tipo_codigo_barra_1"),
                          Member<&P::codigo_barra_1>("codigo_barra_1"),
                          Member<&P::tipo_codigo_barra_2>("tipo_codigo_barra_2"),
                          Member<&P::codigo_barra_2>("codigo_barra_2"),
                          Member<&P::descricao>("descricao"),
                          Member<&P::embalagem>("embalagem"),
                          Member<&P::unidade>("unidade"),
                          Member<&P::unidade_por_embalagem>("unidade_por_embalagem"),
                          Member<&P::peso_bruto>("peso_bruto"),
                          Member<&P::peso_liquido>("peso_liquido"),
                          Member<&P::ativo>("ativo"),
                          Member<&P::nome_ecommerce>("nome_ecommerce"),
                          Member<&P::subtitulo_ecommerce>("subtitulo_ecommerce"),
                          Member<&P::observacao_ecommerce>("observacao_ecommerce"),
                          Member<&P::titulo_ecommerce>("titulo_ecommerce"),
                          Member<&P::informacoes_tecnicas>("informacoes_tecnicas"),
                          Member<&P::dados_tecnicos>("dados_tecnicos"),
                          Member<&P::codigo_marca>("codigo_marca"),
                          Member<&P::codigo_sub_marca>("codigo_sub_marca"),
                          Member<&P::sub_marca>("sub_marca"),
                          Member<&P::TotalProdutos>("TotalProdutos"),
                          Member<&P::Altura>("Altura"),
                          Member<&P::AlturaTotal>("AlturaTotal"),
                          Member<&P::DiametroInterno>("DiametroInterno"),
                          Member<&P::DiametroExterno>("DiametroExterno"),
                          Member<&P::PesoLiquido>("PesoLiquido"),
                          Member<&P::PesoBruto>("PesoBruto"),
                          Member<&P::Largura_m3>("Largura_m3"),
                          Member<&P::Altura_m3>("Altura_m3"),
                          Member<&P::Comprimento_m3>("Comprimento_m3"),
                          Member<&P::Numero_Original>("Numero_Original"),
                          Member<&P::Multiplo>("Multiplo")});
  // Returns the shared static; the reference stays valid for the life of the program.
  return t;
}

}  // namespace kx
