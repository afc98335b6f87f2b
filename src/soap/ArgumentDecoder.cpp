/*
 * Parses trimmed scalar parameter text. On failure it raises SoapFault quoting the trimmed text,
 * e.g. "'12a' is not a valid integer value".
 */
#include "soap/ArgumentDecoder.h"

#include <string>

#include "base/Text.h"

namespace kx::soap {

namespace {
std::string Quoted(std::string_view s) { return "'" + std::string(s) + "'"; }
}  // namespace

int32_t DecodeInteger(std::string_view text) {
  std::string_view t = TrimView(text);
  if (auto v = ParseInt32(t)) return *v;
  throw SoapFault(Quoted(t) + " is not a valid integer value");
}

double DecodeDouble(std::string_view text) {
  std::string_view t = TrimView(text);
  if (auto v = ParseDouble(t)) return *v;
  throw SoapFault(Quoted(t) + " is not a valid floating point value");
}

bool DecodeBoolean(std::string_view text) {
  std::string_view t = TrimView(text);
  // Accepts true and false in any letter case, plus the digits 1 and 0; "yes" or "2" raise.
  if (IEquals(t, "true") || t == "1") return true;
  if (IEquals(t, "false") || t == "0") return false;
  throw SoapFault(Quoted(t) + " is not a valid boolean value");
}

TDateTime DecodeDateTime(std::string_view text) {
  std::string_view t = TrimView(text);
  if (auto v = ParseXsdDateTime(t)) return *v;
  throw SoapFault(Quoted(t) + " is not a valid date and time");
}

// An enumeration value is the position of its identifier in type.identifiers, matched ignoring
// case. For example, identifiers {A, B} and text " b " give 1, and the first of two case-only
// twins wins.
int DecodeEnumeration(const TypeInfo& type, std::string_view text) {
  std::string_view t = TrimView(text);
  for (std::size_t i = 0; i < type.identifiers.size(); ++i)
    if (IEquals(type.identifiers[i], t)) return static_cast<int>(i);
  throw SoapFault(Quoted(t) + " is not a valid value of enumeration " + std::string(type.name));
}

}  // namespace kx::soap
