/*
 * Collects the distinct wire types reachable from port types with a depth-first walk, and names
 * types the way the catalogue shows them. The `seen` list is both the result and the guard against
 * revisiting. Each TypeInfo is recorded once, by address, in the order it is first met. So a class
 * that refers back to itself is walked only once.
 */
#include "soap/ReachableTypes.h"

#include <algorithm>

namespace kx::soap {

namespace {

void Visit(const TypeInfo& t, std::vector<const TypeInfo*>& seen) {
  // Identity is the description's address, so two distinct TypeInfo objects with equal contents
  // would both be listed.
  if (std::find(seen.begin(), seen.end(), &t) != seen.end()) return;
  seen.push_back(&t);
  if (t.kind == Kind::Array) Visit(*t.item(), seen);
  for (const MemberInfo& m : t.members) Visit(*m.type(), seen);
}

void VisitPort(const PortTypeInfo& port, std::vector<const TypeInfo*>& seen) {
  for (const OperationInfo& op : port.operations) {
    for (const ParameterInfo& p : op.parameters) Visit(*p.type(), seen);
    Visit(*op.result(), seen);
  }
}

}  // namespace

std::vector<const TypeInfo*> ReachableTypes(const PortTypeInfo& port) {
  std::vector<const TypeInfo*> seen;
  VisitPort(port, seen);
  return seen;
}

std::vector<const TypeInfo*> ReachableTypes(const std::vector<const PortTypeInfo*>& ports) {
  std::vector<const TypeInfo*> seen;
  for (const PortTypeInfo* p : ports) VisitPort(*p, seen);
  return seen;
}

std::string_view CatalogueName(const TypeInfo& type) {
  switch (type.kind) {
    case Kind::Integer: return "Integer";
    case Kind::String: return "string";
    case Kind::Double: return "Double";
    case Kind::Boolean: return "Boolean";
    case Kind::DateTime: return "TDateTime";
    // Classes, arrays and enumerations land here; className is used when set, otherwise the XML
    // type name.
    default: return type.className.empty() ? type.name : type.className;
  }
}

}  // namespace kx::soap
