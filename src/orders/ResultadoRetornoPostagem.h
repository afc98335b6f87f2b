// TResultadoRetornoPostagem: the answer of the posting query (unit uResultadoRetornoPostagem): the
// status envelope and one TRetornoPostagem, absent until found. It holds the request's session
// and owns Dados.
#pragma once

#include <memory>

#include "orders/RetornoPostagem.h"
#include "service/ResultadoBase.h"

namespace kx {

class TResultadoRetornoPostagem : public TResultadoBase {
 public:
  using TResultadoBase::TResultadoBase;
  std::unique_ptr<TRetornoPostagem> Dados;

  static const soap::TypeInfo& WireType();
};

}  // namespace kx
