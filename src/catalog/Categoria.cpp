/*
 * Describes TCategoria for the SOAP layer: its type name, unit name and three fields under their
 * wire names. The description is built on the first call and reused afterwards.
 */
#include "catalog/Categoria.h"

namespace kx {

const soap::TypeInfo& TCategoria::WireType() {
  static const soap::TypeInfo t =
      soap::ClassType<TCategoria>("TCategoria", "uCategoria",
                                  {soap::Member<&TCategoria::codigo_categoria>("codigo_categoria"),
                                   soap::Member<&TCategoria::codigo_secao>("codigo_secao"),
                                   soap::Member<&TCategoria::descricao>("descricao")});
  return t;
}

}  // namespace kx
