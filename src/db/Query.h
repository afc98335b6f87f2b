// Query: one statement on a session, built line by line in the ERP's Oracle dialect, with named
// bind variables (":NAME") set by name, opened (SELECT) or executed (anything else, including
// anonymous blocks that call a routine), and walked row by row with fields read by name.
// A Query belongs to whoever took it from the session; destroying it closes it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/Exception.h"
#include "db/Value.h"

namespace kx::db {

// Error reported by the database (or the dialect adapter); its message is the database's text.
KX_DECLARE_ERROR_CLASS(EDatabaseError);

enum class ParamDirection { Input, InputOutput };

class Query {
 public:
  virtual ~Query() = default;

  // Statement text. Lines are appended exactly as given, joined by line breaks.
  void Add(std::string_view line);
  const std::string& Text() const { return text_; }
  // Closes the query, clears the statement text and every bind.
  virtual void Clear() = 0;

  // Binds by name (without the colon, case-insensitive). Empty text binds as NULL.
  virtual void SetInteger(std::string_view name, int64_t v) = 0;
  virtual void SetFloat(std::string_view name, double v) = 0;
  virtual void SetString(std::string_view name, std::string_view v) = 0;
  virtual void SetDateTime(std::string_view name, TDateTime v) = 0;
  virtual void SetNull(std::string_view name) = 0;
  // Marks a bound parameter as input/output for a routine call; read it back after Execute.
  virtual void SetDirection(std::string_view name, ParamDirection d) = 0;
  virtual Value Param(std::string_view name) const = 0;

  // Runs a SELECT and positions on the first row (Eof when there is none).
  virtual void Open() = 0;
  // Runs any other statement, or an anonymous block calling a routine.
  virtual void Execute() = 0;
  // Rows affected by the last Execute.
  virtual int64_t RowsAffected() const = 0;
  virtual void Close() = 0;
  virtual bool Active() const = 0;

  virtual bool Eof() const = 0;
  // True when the opened statement returned no row at all.
  virtual bool IsEmpty() const = 0;
  virtual void Next() = 0;
  // Back to the first row (the statement is read again when the cursor has moved on).
  virtual void First() = 0;

  // Fields of the current row. FieldByName raises EDatabaseError for an unknown name.
  virtual int FieldCount() const = 0;
  virtual std::string FieldName(int index) const = 0;
  virtual Value Field(int index) const = 0;
  virtual Value FieldByName(std::string_view name) const = 0;

 protected:
  std::string text_;
};

inline void Query::Add(std::string_view line) {
  if (!text_.empty()) text_ += '\n';
  text_.append(line);
}

}  // namespace kx::db
