/*
 * Turns any caught error into the status envelope. A handled ExceptionTratada copies its own code
 * and text. Anything else is unwound by Innermost to its deepest cause, whose message and class
 * name are written under code -99.
 */
#include "service/GerenciadorExecaoBase.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "service/ExceptionTratada.h"

namespace kx {

namespace {

// Falls back to the raw type name when demangling fails; the unique_ptr frees the buffer that
// __cxa_demangle allocates.
std::string Demangled(const std::type_info& t) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(t.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(t.name());
}

// Message and class name of the innermost cause of an error that is not a handled one.
void Innermost(std::exception_ptr erro, std::string& message, std::string& className) {
  // Follows Exception::Inner links for at most 64 levels. If no cause is reached by then, message
  // and className stay as the caller passed them, which is empty here.
  for (int depth = 0; depth < 64; ++depth) {
    try {
      std::rethrow_exception(erro);
    } catch (const Exception& e) {
      // An Exception with an inner cause is not reported itself; the loop rethrows the cause
      // instead.
      if (e.Inner()) {
        erro = e.Inner();
        continue;
      }
      message = e.Message();
      className = e.ClassName();
    } catch (const std::bad_alloc& e) {
      message = "Out of memory";
      className = "EOutOfMemory";
    } catch (const std::exception& e) {
      message = e.what();
      className = Demangled(typeid(e));
    } catch (...) {
      message = "Unknown error";
      className = "Exception";
    }
    return;
  }
}

}  // namespace

// The outer try keeps the noexcept promise: if building the text throws, the envelope still gets
// -99 and a fixed text.
void TGerenciadorExecaoBase::TratarExecao(std::exception_ptr erro) noexcept {
  try {
    try {
      std::rethrow_exception(erro);
    } catch (const ExceptionTratada& e) {
      FStatusRetorno.Codigo = e.Codigo();
      FStatusRetorno.Mensagem = e.Message();
      return;
    } catch (...) {
    }
    std::string message, className;
    Innermost(erro, message, className);
    FStatusRetorno.Codigo = -99;
    // No stack-trace provider is installed, so the text ends with "StackTrace: ".
    FStatusRetorno.Mensagem = "O erro não foi tratado. Motivo do erro: " + message +
                              " (Classe tipo: " + className + ") \rStackTrace: ";
  } catch (...) {
    FStatusRetorno.Codigo = -99;
    FStatusRetorno.Mensagem = "O erro não foi tratado.";
  }
}

}  // namespace kx
