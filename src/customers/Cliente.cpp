/*
 * Describes TCliente's wire shape for the SOAP layer: the class name, its unit, and each published
 * field with its wire name paired to its member pointer. Members left out of this list, such as
 * codigo_usuario or limite_credito, get no wire entry.
 */
#include "customers/Cliente.h"

namespace kx {

const soap::TypeInfo& TCliente::WireType() {
  using C = TCliente;
  // Built once on the first call as a function-local static, so every caller shares the same
  // TypeInfo. The quoted names, not the C++ member names, are what this description carries, so
  // renaming a member leaves its wire name unchanged.
  static const soap::TypeInfo t = soap::ClassType<C>(
      "TCliente", "uCliente",
      {soap::Member<&C::codigo_cliente_vantrel>("codigo_cliente_vantrel"),
       soap::Member<&C::codigo_cliente_ecommerce>("codigo_cliente_ecommerce"),
       soap::Member<&C::email>("email"),
       soap::Member<&C::nome>("nome"),
       soap::Member<&C::fantasia>("fantasia"),
       soap::Member<&C::tipo_pessoa>("tipo_pessoa"),
       soap::Member<&C::cpf_cnpj>("cpf_cnpj"),
       soap::Member<&C::inscricao_municipal>("inscricao_municipal"),
       soap::Member<&C::inscricao_estadual>("inscricao_estadual"),
       soap::Member<&C::data_nascimento>("data_nascimento"),
       soap::Member<&C::telefone_pessoal>("telefone_pessoal"),
       soap::Member<&C::telefone_celular>("telefone_celular"),
       soap::Member<&C::telefone_comercial>("telefone_comercial"),
       soap::Member<&C::rg>("rg"),
       soap::Member<&C::orgao_emissor_rg>("orgao_emissor_rg"),
       soap::Member<&C::endereco>("endereco"),
       soap::Member<&C::numero>("numero"),
       soap::Member<&C::complemento>("complemento"),
       soap::Member<&C::bairro>("bairro"),
       soap::Member<&C::cep>("cep"),
       soap::Member<&C::municipio>("municipio"),
       soap::Member<&C::codigo_municipio_ibge>("codigo_municipio_ibge"),
       soap::Member<&C::uf>("uf"),
       soap::Member<&C::codigo_pais>("codigo_pais"),
       soap::Member<&C::bloqueado>("bloqueado"),
       soap::Member<&C::excluido>("excluido"),
       soap::Member<&C::totalClientes>("totalClientes"),
       soap::Member<&C::data_exclusao>("data_exclusao"),
       soap::Member<&C::numero_regiao>("numero_regiao"),
       soap::Member<&C::codigo_atividade>("codigo_atividade"),
       soap::Member<&C::codigo_cobranca>("codigo_cobranca"),
       soap::Member<&C::codigo_plano_pagamento>("codigo_plano_pagamento"),
       soap::Member<&C::perc_acrescimo_desconto>("perc_acrescimo_desconto")});
  // The returned reference stays valid for the rest of the program.
  return t;
}

}  // namespace kx
