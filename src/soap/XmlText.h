// Escaping of text for XML content and attribute values. Characters that XML 1.0 cannot carry
// (control characters other than tab, line feed and carriage return, malformed UTF-8) become '?';
// a carriage return is written as a character reference so that parsers keep it.
#pragma once

#include <string>
#include <string_view>

#include "base/OutputBuffer.h"

namespace kx::soap {

void AppendEscaped(std::string& out, std::string_view text);
void AppendEscaped(OutputBuffer& out, std::string_view text);
std::string Escaped(std::string_view text);

}  // namespace kx::soap
