// Conversion of a parameter's element text into its C++ value, by the rules of the wire: numbers,
// booleans, enumerations and date-times are trimmed and converted exactly; strings are taken as
// they are; a missing element gives the zero value. A text that does not convert raises
// SoapFault with the conversion's message.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/DateTime.h"
#include "soap/Fault.h"
#include "soap/WireType.h"

namespace kx::soap {

int32_t DecodeInteger(std::string_view text);
double DecodeDouble(std::string_view text);
bool DecodeBoolean(std::string_view text);
TDateTime DecodeDateTime(std::string_view text);
int DecodeEnumeration(const TypeInfo& type, std::string_view text);

template <class T>
T DecodeArgument(const std::optional<std::string>& raw, std::string_view /*parameter*/) {
  if (!raw) return T{};
  if constexpr (std::is_same_v<T, std::string>) {
    return *raw;
  } else if constexpr (std::is_same_v<T, int32_t>) {
    return DecodeInteger(*raw);
  } else if constexpr (std::is_same_v<T, double>) {
    return DecodeDouble(*raw);
  } else if constexpr (std::is_same_v<T, bool>) {
    return DecodeBoolean(*raw);
  } else if constexpr (std::is_same_v<T, TDateTime>) {
    return DecodeDateTime(*raw);
  } else {
    static_assert(std::is_enum_v<T>, "parameters are scalars or enumerations");
    return static_cast<T>(DecodeEnumeration(TypeOf<T>(), *raw));
  }
}

}  // namespace kx::soap
