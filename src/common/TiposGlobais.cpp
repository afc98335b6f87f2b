/*
 * Gives each shared enumeration its wire description, which is built once on the first call and
 * then reused.
 */
#include "common/TiposGlobais.h"

namespace kx {

const soap::TypeInfo& WireTypeOf(ENumTipoPessoa) {
  // The identifier list must follow the enum's declaration order, because a value's position in
  // the list is its ordinal; adding an enumerator in only one of the two places shifts every later
  // value.
  static const soap::TypeInfo t = soap::EnumType<ENumTipoPessoa>(
      "ENumTipoPessoa", "uTiposGlobais", "ENumTipoPessoa",
      {"Nenhum", "PessoaFisica", "PessoaJuridica"});
  return t;
}

const soap::TypeInfo& WireTypeOf(ENumStatusPedido) {
  static const soap::TypeInfo t = soap::EnumType<ENumStatusPedido>(
      "ENumStatusPedido", "uTiposGlobais", "ENumStatusPedido",
      {"Aguardando_Importacao", "Erro_Importacao", "Aguardando_Faturamento", "Faturado",
       "Despachado", "Entrega_Efetuada", "Cancelado", "Devolvido"});
  return t;
}

const soap::TypeInfo& WireTypeOf(ENumTipoRetorno) {
  static const soap::TypeInfo t = soap::EnumType<ENumTipoRetorno>(
      "ENumTipoRetorno", "uTiposGlobais", "ENumTipoRetorno", {"Cabecalho", "Item"});
  return t;
}

}  // namespace kx
