// Resposta: a catalogue answer read back for assertions: the status envelope and the items of
// Dados, each with its members in the order they were written (a member left out of the answer
// is simply not there).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kx::test {

struct Item {
  std::vector<std::pair<std::string, std::string>> membros;  // in wire order

  // Text of member `nome`; "<absent>" when it was left out.
  std::string operator[](const std::string& nome) const;
  bool Tem(const std::string& nome) const;
  std::vector<std::string> Nomes() const;
  // The values joined by "|", in wire order.
  std::string Linha() const;
};

struct Resposta {
  int codigo = -1000;     // Codigo of the envelope; -1000 when there is none
  std::string mensagem;   // Mensagem of the envelope ("<absent>" when left out)
  std::string envelope;   // element name of the envelope: StatusRetorno or Requisicao
  std::string itemName;   // element name of the items (TProduto...); empty without items
  bool temDados = false;  // whether a Dados element was written
  std::vector<Item> dados;
  std::string fault;  // faultstring, when the answer is a SOAP fault

  // Parses the body of a SOAP answer; throws std::runtime_error when it is not well-formed.
  static Resposta Ler(const std::string& body);

  // Member `nome` of every item, in order.
  std::vector<std::string> Coluna(const std::string& nome) const;
  // Linha() of every item, in order.
  std::vector<std::string> Linhas() const;
};

}  // namespace kx::test
