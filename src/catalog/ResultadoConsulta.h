// TResultadoConsulta<E>: the result record of a catalogue lookup: the status envelope and the
// session (from TResultadoBase) and Dados, the entities found, in fetch order. The record owns
// its entities; they go with it once the response is written.
#pragma once

#include <string_view>

#include "service/ResultadoBase.h"
#include "soap/WireType.h"

namespace kx {

template <class E>
class TResultadoConsulta : public TResultadoBase {
 public:
  using Entidade = E;
  using TResultadoBase::TResultadoBase;

  soap::TArray<E> Dados;
};

// Wire description of result record R: its envelope (published as StatusRetorno, or under the
// name the record gives it), then Dados.
template <class R>
soap::TypeInfo TipoResultado(std::string_view nome, std::string_view unidade,
                             std::string_view nomeEnvelope = "StatusRetorno") {
  return soap::ClassType<R>(nome, unidade,
                            {soap::Member<&TResultadoBase::StatusRetorno, R>(nomeEnvelope),
                             soap::Member<&R::Dados, R>("Dados")});
}

}  // namespace kx
