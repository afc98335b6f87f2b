// Session: one connection to the ERP's database. Auto-commit outside an explicit transaction.
// Open() picks the backend from the server text: "sqlite:<path>" opens a sandbox ERP file (a
// relative path is taken from baseDir); anything else is an Oracle connect identifier.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "db/Query.h"

namespace kx::db {

class Session {
 public:
  virtual ~Session() = default;

  // Connects with user and password; raises EDatabaseError with the database's message on
  // failure (a wrong user/password pair yields a message containing "INVALID USERNAME/PASSWORD").
  static std::unique_ptr<Session> Open(std::string_view server, std::string_view user,
                                       std::string_view password, std::string_view baseDir);

  virtual bool Connected() const = 0;
  virtual void Disconnect() = 0;
  virtual std::unique_ptr<Query> CreateQuery() = 0;

  virtual void StartTransaction() = 0;
  virtual void Commit() = 0;
  virtual void Rollback() = 0;
  virtual bool InTransaction() const = 0;
};

}  // namespace kx::db
