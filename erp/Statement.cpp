/*
 * Wraps the SQLite C API for the sandbox: ExecScript runs value-free SQL text, Statement owns one
 * prepared statement through binds, steps and column reads, and WriteTransaction brackets a unit
 * of work. A Statement is constructed to prepare, bound, stepped or run, then Reset to run again
 * with new binds, and its destructor finalizes it. Every failure becomes an EDatabaseError
 * carrying SQLite's message.
 */
#include "erp/Statement.h"

#include <type_traits>

#include "base/DateTime.h"

namespace kx::erp {

namespace {

// Must run right after the failing call, before another call on the connection replaces its error
// message.
[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
  throw db::EDatabaseError(std::string(what) + ": " + sqlite3_errmsg(db));
}

}  // namespace

void ExecScript(sqlite3* db, const char* sql) {
  char* error = nullptr;
  // sqlite3_exec runs each semicolon-separated statement in turn, so earlier ones stay applied
  // when a later one fails; its allocated message is freed after being copied.
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = error ? error : sqlite3_errmsg(db);
    sqlite3_free(error);
    throw db::EDatabaseError(message);
  }
}

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) !=
      SQLITE_OK) {
    Fail(db, "prepare");
  }
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

void Statement::Check(int rc) const {
  if (rc != SQLITE_OK) Fail(db_, "bind");
}

Statement& Statement::Bind(int index, std::nullptr_t) {
  Check(sqlite3_bind_null(stmt_, index));
  return *this;
}

Statement& Statement::Bind(int index, int64_t v) {
  Check(sqlite3_bind_int64(stmt_, index, v));
  return *this;
}

Statement& Statement::Bind(int index, double v) {
  Check(sqlite3_bind_double(stmt_, index, v));
  return *this;
}

Statement& Statement::Bind(int index, std::string_view v) {
  if (v.empty()) return Bind(index, nullptr);
  // SQLITE_TRANSIENT makes SQLite copy the bytes, which the temporary text bound from a DateTime
  // below needs.
  Check(sqlite3_bind_text(stmt_, index, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT));
  return *this;
}

Statement& Statement::Bind(int index, const db::Value& v) {
  if (v.IsNull()) return Bind(index, nullptr);
  if (v.IsInteger()) return Bind(index, v.AsInteger());
  if (v.IsFloat()) return Bind(index, v.AsFloat());
  if (v.IsDateTime()) return Bind(index, std::string_view(FormatStorageDateTime(v.AsDateTime())));
  return Bind(index, std::string_view(v.AsString()));
}

Statement& Statement::Bind(int index, const Cell& v) {
  return std::visit([&](const auto& x) -> Statement& {
    using T = std::decay_t<decltype(x)>;
    if constexpr (std::is_same_v<T, std::string>) {
      // The text alternative goes through the string_view overload so empty text binds as NULL;
      // the others pick their own overload.
      return Bind(index, std::string_view(x));
    } else {
      return Bind(index, x);
    }
  }, v);
}

bool Statement::Step() {
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // The statement's own error text (constraint names and the like) is in the handle.
  std::string message = sqlite3_errmsg(db_);
  // Reset comes after copying the message, so the statement can be rerun and the reset cannot
  // replace the text.
  sqlite3_reset(stmt_);
  throw db::EDatabaseError(message);
}

void Statement::Run() {
  while (Step()) {
  }
}

void Statement::Reset() { sqlite3_reset(stmt_); }

bool Statement::IsNull(int col) const { return sqlite3_column_type(stmt_, col) == SQLITE_NULL; }
int64_t Statement::Int(int col) const { return sqlite3_column_int64(stmt_, col); }
double Statement::Float(int col) const { return sqlite3_column_double(stmt_, col); }

std::string Statement::Text(int col) const {
  const unsigned char* text = sqlite3_column_text(stmt_, col);
  // A NULL column reads as empty text, so IsNull is the way to tell them apart.
  if (!text) return {};
  return std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(stmt_, col));
}

db::Value Statement::Column(int col) const {
  switch (sqlite3_column_type(stmt_, col)) {
    case SQLITE_INTEGER: return db::Value::Integer(Int(col));
    case SQLITE_FLOAT: return db::Value::Float(Float(col));
    case SQLITE_NULL: return db::Value();
    // Text and BLOB columns both come back as text.
    default: return db::Value::Text(Text(col));
  }
}

int Statement::ColumnCount() const { return sqlite3_column_count(stmt_); }
int Statement::ParameterCount() const { return sqlite3_bind_parameter_count(stmt_); }

std::string Statement::ColumnName(int col) const {
  const char* name = sqlite3_column_name(stmt_, col);
  return name ? name : "";
}

// Autocommit off means a caller's transaction is already open, so this one nests as a savepoint.
WriteTransaction::WriteTransaction(sqlite3* db) : db_(db), nested_(!sqlite3_get_autocommit(db)) {
  ExecScript(db_, nested_ ? "SAVEPOINT kx_erp_routine" : "BEGIN IMMEDIATE");
}

WriteTransaction::~WriteTransaction() {
  if (done_) return;
  // Undo; errors here cannot be reported from a destructor and leave the outer state as is.
  if (nested_) {
    // ROLLBACK TO keeps the savepoint on the stack; RELEASE then drops it so the outer transaction
    // carries on.
    sqlite3_exec(db_, "ROLLBACK TO kx_erp_routine; RELEASE kx_erp_routine", nullptr, nullptr,
                 nullptr);
  } else {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

void WriteTransaction::Commit() {
  ExecScript(db_, nested_ ? "RELEASE kx_erp_routine" : "COMMIT");
  // Set only after the commit succeeded; if COMMIT or RELEASE throws, the destructor still rolls
  // back.
  done_ = true;
}

}  // namespace kx::erp
