// Thin RAII helpers over the raw SQLite API for the sandbox ERP's own code (schema, routines,
// demo and bulk data). Values always travel through binds; failures raise
// kx::db::EDatabaseError with SQLite's message.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "db/Query.h"
#include "db/Value.h"

namespace kx::erp {

// A literal value for setup rows and bind lists: NULL, integer, number or text.
using Cell = std::variant<std::nullptr_t, int64_t, double, std::string>;

// Runs SQL text that carries no values (DDL, pragmas, transaction control).
void ExecScript(sqlite3* db, const char* sql);

// One prepared statement, finalized on destruction. Bind indexes start at 1.
class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  ~Statement();
  Statement(Statement&& other) noexcept : db_(other.db_), stmt_(other.stmt_) {
    other.stmt_ = nullptr;
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(int index, std::nullptr_t);
  Statement& Bind(int index, int64_t v);
  Statement& Bind(int index, int v) { return Bind(index, static_cast<int64_t>(v)); }
  Statement& Bind(int index, double v);
  // Empty text binds as NULL, as the ERP's database stores it.
  Statement& Bind(int index, std::string_view v);
  Statement& Bind(int index, const char* v) { return Bind(index, std::string_view(v)); }
  Statement& Bind(int index, const std::string& v) { return Bind(index, std::string_view(v)); }
  Statement& Bind(int index, const db::Value& v);
  Statement& Bind(int index, const Cell& v);

  // Binds every argument in order, from index 1.
  template <typename... Args>
  Statement& BindAll(const Args&... args) {
    int i = 0;
    (Bind(++i, args), ...);
    return *this;
  }

  // Advances to the next row; false when the statement is done.
  bool Step();
  // Runs to completion (for statements that return no rows).
  void Run();
  // Makes the statement ready to run again; binds are kept until rebound.
  void Reset();

  bool IsNull(int col) const;
  int64_t Int(int col) const;
  double Float(int col) const;
  std::string Text(int col) const;
  db::Value Column(int col) const;
  int ColumnCount() const;
  int ParameterCount() const;
  std::string ColumnName(int col) const;

 private:
  void Check(int rc) const;
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// Atomic unit of work. In auto-commit mode it opens a write transaction at once (BEGIN
// IMMEDIATE, so concurrent writers queue on the busy timeout instead of failing on lock
// upgrade); inside a caller's transaction it nests as a SAVEPOINT. Destroyed without Commit, it
// undoes everything done since it started.
class WriteTransaction {
 public:
  explicit WriteTransaction(sqlite3* db);
  ~WriteTransaction();
  WriteTransaction(const WriteTransaction&) = delete;
  WriteTransaction& operator=(const WriteTransaction&) = delete;
  void Commit();

 private:
  sqlite3* db_;
  bool nested_;
  bool done_ = false;
};

}  // namespace kx::erp
