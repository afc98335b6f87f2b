// TSecao: one section, the second level of the product hierarchy (under a department), on the
// wire; TArraySecao travels as Dados.
#pragma once

#include <cstdint>
#include <string>

#include "soap/WireType.h"

namespace kx {

class TSecao : public soap::TRemotable {
 public:
  static constexpr std::string_view kArrayName = "TArraySecao";
  int32_t codigo_departamento = 0;
  int32_t codigo_secao = 0;
  std::string descricao;

  static const soap::TypeInfo& WireType();
};

using TArraySecao = soap::TArray<TSecao>;

}  // namespace kx
