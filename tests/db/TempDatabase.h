// TempDatabase: a throw-away sandbox file for one test (or one suite): the user table with the
// user KX / "secret" plus whatever tables and rows the test writes with Exec. Removed, with its
// WAL files, when destroyed.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "db/Session.h"
#include "db/sqlite/Extensions.h"

namespace kx::db::test {

class TempDatabase {
 public:
  explicit TempDatabase(std::string_view setupSql = {}) {
    char dir[] = "/tmp/kx_db_test.XXXXXX";
    if (!mkdtemp(dir)) throw std::runtime_error("mkdtemp failed");
    dir_ = dir;
    path_ = dir_ + "/sandbox.db";
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK)
      throw std::runtime_error("cannot create " + path_);
    sqlite::CreateUserTable(db);
    sqlite::SetUserPassword(db, "kx", "secret");
    const std::string sql(setupSql);
    char* error = nullptr;
    if (!sql.empty() && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
      std::string message = error ? error : "?";
      sqlite3_free(error);
      sqlite3_close(db);
      throw std::runtime_error("setup failed: " + message);
    }
    sqlite3_close(db);
  }
  ~TempDatabase() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  TempDatabase(const TempDatabase&) = delete;
  TempDatabase& operator=(const TempDatabase&) = delete;

  const std::string& Path() const { return path_; }
  const std::string& Dir() const { return dir_; }
  std::string Server() const { return "sqlite:" + path_; }
  std::unique_ptr<Session> Open() const { return Session::Open(Server(), "KX", "secret", ""); }

 private:
  std::string dir_;
  std::string path_;
};

// All rows of an opened query as texts (NULL reads as "<null>").
inline std::vector<std::vector<std::string>> ReadRows(Query& q) {
  std::vector<std::vector<std::string>> rows;
  for (; !q.Eof(); q.Next()) {
    std::vector<std::string> row;
    for (int i = 0; i < q.FieldCount(); ++i) {
      const Value v = q.Field(i);
      row.push_back(v.IsNull() ? "<null>" : v.AsString());
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

using Rows = std::vector<std::vector<std::string>>;

}  // namespace kx::db::test
