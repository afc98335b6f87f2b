// TRetornoPostagem: the carrier's posting (tracking) code of one ERP order (unit
// uRetornoPostagem).
#pragma once

#include <string>

#include "soap/WireType.h"

namespace kx {

class TRetornoPostagem : public soap::TRemotable {
 public:
  double numero_pedido_vantrel = 0;  // the ERP's order number
  double numero_pedido_cliente = 0;  // the storefront's order number
  std::string codigo_postagem;

  static const soap::TypeInfo& WireType();
};

}  // namespace kx
