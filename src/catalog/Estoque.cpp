/*
 * Builds TEstoque's SOAP type description once, on the first call: type and unit names plus its
 * four fields under their wire names.
 */
#include "catalog/Estoque.h"

namespace kx {

const soap::TypeInfo& TEstoque::WireType() {
  static const soap::TypeInfo t = soap::ClassType<TEstoque>(
      "TEstoque", "uEstoque",
      {soap::Member<&TEstoque::codigo_filial>("codigo_filial"),
       soap::Member<&TEstoque::codigo_produto>("codigo_produto"),
       soap::Member<&TEstoque::quantidade_disponivel>("quantidade_disponivel"),
       soap::Member<&TEstoque::totalEstoque>("totalEstoque")});
  return t;
}

}  // namespace kx
