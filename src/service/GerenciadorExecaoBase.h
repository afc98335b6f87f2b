// TGerenciadorExecaoBase: maps an error into the status envelope it was created over (which it
// does not own). Handled errors give their code and text; any other error gives -99 and a text
// naming the innermost cause and its class.
#pragma once

#include <exception>

#include "service/Requisicao.h"

namespace kx {

class TGerenciadorExecaoBase {
 public:
  explicit TGerenciadorExecaoBase(TRequisicao& statusRetorno) : FStatusRetorno(statusRetorno) {}
  // Fills the envelope; raises nothing.
  void TratarExecao(std::exception_ptr erro) noexcept;

 private:
  TRequisicao& FStatusRetorno;
};

}  // namespace kx
