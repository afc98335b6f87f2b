// TPreco: one sale price of a product in a price region on the wire; TArrayPreco travels as Dados.
#pragma once

#include <cstdint>
#include <string>

#include "soap/WireType.h"

namespace kx {

class TPreco : public soap::TRemotable {
 public:
  static constexpr std::string_view kArrayName = "TArrayPreco";
  int32_t codigo_produto = 0;
  double preco_venda = 0;
  double numero_regiao = 0;
  std::string codigo_filial;

  static const soap::TypeInfo& WireType();
};

using TArrayPreco = soap::TArray<TPreco>;

}  // namespace kx
