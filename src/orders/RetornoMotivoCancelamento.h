// TRetornoMotivoCancelamento: one cancellation reason of an order's header or of one of its items
// (unit uRetornoMotivoCancelamento); TArrayRetornoMotivoCancelamento travels as Dados.
#pragma once

#include <cstdint>
#include <string>

#include "base/DateTime.h"
#include "common/TiposGlobais.h"
#include "soap/WireType.h"

namespace kx {

class TRetornoMotivoCancelamento : public soap::TRemotable {
 public:
  static constexpr std::string_view kArrayName = "TArrayRetornoMotivoCancelamento";

  ENumTipoRetorno tipo_retorno = ENumTipoRetorno::Cabecalho;
  double numero_pedido_ecommerce = 0;
  double numero_pedido_vantrel = 0;
  int32_t codigo_produto = 0;  // 0 for the header
  std::string mensagem;        // the reason
  TDateTime data_cancelamento;

  static const soap::TypeInfo& WireType();
};

using TArrayRetornoMotivoCancelamento = soap::TArray<TRetornoMotivoCancelamento>;

}  // namespace kx
