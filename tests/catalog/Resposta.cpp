/*
 * Parses a SOAP answer body with libxml2 into a Resposta holding the fault text, the status
 * envelope's Codigo and Mensagem, and the items under Dados as name/text pairs in document order.
 * Ler finds faultstring and return anywhere in the tree by a depth-first search, then reads only
 * the direct children of return. After Ler returns, the XML document is freed, and Item and
 * Resposta accessors work only on the copied strings.
 */
#include "catalog/Resposta.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>
#include <stdexcept>

namespace kx::test {

namespace {

// The node must be non-null; libxml names are UTF-8 bytes, copied as they are.
std::string Nome(const xmlNode* n) { return reinterpret_cast<const char*>(n->name); }

// xmlNodeGetContent joins the text of all descendants, so an element with child elements gives
// their texts run together; a null result becomes an empty string.
std::string Texto(xmlNode* n) {
  xmlChar* c = xmlNodeGetContent(n);
  std::string s = c ? reinterpret_cast<const char*>(c) : "";
  xmlFree(c);
  return s;
}

// Looks only at direct element children and returns the first with that name; a null parent gives
// null, so lookups can be chained without checks.
xmlNode* Filho(xmlNode* pai, const std::string& nome) {
  for (xmlNode* c = pai ? pai->children : nullptr; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE && Nome(c) == nome) return c;
  return nullptr;
}

// Preorder depth-first search over n, its descendants and its following siblings, returning the
// first match in document order; recursion depth follows the nesting depth.
xmlNode* Procurar(xmlNode* n, const std::string& nome) {
  for (; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    if (Nome(n) == nome) return n;
    if (xmlNode* achou = Procurar(n->children, nome)) return achou;
  }
  return nullptr;
}

}  // namespace

// Linear scan where the first member with that name wins; a member whose text is literally
// "<absent>" cannot be told apart from a missing one.
std::string Item::operator[](const std::string& nome) const {
  for (const auto& [n, v] : membros)
    if (n == nome) return v;
  return "<absent>";
}

// Relies on the "<absent>" sentinel returned by operator[].
bool Item::Tem(const std::string& nome) const { return (*this)[nome] != "<absent>"; }

std::vector<std::string> Item::Nomes() const {
  std::vector<std::string> v;
  for (const auto& m : membros) v.push_back(m.first);
  return v;
}

// The separator is chosen by whether s is still empty, so leading empty values add no separator:
// values "", "a", "b" give "a|b".
std::string Item::Linha() const {
  std::string s;
  for (const auto& m : membros) s += (s.empty() ? "" : "|") + m.second;
  return s;
}

Resposta Resposta::Ler(const std::string& body) {
  // The deleter frees the document on every return and on the throw. NONET blocks network loads,
  // NOERROR and NOWARNING silence libxml's own reporting, HUGE lifts its size limits.
  std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> doc(
      xmlReadMemory(body.data(), static_cast<int>(body.size()), nullptr, nullptr,
                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE),
      xmlFreeDoc);
  // Only the first 300 characters of the body go into the message.
  if (!doc) throw std::runtime_error("not well-formed XML: " + body.substr(0, 300));
  Resposta r;
  xmlNode* raiz = xmlDocGetRootElement(doc.get());
  if (xmlNode* f = Procurar(raiz, "faultstring")) r.fault = Texto(f);
  xmlNode* ret = Procurar(raiz, "return");
  // Without a return element only fault is set; codigo stays -1000 and mensagem empty.
  if (!ret) return r;
  // Both names are tried; if both are present, Requisicao's values overwrite StatusRetorno's.
  // std::stoi throws on a Codigo that does not start with a number.
  for (const char* nome : {"StatusRetorno", "Requisicao"}) {
    if (xmlNode* env = Filho(ret, nome)) {
      r.envelope = nome;
      xmlNode* codigo = Filho(env, "Codigo");
      xmlNode* mensagem = Filho(env, "Mensagem");
      if (codigo) r.codigo = std::stoi(Texto(codigo));
      r.mensagem = mensagem ? Texto(mensagem) : "<absent>";
    }
  }
  // temDados is set even when Dados has no item elements; itemName ends up as the name of the last
  // item.
  if (xmlNode* dados = Filho(ret, "Dados")) {
    r.temDados = true;
    for (xmlNode* it = dados->children; it; it = it->next) {
      if (it->type != XML_ELEMENT_NODE) continue;
      r.itemName = Nome(it);
      Item item;
      // Only direct element children become members, so nested elements are flattened into their
      // parent member's text.
      for (xmlNode* m = it->children; m; m = m->next)
        if (m->type == XML_ELEMENT_NODE) item.membros.emplace_back(Nome(m), Texto(m));
      r.dados.push_back(std::move(item));
    }
  }
  return r;
}

std::vector<std::string> Resposta::Coluna(const std::string& nome) const {
  std::vector<std::string> v;
  for (const Item& i : dados) v.push_back(i[nome]);
  return v;
}

std::vector<std::string> Resposta::Linhas() const {
  std::vector<std::string> v;
  for (const Item& i : dados) v.push_back(i.Linha());
  return v;
}

}  // namespace kx::test
