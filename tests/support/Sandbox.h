// Test fixture: a sandbox ERP file created fresh in its own temporary directory (schema only, or
// schema plus demo data) with a known database user, and a raw SQLite connection to it for
// setting up the rows a test needs and reading values back. The object owns the directory, the
// file and the connection; all are removed when it is destroyed.
#pragma once

#include <sqlite3.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "db/Value.h"
#include "erp/Statement.h"

namespace kx::test {

class Sandbox {
 public:
  enum class Content { SchemaOnly, Demo };

  static constexpr const char* kUser = "ECOMMERCE";
  static constexpr const char* kPassword = "Sandbox#2024";

  // Creates the file; also registers the sandbox's functions and routines with the database
  // layer, so sessions opened on Server() can call them.
  explicit Sandbox(Content content = Content::SchemaOnly);
  ~Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  const std::string& Dir() const { return dir_; }
  const std::string& Path() const { return path_; }
  // The server text of the configuration file: "sqlite:<absolute path>".
  std::string Server() const { return "sqlite:" + path_; }
  // A complete Arquivo_Dados_Banco.ini for this sandbox and its user.
  std::string IniText() const;

  // Raw connection, opened on first use, with the PARAMFILIAL functions installed.
  sqlite3* Db();
  // Runs SQL that carries no values (several statements allowed).
  void Exec(std::string_view sql);
  // Runs one statement with positional binds (?1, ?2 ... or ?).
  void Exec(std::string_view sql, std::initializer_list<erp::Cell> binds);
  // First column of the first row; NULL when there is no row.
  db::Value Scalar(std::string_view sql, std::initializer_list<erp::Cell> binds = {});
  // Every row, every column.
  std::vector<std::vector<db::Value>> Rows(std::string_view sql,
                                           std::initializer_list<erp::Cell> binds = {});

 private:
  std::string dir_;
  std::string path_;
  sqlite3* db_ = nullptr;
};

}  // namespace kx::test
