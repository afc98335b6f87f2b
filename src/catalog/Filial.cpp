/*
 * Builds TFilial's SOAP type description once, on the first call, listing all eight string fields
 * under wire names equal to their member names.
 */
#include "catalog/Filial.h"

namespace kx {

const soap::TypeInfo& TFilial::WireType() {
  static const soap::TypeInfo t = soap::ClassType<TFilial>(
      "TFilial", "uFilial",
      {soap::Member<&TFilial::codigo>("codigo"),
       soap::Member<&TFilial::razao_social>("razao_social"),
       soap::Member<&TFilial::fantasia>("fantasia"), soap::Member<&TFilial::cgc>("cgc"),
       soap::Member<&TFilial::endereco>("endereco"), soap::Member<&TFilial::cidade>("cidade"),
       soap::Member<&TFilial::uf>("uf"), soap::Member<&TFilial::cep>("cep")});
  return t;
}

}  // namespace kx
