/*
 * Implements Value's conversions by visiting the stored alternative, with one branch per
 * alternative in each accessor. NULL converts to zero, empty text or a zero date-time. Text is
 * trimmed and parsed, raising EConvertError when it does not parse. Floats and date-times become
 * integers by truncation, with a range check.
 */
#include "db/Value.h"

#include <cmath>
#include <limits>

#include "base/Exception.h"
#include "base/Text.h"

namespace kx::db {

namespace {

int64_t TruncateToInteger(double v, const char* what) {
  // Truncates toward zero: 2.9 gives 2 and -2.9 gives -2. NaN, infinities and values outside
  // int64_t's range raise EConvertError; -2^63 itself fits.
  const double t = std::trunc(v);
  // 2^63 is exactly representable; anything at or beyond it does not fit.
  if (!std::isfinite(t) || t >= 9223372036854775808.0 || t < -9223372036854775808.0)
    throw EConvertError("'" + FormatDouble(v) + "' is not a valid " + what + " value");
  // The cast is reached only after the range check, so it always converts a value that fits.
  return static_cast<int64_t>(t);
}

}  // namespace

int64_t Value::AsInteger() const {
  return std::visit(
      [](const auto& v) -> int64_t {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return 0;
        } else if constexpr (std::is_same_v<T, int64_t>) {
          return v;
        } else if constexpr (std::is_same_v<T, double>) {
          return TruncateToInteger(v, "integer");
        } else if constexpr (std::is_same_v<T, std::string>) {
          // Surrounding spaces are ignored, so " 42 " reads as 42. The error message quotes the
          // untrimmed text.
          if (auto n = ParseInt64(TrimView(v))) return *n;
          throw EConvertError("'" + v + "' is not a valid integer value");
        } else {
          // A date-time converts through its numeric value, truncated like a float.
          return TruncateToInteger(v.value, "integer");
        }
      },
      v_);
}

double Value::AsFloat() const {
  return std::visit(
      [](const auto& v) -> double {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return 0.0;
        } else if constexpr (std::is_same_v<T, int64_t>) {
          return static_cast<double>(v);
        } else if constexpr (std::is_same_v<T, double>) {
          return v;
        } else if constexpr (std::is_same_v<T, std::string>) {
          if (auto d = ParseDouble(TrimView(v))) return *d;
          throw EConvertError("'" + v + "' is not a valid floating point value");
        } else {
          return v.value;
        }
      },
      v_);
}

std::string Value::AsString() const {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return std::string();
        } else if constexpr (std::is_same_v<T, int64_t>) {
          return std::to_string(v);
        } else if constexpr (std::is_same_v<T, double>) {
          // Floats render through FormatDouble; this is the text that MemoryTable's comparisons
          // and CSV output see.
          return FormatDouble(v);
        } else if constexpr (std::is_same_v<T, std::string>) {
          return v;
        } else {
          // Date-times are written with FormatStorageDateTime, and AsDateTime reads text with the
          // matching ParseStorageDateTime.
          return FormatStorageDateTime(v);
        }
      },
      v_);
}

TDateTime Value::AsDateTime() const {
  return std::visit(
      [](const auto& v) -> TDateTime {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return TDateTime{};
        } else if constexpr (std::is_same_v<T, int64_t>) {
          // Numbers are taken directly as the date-time's numeric value, so Integer 1 and Float
          // 1.0 give the same TDateTime.
          return TDateTime{static_cast<double>(v)};
        } else if constexpr (std::is_same_v<T, double>) {
          return TDateTime{v};
        } else if constexpr (std::is_same_v<T, std::string>) {
          // Text is trimmed before parsing. Text that does not parse raises rather than yielding a
          // zero date-time.
          if (auto t = ParseStorageDateTime(TrimView(v))) return *t;
          throw EConvertError("'" + v + "' is not a valid date and time");
        } else {
          return v;
        }
      },
      v_);
}

}  // namespace kx::db
