// TCategoria: one category, the third level of the product hierarchy (under a section), on the
// wire; TArrayCategoria travels as Dados.
#pragma once

#include <cstdint>
#include <string>

#include "soap/WireType.h"

namespace kx {

class TCategoria : public soap::TRemotable {
 public:
  static constexpr std::string_view kArrayName = "TArrayCategoria";
  int32_t codigo_categoria = 0;
  int32_t codigo_secao = 0;
  std::string descricao;

  static const soap::TypeInfo& WireType();
};

using TArrayCategoria = soap::TArray<TCategoria>;

}  // namespace kx
