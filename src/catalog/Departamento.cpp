/*
 * Builds TDepartamento's SOAP type description, its two fields under their wire names, once on the
 * first call.
 */
#include "catalog/Departamento.h"

namespace kx {

const soap::TypeInfo& TDepartamento::WireType() {
  static const soap::TypeInfo t = soap::ClassType<TDepartamento>(
      "TDepartamento", "uDepartamento",
      {soap::Member<&TDepartamento::codigo_departamento>("codigo_departamento"),
       soap::Member<&TDepartamento::descricao>("descricao")});
  return t;
}

}  // namespace kx
