/*
 * ASCII-only text helpers: trimming, case mapping, case-insensitive comparison, wildcard matching,
 * and strict number parsing and formatting. Number parsing wraps std::from_chars with extra
 * checks, so the whole text must be consumed and only the accepted grammar gets through.
 * FormatDouble wraps std::to_chars and rewrites its exponent. Case mapping is done by hand and the
 * charconv calls ignore the locale, so results do not depend on it.
 */
#include "base/Text.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace kx {

namespace {

char UpperChar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char LowerChar(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

template <typename Int>
std::optional<Int> ParseInteger(std::string_view s) {
  if (s.empty()) return std::nullopt;
  // '+' is stripped by hand. "+" alone and "+-5" are rejected, because from_chars would accept the
  // "-5" left over.
  size_t start = (s[0] == '+') ? 1 : 0;  // from_chars accepts '-' but not '+'
  if (start == 1 && (s.size() == 1 || s[1] == '-')) return std::nullopt;
  Int value{};
  const char* first = s.data() + start;
  const char* last = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(first, last, value, 10);
  // A value out of range gives result_out_of_range and so nullopt, e.g. "2147483648" for int32;
  // trailing characters fail the ptr check.
  if (ec != std::errc() || ptr != last) return std::nullopt;
  return value;
}

// Decimal grammar: digits with an optional fraction (either part may be empty, not both) and an
// optional exponent. No sign here; no blanks.
bool IsDecimalNumber(std::string_view s) {
  // Accepts "5", "5.", ".5" and "1.5e-3"; rejects ".", "e5" and "1e".
  size_t i = 0, intDigits = 0, fracDigits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++intDigits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++fracDigits;
  }
  if (intDigits + fracDigits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  return i == s.size();
}

}  // namespace

std::string_view TrimView(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return s.substr(b, e - b);
}

std::string Trim(std::string_view s) { return std::string(TrimView(s)); }

std::string UpperAscii(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = UpperChar(c);
  return r;
}

std::string LowerAscii(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = LowerChar(c);
  return r;
}

bool IEquals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (UpperChar(a[i]) != UpperChar(b[i])) return false;
  return true;
}

bool MatchesMask(std::string_view text, std::string_view mask) {
  // Greedy matching with one backtrack point: the position after the last '*'.
  size_t t = 0, m = 0;
  // On a mismatch after a '*', the star takes one more text character and matching resumes: "abXc"
  // against "a*c" tries the star over nothing, then "b", then "bX", after which "c" matches.
  size_t starMask = std::string_view::npos, starText = 0;
  while (t < text.size()) {
    if (m < mask.size() && (mask[m] == '?' || UpperChar(mask[m]) == UpperChar(text[t]))) {
      ++t, ++m;
    } else if (m < mask.size() && mask[m] == '*') {
      starMask = m++;
      starText = t;
    } else if (starMask != std::string_view::npos) {
      m = starMask + 1;
      t = ++starText;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

std::optional<int32_t> ParseInt32(std::string_view s) { return ParseInteger<int32_t>(s); }
std::optional<int64_t> ParseInt64(std::string_view s) { return ParseInteger<int64_t>(s); }

std::optional<double> ParseDouble(std::string_view s) {
  // The special words compare case-insensitively, so "nan" and "inf" also pass. "+INF" does not,
  // because it falls through to the decimal check.
  if (IEquals(s, "NaN")) return std::numeric_limits<double>::quiet_NaN();
  if (IEquals(s, "INF")) return std::numeric_limits<double>::infinity();
  if (IEquals(s, "-INF")) return -std::numeric_limits<double>::infinity();
  // The sign is removed first because IsDecimalNumber accepts none; "-0" yields negative zero.
  bool negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  if (!IsDecimalNumber(s)) return std::nullopt;
  double value = 0;
  auto [ptr, ec] =
      std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // Too small to represent is zero; too large is not a number we accept.
    size_t e = s.find_first_of("eE");
    // "1e-400" becomes 0, while "1e400" gives nullopt.
    if (e != std::string_view::npos && e + 1 < s.size() && s[e + 1] == '-')
      value = 0.0;
    else
      return std::nullopt;
  } else if (ec != std::errc() || ptr != s.data() + s.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

std::string FormatDouble(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "INF" : "-INF";
  // Zero of either sign is written as "0".
  if (v == 0) return "0";
  char buf[64];
  // With fifteen significant digits, 0.1 prints as "0.1" and 1e20 switches to exponent form.
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
  (void)ec;
  std::string text(buf, ptr);
  // to_chars writes "1e+20" / "1.5e-07"; the ERP's form is "1E20" / "1.5E-7".
  size_t e = text.find('e');
  if (e != std::string::npos) {
    std::string mantissa = text.substr(0, e);
    std::string_view exponent(text.c_str() + e + 1);
    bool negExp = false;
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
      negExp = exponent[0] == '-';
      exponent.remove_prefix(1);
    }
    while (exponent.size() > 1 && exponent[0] == '0') exponent.remove_prefix(1);
    text = mantissa + "E" + (negExp ? "-" : "") + std::string(exponent);
  }
  return text;
}

}  // namespace kx
