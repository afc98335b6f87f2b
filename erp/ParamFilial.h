// PARAMFILIAL, the ERP's parameter package, for the sandbox's own routines: the value of a
// parameter for a branch (see ParamFilial.cpp for the fallback rule).
#pragma once

#include <sqlite3.h>

#include <optional>
#include <string>

namespace kx::erp {

// Value of parameter `name` for `branch` ("99" when empty), or nullopt when the ERP holds none.
std::optional<std::string> ValorParametro(sqlite3* db, const std::string& name,
                                          std::string branch);

}  // namespace kx::erp
