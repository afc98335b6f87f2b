#include "db/sqlite/SqliteSession.h"

#include <algorithm>
#include <cstdlib>

#include "base/Text.h"
#include "db/sqlite/Extensions.h"
#include "db/sqlite/OracleFunctions.h"
#include "db/sqlite/SandboxUsers.h"
#include "db/sqlite/SqliteQuery.h"

namespace kx::db::sqlite {

int SqliteSession::BusyTimeoutMs() {
  const char* text = std::getenv("KX_DB_BUSY_TIMEOUT_MS");
  if (text) {
    if (auto ms = ParseInt32(TrimView(text)); ms && *ms >= 0) return *ms;
  }
  return 10000;
}

SqliteSession::SqliteSession(const std::string& path, std::string_view user,
                             std::string_view password)
    : path_(path), conn_(path) {
  sqlite3* db = conn_.get();
  sqlite3_busy_timeout(db, BusyTimeoutMs());
  // The first read of the file: it tells a database from any other file. WAL lets readers and
  // one writer of concurrent processes work together; it stays set in the file.
  if (sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK &&
      (sqlite3_extended_errcode(db) & 0xFF) != SQLITE_READONLY) {
    const std::string message = sqlite3_errmsg(db);
    conn_.Close();
    throw EDatabaseError("cannot open the sandbox database '" + path + "': " + message);
  }
  // Keep the WAL and shared-memory files when this connection closes: every request opens the
  // file anew, and recreating them each time costs more than the request's own statements.
  int persistWal = 1;
  sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &persistWal);
  try {
    conn_.Exec("PRAGMA synchronous=NORMAL; PRAGMA case_sensitive_like=ON");
    CheckLogin(db, user, password);
    InstallOracleFunctions(db);
    RunFunctionInstallers(db);
  } catch (...) {
    conn_.Close();
    throw;
  }
}

SqliteSession::~SqliteSession() { Disconnect(); }

void SqliteSession::Disconnect() {
  for (SqliteQuery* q : queries_) q->Detach();
  queries_.clear();
  conn_.Close();
}

std::unique_ptr<Query> SqliteSession::CreateQuery() {
  if (!conn_) throw EDatabaseError("the session to '" + path_ + "' is not connected");
  return std::make_unique<SqliteQuery>(this);
}

void SqliteSession::Unregister(SqliteQuery* query) {
  queries_.erase(std::remove(queries_.begin(), queries_.end(), query), queries_.end());
}

void SqliteSession::EndReadsBeforeWrite(const SqliteQuery* writer) {
  if (InTransaction()) return;  // the transaction's snapshot is already the writer's
  for (SqliteQuery* q : queries_)
    if (q != writer && q->Reading()) q->BufferRows();
}

void SqliteSession::StartTransaction() {
  if (!conn_) throw EDatabaseError("the session to '" + path_ + "' is not connected");
  if (InTransaction()) return;
  EndReadsBeforeWrite(nullptr);
  conn_.Exec("BEGIN IMMEDIATE");
}

void SqliteSession::Commit() {
  if (InTransaction()) conn_.Exec("COMMIT");
}

void SqliteSession::Rollback() {
  if (InTransaction()) conn_.Exec("ROLLBACK");
}

bool SqliteSession::InTransaction() const {
  return conn_ && sqlite3_get_autocommit(conn_.get()) == 0;
}

}  // namespace kx::db::sqlite
