// Value: one typed database value (NULL, integer, float, text or date-time), as bound to a
// statement parameter or read from a field.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "base/DateTime.h"

namespace kx::db {

class Value {
 public:
  Value() = default;  // NULL
  static Value Integer(int64_t v) { return Value(Storage(v)); }
  static Value Float(double v) { return Value(Storage(v)); }
  // Text; an empty text is NULL, as the ERP's database stores it.
  static Value Text(std::string v) { return v.empty() ? Value() : Value(Storage(std::move(v))); }
  static Value DateTime(TDateTime v) { return Value(Storage(v)); }

  bool IsNull() const { return std::holds_alternative<std::monostate>(v_); }
  bool IsInteger() const { return std::holds_alternative<int64_t>(v_); }
  bool IsFloat() const { return std::holds_alternative<double>(v_); }
  bool IsText() const { return std::holds_alternative<std::string>(v_); }
  bool IsDateTime() const { return std::holds_alternative<TDateTime>(v_); }

  // Conversions as the ERP's client library does them. NULL reads as 0, empty text or date-time 0;
  // a text that is not a number raises EConvertError.
  int64_t AsInteger() const;
  double AsFloat() const;
  std::string AsString() const;
  TDateTime AsDateTime() const;

 private:
  using Storage = std::variant<std::monostate, int64_t, double, std::string, TDateTime>;
  explicit Value(Storage s) : v_(std::move(s)) {}
  Storage v_;
};

}  // namespace kx::db
