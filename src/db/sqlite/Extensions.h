// Extension points of the SQLite backend: the sandbox ERP plugs in its stored functions and
// routines here at program start, so that this layer does not depend on it.
//  - A function installer runs on every new connection (sqlite3_create_function and friends).
//    Oracle package functions are called by their dotted name in SQL ("PARAMFILIAL.OBTERCOMONUMBER");
//    the dialect adapter rewrites "PKG.FUNC(" to "PKG__FUNC(", so install them under that name.
//  - A routine is what an anonymous PL/SQL block calls ("begin pkg.proc(:A, :B); end;"). It gets
//    the connection and the argument values in call order; it may change the values of arguments
//    bound as input/output. It raises kx::db::EDatabaseError to fail the block.
#pragma once

#include <sqlite3.h>

#include <string>
#include <string_view>
#include <vector>

#include "db/Value.h"

namespace kx::db::sqlite {

using FunctionInstaller = void (*)(sqlite3* db);
using Routine = void (*)(sqlite3* db, std::vector<Value>& args);

void AddFunctionInstaller(FunctionInstaller installer);
// Name as written in SQL, compared case-insensitively ("importarvendas.importar_pedido_web").
// Adding a name again replaces its routine.
void AddRoutine(std::string_view name, Routine routine);

// Used by the backend: runs every installer on a new connection; finds a routine by name
// (nullptr when none is registered).
void RunFunctionInstallers(sqlite3* db);
Routine FindRoutine(std::string_view name);

// Database users of a sandbox file, kept as salted hashes in the table SANDBOX_DBUSER
// (PBKDF2-HMAC-SHA256, a random 16-byte salt and an iteration count per user). User names compare
// case-insensitively, as Oracle's do; passwords exactly. Both raise EDatabaseError on failure.
void CreateUserTable(sqlite3* db);
void SetUserPassword(sqlite3* db, std::string_view user, std::string_view password);
// Same with an explicit iteration count (the default keeps a login well under a millisecond).
void SetUserPassword(sqlite3* db, std::string_view user, std::string_view password,
                     int iterations);

}  // namespace kx::db::sqlite
