/*
 * Describes TSecao to the SOAP layer: its type name, its unit and its three members, in wire
 * order.
 */
#include "catalog/Secao.h"

namespace kx {

const soap::TypeInfo& TSecao::WireType() {
  // Built once, on the first call, and shared after that.
  static const soap::TypeInfo t =
      soap::ClassType<TSecao>("TSecao", "uSecao",
                              {soap::Member<&TSecao::codigo_departamento>("codigo_departamento"),
                               soap::Member<&TSecao::codigo_secao>("codigo_secao"),
                               soap::Member<&TSecao::descricao>("descricao")});
  return t;
}

}  // namespace kx
