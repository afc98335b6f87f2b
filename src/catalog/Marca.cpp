/*
 * Describes TMarca for the wire (code, name and active flag), built once and then reused.
 */
#include "catalog/Marca.h"

namespace kx {

const soap::TypeInfo& TMarca::WireType() {
  static const soap::TypeInfo t = soap::ClassType<TMarca>(
      "TMarca", "uMarca",
      {soap::Member<&TMarca::codigo_marca>("codigo_marca"), soap::Member<&TMarca::marca>("marca"),
       soap::Member<&TMarca::ativo>("ativo")});
  return t;
}

}  // namespace kx
