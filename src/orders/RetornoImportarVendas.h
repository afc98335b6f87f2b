// TRetornoImportarVendas: one return code that the ERP's import left on a staged order's header
// or on one of its items, with the code's description (unit uRetornoImportarVendas);
// TArrayRetornoImportarVendas travels as Dados.
#pragma once

#include <cstdint>
#include <string>

#include "common/TiposGlobais.h"
#include "soap/WireType.h"

namespace kx {

class TRetornoImportarVendas : public soap::TRemotable {
 public:
  static constexpr std::string_view kArrayName = "TArrayRetornoImportarVendas";

  bool importado = false;  // the ERP holds an order made from the staged one
  ENumTipoRetorno tipo_retorno = ENumTipoRetorno::Cabecalho;
  double numero_pedido_ecommerce = 0;
  int32_t codigo_produto = 0;  // 0 for a header return
  int32_t codigo_retorno = 0;
  std::string mensagem;

  static const soap::TypeInfo& WireType();
};

using TArrayRetornoImportarVendas = soap::TArray<TRetornoImportarVendas>;

}  // namespace kx
