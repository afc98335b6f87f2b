// TMarca: one brand of the ERP's brand register on the wire; TArrayMarca travels as Dados.
#pragma once

#include <cstdint>
#include <string>

#include "soap/WireType.h"

namespace kx {

class TMarca : public soap::TRemotable {
 public:
  static constexpr std::string_view kArrayName = "TArrayMarca";
  int32_t codigo_marca = 0;
  std::string marca;
  bool ativo = true;

  static const soap::TypeInfo& WireType();
};

using TArrayMarca = soap::TArray<TMarca>;

}  // namespace kx
