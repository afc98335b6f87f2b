// TRequisicao: the status envelope every operation answers, alone or inside its result record:
// Codigo 0 and "OK" on success, the class code and text of a handled error, or -99 and a
// diagnostic text for any other error.
#pragma once

#include <cstdint>
#include <string>

#include "soap/WireType.h"

namespace kx {

class TRequisicao : public soap::TRemotable {
 public:
  int32_t Codigo = 0;
  std::string Mensagem = "OK";

  static const soap::TypeInfo& WireType();
};

}  // namespace kx
