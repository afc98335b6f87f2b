// Port types on the wire: each is declared once beside its implementation class, with its
// operations in catalogue order. An operation is bound to a member function of the implementation
// class; its parameter types and result type come from the function's signature, its parameter
// names (the element names on the wire) from the declaration:
//   soap::Operation<&TKX_Marca::Pesquisar>("Pesquisar", {"Codigo_Marca"})
// The SOAP layer creates one instance of the implementation class per call.
#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "soap/ArgumentDecoder.h"
#include "soap/WireType.h"

namespace kx::soap {

// The result of one call: the object that owns it and the address of the result value.
struct CallResult {
  std::unique_ptr<TRemotable> owner;
  const void* value = nullptr;
};

// One parameter's raw input: the element's text, or nullopt when the element is missing.
using RawArgument = std::optional<std::string>;

struct ParameterInfo {
  std::string_view name;
  const TypeInfo* (*type)();
};

struct OperationInfo {
  std::string_view name;
  std::vector<ParameterInfo> parameters;
  const TypeInfo* (*result)();
  // Decodes the raw arguments (in parameter order), runs the operation, returns its result.
  CallResult (*invoke)(const OperationInfo& self, const std::vector<RawArgument>& args);
};

struct PortTypeInfo {
  std::string_view name;       // "KX_Marca"
  std::string_view unit;       // "uKXMarcaIntf"
  std::string_view implClass;  // "TKX_Marca"
  std::vector<OperationInfo> operations;

  std::string Namespace() const;  // "urn:uKXMarcaIntf-KX_Marca"
  const OperationInfo* FindOperation(std::string_view name) const;  // case-insensitive
};

template <auto M>
struct MethodTraits;
template <class C, class R, class... A, std::unique_ptr<R> (C::*M)(A...)>
struct MethodTraits<M> {
  using Impl = C;
  using Result = R;
  using Args = std::tuple<std::decay_t<A>...>;
};

template <auto M, std::size_t... I>
CallResult InvokeWith(const OperationInfo& op, const std::vector<RawArgument>& raw,
                      std::index_sequence<I...>) {
  using Tr = MethodTraits<M>;
  using Args = typename Tr::Args;
  Args args{DecodeArgument<std::tuple_element_t<I, Args>>(raw[I], op.parameters[I].name)...};
  typename Tr::Impl impl;
  std::unique_ptr<typename Tr::Result> r = (impl.*M)(std::get<I>(std::move(args))...);
  CallResult out;
  out.value = r.get();
  out.owner = std::move(r);
  return out;
}

// Declares an operation bound to member function M with its wire parameter names.
template <auto M>
OperationInfo Operation(std::string_view name, std::initializer_list<std::string_view> names) {
  using Tr = MethodTraits<M>;
  using Args = typename Tr::Args;
  constexpr std::size_t n = std::tuple_size_v<Args>;
  OperationInfo op;
  op.name = name;
  if (names.size() != n) throw std::logic_error("parameter names do not match the signature");
  op.parameters.reserve(n);
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    const std::string_view* p = names.begin();
    (op.parameters.push_back({p[I], [] { return &TypeOf<std::tuple_element_t<I, Args>>(); }}),
     ...);
  }(std::make_index_sequence<n>{});
  op.result = [] { return &TypeOf<typename Tr::Result>(); };
  op.invoke = [](const OperationInfo& self, const std::vector<RawArgument>& raw) {
    return InvokeWith<M>(self, raw, std::make_index_sequence<n>{});
  };
  return op;
}

}  // namespace kx::soap
