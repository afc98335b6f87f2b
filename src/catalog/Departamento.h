// TDepartamento: one department, the first level of the product hierarchy, on the wire;
// TArrayDepartamento travels as Dados.
#pragma once

#include <cstdint>
#include <string>

#include "soap/WireType.h"

namespace kx {

class TDepartamento : public soap::TRemotable {
 public:
  static constexpr std::string_view kArrayName = "TArrayDepartamento";
  int32_t codigo_departamento = 0;
  std::string descricao;

  static const soap::TypeInfo& WireType();
};

using TArrayDepartamento = soap::TArray<TDepartamento>;

}  // namespace kx
