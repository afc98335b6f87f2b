// TSubCategoria: one sub-category, the fourth level of the product hierarchy (under a
// category), on the wire; TArraySubCategoria travels as Dados.
#pragma once

#include <cstdint>
#include <string>

#include "soap/WireType.h"

namespace kx {

class TSubCategoria : public soap::TRemotable {
 public:
  static constexpr std::string_view kArrayName = "TArraySubCategoria";
  int32_t codigo_subcategoria = 0;
  int32_t codigo_categoria = 0;
  int32_t codigo_secao = 0;
  std::string descricao;

  static const soap::TypeInfo& WireType();
};

using TArraySubCategoria = soap::TArray<TSubCategoria>;

}  // namespace kx
