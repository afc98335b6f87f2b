/*
 * Parses an XML text once with libxml2 and answers XPath queries against it for test assertions.
 * The constructor reads the document with network access and parser messages turned off, and keeps
 * the tree in a private Impl that frees it on destruction. Each query goes through Evaluate, which
 * builds a fresh XPath context with fixed namespace prefixes and rejects any result that is not a
 * node-set. Strings maps the selected nodes to their text content, and One narrows that to a
 * single value or a marker. QNames resolves each selected attribute's prefix against the namespace
 * declarations in scope at the element that holds it.
 */
#include "publisher/XPath.h"

#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <stdexcept>

namespace kx::test {

namespace {

using NodeSet = std::unique_ptr<xmlXPathObject, void (*)(xmlXPathObjectPtr)>;

// Builds a new context for each call. The returned node-set frees itself through
// xmlXPathFreeObject, while the context is freed on return. A failed evaluation (null result) and
// any non-node-set result, such as one from count(...) or string(...), both throw
// std::runtime_error naming the expression.
NodeSet Evaluate(xmlDocPtr doc, const std::string& expression) {
  // Prefixes in an expression are resolved only through these bindings, not through the document's
  // own declarations. A query must therefore use these names whatever prefix the document chose.
  static const char* const kPrefixes[][2] = {
      {"wsdl", "http://schemas.xmlsoap.org/wsdl/"},
      {"soap", "http://schemas.xmlsoap.org/wsdl/soap/"},
      {"xs", "http://www.w3.org/2001/XMLSchema"},
      {"soapenc", "http://schemas.xmlsoap.org/soap/encoding/"},
      {"wsil", "http://schemas.xmlsoap.org/ws/2001/10/inspection/"},
  };
  std::unique_ptr<xmlXPathContext, void (*)(xmlXPathContextPtr)> ctx(xmlXPathNewContext(doc),
                                                                     xmlXPathFreeContext);
  for (const auto& p : kPrefixes)
    xmlXPathRegisterNs(ctx.get(), reinterpret_cast<const xmlChar*>(p[0]),
                       reinterpret_cast<const xmlChar*>(p[1]));
  NodeSet result(
      xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(expression.c_str()), ctx.get()),
      xmlXPathFreeObject);
  if (!result || result->type != XPATH_NODESET)
    throw std::runtime_error("not a node-set XPath expression: " + expression);
  return result;
}

// For an element this is its concatenated descendant text, and for an attribute its value. A null
// return from libxml2 becomes an empty string.
std::string Content(xmlNodePtr node) {
  xmlChar* s = xmlNodeGetContent(node);
  std::string value = s ? reinterpret_cast<const char*>(s) : "";
  xmlFree(s);
  return value;
}

}  // namespace

struct XPath::Impl {
  xmlDocPtr doc = nullptr;
  ~Impl() {
    if (doc) xmlFreeDoc(doc);
  }
};

// The length is cast to int because libxml2's memory reader takes an int. On failure, only the
// first 300 characters of the input go into the message.
XPath::XPath(const std::string& document) : impl_(std::make_unique<Impl>()) {
  impl_->doc = xmlReadMemory(document.data(), static_cast<int>(document.size()), nullptr, nullptr,
                             XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!impl_->doc) throw std::runtime_error("not well-formed XML: " + document.substr(0, 300));
}

XPath::~XPath() = default;

// Nodes come in the order libxml2 returns them. A null nodesetval (an empty selection) yields an
// empty vector.
std::vector<std::string> XPath::Strings(const std::string& expression) const {
  NodeSet result = Evaluate(impl_->doc, expression);
  std::vector<std::string> values;
  if (!result->nodesetval) return values;
  for (int i = 0; i < result->nodesetval->nodeNr; ++i)
    values.push_back(Content(result->nodesetval->nodeTab[i]));
  return values;
}

std::string XPath::One(const std::string& expression) const {
  auto values = Strings(expression);
  if (values.empty()) return "<none>";
  if (values.size() > 1) return "<many>";
  return values.front();
}

std::vector<std::string> XPath::QNames(const std::string& attributeExpression) const {
  NodeSet result = Evaluate(impl_->doc, attributeExpression);
  std::vector<std::string> names;
  if (!result->nodesetval) return names;
  for (int i = 0; i < result->nodesetval->nodeNr; ++i) {
    xmlNodePtr attr = result->nodesetval->nodeTab[i];
    std::string value = Content(attr);
    // A value of exactly "[]" is kept, since the check needs more than two characters.
    if (value.size() > 2 && value.compare(value.size() - 2, 2, "[]") == 0)
      value.resize(value.size() - 2);
    std::size_t colon = value.find(':');
    std::string prefix = colon == std::string::npos ? "" : value.substr(0, colon);
    // The search starts at the attribute's owning element, so declarations on it and its ancestors
    // apply, and an empty prefix asks for the default namespace. An unresolved prefix gives
    // "{<unbound p>}local" instead of throwing. A bare name with no default namespace gives
    // "{<unbound >}name".
    xmlNsPtr ns = xmlSearchNs(
        impl_->doc, attr->parent,
        prefix.empty() ? nullptr : reinterpret_cast<const xmlChar*>(prefix.c_str()));
    std::string uri = ns ? reinterpret_cast<const char*>(ns->href) : "<unbound " + prefix + ">";
    names.push_back("{" + uri + "}" + value.substr(colon == std::string::npos ? 0 : colon + 1));
  }
  return names;
}

}  // namespace kx::test
