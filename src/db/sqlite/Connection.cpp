/*
 * Wraps the SQLite C API in owners that release their handles on destruction, and turns each
 * failing result code into EDatabaseError. Connection opens and closes the database handle.
 * Statement prepares SQL on a handle the caller keeps open and steps it row by row.
 */
#include "db/sqlite/Connection.h"

namespace kx::db::sqlite {

void ThrowSqliteError(sqlite3* db, std::string_view context) {
  // A null handle means SQLite could not allocate one. Otherwise the context is appended, e.g. "no
  // such table: t (DELETE FROM t)".
  std::string message = db ? sqlite3_errmsg(db) : "out of memory";
  if (!context.empty()) {
    message += " (";
    message.append(context);
    message += ')';
  }
  throw EDatabaseError(std::move(message));
}

Connection::Connection(const std::string& path) {
  // Without SQLITE_OPEN_CREATE a missing file fails here. NOMUTEX leaves the handle
  // unsynchronised, so one connection must not be used from two threads at once.
  const int rc =
      sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite may hand back a handle even on failure, so its message is copied before Close
    // releases it.
    std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    Close();
    throw EDatabaseError("cannot open the sandbox database '" + path + "': " + message);
  }
  sqlite3_extended_result_codes(db_, 1);
}

Connection& Connection::operator=(Connection&& other) noexcept {
  if (this != &other) {
    // The old handle is closed before the other's is taken, and the source is left empty.
    Close();
    db_ = other.db_;
    other.db_ = nullptr;
  }
  return *this;
}

void Connection::Exec(const char* sql) const {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) ThrowSqliteError(db_, sql);
}

void Connection::Close() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

Statement::Statement(sqlite3* db, std::string_view sql) {
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) !=
      SQLITE_OK)
    ThrowSqliteError(db, {});
  // SQL holding only whitespace or comments prepares without error but yields no statement.
  if (!stmt_) throw EDatabaseError("empty statement");
}

Statement& Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(stmt_);
    stmt_ = other.stmt_;
    other.stmt_ = nullptr;
  }
  return *this;
}

bool Statement::Step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  sqlite3* db = sqlite3_db_handle(stmt_);
  // The message is copied before the reset, which can replace the connection's error state.
  std::string message = sqlite3_errmsg(db);
  sqlite3_reset(stmt_);
  throw EDatabaseError(std::move(message));
}

}  // namespace kx::db::sqlite
