// TEstoque: the quantity of one product that a branch offers online, on the wire; in the count
// operation one TEstoque carries only totalEstoque. TArrayEstoque travels as Dados.
#pragma once

#include <cstdint>
#include <string>

#include "soap/WireType.h"

namespace kx {

class TEstoque : public soap::TRemotable {
 public:
  static constexpr std::string_view kArrayName = "TArrayEstoque";
  std::string codigo_filial;
  int32_t codigo_produto = 0;
  double quantidade_disponivel = 0;  // a whole number, truncated toward zero; may be negative
  int32_t totalEstoque = 0;

  static const soap::TypeInfo& WireType();
};

using TArrayEstoque = soap::TArray<TEstoque>;

}  // namespace kx
