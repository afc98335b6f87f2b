// Connection and Statement: thin owners of an sqlite3 handle and of a prepared sqlite3_stmt.
// Every failure becomes kx::db::EDatabaseError carrying SQLite's own message.
#pragma once

#include <sqlite3.h>

#include <string>
#include <string_view>

#include "db/Query.h"

namespace kx::db::sqlite {

// Raises EDatabaseError with the connection's current message, followed by the context.
[[noreturn]] void ThrowSqliteError(sqlite3* db, std::string_view context);

class Connection {
 public:
  Connection() = default;
  // Opens an existing file for reading and writing; never creates one.
  explicit Connection(const std::string& path);
  ~Connection() { Close(); }
  Connection(Connection&& other) noexcept : db_(other.db_) { other.db_ = nullptr; }
  Connection& operator=(Connection&& other) noexcept;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  sqlite3* get() const { return db_; }
  explicit operator bool() const { return db_ != nullptr; }
  // Runs statements that return no rows.
  void Exec(const char* sql) const;
  void Close();

 private:
  sqlite3* db_ = nullptr;
};

class Statement {
 public:
  Statement() = default;
  Statement(sqlite3* db, std::string_view sql);
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(Statement&& other) noexcept : stmt_(other.stmt_) { other.stmt_ = nullptr; }
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  sqlite3_stmt* get() const { return stmt_; }
  explicit operator bool() const { return stmt_ != nullptr; }
  // True when a row is available, false when the statement is done; raises on failure (and
  // resets the statement first, so that it holds no lock).
  bool Step();
  void Reset() { sqlite3_reset(stmt_); }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace kx::db::sqlite
