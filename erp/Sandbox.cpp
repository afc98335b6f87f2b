// Creation of a sandbox ERP file: built under a temporary name beside the target in one
// transaction, switched to WAL (the mode the service's concurrent CGI processes use), closed and
// renamed into place.
#include "erp/Sandbox.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "base/Exception.h"
#include "db/sqlite/Extensions.h"
#include "erp/Statement.h"

namespace kx::erp {

namespace {

namespace fs = std::filesystem;

// Schema version of the sandbox, kept in PRAGMA user_version.
constexpr int kSchemaVersion = 1;

void RemoveDatabase(const fs::path& path) {
  std::error_code ignored;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    fs::remove(path.string() + suffix, ignored);
  }
}

class Connection {
 public:
  explicit Connection(const fs::path& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
      std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
      sqlite3_close(db_);
      throw Exception("cannot create " + path.string() + ": " + message);
    }
  }
  ~Connection() { Close(); }
  void Close() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
  }
  sqlite3* get() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

void Fill(sqlite3* db, const SandboxOptions& options) {
  // A throw-away build: journal in memory and no syncing until it is complete.
  ExecScript(db, "PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF;");
  ExecScript(db, "BEGIN");
  CreateSchema(db);
  db::sqlite::CreateUserTable(db);
  db::sqlite::SetUserPassword(db, options.user, options.password);
  if (options.demo) LoadDemoData(db);
  AddBulkProducts(db, options.products);
  AddBulkCustomers(db, options.customers);
  ExecScript(db, "COMMIT");
  ExecScript(db, ("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str());
  ExecScript(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
}

}  // namespace

void CreateSandboxFile(const std::string& path, const SandboxOptions& options) {
  if (options.user.empty()) throw Exception("the database user is empty");
  if (options.password.empty()) throw Exception("the database password is empty");
  const fs::path target(path);
  std::error_code ec;
  if (fs::exists(target, ec) && !options.overwrite) {
    throw Exception(path + " already exists");
  }
  if (fs::is_directory(target, ec)) throw Exception(path + " is a directory");
  const fs::path building = target.string() + ".building-" + std::to_string(getpid());
  RemoveDatabase(building);
  try {
    Connection connection(building);
    Fill(connection.get(), options);
    connection.Close();
    RemoveDatabase(target);
    fs::rename(building, target);
  } catch (...) {
    RemoveDatabase(building);
    throw;
  }
}

}  // namespace kx::erp
