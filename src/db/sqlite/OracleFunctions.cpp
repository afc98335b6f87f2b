/*
 * Implements, as SQLite scalar functions, the Oracle functions that rewritten statements call,
 * together with the helper functions the dialect adds for division and ROWNUM. Each function takes
 * its arguments as sqlite3_value, converts them the way Oracle does (ArgText, ArgNumber, ArgDate)
 * and returns through ResultText, ResultNumber or ResultDouble. Oracle's rule that an empty text
 * is NULL holds both ways: IsNullOrEmpty treats an empty text argument as NULL, and ResultText
 * turns an empty result into NULL. InstallOracleFunctions registers the kFunctions table on one
 * connection, and UpperUtf8 and LowerUtf8 expose the case mapping of Latin-1 and Latin Extended-A.
 */
#include "db/sqlite/OracleFunctions.h"

#include <locale.h>
#include <regex.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

#include "base/DateTime.h"
#include "base/Text.h"
#include "db/sqlite/OracleDialect.h"

namespace kx::db::sqlite {

namespace {

// Error texts keep Oracle's codes, so a caller sees the same message on SQLite as on Oracle.
constexpr const char* kInvalidNumber = "ORA-01722: invalid number";
constexpr const char* kInvalidArguments = "ORA-00909: invalid number of arguments";

// ---------------------------------------------------------------------------------------------
// UTF-8

// Decodes one code point at s[i] and advances i; an invalid byte stands for itself.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
  // A worked case: "é" is C3 A9. 0xC3 >> 5 is 6, so len is 2 and cp starts at 0x03; the byte 0xA9
  // adds its low six bits, giving (3 << 6) | 0x29 = 0xE9.
  const unsigned char c = s[i];
  size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
  // A byte that starts no sequence, or a sequence cut off by the end of the text, is returned as
  // one code point and consumes one byte, so the caller always moves on.
  if (len == 0 || i + len > s.size()) {
    ++i;
    return c;
  }
  char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
  for (size_t k = 1; k < len; ++k) {
    const unsigned char cc = s[i + k];
    // A missing continuation byte makes only the lead byte count; the next call starts again at
    // the byte that broke the sequence.
    if ((cc >> 6) != 0x2) {
      ++i;
      return c;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  i += len;
  return cp;
}

// Writes the shortest UTF-8 form of cp. No range is checked, so callers limit cp themselves, as
// Chr does with 0x10FFFF.
void EncodeUtf8(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Maps only ASCII, Latin-1 and Latin Extended-A; any other code point keeps its case.
char32_t UpperCodePoint(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c < 0xE0) return c;
  if (c <= 0xFE) return c == 0xF7 ? c : c - 32;  // à..þ except ÷
  if (c == 0xFF) return 0x178;                   // ÿ
  if (c >= 0x100 && c <= 0x17F) {
    // Latin Extended-A pairs: upper case on the even code point, except 0139..0148 and 0179..017E.
    const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    // These four code points have no partner in the pair scheme and keep their case.
    if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
    // Example: 0x101 lies outside the odd-upper ranges and is odd, so it becomes 0x100. 0x13A lies
    // in 0139..0148 and is even, so it becomes 0x139.
    const bool isLower = oddUpper ? (c % 2 == 0) : (c % 2 == 1);
    return isLower ? c - 1 : c;
  }
  return c;
}

char32_t LowerCodePoint(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c == 0x178) return 0xFF;
  if (c >= 0x100 && c <= 0x17F) {
    const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    // 0x130 is skipped here, where UpperCodePoint skips 0x131, so neither dotted nor dotless i is
    // paired with a plain i.
    if (c == 0x130 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
    const bool isUpper = oddUpper ? (c % 2 == 1) : (c % 2 == 0);
    return isUpper ? c + 1 : c;
  }
  return c;
}

template <typename Map>
std::string MapUtf8(std::string_view s, Map map) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    // ASCII bytes are mapped in place, so text that is mostly ASCII is never decoded and
    // re-encoded.
    if (static_cast<unsigned char>(s[i]) < 0x80) {
      out += static_cast<char>(map(static_cast<unsigned char>(s[i++])));
    } else {
      EncodeUtf8(map(DecodeUtf8(s, i)), out);
    }
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// Values

struct Number {
  // Only one of i and d holds the value, as isInteger says; AsDouble reads the right one.
  bool isInteger = false;
  int64_t i = 0;
  double d = 0;
  double AsDouble() const { return isInteger ? static_cast<double>(i) : d; }
};

// Oracle's number literal, blanks around it allowed: [+-]digits[.digits][E[+-]digits].
std::optional<Number> ParseNumber(std::string_view text) {
  std::string_view s = text;
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  if (s.empty()) return std::nullopt;
  // A sign alone leaves nothing to read, so 'x' stands in and the check below rejects it. "-.5"
  // passes, because '.' may start a number.
  const char first = s[0] == '+' || s[0] == '-' ? (s.size() > 1 ? s[1] : 'x') : s[0];
  // Checking the first character stops ParseDouble from accepting words such as "nan" or "inf",
  // which are not Oracle numbers.
  if (!(first == '.' || (first >= '0' && first <= '9'))) return std::nullopt;  // no NaN, INF
  Number n;
  // A text without a point or an exponent is tried as a 64-bit integer first. "12" stays an
  // integer; "1e3", or a run of digits too long for int64, is read as a double.
  if (s.find_first_of(".eE") == std::string_view::npos) {
    if (auto v = ParseInt64(s)) {
      n.isInteger = true;
      n.i = *v;
      return n;
    }
  }
  auto d = ParseDouble(s);
  if (!d) return std::nullopt;
  n.d = *d;
  return n;
}

// Text that holds digits does not count as numeric here: only SQLite's own storage class decides.
bool IsNumeric(sqlite3_value* v) {
  const int t = sqlite3_value_type(v);
  return t == SQLITE_INTEGER || t == SQLITE_FLOAT;
}

std::string_view TextOf(sqlite3_value* v) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
  // sqlite3_value_bytes is called after sqlite3_value_text, so the length is that of the UTF-8
  // text just obtained.
  return p ? std::string_view(p, static_cast<size_t>(sqlite3_value_bytes(v))) : std::string_view();
}

bool IsNullOrEmpty(sqlite3_value* v) {
  const int t = sqlite3_value_type(v);
  return t == SQLITE_NULL || (t == SQLITE_TEXT && sqlite3_value_bytes(v) == 0);
}

// Oracle's text of a number without a format: "12.5", ".5", "-3", "100".
std::string NumberText(double v) {
  // NaN gives "NaN" and an infinity gives "~" or "-~", which is how Oracle shows these values as
  // text.
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "~" : "-~";
  // A whole value below 1e15 is printed as an integer, so 100.0 gives "100" and not "100.0".
  if (v == std::trunc(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<int64_t>(v));
  char buf[64];
  // With 14 digits after the point this gives 15 significant digits. Trailing zeros are stripped
  // below, and the point is then put back by hand.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
  (void)ec;
  std::string sci(buf, end);  // d.dddddddddddddde+XX
  const size_t e = sci.find('e');
  const int exponent = std::atoi(sci.c_str() + e + 1);
  const bool negative = sci[0] == '-';
  std::string digits;
  for (size_t k = negative ? 1 : 0; k < e; ++k)
    if (sci[k] != '.') digits += sci[k];
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  // Exponents beyond ±38 are outside Oracle's NUMBER range and are left to FormatDouble.
  if (exponent > 38 || exponent < -38) return FormatDouble(v);
  std::string out = negative ? "-" : "";
  // Example: 0.05 is "5.00000000000000e-02", so digits is "5" and exponent -2. One zero follows
  // the point, giving ".05" with no leading zero, as Oracle writes it.
  if (exponent < 0) {
    out += '.';
    out.append(static_cast<size_t>(-exponent - 1), '0');
    out += digits;
  } else if (static_cast<size_t>(exponent) + 1 >= digits.size()) {
    out += digits;
    out.append(static_cast<size_t>(exponent) + 1 - digits.size(), '0');
  } else {
    out += digits.substr(0, static_cast<size_t>(exponent) + 1);
    out += '.';
    out += digits.substr(static_cast<size_t>(exponent) + 1);
  }
  return out;
}

// A value as Oracle converts it to text.
std::string ArgText(sqlite3_value* v) {
  // Numbers are printed in Oracle's style, NULL becomes the empty text, and a text or blob is
  // returned as its bytes.
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
      return std::to_string(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
      return NumberText(sqlite3_value_double(v));
    case SQLITE_NULL:
      return std::string();
    default:
      return std::string(TextOf(v));
  }
}

// A value as Oracle converts it to a number; nullopt with the error set when it is not one.
std::optional<Number> ArgNumber(sqlite3_context* ctx, sqlite3_value* v) {
  Number n;
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
      n.isInteger = true;
      n.i = sqlite3_value_int64(v);
      return n;
    case SQLITE_FLOAT:
      n.d = sqlite3_value_double(v);
      return n;
    default:
      // A text or blob must hold a whole Oracle number literal. Blanks at either end are allowed,
      // as in ' 12 ', but not '12abc'.
      if (auto parsed = ParseNumber(TextOf(v))) return parsed;
      sqlite3_result_error(ctx, kInvalidNumber, -1);
      return std::nullopt;
  }
}

void ResultNumber(sqlite3_context* ctx, const Number& n) {
  if (n.isInteger)
    sqlite3_result_int64(ctx, n.i);
  else
    sqlite3_result_double(ctx, n.d);
}

// A whole double becomes an integer when it fits.
void ResultDouble(sqlite3_context* ctx, double d) {
  // 9.2e18 keeps the cast below the int64 limit of about 9.22e18. The test puts results such as
  // 3.0 into the same storage class as integer columns.
  if (d == std::trunc(d) && std::fabs(d) < 9.2e18)
    sqlite3_result_int64(ctx, static_cast<int64_t>(d));
  else
    sqlite3_result_double(ctx, d);
}

// Oracle has no empty text: an empty result is NULL.
void ResultText(sqlite3_context* ctx, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, because text is freed when the caller returns.
  if (text.empty())
    sqlite3_result_null(ctx);
  else
    sqlite3_result_text(ctx, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Each function is registered with any number of arguments, so every function checks its own count
// here.
bool CheckArgs(sqlite3_context* ctx, int argc, int min, int max) {
  if (argc >= min && argc <= max) return true;
  sqlite3_result_error(ctx, kInvalidArguments, -1);
  return false;
}

std::optional<TDateTime> ArgDate(sqlite3_value* v) {
  // Dates are stored as text, so only a text that ParseStorageDateTime accepts counts as a date; a
  // number never does.
  if (sqlite3_value_type(v) != SQLITE_TEXT) return std::nullopt;
  return ParseStorageDateTime(TextOf(v));
}

// ---------------------------------------------------------------------------------------------
// NVL, DECODE

// NVL(a, b): b when a is NULL. When b is a number and a a text holding a number, the answer is
// that number: Oracle then compares and computes with it as a number, and SQLite would not.
void Nvl(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (!CheckArgs(ctx, argc, 2, 2)) return;
  // Both arguments go through IsNullOrEmpty, so an empty text is never returned: NVL('', '') is
  // NULL.
  if (IsNullOrEmpty(argv[0])) {
    if (IsNullOrEmpty(argv[1]))
      sqlite3_result_null(ctx);
    else
      sqlite3_result_value(ctx, argv[1]);
    return;
  }
  // Example: NVL('12', 0) returns the integer 12. If the text is not a number, it is returned
  // unchanged and no error is raised.
  if (IsNumeric(argv[1]) && sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
    if (auto n = ParseNumber(TextOf(argv[0]))) return ResultNumber(ctx, *n);
  }
  sqlite3_result_value(ctx, argv[0]);
}

// Oracle's equality for DECODE: NULL matches NULL; a number and a text compare as numbers.
// Returns -1 (error set), 0 or 1.
int DecodeEquals(sqlite3_context* ctx, sqlite3_value* a, sqlite3_value* b) {
  const bool aNull = IsNullOrEmpty(a), bNull = IsNullOrEmpty(b);
  // Two NULLs are equal, unlike with '='. NULL against any other value is not equal.
  if (aNull || bNull) return aNull && bNull;
  // One numeric side is enough to compare as numbers, so '10' equals 10. A text that is not a
  // number then fails with ORA-01722, as in Oracle.
  if (IsNumeric(a) || IsNumeric(b)) {
    auto x = ArgNumber(ctx, a);
    if (!x) return -1;
    auto y = ArgNumber(ctx, b);
    if (!y) return -1;
    // Two integers compare as int64, so large values that would round to the same double stay
    // distinct.
    if (x->isInteger && y->isInteger) return x->i == y->i;
    return x->AsDouble() == y->AsDouble();
  }
  // Two texts compare byte by byte: '10' and '10.0' differ.
  return TextOf(a) == TextOf(b);
}

void Decode(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  // The minimum is three arguments: the expression, one search and one result.
  if (argc < 3) return (void)sqlite3_result_error(ctx, kInvalidArguments, -1);
  // Pairs are read from index 1. Example: DECODE(x, 1, 'a', 2, 'b', 'z') has six arguments; it
  // tests indexes 1 and 3 and leaves index 5 as the default.
  for (int i = 1; i + 1 < argc; i += 2) {
    const int eq = DecodeEquals(ctx, argv[0], argv[i]);
    if (eq < 0) return;
    // The first matching pair wins, so later pairs with the same search value are never reached.
    if (eq) return sqlite3_result_value(ctx, argv[i + 1]);
  }
  // An even argument count means a default follows the last pair; otherwise no match gives NULL.
  if (argc % 2 == 0)
    sqlite3_result_value(ctx, argv[argc - 1]);
  else
    sqlite3_result_null(ctx);
}

// ---------------------------------------------------------------------------------------------
// Texts

// REPLACE(text, search[, replacement]): without a replacement (or with NULL) the search text is
// removed.
void Replace(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (!CheckArgs(ctx, argc, 2, 3)) return;
  if (IsNullOrEmpty(argv[0])) return sqlite3_result_null(ctx);
  const std::string text = ArgText(argv[0]);
  const std::string search = ArgText(argv[1]);
  // An empty or NULL search leaves the text unchanged, as Oracle does.
  if (search.empty()) return ResultText(ctx, text);
  const std::string replacement = argc == 3 ? ArgText(argv[2]) : std::string();
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  // The search resumes after each replacement, so replaced text is never searched again.
  // REPLACE('aaa', 'aa', 'b') gives "ba".
  for (size_t hit; (hit = text.find(search, pos)) != std::string::npos; pos = hit + search.size()) {
    out.append(text, pos, hit - pos);
    out += replacement;
  }
  out.append(text, pos, std::string::npos);
  // Removal can empty the text, and ResultText then returns NULL: REPLACE('aa', 'a') is NULL.
  ResultText(ctx, out);
}

// TRANSLATE(text, from, to): each character of from becomes the character at the same place of
// to, or disappears when to is shorter.
void Translate(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (!CheckArgs(ctx, argc, 3, 3)) return;
  if (IsNullOrEmpty(argv[0]) || IsNullOrEmpty(argv[1]) || IsNullOrEmpty(argv[2]))
    return sqlite3_result_null(ctx);
  const std::string text = ArgText(argv[0]), from = ArgText(argv[1]), to = ArgText(argv[2]);
  std::vector<char32_t> toChars;
  // to is decoded once into code points, so it can be indexed by position in from.
  for (size_t i = 0; i < to.size();) toChars.push_back(DecodeUtf8(to, i));
  std::unordered_map<char32_t, int64_t> map;  // -1: removed
  size_t index = 0;
  for (size_t i = 0; i < from.size(); ++index) {
    const char32_t c = DecodeUtf8(from, i);
    // emplace keeps the first mapping of a character, so if from repeats a character, its first
    // position decides. Example: TRANSLATE('abc', 'ab', 'x') maps a to x and removes b, giving
    // "xc".
    map.emplace(c, index < toChars.size() ? static_cast<int64_t>(toChars[index]) : -1);
  }
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t start = i;
    const char32_t c = DecodeUtf8(text, i);
    auto it = map.find(c);
    // Characters not in from are copied byte for byte from the source, so invalid bytes pass
    // through unchanged.
    if (it == map.end())
      out.append(text, start, i - start);
    else if (it->second >= 0)
      EncodeUtf8(static_cast<char32_t>(it->second), out);
  }
  ResultText(ctx, out);
}

// TRIM(text): blanks removed at both ends.
void TrimBlanks(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (!CheckArgs(ctx, argc, 1, 1)) return;
  if (IsNullOrEmpty(argv[0])) return sqlite3_result_null(ctx);
  const std::string text = ArgText(argv[0]);
  // Only the space character is trimmed; tabs and newlines stay.
  const size_t b = text.find_first_not_of(' ');
  // A text of blanks only trims to nothing, which is NULL.
  if (b == std::string::npos) return sqlite3_result_null(ctx);
  const size_t e = text.find_last_not_of(' ');
  ResultText(ctx, text.substr(b, e - b + 1));
}

void Upper(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (!CheckArgs(ctx, argc, 1, 1)) return;
  if (IsNullOrEmpty(argv[0])) return sqlite3_result_null(ctx);
  ResultText(ctx, UpperUtf8(ArgText(argv[0])));
}

void Lower(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (!CheckArgs(ctx, argc, 1, 1)) return;
  if (IsNullOrEmpty(argv[0])) return sqlite3_result_null(ctx);
  ResultText(ctx, LowerUtf8(ArgText(argv[0])));
}

// CHR(code): the character of that code (Latin-1 and above as UTF-8).
void Chr(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (!CheckArgs(ctx, argc, 1, 1)) return;
  if (IsNullOrEmpty(argv[0])) return sqlite3_result_null(ctx);
  auto n = ArgNumber(ctx, argv[0]);
  if (!n) return;
  // The code is truncated toward zero, so CHR(65.9) is "A". CHR(233) gives the two bytes of "é",
  // not the single byte 0xE9.
  const double code = std::trunc(n->AsDouble());
  if (code < 0 || code > 0x10FFFF)
    return sqlite3_result_error(ctx, "ORA-01428: argument is out of range", -1);
  std::string out;
  EncodeUtf8(static_cast<char32_t>(code), out);
  sqlite3_result_text(ctx, out.data(), static_cast<int>(out.size()), SQLITE_TRANSIENT);
}

// ---------------------------------------------------------------------------------------------
// Numbers

void ToNumber(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (!CheckArgs(ctx, argc, 1, 1)) return;
  if (IsNullOrEmpty(argv[0])) return sqlite3_result_null(ctx);
  if (auto n = ArgNumber(ctx, argv[0])) ResultNumber(ctx, *n);
}

// KX_DIVISOR(x): x as a real number, so that the division is exact; zero fails like Oracle.
void Divisor(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (!CheckArgs(ctx, argc, 1, 1)) return;
  if (IsNullOrEmpty(argv[0])) return sqlite3_result_null(ctx);
  auto n = ArgNumber(ctx, argv[0]);
  if (!n) return;
  // A zero divisor fails when a row supplies it, with Oracle's ORA-01476. Any other value is
  // returned as a double, so integer division does not truncate.
  if (n->AsDouble() == 0)
    return sqlite3_result_error(ctx, "ORA-01476: divisor is equal to zero", -1);
  sqlite3_result_double(ctx, n->AsDouble());
}

// KX_ROWNUM(counter): the next row number of one query block.
void RowNumber(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  // The pointer is readable only if it was bound under kRownumPointerType; any other argument
  // gives null and the error below.
  auto* counter = argc == 1
                      ? static_cast<int64_t*>(sqlite3_value_pointer(argv[0], kRownumPointerType))
                      : nullptr;
  if (!counter) return sqlite3_result_error(ctx, "ROWNUM counter is not bound", -1);
  // The counter is incremented before it is read, so the first row is 1. It lives in memory owned
  // by the query that bound it.
  sqlite3_result_int64(ctx, ++*counter);
}

// KX_ROWLIMIT(bound, mode): the LIMIT for "ROWNUM <= bound" (mode 0), "ROWNUM < bound" (1) or
// "ROWNUM = bound" (2); never negative, which SQLite would read as no limit.
void RowLimit(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (!CheckArgs(ctx, argc, 2, 2)) return;
  // A NULL bound matches no rows, so the limit is 0.
  if (IsNullOrEmpty(argv[0])) return sqlite3_result_int64(ctx, 0);
  auto n = ArgNumber(ctx, argv[0]);
  if (!n) return;
  const double bound = n->AsDouble();
  const int mode = sqlite3_value_int(argv[1]);
  // Examples: mode 0 with 2.5 gives 2, mode 1 with 2.5 gives ceil(2.5) - 1 = 2, and mode 1 with 3
  // also gives 2. Mode 2 allows one row only for a bound of 1; any other bound gives 0 rows.
  double limit = mode == 0   ? std::floor(bound)
                 : mode == 1 ? std::ceil(bound) - 1
                             : (bound == 1 ? 1 : 0);
  // Written with ! so that NaN also becomes 0.
  if (!(limit > 0)) limit = 0;
  sqlite3_result_int64(
      ctx, limit >= 9.2e18 ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(limit));
}

// ---------------------------------------------------------------------------------------------
// Dates: TO_CHAR, TRUNC

// Formats a date with an Oracle format model; false for an element that is not supported.
bool FormatDate(const DateTimeParts& p, std::string_view fmt, std::string& out, std::string& bad) {
  char buf[16];
  // Text in double quotes is copied literally, and the listed punctuation is copied as it is. Any
  // other character must start one of the elements below.
  for (size_t i = 0; i < fmt.size();) {
    const char c = fmt[i];
    if (c == '"') {
      const size_t end = fmt.find('"', i + 1);
      if (end == std::string_view::npos) {
        bad = "\"";
        return false;
      }
      out.append(fmt.substr(i + 1, end - i - 1));
      i = end + 1;
      continue;
    }
    if (std::string_view("/-:.,; ").find(c) != std::string_view::npos) {
      out += c;
      ++i;
      continue;
    }
    const std::string_view rest = fmt.substr(i);
    auto starts = [&](std::string_view element) {
      return rest.size() >= element.size() && IEquals(rest.substr(0, element.size()), element);
    };
    int value = 0, width = 2;
    size_t length = 0;
    // Longer elements are tested first, so HH24 and HH12 are matched before HH and YYYY before YY.
    // Element names are matched without regard to case.
    if (starts("HH24"))
      value = p.hour, length = 4;
    else if (starts("HH12"))
      value = (p.hour + 11) % 12 + 1, length = 4;
    else if (starts("YYYY") || starts("RRRR"))
      value = p.year, width = 4, length = 4;
    else if (starts("HH"))
      value = (p.hour + 11) % 12 + 1, length = 2;
    else if (starts("YY") || starts("RR"))
      value = p.year % 100, length = 2;
    else if (starts("MM"))
      value = p.month, length = 2;
    else if (starts("MI"))
      value = p.minute, length = 2;
    else if (starts("DD"))
      value = p.day, length = 2;
    else if (starts("SS"))
      value = p.second, length = 2;
    else if (starts("AM") || starts("PM")) {
      // AM and PM are interchangeable here: either one prints the meridian of the date's own hour.
      out += p.hour < 12 ? "AM" : "PM";
      i += 2;
      continue;
    } else {
      // The unknown element is reported as its run of letters and digits, or as one character when
      // it starts with a symbol.
      size_t e = i;
      while (e < fmt.size() && std::isalnum(static_cast<unsigned char>(fmt[e]))) ++e;
      bad = std::string(fmt.substr(i, std::max<size_t>(e - i, 1)));
      return false;
    }
    // Every number is zero-padded: to width 4 for the year and to width 2 for all other elements.
    std::snprintf(buf, sizeof buf, "%0*d", width, value);
    out += buf;
    i += length;
  }
  return true;
}

void ToChar(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (!CheckArgs(ctx, argc, 1, 2)) return;
  if (IsNullOrEmpty(argv[0])) return sqlite3_result_null(ctx);
  if (argc == 1) {
    // Without a format, a number becomes its Oracle text, and a text or stored date is returned as
    // it is.
    if (IsNumeric(argv[0])) return ResultText(ctx, ArgText(argv[0]));
    return sqlite3_result_value(ctx, argv[0]);  // a text, or a date in its storage form
  }
  const std::string fmt = ArgText(argv[1]);
  auto date = ArgDate(argv[0]);
  // With a format the first argument must be a date; number format models have no support here and
  // fail with a message that says so.
  if (!date) {
    const std::string message =
        "TO_CHAR with the format '" + fmt +
        "' needs a date; number format models are not supported by the SQLite sandbox";
    return sqlite3_result_error(ctx, message.c_str(), -1);
  }
  std::string out, bad;
  if (!FormatDate(DecodeDateTime(*date), fmt, out, bad)) {
    const std::string message = "ORA-01821: date format not recognized: " + bad;
    return sqlite3_result_error(ctx, message.c_str(), -1);
  }
  ResultText(ctx, out);
}

void Trunc(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (!CheckArgs(ctx, argc, 1, 2)) return;
  if (IsNullOrEmpty(argv[0])) return sqlite3_result_null(ctx);
  if (auto date = ArgDate(argv[0])) {
    DateTimeParts p = DecodeDateTime(*date);
    // Without a unit, TRUNC of a date cuts it to the day, as in Oracle.
    const std::string unit = argc == 2 ? UpperAscii(ArgText(argv[1])) : "DD";
    p.millisecond = p.second = 0;
    // "MI" needs only the seconds and milliseconds cleared, which the line above already did.
    if (unit == "MI") {
    } else if (unit == "HH" || unit == "HH12" || unit == "HH24") {
      p.minute = 0;
    } else if (unit == "DD" || unit == "DDD" || unit == "J") {
      p.minute = p.hour = 0;
    } else if (unit == "MM" || unit == "MON" || unit == "MONTH") {
      p.minute = p.hour = 0, p.day = 1;
    } else if (unit == "YYYY" || unit == "YYY" || unit == "YY" || unit == "Y" || unit == "YEAR") {
      p.minute = p.hour = 0, p.day = 1, p.month = 1;
    } else {
      const std::string message =
          "ORA-01899: date format not supported by TRUNC in the SQLite sandbox: " + unit;
      return sqlite3_result_error(ctx, message.c_str(), -1);
    }
    return ResultText(ctx, FormatStorageDateTime(EncodeDateTime(p)));
  }
  // Anything that is not a stored date is truncated as a number, so a text that is neither a date
  // nor a number fails with ORA-01722.
  auto n = ArgNumber(ctx, argv[0]);
  if (!n) return;
  int64_t places = 0;
  if (argc == 2) {
    auto pl = ArgNumber(ctx, argv[1]);
    if (!pl) return;
    places = static_cast<int64_t>(std::trunc(pl->AsDouble()));
  }
  // An integer with zero or more places is already whole, and is returned unchanged without going
  // through a double.
  if (n->isInteger && places >= 0) return sqlite3_result_int64(ctx, n->i);
  const double scale = std::pow(10.0, static_cast<double>(places));
  const double v = n->AsDouble();
  // Examples: TRUNC(-2.7) is -2, TRUNC(123.456, 1) is trunc(1234.56) / 10 = 123.4, and
  // TRUNC(123.456, -1) is trunc(12.3456) / 0.1 = 120.
  ResultDouble(ctx, places == 0 ? std::trunc(v) : std::trunc(v * scale) / scale);
}

// ---------------------------------------------------------------------------------------------
// REGEXP_REPLACE over POSIX extended expressions, in a UTF-8 locale so that classes such as
// [:alpha:] and '.' see characters rather than bytes.

locale_t Utf8Locale() {
  // The static is set up once. If "C.UTF-8" is missing, the plain "C" locale is used instead and
  // matching works on bytes.
  static locale_t loc = [] {
    locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return l ? l : newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(nullptr));
  }();
  return loc;
}

class LocaleScope {
 public:
  // uselocale changes only the calling thread and returns its previous locale, which the
  // destructor restores when the scope ends.
  LocaleScope() : previous_(uselocale(Utf8Locale())) {}
  ~LocaleScope() { uselocale(previous_); }
  LocaleScope(const LocaleScope&) = delete;
  LocaleScope& operator=(const LocaleScope&) = delete;

 private:
  locale_t previous_;
};

struct CompiledRegex {
  regex_t re{};
  int flags = 0;
  // CompiledRegex owns re and frees it on destruction, so an instance must hold a regex_t that
  // regcomp compiled successfully.
  ~CompiledRegex() { regfree(&re); }
};

// Oracle accepts Perl's \d and \D; POSIX does not.
std::string ToPosixPattern(std::string_view p) {
  std::string out;
  bool inBracket = false;
  for (size_t i = 0; i < p.size(); ++i) {
    const char c = p[i];
    if (inBracket) {
      // Inside a bracket, a class such as [:alpha:] is copied whole, so its own ']' does not close
      // the bracket.
      if (c == '[' && i + 1 < p.size() && p[i + 1] == ':') {
        const size_t end = p.find(":]", i + 2);
        if (end != std::string_view::npos) {
          out.append(p.substr(i, end + 2 - i));
          i = end + 1;
          continue;
        }
      }
      if (c == ']') inBracket = false;
      out += c;
    } else if (c == '\\' && i + 1 < p.size() && (p[i + 1] == 'd' || p[i + 1] == 'D')) {
      out += p[i + 1] == 'd' ? "[0-9]" : "[^0-9]";
      ++i;
    } else if (c == '\\' && i + 1 < p.size()) {
      // Every other escape is copied as a pair, so an escaped '[' does not open a bracket.
      out += c;
      out += p[++i];
    } else {
      if (c == '[') {
        inBracket = true;
        out += c;
        // A '^' and then a ']' right after '[' are copied at once, so a leading ']' is taken as a
        // literal member, as in "[]a]" or "[^]a]".
        if (i + 1 < p.size() && p[i + 1] == '^') out += p[++i];
        if (i + 1 < p.size() && p[i + 1] == ']') out += p[++i];
        continue;
      }
      out += c;
    }
  }
  return out;
}

void RegexpReplace(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (!CheckArgs(ctx, argc, 2, 6)) return;
  if (IsNullOrEmpty(argv[0])) return sqlite3_result_null(ctx);
  const std::string source = ArgText(argv[0]);
  // A NULL or empty pattern matches nothing, so the source comes back unchanged.
  if (IsNullOrEmpty(argv[1])) return ResultText(ctx, source);
  const std::string replacement = argc >= 3 ? ArgText(argv[2]) : std::string();
  // position counts characters from 1. occurrence 0 means every match; n means only the nth match.
  int64_t position = 1, occurrence = 0;
  if (argc >= 4) {
    auto n = ArgNumber(ctx, argv[3]);
    if (!n) return;
    position = static_cast<int64_t>(n->AsDouble());
  }
  if (argc >= 5) {
    auto n = ArgNumber(ctx, argv[4]);
    if (!n) return;
    occurrence = static_cast<int64_t>(n->AsDouble());
  }
  if (position < 1 || occurrence < 0)
    return sqlite3_result_error(ctx, "ORA-01428: argument is out of range", -1);
  int flags = REG_EXTENDED;
  if (argc == 6) {
    // Only 'i' and 'c' are accepted. When both appear, the later one wins.
    for (char m : ArgText(argv[5])) {
      if (m == 'i')
        flags |= REG_ICASE;
      else if (m == 'c')
        flags &= ~REG_ICASE;
      else
        return sqlite3_result_error(
            ctx, "REGEXP_REPLACE match parameter not supported by the SQLite sandbox", -1);
    }
  }

  LocaleScope locale;
  // The compiled expression is cached as auxdata of argument 1. It is rebuilt when SQLite has
  // dropped it or when the match flags differ from those it was compiled with.
  auto* compiled = static_cast<CompiledRegex*>(sqlite3_get_auxdata(ctx, 1));
  if (!compiled || compiled->flags != flags) {
    // Kept with the pattern argument while it stays the same (a constant: once per statement).
    const std::string pattern = ToPosixPattern(ArgText(argv[1]));
    regex_t re;
    if (regcomp(&re, pattern.c_str(), flags) != 0) {
      const std::string message = "ORA-12726: invalid regular expression: " + pattern;
      return sqlite3_result_error(ctx, message.c_str(), -1);
    }
    auto* fresh = new CompiledRegex{re, flags};
    // SQLite may call the destructor at once instead of keeping the pointer, so the pointer is
    // fetched again. Null there means it was not kept.
    sqlite3_set_auxdata(ctx, 1, fresh, [](void* p) { delete static_cast<CompiledRegex*>(p); });
    compiled = static_cast<CompiledRegex*>(sqlite3_get_auxdata(ctx, 1));
    if (!compiled) return sqlite3_result_error_nomem(ctx);
  }

  const char* begin = source.c_str();
  const char* end = begin + source.size();
  const char* p = begin;
  std::string out;
  // The start is advanced by whole UTF-8 characters; a position past the end simply leaves p at
  // the end.
  for (int64_t skip = 1; skip < position && p < end; ++skip) {  // characters before the start
    size_t i = static_cast<size_t>(p - begin);
    DecodeUtf8(source, i);
    p = begin + i;
  }
  out.append(begin, p);
  int64_t count = 0;
  regmatch_t m[10];
  // REG_NOTBOL is passed whenever p is not the start of the source, so '^' cannot match after the
  // first match or at a start position greater than 1.
  while (p <= end && regexec(&compiled->re, p, 10, m, p == begin ? 0 : REG_NOTBOL) == 0) {
    const char* ms = p + m[0].rm_so;
    const char* me = p + m[0].rm_eo;
    out.append(p, ms);
    ++count;
    if (occurrence == 0 || count == occurrence) {
      for (size_t k = 0; k < replacement.size(); ++k) {
        const char r = replacement[k];
        // \0 to \9 in the replacement insert that group of the match. A group that did not take
        // part in the match inserts nothing.
        if (r == '\\' && k + 1 < replacement.size() && replacement[k + 1] >= '0' &&
            replacement[k + 1] <= '9') {
          const int g = replacement[++k] - '0';
          if (m[g].rm_so >= 0) out.append(p + m[g].rm_so, p + m[g].rm_eo);
        } else {
          out += r;
        }
      }
    } else {
      // A match that is not the chosen occurrence is copied unchanged.
      out.append(ms, me);
    }
    // Example: 'x*' against "ab" matches empty before 'a', before 'b' and at the end, so the
    // replacement is inserted three times and every character is kept.
    if (me == ms) {  // an empty match: keep one character and go on
      if (ms == end) {
        // p is moved past the end to mark the end as consumed, so the copy of the rest below is
        // skipped.
        p = end + 1;
        break;
      }
      size_t i = static_cast<size_t>(ms - begin);
      DecodeUtf8(source, i);
      out.append(ms, begin + i);
      p = begin + i;
    } else {
      p = me;
    }
    // Once the chosen occurrence has been replaced, the rest of the source is copied without
    // further matching.
    if (occurrence != 0 && count == occurrence) break;
  }
  if (p < end) out.append(p, end);
  ResultText(ctx, out);
}

struct FunctionDef {
  const char* name;
  void (*fn)(sqlite3_context*, int, sqlite3_value**);
  bool deterministic;
};

// TO_NUMBER, KX_DIVISOR and KX_ROWLIMIT may fail, so they run once per row rather than once per
// statement: Oracle raises such an error only when a row makes it evaluate them.
constexpr FunctionDef kFunctions[] = {
    {"NVL", Nvl, true},
    {"DECODE", Decode, true},
    {"REPLACE", Replace, true},
    {"TRANSLATE", Translate, true},
    {"TRIM", TrimBlanks, true},
    {"UPPER", Upper, true},
    {"LOWER", Lower, true},
    {"CHR", Chr, true},
    {"TO_NUMBER", ToNumber, false},
    {"TO_CHAR", ToChar, true},
    {"TRUNC", Trunc, true},
    {"REGEXP_REPLACE", RegexpReplace, true},
    {"KX_DIVISOR", Divisor, false},
    {"KX_ROWNUM", RowNumber, false},
    {"KX_ROWLIMIT", RowLimit, false},
};

}  // namespace

std::string UpperUtf8(std::string_view s) { return MapUtf8(s, UpperCodePoint); }
std::string LowerUtf8(std::string_view s) { return MapUtf8(s, LowerCodePoint); }

void InstallOracleFunctions(sqlite3* db) {
  for (const FunctionDef& f : kFunctions) {
    // SQLITE_DETERMINISTIC lets SQLite evaluate a call with constant arguments once per statement.
    // Functions that may fail or that count rows leave the flag off.
    const int flags = SQLITE_UTF8 | (f.deterministic ? SQLITE_DETERMINISTIC : 0);
    // An argument count of -1 accepts any number of arguments; each function checks the count
    // itself through CheckArgs.
    sqlite3_create_function_v2(db, f.name, -1, flags, nullptr, f.fn, nullptr, nullptr, nullptr);
  }
}

}  // namespace kx::db::sqlite
