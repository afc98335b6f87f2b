// TCliente: one customer of the ERP's register on the wire (unit uCliente), returned by the
// customer searches and filled by registration. TArrayCliente travels as Dados. The members after
// the wire ones are working values of registration and never travel.
#pragma once

#include <cstdint>
#include <string>

#include "common/TiposGlobais.h"
#include "soap/WireType.h"

namespace kx {

class TCliente : public soap::TRemotable {
 public:
  static constexpr std::string_view kArrayName = "TArrayCliente";

  int32_t codigo_cliente_vantrel = 0;    // the ERP's customer code
  double codigo_cliente_ecommerce = 0;   // the storefront's customer number
  std::string email;
  std::string nome;
  std::string fantasia;
  ENumTipoPessoa tipo_pessoa = ENumTipoPessoa::Nenhum;
  std::string cpf_cnpj;
  std::string inscricao_municipal;
  std::string inscricao_estadual;
  std::string data_nascimento;           // "DD/MM/YYYY HH24:MI:SS", empty when unknown
  std::string telefone_pessoal;
  std::string telefone_celular;
  std::string telefone_comercial;
  std::string rg;
  std::string orgao_emissor_rg;
  std::string endereco;
  std::string numero;
  std::string complemento;
  std::string bairro;
  std::string cep;
  std::string municipio;
  int32_t codigo_municipio_ibge = 0;
  std::string uf;
  int32_t codigo_pais = 0;
  bool bloqueado = false;
  bool excluido = false;
  int32_t totalClientes = 0;             // set only by the count
  std::string data_exclusao;             // "DD/MM/YYYY HH24:MI:SS", empty when not excluded
  int32_t numero_regiao = 0;
  int32_t codigo_atividade = 0;
  std::string codigo_cobranca;
  int32_t codigo_plano_pagamento = 0;
  double perc_acrescimo_desconto = 0;

  // Not on the wire.
  int32_t codigo_usuario = 0;  // sales representative
  int32_t codigo_praca = 0;    // sales area
  double limite_credito = 0;
  bool consumidor_final = false;
  bool contribuinte = false;
  int32_t codigo_cidade = 0;   // the ERP's city code

  static const soap::TypeInfo& WireType();
};

using TArrayCliente = soap::TArray<TCliente>;

}  // namespace kx
