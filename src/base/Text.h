// Small text helpers shared by every layer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kx {

std::string_view TrimView(std::string_view s);  // removes blanks and control characters
std::string Trim(std::string_view s);
std::string UpperAscii(std::string_view s);
std::string LowerAscii(std::string_view s);
bool IEquals(std::string_view a, std::string_view b);  // ASCII case-insensitive
// Wildcard mask with '*' and '?', compared ASCII case-insensitively.
bool MatchesMask(std::string_view text, std::string_view mask);

// Exact conversions: the whole text must be the number (no blanks, no trailing characters).
std::optional<int32_t> ParseInt32(std::string_view s);
std::optional<int64_t> ParseInt64(std::string_view s);
// Decimal with '.' separator, or "NaN", "INF", "-INF".
std::optional<double> ParseDouble(std::string_view s);
// General format with up to 15 significant digits, '.' separator; "NaN", "INF", "-INF".
std::string FormatDouble(double v);

}  // namespace kx
