/*
 * Holds two process-wide registries: installers, kept once each by pointer and run in order on
 * every connection, and named routines, matched case-insensitively by a linear scan.
 */
#include "db/sqlite/Extensions.h"

#include "base/Text.h"

namespace kx::db::sqlite {

namespace {

struct RoutineEntry {
  std::string name;
  Routine routine;
};

// Function-local statics: filled by registrations at program start, read on every connection.
std::vector<FunctionInstaller>& Installers() {
  static std::vector<FunctionInstaller> installers;
  return installers;
}

std::vector<RoutineEntry>& Routines() {
  static std::vector<RoutineEntry> routines;
  return routines;
}

}  // namespace

void AddFunctionInstaller(FunctionInstaller installer) {
  // A repeated registration of the same pointer is ignored, so it runs once per connection.
  for (FunctionInstaller f : Installers())
    if (f == installer) return;
  Installers().push_back(installer);
}

void AddRoutine(std::string_view name, Routine routine) {
  for (RoutineEntry& e : Routines()) {
    // Registering "Pkg.Proc" after "PKG.PROC" replaces the routine but keeps the first spelling.
    if (IEquals(e.name, name)) {
      e.routine = routine;
      return;
    }
  }
  Routines().push_back(RoutineEntry{std::string(name), routine});
}

void RunFunctionInstallers(sqlite3* db) {
  for (FunctionInstaller f : Installers()) f(db);
}

Routine FindRoutine(std::string_view name) {
  for (const RoutineEntry& e : Routines())
    if (IEquals(e.name, name)) return e.routine;
  // Callers read nullptr as no routine registered under that name.
  return nullptr;
}

}  // namespace kx::db::sqlite
