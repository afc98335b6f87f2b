// The ERP's parameter package PARAMFILIAL: the value of a parameter for a branch, taken from
// KXPARAMFILIAL, falling back to the general branch "99" when the branch has no value of its own
// (no row, or a row left blank), and NULL when neither has one.
#include <cctype>
#include <cstdlib>
#include <string>

#include "base/Text.h"
#include "erp/ParamFilial.h"
#include "erp/Sandbox.h"
#include "erp/Statement.h"

namespace kx::erp {

namespace {

constexpr const char* kGeneralBranch = "99";

std::string ArgText(sqlite3_value* v) {
  const unsigned char* text = sqlite3_value_text(v);
  return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

// Oracle's number literal: optional sign, digits with an optional '.', optional exponent.
bool IsNumberText(const std::string& t) {
  size_t i = 0, digits = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  for (; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i) ++digits;
  if (i < t.size() && t[i] == '.') {
    for (++i; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i) ++digits;
  }
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t exponent = 0;
    for (; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i) ++exponent;
    if (exponent == 0) return false;
  }
  return i == t.size();
}

// Looks the parameter up from the function's arguments; false when the ERP holds no value.
bool LookUp(sqlite3_context* ctx, sqlite3_value** argv, std::string& value) {
  auto found = ValorParametro(sqlite3_context_db_handle(ctx), ArgText(argv[0]), ArgText(argv[1]));
  if (!found) return false;
  value = *found;
  return true;
}

void ObterComoVarchar2(sqlite3_context* ctx, int, sqlite3_value** argv) {
  try {
    std::string value;
    if (!LookUp(ctx, argv, value)) return sqlite3_result_null(ctx);
    sqlite3_result_text(ctx, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  } catch (const std::exception& e) {
    sqlite3_result_error(ctx, e.what(), -1);
  }
}

// The stored text as a number: '.' is the decimal separator; a ',' is accepted in its place
// when the text has no '.'. Whole numbers come back as integers.
void ObterComoNumber(sqlite3_context* ctx, int, sqlite3_value** argv) {
  try {
    std::string value;
    if (!LookUp(ctx, argv, value)) return sqlite3_result_null(ctx);
    std::string text = Trim(value);
    if (text.find('.') == std::string::npos) {
      if (auto comma = text.find(','); comma != std::string::npos) text[comma] = '.';
    }
    if (!IsNumberText(text)) {
      const std::string message = "ORA-01722: invalid number (parameter " + ArgText(argv[0]) +
                                  " holds '" + value + "')";
      return sqlite3_result_error(ctx, message.c_str(), -1);
    }
    if (auto whole = ParseInt64(text)) return sqlite3_result_int64(ctx, *whole);
    sqlite3_result_double(ctx, std::strtod(text.c_str(), nullptr));
  } catch (const std::exception& e) {
    sqlite3_result_error(ctx, e.what(), -1);
  }
}

}  // namespace

std::optional<std::string> ValorParametro(sqlite3* db, const std::string& name,
                                          std::string branch) {
  if (branch.empty()) branch = kGeneralBranch;
  Statement query(db,
                  "SELECT VALOR FROM KXPARAMFILIAL"
                  " WHERE NOME = ?1 AND CODFILIAL IN (?2, '99') AND VALOR IS NOT NULL"
                  " ORDER BY CASE WHEN CODFILIAL = ?2 THEN 0 ELSE 1 END LIMIT 1");
  query.BindAll(name, branch);
  if (!query.Step()) return std::nullopt;
  return query.Text(0);
}

void InstallSandboxFunctions(sqlite3* db) {
  const int flags = SQLITE_UTF8;
  if (sqlite3_create_function_v2(db, "PARAMFILIAL__OBTERCOMONUMBER", 2, flags, nullptr,
                                 ObterComoNumber, nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_create_function_v2(db, "PARAMFILIAL__OBTERCOMOVARCHAR2", 2, flags, nullptr,
                                 ObterComoVarchar2, nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw db::EDatabaseError(std::string("PARAMFILIAL: ") + sqlite3_errmsg(db));
  }
}

}  // namespace kx::erp
