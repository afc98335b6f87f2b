/*
 * P builds a parameter element without escaping its value. The constructor writes the sandbox
 * configuration for the service. Chamar runs one operation and checks the exit code, the status
 * and that no fault came back before returning the parsed answer.
 */
#include "catalog/Catalogo.h"

namespace kx::test {

std::string P(const std::string& nome, const std::string& valor) {
  return "<" + nome + ">" + valor + "</" + nome + ">";
}

std::string P(const std::string& nome, long long valor) { return P(nome, std::to_string(valor)); }

Catalogo::Catalogo() { servico.WriteIni(sandbox.IniText()); }

Resposta Catalogo::Chamar(const Porta& porta, const std::string& operacao,
                          const std::string& parametros) {
  CgiAnswer a = servico.Call(porta.nome, porta.unidade, operacao, parametros);
  EXPECT_EQ(a.exitCode, 0);
  EXPECT_EQ(a.status, "200 OK");
  Resposta r = Resposta::Ler(a.body);
  EXPECT_EQ(r.fault, "") << porta.nome << "." << operacao;
  return r;
}

}  // namespace kx::test
