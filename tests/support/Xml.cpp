/*
 * Parses a whole XML text with libxml2 and answers queries by element local name. The parsed
 * document is owned by Impl and freed when the Xml object goes away. All walks the whole tree
 * depth first, and Text and Has are built on it.
 */
#include "support/Xml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <stdexcept>

namespace kx::test {

struct Xml::Impl {
  xmlDocPtr doc = nullptr;
  ~Impl() {
    if (doc) xmlFreeDoc(doc);
  }
};

Xml::Xml(const std::string& document) : impl_(std::make_unique<Impl>()) {
  // NONET blocks any network fetch, and NOERROR with NOWARNING keep libxml quiet; a parse failure
  // throws with at most the first 300 characters of the input.
  impl_->doc = xmlReadMemory(document.data(), static_cast<int>(document.size()), nullptr, nullptr,
                             XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!impl_->doc) throw std::runtime_error("not well-formed XML: " + document.substr(0, 300));
}

Xml::~Xml() = default;

namespace {
void Collect(xmlNode* n, const std::string& name, std::vector<XmlElement>& out) {
  for (; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    // n->name holds the name without its prefix. A match is recorded before its descendants are
    // searched, so nested matches follow their parent.
    if (name == reinterpret_cast<const char*>(n->name)) {
      XmlElement e;
      e.name = reinterpret_cast<const char*>(n->name);
      if (n->ns && n->ns->href) e.ns = reinterpret_cast<const char*>(n->ns->href);
      for (xmlNode* c = n->children; c; c = c->next) {
        // Only direct text children count, so text inside child elements or CDATA sections is not
        // included.
        if (c->type == XML_TEXT_NODE && c->content) e.text += reinterpret_cast<const char*>(c->content);
        if (c->type == XML_ELEMENT_NODE) e.childNames.push_back(reinterpret_cast<const char*>(c->name));
      }
      out.push_back(std::move(e));
    }
    Collect(n->children, name, out);
  }
}
}  // namespace

std::vector<XmlElement> Xml::All(const std::string& localName) const {
  std::vector<XmlElement> out;
  Collect(xmlDocGetRootElement(impl_->doc), localName, out);
  return out;
}

std::string Xml::Text(const std::string& localName) const {
  auto all = All(localName);
  return all.empty() ? std::string("<absent>") : all.front().text;
}

}  // namespace kx::test
