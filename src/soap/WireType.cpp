/*
 * Gives a type description its namespace and provides the five built-in scalar descriptions. Each
 * built-in is a function-local static, built once and returned by reference, so its address stays
 * stable where types are compared by address.
 */
#include "soap/WireType.h"

namespace kx::soap {

std::string TypeInfo::Namespace() const {
  // Built-ins have no unit and report the XML Schema namespace; unit uMarca gives "urn:uMarca".
  if (unit.empty()) return std::string(kXsdNamespace);
  return "urn:" + std::string(unit);
}

namespace {
TypeInfo BuiltIn(Kind kind, std::string_view name) {
  TypeInfo t;
  t.kind = kind;
  t.name = name;
  return t;
}
}  // namespace

const TypeInfo& IntegerType() {
  static const TypeInfo t = BuiltIn(Kind::Integer, "int");
  return t;
}
const TypeInfo& StringType() {
  static const TypeInfo t = BuiltIn(Kind::String, "string");
  return t;
}
const TypeInfo& DoubleType() {
  static const TypeInfo t = BuiltIn(Kind::Double, "double");
  return t;
}
const TypeInfo& BooleanType() {
  static const TypeInfo t = BuiltIn(Kind::Boolean, "boolean");
  return t;
}
const TypeInfo& DateTimeType() {
  static const TypeInfo t = BuiltIn(Kind::DateTime, "dateTime");
  return t;
}

}  // namespace kx::soap
