#include "service/Requisicao.h"

namespace kx {

const soap::TypeInfo& TRequisicao::WireType() {
  // Publishes the envelope as TRequisicao of unit uRequisicao, with Codigo then Mensagem, built
  // once.
  static const soap::TypeInfo t = soap::ClassType<TRequisicao>(
      "TRequisicao", "uRequisicao",
      {soap::Member<&TRequisicao::Codigo>("Codigo"),
       soap::Member<&TRequisicao::Mensagem>("Mensagem")});
  return t;
}

}  // namespace kx
