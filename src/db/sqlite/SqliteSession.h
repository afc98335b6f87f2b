// SqliteSession: a Session on a sandbox ERP file (SQLite). It owns the connection and keeps track
// of the queries it handed out: it detaches them when it closes, and before a write outside a
// transaction it ends their reads, so that the write waits for other processes (busy timeout)
// instead of failing on an outdated read snapshot.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "db/Session.h"
#include "db/sqlite/Connection.h"

namespace kx::db::sqlite {

class SqliteQuery;

class SqliteSession final : public Session {
 public:
  // Opens an existing sandbox file (never creates one) and logs in. Raises EDatabaseError naming
  // the file when it is missing, unreadable or not a database, and "ORA-01017: INVALID
  // USERNAME/PASSWORD; LOGON DENIED" for a wrong user or password.
  SqliteSession(const std::string& path, std::string_view user, std::string_view password);
  ~SqliteSession() override;
  SqliteSession(const SqliteSession&) = delete;
  SqliteSession& operator=(const SqliteSession&) = delete;

  bool Connected() const override { return static_cast<bool>(conn_); }
  void Disconnect() override;
  std::unique_ptr<Query> CreateQuery() override;

  // StartTransaction takes the write lock at once (BEGIN IMMEDIATE), waiting up to the busy
  // timeout, so that a transaction's SELECT ... FOR UPDATE serialises callers.
  void StartTransaction() override;
  void Commit() override;
  void Rollback() override;
  bool InTransaction() const override;

  const std::string& Path() const { return path_; }

  // For SqliteQuery.
  sqlite3* Handle() const { return conn_.get(); }
  void Register(SqliteQuery* query) { queries_.push_back(query); }
  void Unregister(SqliteQuery* query);
  void EndReadsBeforeWrite(const SqliteQuery* writer);

  // Milliseconds a statement waits for a lock held by another connection: the environment
  // variable KX_DB_BUSY_TIMEOUT_MS, 10000 when it is not set.
  static int BusyTimeoutMs();

 private:
  std::string path_;
  Connection conn_;
  std::vector<SqliteQuery*> queries_;
};

}  // namespace kx::db::sqlite
