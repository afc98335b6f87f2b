// TProduto: one product of the ERP's product master on the wire; TArrayProduto travels as Dados.
// The weights travel twice (peso_bruto/PesoBruto, peso_liquido/PesoLiquido). In the count
// operations one TProduto carries only TotalProdutos.
#pragma once

#include <cstdint>
#include <string>

#include "soap/WireType.h"

namespace kx {

class TProduto : public soap::TRemotable {
 public:
  static constexpr std::string_view kArrayName = "TArrayProduto";
  int32_t codigo_departamento = 0;
  int32_t codigo_secao = 0;
  int32_t codigo_categoria = 0;
  int32_t codigo_subcategoria = 0;
  int32_t codigo_produto = 0;
  std::string codigo_fabrica;
  int32_t tipo_codigo_barra_1 = 0;
  double codigo_barra_1 = 0;
  int32_t tipo_codigo_barra_2 = 0;
  double codigo_barra_2 = 0;
  std::string descricao;
  std::string embalagem;
  std::string unidade;
  int32_t unidade_por_embalagem = 0;
  double peso_bruto = 0;
  double peso_liquido = 0;
  bool ativo = true;
  std::string nome_ecommerce;
  std::string subtitulo_ecommerce;
  std::string observacao_ecommerce;
  std::string titulo_ecommerce;
  std::string informacoes_tecnicas;
  std::string dados_tecnicos;
  int32_t codigo_marca = 0;
  int32_t codigo_sub_marca = 0;
  std::string sub_marca;
  double TotalProdutos = 0;
  double Altura = 0;
  double AlturaTotal = 0;
  double DiametroInterno = 0;
  double DiametroExterno = 0;
  double PesoLiquido = 0;
  double PesoBruto = 0;
  double Largura_m3 = 0;
  double Altura_m3 = 0;
  double Comprimento_m3 = 0;
  std::string Numero_Original;
  double Multiplo = 0;

  static const soap::TypeInfo& WireType();
};

using TArrayProduto = soap::TArray<TProduto>;

}  // namespace kx
