// TSituacaoPedido: where one order stands (unit uSituacaoPedido): its numbers, its invoice when
// there is one, its state with a message and the date of that state.
#pragma once

#include <cstdint>
#include <string>

#include "base/DateTime.h"
#include "common/TiposGlobais.h"
#include "soap/WireType.h"

namespace kx {

class TSituacaoPedido : public soap::TRemotable {
 public:
  double numero_pedido_ecommerce = 0;
  double numero_pedido = 0;  // the ERP's order number; 0 while only staged
  double numero_nota = 0;
  std::string serie;
  int32_t codigo_cliente = 0;
  ENumStatusPedido status = ENumStatusPedido::Aguardando_Importacao;
  std::string mensagem;
  TDateTime data;

  static const soap::TypeInfo& WireType();
};

}  // namespace kx
