/*
 * Builds a throwaway ERP database for tests, each object in its own fresh temporary directory. The
 * constructor creates the directory and then the sandbox file with the fixed user and password.
 * The raw connection is opened lazily by Db() and shared by Exec, Scalar and Rows. The destructor
 * closes that connection before deleting the directory.
 */
#include "support/Sandbox.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "erp/Sandbox.h"

namespace kx::test {

namespace {

// Uses TMPDIR when it is set and non-empty, else /tmp. mkdtemp fills in the six X's inside the
// string's own buffer, so the returned string is the created path.
std::string MakeTempDir() {
  const char* base = getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/kx-sandbox-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
  return pattern;
}

// Binds values to positions 1, 2, ... in list order; for example {a, b} binds a to ?1 and b to ?2.
erp::Statement Prepare(sqlite3* db, std::string_view sql,
                       std::initializer_list<erp::Cell> binds) {
  erp::Statement statement(db, sql);
  int i = 0;
  for (const erp::Cell& b : binds) statement.Bind(++i, b);
  return statement;
}

}  // namespace

// dir_ is declared before path_, so it is initialised first and path_ can be built from it.
Sandbox::Sandbox(Content content) : dir_(MakeTempDir()), path_(dir_ + "/erp-sandbox.db") {
  erp::InstallSandboxHooks();
  erp::SandboxOptions options;
  options.user = kUser;
  options.password = kPassword;
  options.demo = content == Content::Demo;
  try {
    erp::CreateSandboxFile(path_, options);
  } catch (...) {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
    throw;
  }
}

Sandbox::~Sandbox() {
  if (db_) sqlite3_close(db_);
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

std::string Sandbox::IniText() const {
  return std::string("[BANCO]\nSERVIDOR=") + Server() + "\nUSUARIO=" + kUser +
         "\nSENHA=" + kPassword + "\n";
}

sqlite3* Sandbox::Db() {
  if (!db_) {
    // The file is opened without SQLITE_OPEN_CREATE, so it must already exist; on failure the
    // message is read before the handle is closed, and db_ is reset so a later call tries again.
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
      std::string message = sqlite3_errmsg(db_);
      sqlite3_close(db_);
      db_ = nullptr;
      throw std::runtime_error("cannot open " + path_ + ": " + message);
    }
    // A lock held by another connection makes calls wait up to 5000 ms instead of failing at once.
    sqlite3_busy_timeout(db_, 5000);
    erp::InstallSandboxFunctions(db_);
  }
  return db_;
}

void Sandbox::Exec(std::string_view sql) { erp::ExecScript(Db(), std::string(sql).c_str()); }

void Sandbox::Exec(std::string_view sql, std::initializer_list<erp::Cell> binds) {
  Prepare(Db(), sql, binds).Run();
}

db::Value Sandbox::Scalar(std::string_view sql, std::initializer_list<erp::Cell> binds) {
  erp::Statement statement = Prepare(Db(), sql, binds);
  // Only the first row is stepped; no row yields a default db::Value.
  return statement.Step() ? statement.Column(0) : db::Value();
}

std::vector<std::vector<db::Value>> Sandbox::Rows(std::string_view sql,
                                                  std::initializer_list<erp::Cell> binds) {
  erp::Statement statement = Prepare(Db(), sql, binds);
  std::vector<std::vector<db::Value>> rows;
  while (statement.Step()) {
    std::vector<db::Value> row;
    for (int c = 0; c < statement.ColumnCount(); ++c) row.push_back(statement.Column(c));
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace kx::test
