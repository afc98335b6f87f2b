/*
 * Describes TSubCategoria to the SOAP layer: its type name, its unit and its four members, in the
 * order they travel.
 */
#include "catalog/SubCategoria.h"

namespace kx {

const soap::TypeInfo& TSubCategoria::WireType() {
  // Built once, on the first call.
  static const soap::TypeInfo t = soap::ClassType<TSubCategoria>(
      "TSubCategoria", "uSubCategoria",
      {soap::Member<&TSubCategoria::codigo_subcategoria>("codigo_subcategoria"),
       soap::Member<&TSubCategoria::codigo_categoria>("codigo_categoria"),
       soap::Member<&TSubCategoria::codigo_secao>("codigo_secao"),
       soap::Member<&TSubCategoria::descricao>("descricao")});
  return t;
}

}  // namespace kx
