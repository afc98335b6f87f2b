// TRetornoDocEletroncio: the electronic invoice (NF-e) of an invoiced order: its number, series
// and XML (unit uRetornoNFE). The type's name travels as the storefront knows it, misspelt.
#pragma once

#include <string>

#include "soap/WireType.h"

namespace kx {

class TRetornoDocEletroncio : public soap::TRemotable {
 public:
  double numero_pedido_ecommerce = 0;
  double numero_pedido_vantrel = 0;
  double numero_nota = 0;
  std::string serie;
  std::string xml_nfe;

  static const soap::TypeInfo& WireType();
};

}  // namespace kx
