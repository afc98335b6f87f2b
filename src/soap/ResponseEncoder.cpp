/*
 * Writes a SOAP 1.1 response envelope into an OutputBuffer. First, Prefixes walks the result type
 * and gives each namespace unit of a reachable class a prefix (NS1, NS2, ...), all declared on the
 * response element. Then Writer emits an object result member by member, recursively, with those
 * prefixes. Scalar and string results go into an unprefixed return element, which inherits the
 * port type's default namespace. ScalarText turns each scalar kind into its text.
 */
#include "soap/ResponseEncoder.h"

#include <string>
#include <vector>

#include "base/Text.h"
#include "soap/XmlText.h"

namespace kx::soap {

namespace {

// Namespaces of the classes reachable from the result, each with its prefix.
class Prefixes {
 public:
  explicit Prefixes(const TypeInfo& root) { Visit(root); }

  // Units are compared by text, so classes in the same unit share one prefix; a unit that was
  // never collected yields an empty string.
  const std::string& Of(const TypeInfo& t) const {
    for (std::size_t i = 0; i < units_.size(); ++i)
      if (units_[i] == t.unit) return prefixes_[i];
    static const std::string none;
    return none;
  }
  void Declare(OutputBuffer& out) const {
    for (std::size_t i = 0; i < units_.size(); ++i) {
      out += " xmlns:";
      out += prefixes_[i];
      out += "=\"urn:";
      out += units_[i];
      out += "\"";
    }
  }

 private:
  // Arrays pass through to their item class, and other non-class kinds add no prefix. visited_
  // stops the walk on self-referencing classes. Prefixes are numbered in first-met order: a result
  // in unit uMarca with a member class in uModelo gives NS1 for uMarca and NS2 for uModelo.
  void Visit(const TypeInfo& t) {
    if (t.kind == Kind::Array) {
      Visit(*t.item());
      return;
    }
    if (t.kind != Kind::Class) return;
    for (const auto& seen : visited_)
      if (seen == &t) return;
    visited_.push_back(&t);
    bool known = false;
    for (const auto& u : units_) known = known || u == t.unit;
    if (!known) {
      units_.push_back(t.unit);
      prefixes_.push_back("NS" + std::to_string(units_.size()));
    }
    for (const MemberInfo& m : t.members) Visit(*m.type());
  }

  std::vector<const TypeInfo*> visited_;
  std::vector<std::string_view> units_;
  std::vector<std::string> prefixes_;
};

class Writer {
 public:
  Writer(OutputBuffer& out, const Prefixes& prefixes) : out_(out), prefixes_(prefixes) {}

  // Writes the members of an object of class `type` at `object`.
  void Members(const TypeInfo& type, const void* object) {
    // Each member element takes the prefix of the class that declares it. A nested object's own
    // members then switch to that object's class prefix.
    const std::string& prefix = prefixes_.Of(type);
    for (const MemberInfo& m : type.members) {
      const TypeInfo& mt = *m.type();
      const void* value = m.address(object);
      switch (mt.kind) {
        case Kind::Class:
          // For object members, address yields the referenced object, so null means absent and
          // nothing is written.
          if (!value) break;
          Open(prefix, m.name);
          Members(mt, value);
          Close(prefix, m.name);
          break;
        case Kind::Array: {
          // An empty array is left out. Each item is wrapped in an element named after the item's
          // XML type, still under the owner's prefix, and a null item is written as an empty
          // element.
          std::size_t n = mt.count(value);
          if (n == 0) break;
          const TypeInfo& item = *mt.item();
          Open(prefix, m.name);
          for (std::size_t i = 0; i < n; ++i) {
            const void* it = mt.at(value, i);
            Open(prefix, item.name);
            if (it) Members(item, it);
            Close(prefix, item.name);
          }
          Close(prefix, m.name);
          break;
        }
        case Kind::String: {
          const auto& s = *static_cast<const std::string*>(value);
          // Empty strings are left out like absent objects; non-empty text is XML-escaped.
          if (s.empty()) break;
          Open(prefix, m.name);
          AppendEscaped(out_, s);
          Close(prefix, m.name);
          break;
        }
        default:
          Open(prefix, m.name);
          // The remaining kinds (numbers, booleans, date-times, enumerations) are written from
          // ScalarText without escaping.
          out_ += ScalarText(mt, value);
          Close(prefix, m.name);
          break;
      }
    }
  }

  void Open(const std::string& prefix, std::string_view name) {
    out_ += "<";
    out_ += prefix;
    out_ += ":";
    out_ += name;
    out_ += ">";
  }
  void Close(const std::string& prefix, std::string_view name) {
    out_ += "</";
    out_ += prefix;
    out_ += ":";
    out_ += name;
    out_ += ">";
  }

 private:
  OutputBuffer& out_;
  const Prefixes& prefixes_;
};

}  // namespace

std::string ScalarText(const TypeInfo& type, const void* value) {
  switch (type.kind) {
    case Kind::Integer: return std::to_string(*static_cast<const int32_t*>(value));
    case Kind::Double: return FormatDouble(*static_cast<const double*>(value));
    case Kind::Boolean: return *static_cast<const bool*>(value) ? "true" : "false";
    case Kind::DateTime: return FormatXsdDateTime(*static_cast<const TDateTime*>(value));
    case Kind::String: return *static_cast<const std::string*>(value);
    case Kind::Enumeration: {
      // An ordinal outside the identifier list falls back to its number, so value 7 of a
      // three-identifier enumeration is written as "7".
      int i = type.ordinal(value);
      if (i >= 0 && static_cast<std::size_t>(i) < type.identifiers.size())
        return std::string(type.identifiers[static_cast<std::size_t>(i)]);
      return std::to_string(i);
    }
    default: return {};
  }
}

// `result` addresses the returned value. A null class result leaves the response element empty;
// for other kinds it is dereferenced.
void EncodeResponse(OutputBuffer& out, const PortTypeInfo& port, const OperationInfo& op,
                    const void* result) {
  const TypeInfo& rt = *op.result();
  Prefixes prefixes(rt);
  out +=
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
      "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
      "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
      "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">"
      "<SOAP-ENV:Body><";
  out += op.name;
  out += "Response xmlns=\"";
  out += port.Namespace();
  out += "\"";
  // Every prefix is declared here, once, so nested elements need no declarations of their own.
  prefixes.Declare(out);
  out += ">";
  Writer w(out, prefixes);
  if (rt.kind == Kind::Class) {
    if (result) {
      const std::string& p = prefixes.Of(rt);
      // A class result's return element carries the class's prefix, unlike a scalar's return.
      w.Open(p, "return");
      w.Members(rt, result);
      w.Close(p, "return");
    }
  } else if (rt.kind == Kind::String) {
    out += "<return>";
    AppendEscaped(out, *static_cast<const std::string*>(result));
    out += "</return>";
  } else {
    out += "<return>" + ScalarText(rt, result) + "</return>";
  }
  out += "</";
  out += op.name;
  out += "Response></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

}  // namespace kx::soap
