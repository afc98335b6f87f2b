/*
 * Parses a SOAP request body into a pugixml tree after some checks on the raw text. It then
 * locates the Envelope, its single Body, and the first element child of Body, which is the
 * operation. Parse runs its steps in a fixed order: empty body, DOCTYPE refusal, reference scan,
 * parse, depth check, single document element, Envelope, Body, operation. Each failed step raises
 * SoapFault with its own message. The Doc holding the tree is heap-owned, so the stored operation
 * node stays valid when the envelope is moved. Argument later reads the parameter texts from that
 * node.
 */
#include "soap/RequestEnvelope.h"

#include <pugixml.hpp>

#include <cstring>

#include "base/Text.h"
#include "soap/Fault.h"

namespace kx::soap {

namespace {

constexpr std::string_view kSoap11 = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr std::string_view kSoap12 = "http://www.w3.org/2003/05/soap-envelope";
constexpr std::string_view kXsiNamespaces[] = {"http://www.w3.org/2001/XMLSchema-instance",
                                               "http://www.w3.org/2000/10/XMLSchema-instance",
                                               "http://www.w3.org/1999/XMLSchema-instance"};

// The prefix is cut off without resolving it, so both "soap:Body" and "Body" give "Body".
std::string_view LocalName(const pugi::xml_node& n) {
  std::string_view name = n.name();
  std::size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

std::string_view Prefix(std::string_view qualified) {
  std::size_t colon = qualified.find(':');
  return colon == std::string_view::npos ? std::string_view() : qualified.substr(0, colon);
}

// Namespace bound to a prefix ("" for the default namespace) at element n.
std::string_view NamespaceOfPrefix(pugi::xml_node n, std::string_view prefix) {
  // Walks outward through ancestor elements, so a declaration on Envelope also applies to Body and
  // the operation. The walk stops at the document node, and an unbound prefix yields an empty
  // view.
  std::string attribute = prefix.empty() ? "xmlns" : "xmlns:" + std::string(prefix);
  for (; n && n.type() == pugi::node_element; n = n.parent())
    if (pugi::xml_attribute a = n.attribute(attribute.c_str())) return a.value();
  return {};
}

std::string_view NamespaceOf(const pugi::xml_node& n) {
  return NamespaceOfPrefix(n, Prefix(n.name()));
}

// SOAP 1.1 and 1.2 namespaces are each accepted at every level, independently of the other levels.
bool IsSoapElement(const pugi::xml_node& n, std::string_view local) {
  if (n.type() != pugi::node_element || LocalName(n) != local) return false;
  std::string_view ns = NamespaceOf(n);
  return ns == kSoap11 || ns == kSoap12;
}

bool IsNil(const pugi::xml_node& n) {
  for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
    std::string_view name = a.name();
    // Only prefixed "nil" attributes are considered. The prefix is resolved at this element, so
    // any prefix bound to one of the three schema-instance namespaces counts. The values "true"
    // (in any case) and "1" mean nil.
    if (name.size() < 4 || name.substr(name.size() - 4) != ":nil") continue;
    std::string_view ns = NamespaceOfPrefix(n, Prefix(name));
    for (std::string_view xsi : kXsiNamespaces)
      if (ns == xsi) return IEquals(a.value(), "true") || std::strcmp(a.value(), "1") == 0;
  }
  return false;
}

// This is the XML 1.0 Char production: NUL, most control characters, surrogates and FFFE/FFFF
// fail, so "&#0;" and "&#xD800;" are rejected.
bool IsXmlChar(unsigned long c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
         (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// The parser passes unknown entity references through as text and turns "&#0;" into a NUL that
// cuts the text short; a well-formed document has neither. Every reference outside comments,
// CDATA sections and processing instructions must name a predefined entity or a legal character.
// Returns the offending reference, or an empty text.
std::string InvalidReference(std::string_view body) {
  // Moves i past the closing delimiter of a construct that starts at i, or to the end of the body
  // when it is unclosed. When the text at i does not begin with `open`, it returns false and
  // leaves i untouched.
  auto skip = [&](std::size_t& i, std::string_view open, std::string_view close) {
    if (body.compare(i, open.size(), open) != 0) return false;
    std::size_t end = body.find(close, i + open.size());
    i = end == std::string_view::npos ? body.size() : end + close.size();
    return true;
  };
  for (std::size_t i = 0; i < body.size();) {
    if (body[i] == '<') {
      // Any other '<' is stepped over one character at a time, so references inside tags and
      // attribute values are still checked.
      if (skip(i, "<!--", "-->") || skip(i, "<![CDATA[", "]]>") || skip(i, "<?", "?>")) continue;
      ++i;
      continue;
    }
    if (body[i] != '&') {
      ++i;
      continue;
    }
    std::size_t semi = body.find(';', i);
    // A reference with no ';', or longer than thirteen characters up to and including its ';', is
    // reported by its first twelve characters at most.
    std::string_view ref = body.substr(i, semi == std::string_view::npos ? 12 : semi - i + 1);
    if (semi == std::string_view::npos || semi - i > 12) return std::string(ref.substr(0, 12));
    std::string_view name = ref.substr(1, ref.size() - 2);
    bool ok = name == "amp" || name == "lt" || name == "gt" || name == "apos" || name == "quot";
    // In a character reference, "#x" (lowercase only) starts hex digits and anything else is read
    // as decimal. "#X41" fails on the non-digit 'X', and "#" alone or "#x" with no digits also
    // fails.
    if (!ok && name.size() > 1 && name[0] == '#') {
      bool hex = name[1] == 'x';
      std::string_view digits = name.substr(hex ? 2 : 1);
      unsigned long code = 0;
      ok = !digits.empty();
      for (char c : digits) {
        int v = c >= '0' && c <= '9' ? c - '0'
                : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                              : -1;
        // The bound is tested before each digit is added, so the code never overflows. A value
        // just over 0x10FFFF, such as "#x110000", gets through this loop and is then rejected by
        // IsXmlChar.
        if (v < 0 || code > 0x10FFFF) {
          ok = false;
          break;
        }
        code = code * (hex ? 16 : 10) + static_cast<unsigned long>(v);
      }
      ok = ok && IsXmlChar(code);
    }
    if (!ok) return std::string(ref);
    // Resumes after the ';', so the reference's own text is not scanned again.
    i = semi + 1;
  }
  return {};
}

// Finds the deepest nesting without recursion.
class DepthGuard : public pugi::xml_tree_walker {
 public:
  // depth() is 0 for the document node's direct children, so depth 256 is the 257th level.
  // Returning false ends the traversal at the first such node.
  bool for_each(pugi::xml_node&) override {
    if (static_cast<unsigned>(depth()) >= RequestEnvelope::kMaxDepth) tooDeep = true;
    return !tooDeep;
  }
  bool tooDeep = false;
};

}  // namespace

// Keeping the document beside the operation node keeps that node valid for as long as the envelope
// lives.
struct RequestEnvelope::Doc {
  pugi::xml_document doc;
  pugi::xml_node operation;
};

// The operation's local name is copied once, so OperationName can return a reference.
RequestEnvelope::RequestEnvelope(std::unique_ptr<Doc> doc) : doc_(std::move(doc)) {
  operation_ = LocalName(doc_->operation);
}
RequestEnvelope::RequestEnvelope(RequestEnvelope&&) noexcept = default;
RequestEnvelope::~RequestEnvelope() = default;

RequestEnvelope RequestEnvelope::Parse(std::string_view body) {
  // A body holding only whitespace counts as empty.
  if (TrimView(body).empty()) throw SoapFault("Invalid SOAP request: the request body is empty");
  // SOAP messages carry no document type declaration; refusing it keeps entity declarations out.
  if (body.find("<!DOCTYPE") != std::string_view::npos)
    throw SoapFault("Invalid SOAP request: a document type declaration is not allowed");

  // This check runs on the raw text before parsing, because afterwards such references can no
  // longer be told apart from ordinary text.
  if (std::string bad = InvalidReference(body); !bad.empty())
    throw SoapFault("Invalid XML in the SOAP request: invalid reference '" + bad + "'");

  auto d = std::make_unique<Doc>();
  // Whitespace-only texts are kept: a string parameter is taken as it was sent.
  pugi::xml_parse_result r = d->doc.load_buffer(
      body.data(), body.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_auto);
  if (!r)
    throw SoapFault("Invalid XML in the SOAP request: " + std::string(r.description()) +
                    " at offset " + std::to_string(r.offset));
  DepthGuard depth;
  d->doc.traverse(depth);
  if (depth.tooDeep)
    throw SoapFault("Invalid XML in the SOAP request: elements nested deeper than " +
                    std::to_string(kMaxDepth) + " levels");

  pugi::xml_node root = d->doc.document_element();
  int elements = 0;
  // Scans the document node's direct children. Non-blank text, or a second element, next to the
  // document element is refused.
  for (pugi::xml_node n = d->doc.first_child(); n; n = n.next_sibling()) {
    if (n.type() == pugi::node_pcdata && !TrimView(n.value()).empty())
      throw SoapFault("Invalid XML in the SOAP request: text outside the document element");
    if (n.type() == pugi::node_element && ++elements > 1)
      throw SoapFault("Invalid XML in the SOAP request: more than one document element");
  }
  if (!root || !IsSoapElement(root, "Envelope")) throw SoapFault("Invalid SOAP request");
  pugi::xml_node bodyElement;
  for (pugi::xml_node n = root.first_child(); n; n = n.next_sibling()) {
    if (!IsSoapElement(n, "Body")) continue;
    // Body is looked for only among the Envelope's direct children, so a Header before it is
    // skipped. A second Body of either SOAP version is refused.
    if (bodyElement) throw SoapFault("Multiple body elements not supported");
    bodyElement = n;
  }
  if (!bodyElement) throw SoapFault("Invalid SOAP request");
  // Only the first element child is taken; nodes before it that are not elements are skipped, and
  // later elements are ignored.
  for (pugi::xml_node n = bodyElement.first_child(); n && !d->operation; n = n.next_sibling())
    if (n.type() == pugi::node_element) d->operation = n;
  if (!d->operation) throw SoapFault("Invalid SOAP request: the body holds no operation element");
  return RequestEnvelope(std::move(d));
}

// Matches the first element whose local name equals `name`, case-insensitively and ignoring its
// namespace. For parameter "Codigo", the element <ns:codigo>42</ns:codigo> gives "42".
std::optional<std::string> RequestEnvelope::Argument(std::string_view name) const {
  for (pugi::xml_node n = doc_->operation.first_child(); n; n = n.next_sibling()) {
    if (n.type() != pugi::node_element || !IEquals(LocalName(n), name)) continue;
    if (IsNil(n)) return std::nullopt;
    std::string text;
    // Text and CDATA pieces are joined in order, so "a<![CDATA[b]]>c" gives "abc". An element
    // child makes it a type mismatch. An element with no children gives an empty string, not
    // nullopt.
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
      if (c.type() == pugi::node_element)
        throw SoapFault("Type mismatch in parameter " + std::string(name));
      if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) text += c.value();
    }
    return text;
  }
  return std::nullopt;
}

}  // namespace kx::soap
