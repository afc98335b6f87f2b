// Enumerations shared on the wire by the customer and order port types (unit uTiposGlobais). Each
// travels by identifier; its ordinal is the position of the identifier in the declaration.
#pragma once

#include "soap/WireType.h"

namespace kx {

// Natural or legal person; Nenhum only as the default of a record not yet filled.
enum class ENumTipoPessoa { Nenhum, PessoaFisica, PessoaJuridica };

// Where an order stands, from staged in the ERP's intake to returned.
enum class ENumStatusPedido {
  Aguardando_Importacao,
  Erro_Importacao,
  Aguardando_Faturamento,
  Faturado,
  Despachado,
  Entrega_Efetuada,
  Cancelado,
  Devolvido
};

// Whether a return concerns the order header or one of its items.
enum class ENumTipoRetorno { Cabecalho, Item };

const soap::TypeInfo& WireTypeOf(ENumTipoPessoa);
const soap::TypeInfo& WireTypeOf(ENumStatusPedido);
const soap::TypeInfo& WireTypeOf(ENumTipoRetorno);

}  // namespace kx
