// OracleFunctions: SQLite functions with the semantics of the Oracle functions that the service's
// statements call (NVL, DECODE, REPLACE, TRANSLATE, TRIM, UPPER, LOWER, TO_NUMBER, TO_CHAR,
// TRUNC, REGEXP_REPLACE, CHR) and the helpers that the dialect adapter writes into rewritten
// statements (KX_ROWNUM, KX_ROWLIMIT, KX_DIVISOR). As in Oracle, a function that would answer an
// empty text answers NULL, and a text that is not a number fails with ORA-01722.
// Dates are texts in the storage form "YYYY-MM-DD HH:MM:SS".
#pragma once

#include <sqlite3.h>

#include <string>
#include <string_view>

namespace kx::db::sqlite {

// Installs every function on a connection; cheap (a few sqlite3_create_function_v2 calls).
void InstallOracleFunctions(sqlite3* db);

// Oracle's UPPER and LOWER over UTF-8: ASCII, Latin-1 and Latin Extended-A letters.
std::string UpperUtf8(std::string_view s);
std::string LowerUtf8(std::string_view s);

}  // namespace kx::db::sqlite
