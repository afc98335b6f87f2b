#include "soap/RequestEnvelope.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <cstring>

#include "base/Text.h"
#include "soap/Fault.h"

namespace kx::soap {

namespace {

constexpr const char* kSoap11 = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr const char* kSoap12 = "http://www.w3.org/2003/05/soap-envelope";
constexpr const char* kXsiNamespaces[] = {"http://www.w3.org/2001/XMLSchema-instance",
                                          "http://www.w3.org/2000/10/XMLSchema-instance",
                                          "http://www.w3.org/1999/XMLSchema-instance"};

const char* Name(const xmlNode* n) { return reinterpret_cast<const char*>(n->name); }

bool IsSoapElement(const xmlNode* n, const char* local) {
  if (n->type != XML_ELEMENT_NODE || std::strcmp(Name(n), local) != 0 || !n->ns) return false;
  const char* href = reinterpret_cast<const char*>(n->ns->href);
  return std::strcmp(href, kSoap11) == 0 || std::strcmp(href, kSoap12) == 0;
}

const xmlNode* FirstElement(const xmlNode* n) {
  for (; n; n = n->next)
    if (n->type == XML_ELEMENT_NODE) return n;
  return nullptr;
}

bool IsNil(const xmlNode* n) {
  for (const char* ns : kXsiNamespaces) {
    xmlChar* v = xmlGetNsProp(n, BAD_CAST "nil", BAD_CAST ns);
    if (v) {
      bool nil = IEquals(reinterpret_cast<const char*>(v), "true") ||
                 std::strcmp(reinterpret_cast<const char*>(v), "1") == 0;
      xmlFree(v);
      return nil;
    }
  }
  return false;
}

// Keeps the first error libxml2 reports while parsing.
void CollectError(void* ctx, xmlErrorPtr error) {
  auto* message = static_cast<std::string*>(ctx);
  if (message->empty() && error && error->message) message->assign(Trim(error->message));
}

}  // namespace

struct RequestEnvelope::Doc {
  xmlDocPtr doc = nullptr;
  const xmlNode* operation = nullptr;
  ~Doc() {
    if (doc) xmlFreeDoc(doc);
  }
};

RequestEnvelope::RequestEnvelope(std::unique_ptr<Doc> doc) : doc_(std::move(doc)) {
  operation_ = Name(doc_->operation);
}
RequestEnvelope::RequestEnvelope(RequestEnvelope&&) noexcept = default;
RequestEnvelope::~RequestEnvelope() = default;

RequestEnvelope RequestEnvelope::Parse(std::string_view body) {
  if (TrimView(body).empty()) throw SoapFault("Invalid SOAP request: the request body is empty");
  // SOAP messages carry no document type declaration; refusing it up front keeps entity
  // declarations (and their expansion) out of the parser entirely.
  if (body.find("<!DOCTYPE") != std::string_view::npos)
    throw SoapFault("Invalid SOAP request: a document type declaration is not allowed");

  std::string error;
  xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
  if (!ctxt) throw SoapFault("Out of memory");
  xmlSetStructuredErrorFunc(&error, CollectError);
  // No entity substitution, no DTD loading, no network; libxml2 keeps its default depth bound.
  xmlDocPtr doc = xmlCtxtReadMemory(ctxt, body.data(), static_cast<int>(body.size()), nullptr,
                                    nullptr, XML_PARSE_NONET | XML_PARSE_NOWARNING |
                                                 XML_PARSE_NOERROR | XML_PARSE_NOCDATA);
  bool wellFormed = ctxt->wellFormed;
  xmlFreeParserCtxt(ctxt);
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  auto d = std::make_unique<Doc>();
  d->doc = doc;
  if (!doc || !wellFormed)
    throw SoapFault(error.empty() ? std::string("Invalid XML in the SOAP request")
                                  : "Invalid XML in the SOAP request: " + error);
  if (doc->intSubset || doc->extSubset)
    throw SoapFault("Invalid SOAP request: a document type declaration is not allowed");

  const xmlNode* root = xmlDocGetRootElement(doc);
  if (!root || !IsSoapElement(root, "Envelope")) throw SoapFault("Invalid SOAP request");
  const xmlNode* bodyElement = nullptr;
  for (const xmlNode* n = root->children; n; n = n->next) {
    if (!IsSoapElement(n, "Body")) continue;
    if (bodyElement) throw SoapFault("Multiple body elements not supported");
    bodyElement = n;
  }
  if (!bodyElement) throw SoapFault("Invalid SOAP request");
  d->operation = FirstElement(bodyElement->children);
  if (!d->operation) throw SoapFault("Invalid SOAP request: the body holds no operation element");
  return RequestEnvelope(std::move(d));
}

std::optional<std::string> RequestEnvelope::Argument(std::string_view name) const {
  for (const xmlNode* n = FirstElement(doc_->operation->children); n;
       n = FirstElement(n->next)) {
    if (!IEquals(Name(n), name)) continue;
    if (IsNil(n)) return std::nullopt;
    if (FirstElement(n->children))
      throw SoapFault("Type mismatch in parameter " + std::string(name));
    std::string text;
    for (const xmlNode* c = n->children; c; c = c->next)
      if ((c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) && c->content)
        text += reinterpret_cast<const char*>(c->content);
    return text;
  }
  return std::nullopt;
}

}  // namespace kx::soap
