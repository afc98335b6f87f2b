// The wire registry: every type that travels in a SOAP message is described once by a TypeInfo
// (its XML name, its namespace unit and its members in wire order). The decoder, the encoder, the
// WSDL generator and the service pages all read these descriptions; nothing is written per type.
//
// A class declares itself beside its definition:
//   class TMarca : public soap::TRemotable {
//    public:
//     int32_t codigo_marca = 0; std::string marca; bool ativo = true;
//     static constexpr std::string_view kArrayName = "TArrayMarca";  // only for array items
//     static const soap::TypeInfo& WireType();
//   };
//   const soap::TypeInfo& TMarca::WireType() {
//     static const auto t = soap::ClassType<TMarca>("TMarca", "uMarca", {
//         soap::Member<&TMarca::codigo_marca>("codigo_marca"), ...});
//     return t;
//   }
// Members may be int32_t, std::string, double, bool, TDateTime, a declared enumeration, a
// std::unique_ptr to a declared class (an object; null is absent) or soap::TArray<T> of one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/DateTime.h"

namespace kx::soap {

// Base of every class sent on the wire.
class TRemotable {
 public:
  virtual ~TRemotable() = default;
};

// Dynamic array of a wire class; the array's own XML name is declared by its item class.
template <class T>
using TArray = std::vector<std::unique_ptr<T>>;

enum class Kind { Integer, String, Double, Boolean, DateTime, Enumeration, Class, Array };

struct TypeInfo;

// One published member. `address` maps the address of the owning object to the address of the
// member's value; for an object member it yields the referenced object itself (null when absent).
struct MemberInfo {
  std::string_view name;
  const TypeInfo* (*type)();
  const void* (*address)(const void* owner);
};

struct TypeInfo {
  Kind kind = Kind::Integer;
  std::string_view name;       // XML type name: "int", "TMarca", "TArrayMarca"
  std::string_view unit;       // namespace unit ("uMarca"); empty for XML Schema built-ins
  std::string_view className;  // the class that implements it, for the type listing
  std::vector<MemberInfo> members;                  // Class
  const TypeInfo* (*item)() = nullptr;              // Array: the item class
  std::size_t (*count)(const void*) = nullptr;      // Array: number of items
  const void* (*at)(const void*, std::size_t) = nullptr;  // Array: address of item i
  std::vector<std::string_view> identifiers;        // Enumeration, in ordinal order
  int (*ordinal)(const void*) = nullptr;            // Enumeration: value to ordinal

  bool IsBuiltIn() const { return unit.empty(); }
  // "urn:" + unit, or the XML Schema namespace for built-ins.
  std::string Namespace() const;
};

inline constexpr std::string_view kXsdNamespace = "http://www.w3.org/2001/XMLSchema";

const TypeInfo& IntegerType();
const TypeInfo& StringType();
const TypeInfo& DoubleType();
const TypeInfo& BooleanType();
const TypeInfo& DateTimeType();

// Enumerations declare `const soap::TypeInfo& WireTypeOf(E)` in their own namespace (found by
// argument-dependent lookup), built with EnumType<E>.
template <class E>
TypeInfo EnumType(std::string_view name, std::string_view unit, std::string_view className,
                  std::vector<std::string_view> identifiers) {
  TypeInfo t;
  t.kind = Kind::Enumeration;
  t.name = name;
  t.unit = unit;
  t.className = className;
  t.identifiers = std::move(identifiers);
  t.ordinal = [](const void* p) { return static_cast<int>(*static_cast<const E*>(p)); };
  return t;
}

template <class T>
struct IsTArray : std::false_type {};
template <class T>
struct IsTArray<std::vector<std::unique_ptr<T>>> : std::true_type {
  using Item = T;
};
template <class T>
struct IsUniquePtr : std::false_type {};
template <class T>
struct IsUniquePtr<std::unique_ptr<T>> : std::true_type {
  using Item = T;
};

template <class T>
const TypeInfo& ArrayType();

// The wire description of a C++ type used as a member, parameter or result.
template <class T>
const TypeInfo& TypeOf() {
  if constexpr (std::is_same_v<T, int32_t>) {
    return IntegerType();
  } else if constexpr (std::is_same_v<T, std::string>) {
    return StringType();
  } else if constexpr (std::is_same_v<T, double>) {
    return DoubleType();
  } else if constexpr (std::is_same_v<T, bool>) {
    return BooleanType();
  } else if constexpr (std::is_same_v<T, TDateTime>) {
    return DateTimeType();
  } else if constexpr (std::is_enum_v<T>) {
    return WireTypeOf(T{});
  } else if constexpr (IsUniquePtr<T>::value) {
    return IsUniquePtr<T>::Item::WireType();
  } else if constexpr (IsTArray<T>::value) {
    return ArrayType<typename IsTArray<T>::Item>();
  } else {
    return T::WireType();
  }
}

// Array type of item class T: named by T's declaration, in T's namespace unit.
template <class T>
const TypeInfo& ArrayType() {
  static const TypeInfo t = [] {
    const TypeInfo& item = T::WireType();
    TypeInfo a;
    a.kind = Kind::Array;
    a.name = T::kArrayName;
    a.unit = item.unit;
    a.className = T::kArrayName;
    a.item = [] { return &T::WireType(); };
    a.count = [](const void* p) { return static_cast<const TArray<T>*>(p)->size(); };
    a.at = [](const void* p, std::size_t i) -> const void* {
      return (*static_cast<const TArray<T>*>(p))[i].get();
    };
    return a;
  }();
  return t;
}

template <auto M>
struct MemberTraits;
template <class C, class V, V C::*M>
struct MemberTraits<M> {
  using Owner = C;
  using Value = V;
};

// Declares the member pointed to by M under its wire name. C is the class being declared when
// the member is inherited from a base class.
template <auto M, class C = typename MemberTraits<M>::Owner>
MemberInfo Member(std::string_view name) {
  using Tr = MemberTraits<M>;
  using V = typename Tr::Value;
  MemberInfo m;
  m.name = name;
  m.type = [] { return &TypeOf<V>(); };
  if constexpr (IsUniquePtr<V>::value) {
    m.address = [](const void* o) -> const void* { return (static_cast<const C*>(o)->*M).get(); };
  } else {
    m.address = [](const void* o) -> const void* { return &(static_cast<const C*>(o)->*M); };
  }
  return m;
}

// Describes a class C with XML name `name` in namespace unit `unit`.
template <class C>
TypeInfo ClassType(std::string_view name, std::string_view unit, std::vector<MemberInfo> members) {
  TypeInfo t;
  t.kind = Kind::Class;
  t.name = name;
  t.unit = unit;
  t.className = name;
  t.members = std::move(members);
  return t;
}

}  // namespace kx::soap
