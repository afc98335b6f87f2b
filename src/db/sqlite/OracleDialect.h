// OracleDialect: rewrites the Oracle statements that the service sends (kept verbatim in the
// service's code) into statements for the SQLite sandbox. It reads a statement with the
// tokenizer of SqlTokens and applies one rule per Oracle construct; a construct without a rule is
// an EDatabaseError that names it, never a silent difference. Bound values never enter the text.
//
// Functions the rewritten text calls (NVL, DECODE, TO_NUMBER, KX_ROWNUM, ...) are installed on
// every connection by OracleFunctions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "db/Value.h"

namespace kx::db::sqlite {

// One argument of a routine call in an anonymous PL/SQL block: a bind variable or a literal.
struct RoutineArgument {
  std::string bindName;  // without the colon; empty for a literal
  Value literal;
};

struct RoutineCall {
  std::string name;  // as written, dots included ("importarvendas.importar_pedido_web")
  std::vector<RoutineArgument> args;
};

struct Translation {
  enum class Kind {
    Query,    // a SELECT: sql returns rows
    Command,  // INSERT, UPDATE or DELETE: sql
    Block,    // an anonymous PL/SQL block: calls, run in order
    NoOp      // ALTER SESSION and session identification: nothing to run on SQLite
  };
  Kind kind = Kind::NoOp;
  std::string sql;
  std::vector<RoutineCall> calls;
};

// Bind variables that the adapter adds to a rewritten text and the query binds itself.
// SYSDATE becomes the bind "@kx_sysdate": the statement's start time as storage text, the same
// value for every row, as Oracle evaluates SYSDATE once per statement.
inline constexpr std::string_view kSysdateBind = "@kx_sysdate";
// A ROWNUM of the select list becomes KX_ROWNUM(@kx_rownum<n>), a counter of query block n that
// the query binds with sqlite3_bind_pointer under the type name kRownumPointerType.
inline constexpr std::string_view kRownumBindPrefix = "@kx_rownum";
inline constexpr char kRownumPointerType[] = "kx_rownum";

// Raises EDatabaseError for a text the adapter cannot read or a construct it does not know.
Translation TranslateOracle(std::string_view oracleText);

}  // namespace kx::db::sqlite
