// The operation frame: every operation of every port type runs in one of these two, so that any
// error becomes the status envelope of a normal response instead of a SOAP fault.
//  - ExecutarConsulta<R>: query operations. Creates the session and the result record R (which
//    shares the session), runs the input checks, loads the configuration and logs in, then calls
//    the result method. The session closes when the SOAP layer destroys R after the response.
//  - ExecutarComando: command operations. The result is a bare TRequisicao; the business step
//    gets the session, which is closed inside the guarded block once the step is done.
#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "core/ConexaoBancoDados.h"
#include "core/ParametrosIniciais.h"
#include "service/GerenciadorExecaoBase.h"
#include "service/Requisicao.h"

namespace kx {

// No input checks.
struct SemVerificacao {
  void operator()() const {}
};

// Loads the configuration file and logs the session in.
inline void CarregarEEfetuarLogin(TConexaoBancoDados& conexao) {
  TParametrosIniciais parametros;
  parametros.Carregar();
  conexao.EfetuarLogin(parametros);
}

// R: a result record constructed from a ConexaoPtr and exposing its envelope as StatusEnvelope().
template <class R, class Metodo, class Verificacao = SemVerificacao>
std::unique_ptr<R> ExecutarConsulta(Metodo metodo, Verificacao verificar = {}) {
  auto conexao = std::make_shared<TConexaoBancoDados>();
  auto resultado = std::make_unique<R>(ConexaoPtr(conexao));
  try {
    verificar();
    CarregarEEfetuarLogin(*conexao);
    if (conexao->Conectado()) metodo(*resultado);
  } catch (...) {
    TGerenciadorExecaoBase(resultado->StatusEnvelope()).TratarExecao(std::current_exception());
  }
  return resultado;
}

// Passo: called with the connected session (as ConexaoPtr) to build the input records and run the
// business object.
template <class Passo, class Verificacao = SemVerificacao>
std::unique_ptr<TRequisicao> ExecutarComando(Passo passo, Verificacao verificar = {}) {
  auto conexao = std::make_shared<TConexaoBancoDados>();
  auto resultado = std::make_unique<TRequisicao>();
  try {
    verificar();
    CarregarEEfetuarLogin(*conexao);
    if (conexao->Conectado()) {
      passo(ConexaoPtr(conexao));
      conexao->Fechar();
    }
  } catch (...) {
    TGerenciadorExecaoBase(*resultado).TratarExecao(std::current_exception());
  }
  return resultado;
}

// The business step of an operation whose use case is not built yet: it reaches the database
// like every operation, then reports that it does nothing more.
struct NaoImplementado {
  template <class... A>
  void operator()(A&&...) const {
    throw Exception("not implemented yet");
  }
};

}  // namespace kx
