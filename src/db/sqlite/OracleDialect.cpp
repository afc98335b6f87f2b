#include "db/sqlite/OracleDialect.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "base/Text.h"
#include "db/Query.h"
#include "db/sqlite/SqlTokens.h"

namespace kx::db::sqlite {

namespace {

// ---------------------------------------------------------------------------------------------
// Helpers

[[noreturn]] void Unsupported(const std::string& what) {
  throw EDatabaseError("Oracle construct not supported by the SQLite sandbox: " + what);
}

bool InList(std::string_view word, std::initializer_list<std::string_view> list) {
  for (std::string_view w : list)
    if (IEquals(word, w)) return true;
  return false;
}

bool IsWordIn(const SqlNode& n, std::initializer_list<std::string_view> list) {
  return n.kind == NodeKind::Word && InList(n.text, list);
}

// Functions with a rule here or in OracleFunctions; package functions (PKG.FUNC) are the ERP's.
bool IsKnownFunction(std::string_view name) {
  return InList(name, {"NVL",
                       "DECODE",
                       "REPLACE",
                       "TRANSLATE",
                       "TRIM",
                       "UPPER",
                       "LOWER",
                       "TO_NUMBER",
                       "TO_CHAR",
                       "TRUNC",
                       "REGEXP_REPLACE",
                       "CHR",
                       "COUNT",
                       "SUM",
                       "MIN",
                       "MAX",
                       "AVG",
                       "COALESCE",
                       "ABS",
                       "KX_ROWNUM",
                       "KX_ROWLIMIT",
                       "KX_DIVISOR"}) ||
         name.find("__") != std::string_view::npos;
}

// Words that may stand before a parenthesis without making it a function call.
bool IsReservedWord(const SqlNode& n) {
  return IsWordIn(n,
                  {"SELECT", "FROM",    "WHERE",     "AND",    "OR",   "NOT",   "IN",    "EXISTS",
                   "VALUES", "INTO",    "ON",        "AS",     "WHEN", "THEN",  "ELSE",  "CASE",
                   "END",    "BETWEEN", "LIKE",      "IS",     "NULL", "UNION", "ALL",   "DISTINCT",
                   "BY",     "ORDER",   "GROUP",     "HAVING", "SET",  "JOIN",  "USING", "ANY",
                   "SOME",   "MINUS",   "INTERSECT", "EXCEPT", "WITH", "LIMIT", "ASC",   "DESC"});
}

bool IsOuterJoinMarker(const SqlNode& n) {
  return n.IsGroup() && n.kids.size() == 1 && n.kids[0].IsSymbol("+");
}

bool IsSetOperator(const SqlNode& n) {
  return IsWordIn(n, {"UNION", "INTERSECT", "MINUS", "EXCEPT"});
}

SqlNode Word(std::string w) { return SqlNode::MakeWord(std::move(w)); }

// Splits nodes at top-level separators (commas); an empty input gives no parts.
std::vector<SqlNodes> SplitAt(const SqlNodes& nodes, std::string_view symbol) {
  std::vector<SqlNodes> parts;
  if (nodes.empty()) return parts;
  parts.emplace_back();
  for (const SqlNode& n : nodes) {
    if (n.IsSymbol(symbol))
      parts.emplace_back();
    else
      parts.back().push_back(n);
  }
  return parts;
}

SqlNodes JoinWith(std::vector<SqlNodes>& parts, const SqlNode& separator) {
  SqlNodes out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out.push_back(separator);
    if (!parts[i].empty()) parts[i][0].spaceBefore = true;
    for (SqlNode& n : parts[i]) out.push_back(std::move(n));
  }
  return out;
}

SqlNodes JoinCommas(std::vector<SqlNodes>& parts) {
  SqlNode comma = SqlNode::MakeSymbol(",");
  comma.spaceBefore = false;
  return JoinWith(parts, comma);
}

SqlNodes JoinAnd(std::vector<SqlNodes>& parts) { return JoinWith(parts, Word("AND")); }

bool ContainsWord(const SqlNodes& nodes, std::string_view word, bool intoSubqueries) {
  for (const SqlNode& n : nodes) {
    if (n.IsWord(word)) return true;
    if (n.IsGroup() && (intoSubqueries || !n.IsSubquery()) &&
        ContainsWord(n.kids, word, intoSubqueries))
      return true;
  }
  return false;
}

bool ContainsTopLevel(const SqlNodes& nodes, bool (*pred)(const SqlNode&)) {
  return std::any_of(nodes.begin(), nodes.end(), pred);
}

// Erases nodes[i], keeping the following node apart from the preceding one.
void EraseNode(SqlNodes& nodes, size_t i) {
  const bool space = nodes[i].spaceBefore;
  nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(i));
  if (i < nodes.size() && space) nodes[i].spaceBefore = true;
}

// Conjuncts of a WHERE clause split at top-level AND (not the AND of BETWEEN, not inside CASE);
// nullopt when the clause has a top-level OR, so that it is not a plain conjunction.
std::optional<std::vector<SqlNodes>> SplitConjuncts(const SqlNodes& where) {
  std::vector<SqlNodes> parts(1);
  int caseDepth = 0;
  bool pendingBetween = false;
  for (const SqlNode& n : where) {
    if (n.IsWord("CASE"))
      ++caseDepth;
    else if (n.IsWord("END") && caseDepth > 0)
      --caseDepth;
    else if (caseDepth == 0) {
      if (n.IsWord("OR")) return std::nullopt;
      if (n.IsWord("BETWEEN")) {
        pendingBetween = true;
      } else if (n.IsWord("AND")) {
        if (!pendingBetween) {
          parts.emplace_back();
          continue;
        }
        pendingBetween = false;
      }
    }
    parts.back().push_back(n);
  }
  return parts;
}

std::string Excerpt(const SqlNodes& nodes) {
  std::string text = RenderSql(nodes);
  return text.size() > 120 ? text.substr(0, 117) + "..." : text;
}

// ---------------------------------------------------------------------------------------------
// Numeric context: names of select-list columns computed by TO_NUMBER, COUNT, SUM, AVG or given
// as a number, so that a bind compared with them converts to a number as in Oracle.

struct Context {
  std::vector<std::string> numericAliases;  // upper case
  int rownumBlocks = 0;
};

bool IsNumericFunction(const SqlNode& n) {
  return IsWordIn(n, {"TO_NUMBER", "COUNT", "SUM", "AVG"});
}

// The expression nodes [b, e) of a select item.
bool IsNumericExpression(const SqlNodes& s, size_t b, size_t e) {
  return (e - b == 1 && (s[b].kind == NodeKind::Number || s[b].IsWord("ROWNUM"))) ||
         (e - b == 2 && IsNumericFunction(s[b]) && s[b + 1].IsGroup());
}

void CollectNumericAliases(const SqlNodes& nodes, Context& ctx) {
  if (!nodes.empty() && nodes[0].IsWord("SELECT")) {
    // Select items "<expression> [AS] alias", between SELECT and FROM, separated by commas.
    size_t itemStart = 1;
    for (size_t i = 1; i <= nodes.size(); ++i) {
      const bool end = i == nodes.size() || nodes[i].IsWord("FROM");
      if (!end && !nodes[i].IsSymbol(",")) continue;
      if (i - itemStart >= 2) {
        const SqlNode& alias = nodes[i - 1];
        size_t exprEnd = i - 1;
        if (alias.kind == NodeKind::Word && !IsReservedWord(alias) && !nodes[i - 2].IsSymbol(".")) {
          if (nodes[exprEnd - 1].IsWord("AS")) --exprEnd;
          if (exprEnd > itemStart && IsNumericExpression(nodes, itemStart, exprEnd))
            ctx.numericAliases.push_back(UpperAscii(alias.text));
        }
      }
      if (end) break;
      itemStart = i + 1;
    }
  }
  for (const SqlNode& n : nodes)
    if (n.IsGroup()) CollectNumericAliases(n.kids, ctx);
}

bool IsNumericAlias(const Context& ctx, const SqlNode& n) {
  if (n.kind != NodeKind::Word) return false;
  return std::any_of(ctx.numericAliases.begin(), ctx.numericAliases.end(),
                     [&](const std::string& a) { return IEquals(a, n.text); });
}

// An operand that starts at j and is numeric: a number, a numeric function, or the unqualified
// name of a numeric column of a sub-query.
bool NumericOperandAt(const SqlNodes& s, size_t j, const Context& ctx) {
  if (j < s.size() && s[j].IsSymbol("-")) ++j;
  if (j >= s.size()) return false;
  if (s[j].kind == NodeKind::Number) return true;
  if (IsNumericFunction(s[j]) && j + 1 < s.size() && s[j + 1].IsGroup()) return true;
  const bool qualified = j + 1 < s.size() && s[j + 1].IsSymbol(".");
  return !qualified && IsNumericAlias(ctx, s[j]);
}

// An operand that ends at j and is numeric.
bool NumericOperandEndingAt(const SqlNodes& s, size_t j, const Context& ctx) {
  if (s[j].kind == NodeKind::Number) return true;
  if (s[j].IsGroup() && j > 0 && IsNumericFunction(s[j - 1])) return true;
  const bool qualified = j > 0 && s[j - 1].IsSymbol(".");
  return !qualified && IsNumericAlias(ctx, s[j]);
}

bool IsArithmetic(const SqlNode& n) {
  return n.IsSymbol("+") || n.IsSymbol("-") || n.IsSymbol("*") || n.IsSymbol("/") ||
         n.IsSymbol("||");
}

bool IsComparison(const SqlNode& n) {
  return n.IsSymbol("=") || n.IsSymbol("<>") || n.IsSymbol("<") || n.IsSymbol(">") ||
         n.IsSymbol("<=") || n.IsSymbol(">=");
}

// A bind at k that is a whole operand (not part of arithmetic).
bool IsBareBind(const SqlNodes& s, size_t k) {
  if (s[k].kind != NodeKind::Bind) return false;
  if (k > 0 && IsArithmetic(s[k - 1])) return false;
  if (k + 1 < s.size() && IsArithmetic(s[k + 1])) return false;
  return true;
}

void WrapInFunction(SqlNodes& s, size_t begin, size_t end, const char* function) {
  SqlNodes inner(s.begin() + static_cast<std::ptrdiff_t>(begin),
                 s.begin() + static_cast<std::ptrdiff_t>(end));
  const bool space = s[begin].spaceBefore;
  if (!inner.empty()) inner[0].spaceBefore = false;
  SqlNode group = SqlNode::MakeGroup(std::move(inner));
  group.spaceBefore = false;
  SqlNode name = Word(function);
  name.spaceBefore = space;
  s.erase(s.begin() + static_cast<std::ptrdiff_t>(begin),
          s.begin() + static_cast<std::ptrdiff_t>(end));
  s.insert(s.begin() + static_cast<std::ptrdiff_t>(begin), {std::move(name), std::move(group)});
}

// Rule: Oracle compares a text with a number as numbers (the text converted, or ORA-01722);
// SQLite orders every number before every text. A bind compared with a numeric operand is
// converted with TO_NUMBER.
void ConvertBindsComparedWithNumbers(SqlNodes& s, const Context& ctx) {
  for (size_t i = 0; i < s.size(); ++i) {
    if (IsComparison(s[i])) {
      if (i > 0 && IsBareBind(s, i - 1) && NumericOperandAt(s, i + 1, ctx)) {
        WrapInFunction(s, i - 1, i, "TO_NUMBER");
        ++i;
      } else if (i + 1 < s.size() && IsBareBind(s, i + 1) && i > 0 &&
                 NumericOperandEndingAt(s, i - 1, ctx)) {
        WrapInFunction(s, i + 1, i + 2, "TO_NUMBER");
      }
    } else if (s[i].IsWord("BETWEEN") && i > 0 && IsBareBind(s, i - 1)) {
      size_t andAt = i + 1;
      while (andAt < s.size() && !s[andAt].IsWord("AND")) ++andAt;
      if (NumericOperandAt(s, i + 1, ctx) || NumericOperandAt(s, andAt + 1, ctx)) {
        WrapInFunction(s, i - 1, i, "TO_NUMBER");
        ++i;
      }
    }
  }
}

// End of the operand that starts at j (a divisor): unary signs, then a group, CASE ... END, a
// literal, a bind, or a (qualified) name with an optional argument list.
size_t OperandEnd(const SqlNodes& s, size_t j) {
  while (j < s.size() && (s[j].IsSymbol("+") || s[j].IsSymbol("-"))) ++j;
  if (j >= s.size()) Unsupported("division without a divisor");
  const SqlNode& n = s[j];
  if (n.IsGroup() || n.kind == NodeKind::Number || n.kind == NodeKind::String ||
      n.kind == NodeKind::Bind)
    return j + 1;
  if (n.IsWord("CASE")) {
    int depth = 0;
    for (size_t k = j; k < s.size(); ++k) {
      if (s[k].IsWord("CASE"))
        ++depth;
      else if (s[k].IsWord("END") && --depth == 0)
        return k + 1;
    }
    Unsupported("CASE without END");
  }
  if (n.kind == NodeKind::Word || n.kind == NodeKind::QuotedName) {
    size_t k = j + 1;
    while (k + 1 < s.size() && s[k].IsSymbol(".") &&
           (s[k + 1].kind == NodeKind::Word || s[k + 1].kind == NodeKind::QuotedName))
      k += 2;
    if (k < s.size() && s[k].IsGroup() && !IsOuterJoinMarker(s[k])) ++k;
    return k;
  }
  Unsupported("divisor '" + n.text + "'");
}

// ---------------------------------------------------------------------------------------------
// Expressions: rules that apply at any level of any statement.

void RewriteSequence(SqlNodes& nodes, Context& ctx, bool keepOrder);

void RewriteExpressions(SqlNodes& s, Context& ctx) {
  // Package functions (PKG.FUNC( becomes PKG__FUNC(), sequences, literals and operators.
  for (size_t i = 0; i < s.size(); ++i) {
    SqlNode& n = s[i];
    const bool afterDot = i > 0 && s[i - 1].IsSymbol(".");
    if (n.kind == NodeKind::Word && !afterDot && i + 2 < s.size() && s[i + 1].IsSymbol(".") &&
        s[i + 2].kind == NodeKind::Word) {
      if (IsWordIn(s[i + 2], {"NEXTVAL", "CURRVAL"}))
        Unsupported("sequence " + n.text + "." + s[i + 2].text);
      const bool call = i + 3 < s.size() && s[i + 3].IsGroup() && !IsOuterJoinMarker(s[i + 3]);
      const bool moreDots = i + 3 < s.size() && s[i + 3].IsSymbol(".");
      if (call && !moreDots) {
        n.text += "__" + s[i + 2].text;
        s.erase(s.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                s.begin() + static_cast<std::ptrdiff_t>(i) + 3);
        s[i + 1].spaceBefore = false;
      }
    } else if (n.kind == NodeKind::String && n.text == "''") {
      n = Word("NULL");  // Oracle's empty text is NULL
      n.spaceBefore = true;
    } else if (n.IsSymbol("!=") || n.IsSymbol("^=")) {
      n.text = "<>";
    } else if (n.IsSymbol("||")) {
      Unsupported("concatenation operator || (Oracle ignores NULL operands, SQLite does not)");
    } else if (n.IsSymbol("=>") || n.IsSymbol(":=")) {
      Unsupported("operator " + n.text);
    } else if (n.IsWord("SYSDATE") && !afterDot && !(i + 1 < s.size() && s[i + 1].IsGroup())) {
      if ((i > 0 && (s[i - 1].IsSymbol("+") || s[i - 1].IsSymbol("-"))) ||
          (i + 1 < s.size() && (s[i + 1].IsSymbol("+") || s[i + 1].IsSymbol("-"))))
        Unsupported("date arithmetic with SYSDATE");
      const bool space = n.spaceBefore;
      n = SqlNode::MakeBind(std::string(kSysdateBind));
      n.spaceBefore = space;
    } else if (IsWordIn(n,
                        {"SYSTIMESTAMP", "CURRENT_DATE", "CURRENT_TIMESTAMP", "LOCALTIMESTAMP"}) &&
               !afterDot) {
      Unsupported(UpperAscii(n.text));
    }
  }
  // Rule: Oracle divides exactly and fails on a zero divisor; SQLite divides integers as integers
  // and answers NULL for zero. Every divisor goes through KX_DIVISOR (a real number, ORA-01476).
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i].IsSymbol("/")) WrapInFunction(s, i + 1, OperandEnd(s, i + 1), "KX_DIVISOR");
  }
  ConvertBindsComparedWithNumbers(s, ctx);
  // Groups, function names and constructs without a rule.
  for (size_t i = 0; i < s.size(); ++i) {
    SqlNode& n = s[i];
    if (n.IsGroup()) {
      if (IsOuterJoinMarker(n))
        Unsupported("outer join marker (+) outside the WHERE conjuncts of a query");
      if (n.IsSubquery())
        RewriteSequence(n.kids, ctx, n.keepOrder);
      else
        RewriteExpressions(n.kids, ctx);
      continue;
    }
    if (n.kind != NodeKind::Word) continue;
    const SqlNode* next = i + 1 < s.size() ? &s[i + 1] : nullptr;
    if (n.IsWord("ROWNUM")) Unsupported("ROWNUM in this position (" + Excerpt(s) + ")");
    if ((n.IsWord("CONNECT") && next && next->IsWord("BY")) ||
        (n.IsWord("START") && next && next->IsWord("WITH")))
      Unsupported(UpperAscii(n.text) + " " + UpperAscii(next->text));
    if (IsWordIn(n, {"PRIOR", "MERGE", "RETURNING", "PIVOT", "UNPIVOT", "SIBLINGS"}))
      Unsupported(UpperAscii(n.text));
    if (next && next->IsGroup() && !IsReservedWord(n)) {
      if (IsOuterJoinMarker(*next))
        Unsupported("outer join marker (+) outside the WHERE conjuncts of a query");
      if (i > 0 && s[i - 1].IsSymbol("."))
        Unsupported("call of " + s[i - 2].text + "." + n.text + " (schema-qualified function)");
      if (!IsKnownFunction(n.text)) Unsupported("function " + UpperAscii(n.text));
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Query blocks

struct SelectBlock {
  SqlNodes head;      // SELECT and its select list
  SqlNodes from;      // after FROM
  SqlNodes where;     // after WHERE
  SqlNodes grouping;  // GROUP BY ... HAVING ..., keywords included
  SqlNodes orderBy;   // after ORDER BY
  SqlNodes limit;     // after LIMIT (only the adapter writes one)
  bool hasFrom = false, hasWhere = false, hasOrderBy = false, hasLimit = false;
};

SelectBlock SplitBlock(SqlNodes nodes) {
  SelectBlock b;
  SqlNodes* current = &b.head;
  int caseDepth = 0;
  for (size_t i = 0; i < nodes.size(); ++i) {
    SqlNode& n = nodes[i];
    const SqlNode* next = i + 1 < nodes.size() ? &nodes[i + 1] : nullptr;
    if (n.IsWord("CASE"))
      ++caseDepth;
    else if (n.IsWord("END") && caseDepth > 0)
      --caseDepth;
    if (caseDepth == 0 && i > 0) {
      if (n.IsWord("FROM") && current == &b.head) {
        b.hasFrom = true;
        current = &b.from;
        continue;
      }
      if (n.IsWord("WHERE")) {
        b.hasWhere = true;
        current = &b.where;
        continue;
      }
      if ((n.IsWord("GROUP") && next && next->IsWord("BY")) || n.IsWord("HAVING")) {
        current = &b.grouping;
      } else if (n.IsWord("ORDER") && next && next->IsWord("BY")) {
        b.hasOrderBy = true;
        current = &b.orderBy;
        ++i;
        continue;
      } else if (n.IsWord("LIMIT")) {
        b.hasLimit = true;
        current = &b.limit;
        continue;
      } else if (n.IsWord("FOR") && next && next->IsWord("UPDATE")) {
        // Rule: FOR UPDATE is dropped. Inside a transaction (BEGIN IMMEDIATE) the write lock is
        // already held, which serialises callers like Oracle's row lock; outside one it is moot.
        for (size_t k = i + 2; k < nodes.size(); ++k) {
          if (IsWordIn(nodes[k], {"NOWAIT", "WAIT", "SKIP"}))
            Unsupported("FOR UPDATE " + UpperAscii(nodes[k].text));
          if (k == i + 2 && !nodes[k].IsWord("OF")) Unsupported("text after FOR UPDATE");
        }
        break;
      }
    }
    current->push_back(std::move(n));
  }
  return b;
}

SqlNodes JoinBlock(SelectBlock& b) {
  SqlNodes out = std::move(b.head);
  auto append = [&out](std::initializer_list<const char*> keywords, SqlNodes& part) {
    for (const char* k : keywords) out.push_back(Word(k));
    if (!part.empty()) part[0].spaceBefore = true;
    for (SqlNode& n : part) out.push_back(std::move(n));
  };
  if (b.hasFrom) append({"FROM"}, b.from);
  if (b.hasWhere) append({"WHERE"}, b.where);
  append({}, b.grouping);
  if (b.hasOrderBy) append({"ORDER", "BY"}, b.orderBy);
  if (b.hasLimit) append({"LIMIT"}, b.limit);
  return out;
}

// Rule: DUAL, Oracle's one-row table, is dropped: SQLite selects without FROM.
void RemoveDual(SelectBlock& b) {
  if (b.hasFrom && b.from.size() == 1 && b.from[0].IsWord("DUAL")) {
    b.hasFrom = false;
    b.from.clear();
  }
}

// Alias of a FROM item: "T", "T A", "S.T", "(subquery) A".
std::string ItemAlias(const SqlNodes& item) {
  if (item.empty()) return {};
  const SqlNode& last = item.back();
  if (last.kind == NodeKind::Word || last.kind == NodeKind::QuotedName) return last.text;
  return {};
}

bool ReferencesAlias(const SqlNodes& nodes, const std::string& alias) {
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].IsGroup() && ReferencesAlias(nodes[i].kids, alias)) return true;
    if (i + 1 < nodes.size() && nodes[i + 1].IsSymbol(".") && nodes[i].kind == NodeKind::Word &&
        IEquals(nodes[i].text, alias))
      return true;
  }
  return false;
}

// Rule: Oracle's outer join "A.X = B.Y(+)" in the WHERE clause becomes
// "FROM A ... LEFT JOIN B ON A.X = B.Y": every conjunct whose columns carry (+) goes to the ON
// clause of the table those columns belong to.
void RewriteOuterJoins(SelectBlock& b) {
  if (!b.hasWhere || !ContainsTopLevel(b.where, IsOuterJoinMarker)) return;
  auto conjuncts = SplitConjuncts(b.where);
  if (!conjuncts) Unsupported("outer join (+) in a WHERE clause with OR");
  if (ContainsWord(b.from, "JOIN", false)) Unsupported("outer join (+) together with JOIN");

  struct Item {
    SqlNodes nodes;
    std::string alias;
    std::vector<SqlNodes> on;
  };
  std::vector<Item> items;
  for (SqlNodes& nodes : SplitAt(b.from, ",")) {
    std::string alias = ItemAlias(nodes);
    items.push_back(Item{std::move(nodes), std::move(alias), {}});
  }
  std::vector<SqlNodes> kept;
  for (SqlNodes& c : *conjuncts) {
    std::string table;
    for (size_t i = 0; i < c.size(); ++i) {
      if (!IsOuterJoinMarker(c[i])) continue;
      if (i < 3 || !c[i - 2].IsSymbol(".") || c[i - 3].kind != NodeKind::Word)
        Unsupported("outer join (+) on an unqualified column in '" + Excerpt(c) + "'");
      if (!table.empty() && !IEquals(table, c[i - 3].text))
        Unsupported("outer join (+) on two tables in one condition '" + Excerpt(c) + "'");
      table = c[i - 3].text;
      EraseNode(c, i);
      --i;
    }
    if (table.empty()) {
      kept.push_back(std::move(c));
      continue;
    }
    auto it = std::find_if(items.begin(), items.end(),
                           [&](const Item& item) { return IEquals(item.alias, table); });
    if (it == items.end())
      Unsupported("outer join (+) on '" + table + "', which is not in the FROM clause");
    it->on.push_back(std::move(c));
  }

  std::vector<SqlNodes> required;
  std::vector<Item*> optional;
  for (Item& item : items) {
    if (item.on.empty())
      required.push_back(std::move(item.nodes));
    else
      optional.push_back(&item);
  }
  if (required.empty()) Unsupported("outer join (+) on every table of the FROM clause");
  SqlNodes from = JoinCommas(required);
  // An optional table joins after the optional tables its ON clause refers to.
  while (!optional.empty()) {
    auto ready = std::find_if(optional.begin(), optional.end(), [&](const Item* candidate) {
      for (const Item* other : optional)
        if (other != candidate)
          for (const SqlNodes& c : candidate->on)
            if (ReferencesAlias(c, other->alias)) return false;
      return true;
    });
    if (ready == optional.end()) Unsupported("circular outer joins (+)");
    Item& item = **ready;
    from.push_back(Word("LEFT"));
    from.push_back(Word("JOIN"));
    item.nodes[0].spaceBefore = true;
    for (SqlNode& n : item.nodes) from.push_back(std::move(n));
    from.push_back(Word("ON"));
    SqlNodes on = JoinAnd(item.on);
    for (SqlNode& n : on) from.push_back(std::move(n));
    optional.erase(ready);
  }
  b.from = std::move(from);
  b.where = JoinAnd(kept);
  b.hasWhere = !kept.empty();
}

void ReplaceRownum(SqlNodes& nodes, const std::string& counterBind) {
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].IsGroup() && !nodes[i].IsSubquery()) {
      ReplaceRownum(nodes[i].kids, counterBind);
    } else if (nodes[i].IsWord("ROWNUM")) {
      const bool space = nodes[i].spaceBefore;
      nodes[i] = Word("KX_ROWNUM");
      nodes[i].spaceBefore = space;
      SqlNode arg = SqlNode::MakeBind(counterBind);
      arg.spaceBefore = false;
      SqlNode group = SqlNode::MakeGroup({std::move(arg)});
      group.spaceBefore = false;
      nodes.insert(nodes.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(group));
    }
  }
}

// Rule: ROWNUM.
//  - As a row limit ("ROWNUM <= :N", "ROWNUM < N", "ROWNUM = 1" as a conjunct of WHERE) it becomes
//    LIMIT, so that SQLite stops early. Oracle limits before it sorts, so a limit in a block that
//    also sorts, groups or removes duplicates is refused.
//  - In the select list it becomes KX_ROWNUM(counter): the number of the row among the rows the
//    block produces. The block then gets a LIMIT (-1 when none), which keeps SQLite from merging
//    it into an enclosing query with a WHERE clause, and each ordered sub-query of its FROM clause
//    gets one too, so that its rows reach the counter in their order.
void RewriteRownum(SelectBlock& b, Context& ctx, bool inCompound) {
  const bool inSelectList = ContainsWord(b.head, "ROWNUM", false);
  const bool inWhere =
      b.hasWhere && ContainsTopLevel(b.where, [](const SqlNode& n) { return n.IsWord("ROWNUM"); });
  if (!inSelectList && !inWhere) return;
  if (inCompound) Unsupported("ROWNUM in a query combined with UNION, INTERSECT or MINUS");
  if (!b.grouping.empty()) Unsupported("ROWNUM in a query with GROUP BY or HAVING");

  if (inWhere) {
    auto conjuncts = SplitConjuncts(b.where);
    if (!conjuncts) Unsupported("ROWNUM in a WHERE clause with OR");
    if (b.hasOrderBy ||
        ContainsTopLevel(b.head, [](const SqlNode& n) { return n.IsWord("DISTINCT"); }))
      Unsupported("ROWNUM limit in a query block that also sorts or removes duplicates");
    std::vector<SqlNodes> kept;
    bool found = false;
    for (SqlNodes& c : *conjuncts) {
      if (!ContainsTopLevel(c, [](const SqlNode& n) { return n.IsWord("ROWNUM"); })) {
        kept.push_back(std::move(c));
        continue;
      }
      if (found) Unsupported("two ROWNUM conditions in one query block");
      found = true;
      SqlNodes bound;
      int mode = -1;  // 0: <=, 1: <, 2: =
      if (c.size() >= 3 && c[0].IsWord("ROWNUM")) {
        mode = c[1].IsSymbol("<=") ? 0 : c[1].IsSymbol("<") ? 1 : c[1].IsSymbol("=") ? 2 : -1;
        bound.assign(c.begin() + 2, c.end());
      } else if (c.size() >= 3 && c.back().IsWord("ROWNUM")) {
        const SqlNode& op = c[c.size() - 2];
        mode = op.IsSymbol(">=") ? 0 : op.IsSymbol(">") ? 1 : op.IsSymbol("=") ? 2 : -1;
        bound.assign(c.begin(), c.end() - 2);
      }
      if (mode < 0 || ContainsWord(bound, "ROWNUM", true))
        Unsupported("ROWNUM condition '" + Excerpt(c) + "'");
      if (mode == 2 && bound.size() == 1 && bound[0].text == "1") {
        b.limit = {SqlNode::MakeNumber("1")};
      } else {
        SqlNodes args = std::move(bound);
        if (!args.empty()) args[0].spaceBefore = false;
        SqlNode comma = SqlNode::MakeSymbol(",");
        comma.spaceBefore = false;
        args.push_back(comma);
        args.push_back(SqlNode::MakeNumber(std::to_string(mode)));
        SqlNode group = SqlNode::MakeGroup(std::move(args));
        group.spaceBefore = false;
        b.limit = {Word("KX_ROWLIMIT"), std::move(group)};
      }
      b.hasLimit = true;
    }
    b.where = JoinAnd(kept);
    b.hasWhere = !kept.empty();
  }

  if (inSelectList) {
    const std::string counter = std::string(kRownumBindPrefix) + std::to_string(++ctx.rownumBlocks);
    ReplaceRownum(b.head, counter);
    for (SqlNode& n : b.from)
      if (n.IsSubquery()) n.keepOrder = true;
    if (!b.hasLimit) {
      b.limit = {SqlNode::MakeSymbol("-"), SqlNode::MakeNumber("1")};
      b.limit[1].spaceBefore = false;
      b.hasLimit = true;
    }
  }
}

// Rule: Oracle sorts NULL after every value in ascending order and before every value in
// descending order; SQLite does the opposite. Each ORDER BY term states Oracle's choice.
void OrderNullsAsOracle(SelectBlock& b) {
  if (!b.hasOrderBy) return;
  std::vector<SqlNodes> terms = SplitAt(b.orderBy, ",");
  for (SqlNodes& t : terms) {
    if (t.empty() || ContainsTopLevel(t, [](const SqlNode& n) { return n.IsWord("NULLS"); }))
      continue;
    if (t.back().IsWord("ROWID")) continue;  // never NULL
    t.push_back(Word("NULLS"));
    t.push_back(Word(t[t.size() - 2].IsWord("DESC") ? "FIRST" : "LAST"));
  }
  b.orderBy = JoinCommas(terms);
}

void RewriteBlock(SqlNodes& nodes, Context& ctx, bool inCompound, bool keepOrder) {
  SelectBlock b = SplitBlock(std::move(nodes));
  if (b.hasLimit) Unsupported("LIMIT (not Oracle SQL)");
  RemoveDual(b);
  RewriteOuterJoins(b);
  RewriteRownum(b, ctx, inCompound);
  OrderNullsAsOracle(b);
  // An ordered sub-query whose order a ROWNUM outside depends on must not be merged into it.
  if (keepOrder && b.hasOrderBy && !b.hasLimit) {
    b.limit = {SqlNode::MakeSymbol("-"), SqlNode::MakeNumber("1")};
    b.limit[1].spaceBefore = false;
    b.hasLimit = true;
  }
  nodes = JoinBlock(b);
  RewriteExpressions(nodes, ctx);
}

// A query: blocks joined by UNION [ALL], INTERSECT and MINUS (which SQLite calls EXCEPT).
void RewriteSequence(SqlNodes& nodes, Context& ctx, bool keepOrder) {
  SqlNodes prefix;
  size_t start = 0;
  if (!nodes.empty() && nodes[0].IsWord("WITH")) {
    while (start < nodes.size() && !nodes[start].IsWord("SELECT")) ++start;
    prefix.assign(nodes.begin(), nodes.begin() + static_cast<std::ptrdiff_t>(start));
    RewriteExpressions(prefix, ctx);
  }
  std::vector<SqlNodes> arms(1);
  std::vector<SqlNodes> operators;
  for (size_t i = start; i < nodes.size(); ++i) {
    if (IsSetOperator(nodes[i])) {
      SqlNodes op{std::move(nodes[i])};
      if (op[0].IsWord("MINUS")) op[0].text = "EXCEPT";
      if (i + 1 < nodes.size() && nodes[i + 1].IsWord("ALL")) op.push_back(std::move(nodes[++i]));
      operators.push_back(std::move(op));
      arms.emplace_back();
      continue;
    }
    arms.back().push_back(std::move(nodes[i]));
  }
  const bool compound = arms.size() > 1;
  SqlNodes out = std::move(prefix);
  for (size_t a = 0; a < arms.size(); ++a) {
    if (arms[a].empty() || !arms[a][0].IsWord("SELECT"))
      Unsupported("query arm that does not start with SELECT");
    RewriteBlock(arms[a], ctx, compound, keepOrder && a + 1 == arms.size());
    if (a > 0)
      for (SqlNode& n : operators[a - 1]) out.push_back(std::move(n));
    arms[a][0].spaceBefore = !out.empty();
    for (SqlNode& n : arms[a]) out.push_back(std::move(n));
  }
  nodes = std::move(out);
}

// ---------------------------------------------------------------------------------------------
// Statements

// Rule: INSERT. Qualified names in the column list lose their table ("KXNFCAN.MOTIVO" becomes
// "MOTIVO"); a parenthesised SELECT as the source loses its parentheses.
void RewriteInsert(SqlNodes& s, Context& ctx) {
  if (s.size() < 3 || !s[1].IsWord("INTO")) Unsupported("INSERT without INTO (multi-table INSERT)");
  size_t k = 2;
  if (s[k].kind != NodeKind::Word && s[k].kind != NodeKind::QuotedName)
    Unsupported("INSERT target");
  ++k;
  if (k + 1 < s.size() && s[k].IsSymbol(".")) k += 2;  // schema.table
  if (k < s.size() && s[k].IsGroup() && !s[k].IsSubquery()) {
    std::vector<SqlNodes> columns = SplitAt(s[k].kids, ",");
    for (SqlNodes& c : columns) {
      while (c.size() >= 3 && c[1].IsSymbol(".")) {
        const bool space = c[0].spaceBefore;
        c.erase(c.begin(), c.begin() + 2);
        c[0].spaceBefore = space;
      }
    }
    s[k].kids = JoinCommas(columns);
    if (!s[k].kids.empty()) s[k].kids[0].spaceBefore = false;
    ++k;
  }
  if (k >= s.size()) Unsupported("INSERT without VALUES or SELECT");
  SqlNodes head(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(k));
  SqlNodes tail(s.begin() + static_cast<std::ptrdiff_t>(k), s.end());
  if (tail[0].IsSubquery()) {
    if (tail.size() != 1) Unsupported("text after the SELECT of an INSERT");
    SqlNodes inner = std::move(tail[0].kids);
    tail = std::move(inner);
    RewriteSequence(tail, ctx, false);
  } else if (tail[0].IsWord("SELECT") || tail[0].IsWord("WITH")) {
    RewriteSequence(tail, ctx, false);
  } else if (tail[0].IsWord("VALUES")) {
    RewriteExpressions(tail, ctx);
  } else {
    Unsupported("INSERT source '" + Excerpt(tail) + "'");
  }
  tail[0].spaceBefore = true;
  s = std::move(head);
  for (SqlNode& n : tail) s.push_back(std::move(n));
}

// Rule: UPDATE. Qualified names on the left of SET assignments lose their table.
void RewriteUpdate(SqlNodes& s, Context& ctx) {
  size_t set = 0;
  while (set < s.size() && !s[set].IsWord("SET")) ++set;
  if (set == s.size()) Unsupported("UPDATE without SET");
  size_t where = set + 1;
  int caseDepth = 0;
  for (; where < s.size(); ++where) {
    if (s[where].IsWord("CASE"))
      ++caseDepth;
    else if (s[where].IsWord("END") && caseDepth > 0)
      --caseDepth;
    else if (caseDepth == 0 && s[where].IsWord("WHERE"))
      break;
  }
  SqlNodes assignments(s.begin() + static_cast<std::ptrdiff_t>(set) + 1,
                       s.begin() + static_cast<std::ptrdiff_t>(where));
  std::vector<SqlNodes> items = SplitAt(assignments, ",");
  for (SqlNodes& item : items) {
    if (item.size() >= 4 && item[1].IsSymbol(".") && item[3].IsSymbol("=")) {
      const bool space = item[0].spaceBefore;
      item.erase(item.begin(), item.begin() + 2);
      item[0].spaceBefore = space;
    }
  }
  SqlNodes out(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(set) + 1);
  for (SqlNode& n : JoinCommas(items)) out.push_back(std::move(n));
  for (size_t i = where; i < s.size(); ++i) out.push_back(std::move(s[i]));
  s = std::move(out);
  RewriteExpressions(s, ctx);
}

// Rule: DELETE without FROM gets one.
void RewriteDelete(SqlNodes& s, Context& ctx) {
  if (s.size() < 2) Unsupported("DELETE without a table");
  if (!s[1].IsWord("FROM")) s.insert(s.begin() + 1, Word("FROM"));
  RewriteExpressions(s, ctx);
}

Value NumberLiteral(const std::string& text, bool negative) {
  const std::string signedText = negative ? "-" + text : text;
  if (text.find_first_of(".eE") == std::string::npos)
    if (auto n = ParseInt64(signedText)) return Value::Integer(*n);
  if (auto d = ParseDouble(signedText)) return Value::Float(*d);
  Unsupported("number " + signedText);
}

bool IsSessionIdentification(const std::string& name) {
  return IEquals(name, "DBMS_APPLICATION_INFO.SET_MODULE") ||
         IEquals(name, "DBMS_APPLICATION_INFO.SET_CLIENT_INFO") ||
         IEquals(name, "DBMS_APPLICATION_INFO.SET_ACTION");
}

// Rule: an anonymous block "BEGIN <routine>(<binds or literals>); ... END;" becomes a list of
// routine calls. The session identification of dbms_application_info does nothing here.
Translation TranslateBlock(const SqlNodes& s) {
  Translation t;
  t.kind = Translation::Kind::Block;
  size_t i = 1;
  while (i < s.size() && !s[i].IsWord("END")) {
    if (s[i].IsWord("NULL") && i + 1 < s.size() && s[i + 1].IsSymbol(";")) {
      i += 2;
      continue;
    }
    if (s[i].kind != NodeKind::Word || IsReservedWord(s[i]) || s[i].IsWord("BEGIN"))
      Unsupported("PL/SQL statement '" +
                  Excerpt(SqlNodes(s.begin() + static_cast<std::ptrdiff_t>(i), s.end())) + "'");
    RoutineCall call;
    call.name = s[i++].text;
    while (i + 1 < s.size() && s[i].IsSymbol(".") && s[i + 1].kind == NodeKind::Word) {
      call.name += "." + s[i + 1].text;
      i += 2;
    }
    if (i < s.size() && s[i].IsGroup()) {
      for (const SqlNodes& arg : SplitAt(s[i].kids, ",")) {
        RoutineArgument a;
        if (arg.size() == 1 && arg[0].kind == NodeKind::Bind)
          a.bindName = arg[0].text.substr(1);
        else if (arg.size() == 1 && arg[0].kind == NodeKind::String)
          a.literal = Value::Text(StringValue(arg[0]));
        else if (arg.size() == 1 && arg[0].kind == NodeKind::Number)
          a.literal = NumberLiteral(arg[0].text, false);
        else if (arg.size() == 1 && arg[0].IsWord("NULL"))
          a.literal = Value();
        else if (arg.size() == 2 && arg[0].IsSymbol("-") && arg[1].kind == NodeKind::Number)
          a.literal = NumberLiteral(arg[1].text, true);
        else
          Unsupported("argument '" + Excerpt(arg) + "' in the call of " + call.name);
        call.args.push_back(std::move(a));
      }
      ++i;
    }
    if (i >= s.size() || !s[i].IsSymbol(";"))
      Unsupported("PL/SQL statement '" +
                  Excerpt(SqlNodes(s.begin() + static_cast<std::ptrdiff_t>(std::min(i, s.size())),
                                   s.end())) +
                  "'");
    ++i;
    if (!IsSessionIdentification(call.name)) t.calls.push_back(std::move(call));
  }
  if (i >= s.size()) Unsupported("PL/SQL block without END");
  ++i;
  if (i < s.size() && s[i].IsSymbol(";")) ++i;
  if (i != s.size()) Unsupported("text after the END of a PL/SQL block");
  if (t.calls.empty()) t.kind = Translation::Kind::NoOp;
  return t;
}

}  // namespace

Translation TranslateOracle(std::string_view oracleText) {
  SqlNodes s = ParseSql(oracleText);
  if (s.empty()) throw EDatabaseError("empty statement");
  if (s[0].IsWord("BEGIN")) return TranslateBlock(s);
  if (s[0].IsWord("DECLARE")) Unsupported("PL/SQL block with DECLARE");
  while (!s.empty() && s.back().IsSymbol(";")) s.pop_back();
  if (s.empty()) throw EDatabaseError("empty statement");
  if (ContainsTopLevel(s, [](const SqlNode& n) { return n.IsSymbol(";"); }))
    Unsupported("several statements in one text");

  Translation t;
  if (s[0].IsWord("ALTER")) {
    // Rule: ALTER SESSION (date and number formats) has nothing to set on SQLite.
    if (s.size() > 1 && s[1].IsWord("SESSION")) return t;
    Unsupported("ALTER " + (s.size() > 1 ? UpperAscii(s[1].text) : std::string()));
  }
  Context ctx;
  CollectNumericAliases(s, ctx);
  if (s[0].IsWord("SELECT") || s[0].IsWord("WITH")) {
    RewriteSequence(s, ctx, false);
    t.kind = Translation::Kind::Query;
  } else if (s[0].IsWord("INSERT")) {
    RewriteInsert(s, ctx);
    t.kind = Translation::Kind::Command;
  } else if (s[0].IsWord("UPDATE")) {
    RewriteUpdate(s, ctx);
    t.kind = Translation::Kind::Command;
  } else if (s[0].IsWord("DELETE")) {
    RewriteDelete(s, ctx);
    t.kind = Translation::Kind::Command;
  } else {
    Unsupported("statement " +
                (s[0].kind == NodeKind::Word ? UpperAscii(s[0].text) : RenderSql({s[0]})));
  }
  t.sql = RenderSql(s);
  return t;
}

}  // namespace kx::db::sqlite
