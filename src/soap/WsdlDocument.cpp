/*
 * Builds the WSDL text of one port type into a single string. WsdlDocument collects the types
 * reachable from the port and numbers their namespaces once in a Namespaces object. It then
 * appends the types, messages, port type, binding and service sections in that order, and each
 * helper writes straight into the shared output. Every attribute goes through Attr, so each value
 * is escaped. Messages and PortTypeElement must number operations the same way, because message
 * names are derived from each operation's position in the port.
 */
#include "soap/WsdlDocument.h"

#include <algorithm>

#include "soap/ReachableTypes.h"
#include "soap/XmlText.h"

namespace kx::soap {

namespace {

constexpr std::string_view kWsdlNs = "http://schemas.xmlsoap.org/wsdl/";
constexpr std::string_view kSoapBindingNs = "http://schemas.xmlsoap.org/wsdl/soap/";
constexpr std::string_view kSoapEncodingNs = "http://schemas.xmlsoap.org/soap/encoding/";
constexpr std::string_view kMimeNs = "http://schemas.xmlsoap.org/wsdl/mime/";
constexpr std::string_view kHttpTransport = "http://schemas.xmlsoap.org/soap/http";

// Appends a leading space, then name="value". Only the value is escaped, so the name must already
// be a valid XML name.
void Attr(std::string& out, std::string_view name, std::string_view value) {
  out += ' ';
  out += name;
  out += "=\"";
  AppendEscaped(out, value);
  out += '"';
}

// The wire-type namespaces of one document, each with its prefix ns1, ns2, ... in first-met order.
class Namespaces {
 public:
  // Built-in types are skipped because they take the xs prefix. Duplicates are dropped by a linear
  // search, so a unit's position is that of the first type of that unit in `types`.
  explicit Namespaces(const std::vector<const TypeInfo*>& types) {
    for (const TypeInfo* t : types)
      if (!t->IsBuiltIn() && std::find(units_.begin(), units_.end(), t->unit) == units_.end())
        units_.push_back(t->unit);
  }
  const std::vector<std::string_view>& Units() const { return units_; }
  // The prefix is the unit's 1-based position: with units {a, b}, b gives ns2. The unit should
  // come from Units(), because only those units get an xmlns declaration.
  std::string Prefix(std::string_view unit) const {
    auto it = std::find(units_.begin(), units_.end(), unit);
    return "ns" + std::to_string(it - units_.begin() + 1);
  }
  // Qualified name of a type as written in a type="..." attribute.
  std::string QName(const TypeInfo& t) const {
    // For example, a type Foo whose unit is second in the list is written as ns2:Foo.
    return (t.IsBuiltIn() ? std::string("xs") : Prefix(t.unit)) + ":" + std::string(t.name);
  }

 private:
  std::vector<std::string_view> units_;
};

// Members that the wire leaves out when empty (texts, absent objects, empty arrays).
bool MayBeLeftOut(const TypeInfo& t) {
  // Only these kinds get minOccurs="0"; members of any other kind are required elements of the
  // sequence.
  return t.kind == Kind::String || t.kind == Kind::Class || t.kind == Kind::Array;
}

// Writes one element per member, in member order, inside an xs:sequence, so the schema fixes the
// order of the members on the wire.
void ClassType(std::string& out, const TypeInfo& t, const Namespaces& ns) {
  out += "<xs:complexType";
  Attr(out, "name", t.name);
  out += "><xs:sequence>";
  for (const MemberInfo& m : t.members) {
    const TypeInfo& mt = *m.type();
    out += "<xs:element";
    Attr(out, "name", m.name);
    Attr(out, "type", ns.QName(mt));
    if (MayBeLeftOut(mt)) Attr(out, "minOccurs", "0");
    out += "/>";
  }
  out += "</xs:sequence></xs:complexType>";
}

// A SOAP-encoding array. The restriction also names the item element as it travels (the item
// type's name), so that a client that reads the body by its schema finds typed items.
void ArrayType(std::string& out, const TypeInfo& t, const Namespaces& ns) {
  // The array type must have an item type, because it is dereferenced without a check.
  const TypeInfo& item = *t.item();
  out += "<xs:complexType";
  Attr(out, "name", t.name);
  out += "><xs:complexContent><xs:restriction base=\"soapenc:Array\"><xs:sequence><xs:element";
  Attr(out, "name", item.name);
  Attr(out, "type", ns.QName(item));
  out += " minOccurs=\"0\" maxOccurs=\"unbounded\"/></xs:sequence><xs:attribute ref=\"soapenc:arrayType\"";
  // For an item type ns1:Foo the value is ns1:Foo[]. The wsdl prefix used here is declared on the
  // definitions element, and Imports also lists its namespace for every array.
  Attr(out, "wsdl:arrayType", ns.QName(item) + "[]");
  out += "/></xs:restriction></xs:complexContent></xs:complexType>";
}

// The identifiers become string enumeration values, in the order they are declared.
void EnumerationType(std::string& out, const TypeInfo& t) {
  out += "<xs:simpleType";
  Attr(out, "name", t.name);
  out += "><xs:restriction base=\"xs:string\">";
  for (std::string_view id : t.identifiers) {
    out += "<xs:enumeration";
    Attr(out, "value", id);
    out += "/>";
  }
  out += "</xs:restriction></xs:simpleType>";
}

// Namespaces that the declarations of `types` refer to, besides `own`.
std::vector<std::string> Imports(const std::vector<const TypeInfo*>& types, std::string_view own) {
  // The lambda de-duplicates with a linear search, which keeps the imports in first-met order.
  std::vector<std::string> imports;
  auto add = [&](std::string uri) {
    if (std::find(imports.begin(), imports.end(), uri) == imports.end()) imports.push_back(uri);
  };
  // Arrays refer to soapenc:Array and soapenc:arrayType and to wsdl:arrayType, so both namespaces
  // are imported. An item or member type from another unit needs that unit's namespace.
  for (const TypeInfo* t : types) {
    if (t->kind == Kind::Array) {
      add(std::string(kSoapEncodingNs));
      add(std::string(kWsdlNs));
      if (t->item()->unit != own) add(t->item()->Namespace());
    }
    for (const MemberInfo& m : t->members) {
      const TypeInfo& mt = *m.type();
      if (!mt.IsBuiltIn() && mt.unit != own) add(mt.Namespace());
    }
  }
  return imports;
}

// Writes one xs:schema per unit, in prefix order. Its targetNamespace "urn:" + unit must equal the
// xmlns value that WsdlDocument declares for the same prefix. The reachable list is filtered again
// for each unit.
void Types(std::string& out, const std::vector<const TypeInfo*>& reachable, const Namespaces& ns) {
  out += "<types>";
  for (std::string_view unit : ns.Units()) {
    std::vector<const TypeInfo*> types;
    for (const TypeInfo* t : reachable)
      if (!t->IsBuiltIn() && t->unit == unit) types.push_back(t);
    out += "<xs:schema";
    Attr(out, "targetNamespace", "urn:" + std::string(unit));
    out += ">";
    for (const std::string& uri : Imports(types, unit)) {
      out += "<xs:import";
      Attr(out, "namespace", uri);
      out += "/>";
    }
    // Types of any other kind get no declaration of their own.
    for (const TypeInfo* t : types) {
      if (t->kind == Kind::Class) ClassType(out, *t, ns);
      else if (t->kind == Kind::Array) ArrayType(out, *t, ns);
      else if (t->kind == Kind::Enumeration) EnumerationType(out, *t);
    }
    out += "</xs:schema>";
  }
  out += "</types>";
}

// For example, operation Get at index 2 gives Get2Request. The index keeps message names distinct
// even when two operations share a name.
std::string MessageName(const OperationInfo& op, std::size_t index, std::string_view direction) {
  return std::string(op.name) + std::to_string(index) + std::string(direction);
}

// The request has one part per parameter, in parameter order. The response always has a single
// part named "return" holding the result type.
void Messages(std::string& out, const PortTypeInfo& port, const Namespaces& ns) {
  for (std::size_t i = 0; i < port.operations.size(); ++i) {
    const OperationInfo& op = port.operations[i];
    out += "<message";
    Attr(out, "name", MessageName(op, i, "Request"));
    out += ">";
    for (const ParameterInfo& p : op.parameters) {
      out += "<part";
      Attr(out, "name", p.name);
      Attr(out, "type", ns.QName(*p.type()));
      out += "/>";
    }
    out += "</message><message";
    Attr(out, "name", MessageName(op, i, "Response"));
    out += "><part name=\"return\"";
    Attr(out, "type", ns.QName(*op.result()));
    out += "/></message>";
  }
}

// The loop index must match the one used in Messages, or the input and output would name messages
// that do not exist.
void PortTypeElement(std::string& out, const PortTypeInfo& port) {
  out += "<portType";
  Attr(out, "name", port.name);
  out += ">";
  for (std::size_t i = 0; i < port.operations.size(); ++i) {
    const OperationInfo& op = port.operations[i];
    out += "<operation";
    Attr(out, "name", op.name);
    out += "><input";
    Attr(out, "message", "tns:" + MessageName(op, i, "Request"));
    out += "/><output";
    Attr(out, "message", "tns:" + MessageName(op, i, "Response"));
    out += "/></operation>";
  }
  out += "</portType>";
}

void Binding(std::string& out, const PortTypeInfo& port) {
  const std::string portNs = port.Namespace();
  // The body element is built once and reused for the input and output of every operation. It
  // names the port type's namespace and the SOAP encoding style.
  std::string body = "<soap:body use=\"encoded\"";
  Attr(body, "encodingStyle", kSoapEncodingNs);
  Attr(body, "namespace", portNs);
  body += "/>";
  out += "<binding";
  Attr(out, "name", std::string(port.name) + "binding");
  Attr(out, "type", "tns:" + std::string(port.name));
  out += "><soap:binding style=\"rpc\"";
  Attr(out, "transport", kHttpTransport);
  out += "/>";
  for (const OperationInfo& op : port.operations) {
    out += "<operation";
    Attr(out, "name", op.name);
    out += "><soap:operation";
    // The SOAPAction is the port namespace, then "#", then the operation name.
    Attr(out, "soapAction", portNs + "#" + std::string(op.name));
    out += " style=\"rpc\"/><input>" + body + "</input><output>" + body + "</output></operation>";
  }
  out += "</binding>";
}

void Service(std::string& out, const PortTypeInfo& port, std::string_view baseAddress,
             const std::vector<PortAddress>& ports) {
  const std::string name(port.name);
  out += "<service";
  Attr(out, "name", name + "service");
  out += ">";
  auto add = [&](std::string_view portName, std::string_view location) {
    out += "<port";
    Attr(out, "name", portName);
    Attr(out, "binding", "tns:" + name + "binding");
    out += "><soap:address";
    Attr(out, "location", location);
    out += "/></port>";
  };
  // With no ports given, one default port is written: for port type KX_Marca and base B, the port
  // KX_Marca Port at B/soap/KX_Marca. Given ports replace the default entirely.
  if (ports.empty()) add(name + "Port", std::string(baseAddress) + "/soap/" + name);
  for (const PortAddress& p : ports) add(p.name, p.location);
  out += "</service>";
}

}  // namespace

std::string WsdlDocument(const PortTypeInfo& port, std::string_view baseAddress,
                         const std::vector<PortAddress>& ports) {
  const std::vector<const TypeInfo*> reachable = ReachableTypes(port);
  const Namespaces ns(reachable);
  std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<definitions";
  Attr(out, "xmlns", kWsdlNs);
  Attr(out, "xmlns:wsdl", kWsdlNs);
  Attr(out, "xmlns:xs", kXsdNamespace);
  Attr(out, "xmlns:soap", kSoapBindingNs);
  Attr(out, "xmlns:soapenc", kSoapEncodingNs);
  Attr(out, "xmlns:mime", kMimeNs);
  Attr(out, "xmlns:tns", kWsdlTargetNamespace);
  // Each unit gets xmlns:nsN="urn:unit", matching the targetNamespace of its schema in Types, so
  // the type="nsN:..." references resolve.
  for (std::string_view unit : ns.Units()) Attr(out, "xmlns:" + ns.Prefix(unit), "urn:" + std::string(unit));
  Attr(out, "name", std::string(port.name) + "service");
  Attr(out, "targetNamespace", kWsdlTargetNamespace);
  out += ">";
  // Namespaces was built from the same reachable list, so every unit that Types writes a schema
  // for has a declared prefix.
  Types(out, reachable, ns);
  Messages(out, port, ns);
  PortTypeElement(out, port);
  Binding(out, port);
  Service(out, port, baseAddress, ports);
  out += "</definitions>";
  return out;
}

}  // namespace kx::soap
