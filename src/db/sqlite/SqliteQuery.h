// SqliteQuery: a Query of a SqliteSession. Its Oracle text is translated once per text
// (OracleDialect) and prepared once; rows are stepped one at a time, never loaded as a whole.
// It belongs to whoever took it from the session; destroying it finalizes its statement.
#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "db/Query.h"
#include "db/sqlite/Connection.h"
#include "db/sqlite/OracleDialect.h"

namespace kx::db::sqlite {

class SqliteSession;

class SqliteQuery final : public Query {
 public:
  explicit SqliteQuery(SqliteSession* session);
  ~SqliteQuery() override;
  SqliteQuery(const SqliteQuery&) = delete;
  SqliteQuery& operator=(const SqliteQuery&) = delete;

  void Clear() override;
  void SetInteger(std::string_view name, int64_t v) override {
    BindFor(name).value = Value::Integer(v);
  }
  void SetFloat(std::string_view name, double v) override { BindFor(name).value = Value::Float(v); }
  void SetString(std::string_view name, std::string_view v) override {
    BindFor(name).value = Value::Text(std::string(v));
  }
  void SetDateTime(std::string_view name, TDateTime v) override {
    BindFor(name).value = Value::DateTime(v);
  }
  void SetNull(std::string_view name) override { BindFor(name).value = Value(); }
  void SetDirection(std::string_view name, ParamDirection d) override {
    BindFor(name).direction = d;
  }
  Value Param(std::string_view name) const override;

  void Open() override;
  void Execute() override;
  int64_t RowsAffected() const override { return rowsAffected_; }
  void Close() override;
  bool Active() const override { return active_; }

  bool Eof() const override { return eof_; }
  bool IsEmpty() const override { return empty_; }
  void Next() override;
  void First() override;

  int FieldCount() const override { return static_cast<int>(names_.size()); }
  std::string FieldName(int index) const override;
  Value Field(int index) const override;
  Value FieldByName(std::string_view name) const override;

  // For the session: whether the statement is positioned on a row (holding a read); keeping the
  // current and the remaining rows in memory and ending the read; forgetting the session.
  bool Reading() const { return stepping_; }
  void BufferRows();
  void Detach();

 private:
  struct Bind {
    std::string name;  // without the colon
    Value value;
    ParamDirection direction = ParamDirection::Input;
  };
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const;
  };
  struct NameEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };

  Bind& BindFor(std::string_view name);
  const Bind* FindBind(std::string_view name) const;
  sqlite3* Db() const;
  void Prepare();
  void BindParameters();
  void RunQuery();
  void RunCommand();
  void RunBlock();
  Value ColumnValue(int index) const;
  [[noreturn]] void Fail(const std::exception& e) const;

  SqliteSession* session_;
  std::string preparedText_;  // the text that translation_ and stmt_ belong to
  bool prepared_ = false;
  Translation translation_;
  Statement stmt_;
  std::vector<Bind> binds_;
  std::vector<int64_t> rownumCounters_;
  std::vector<std::string> names_;
  std::vector<bool> dateColumns_;
  std::unordered_map<std::string, int, NameHash, NameEqual> nameIndex_;

  bool active_ = false, eof_ = true, empty_ = true;

  bool moved_ = false;  // Next has left the first row
  bool stepping_ = false;  // positioned on a row of stmt_
  bool buffered_ = false;  // rows come from bufferedRows_ after BufferRows
  std::vector<Value> currentRow_;
  std::deque<std::vector<Value>> bufferedRows_;
  int64_t rowsAffected_ = 0;
};

}  // namespace kx::db::sqlite
