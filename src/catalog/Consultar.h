// What every port type of the catalogue does in each operation: run the query frame with the
// operation's result record and call its result method with the SOAP arguments.
#pragma once

#include <memory>
#include <utility>

#include "service/Frame.h"

namespace kx {

template <class R, class... P, class... A>
std::unique_ptr<R> Consultar(void (R::*metodo)(P...), A&&... argumentos) {
  return ExecutarConsulta<R>([&](R& r) { (r.*metodo)(argumentos...); });
}

// The same, with input checks that run in the frame before the configuration is loaded.
template <class Verificacao, class R, class... P, class... A>
std::unique_ptr<R> ConsultarVerificando(Verificacao verificar, void (R::*metodo)(P...),
                                        A&&... argumentos) {
  return ExecutarConsulta<R>([&](R& r) { (r.*metodo)(argumentos...); }, std::move(verificar));
}

}  // namespace kx
