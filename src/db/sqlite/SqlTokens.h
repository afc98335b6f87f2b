// SqlTokens: the tokenizer of the Oracle dialect adapter. It turns a statement into a tree of
// nodes (words, quoted names, strings, numbers, bind variables, symbols and parenthesised
// groups), dropping comments, and renders a tree back into text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kx::db::sqlite {

enum class NodeKind { Word, QuotedName, String, Number, Bind, Symbol, Group };

struct SqlNode {
  SqlNode() = default;
  SqlNode(NodeKind k, std::string t) : kind(k), text(std::move(t)) {}

  NodeKind kind = NodeKind::Word;
  std::string text;  // source form; strings keep their quotes, binds their colon; empty for groups
  bool spaceBefore = true;
  std::vector<SqlNode> kids;  // contents of a group, without the parentheses
  // Set by the ROWNUM rule on a sub-query whose row order a ROWNUM outside it depends on.
  bool keepOrder = false;

  static SqlNode MakeWord(std::string w) { return SqlNode{NodeKind::Word, std::move(w)}; }
  static SqlNode MakeSymbol(std::string s) { return SqlNode{NodeKind::Symbol, std::move(s)}; }
  static SqlNode MakeNumber(std::string n) { return SqlNode{NodeKind::Number, std::move(n)}; }
  static SqlNode MakeBind(std::string b) { return SqlNode{NodeKind::Bind, std::move(b)}; }
  static SqlNode MakeGroup(std::vector<SqlNode> kids) {
    SqlNode g(NodeKind::Group, std::string());
    g.kids = std::move(kids);
    return g;
  }

  bool IsWord(std::string_view w) const;  // ASCII case-insensitive
  bool IsSymbol(std::string_view s) const { return kind == NodeKind::Symbol && text == s; }
  bool IsGroup() const { return kind == NodeKind::Group; }
  // A group whose first node is the word SELECT or WITH.
  bool IsSubquery() const;
};

using SqlNodes = std::vector<SqlNode>;

// Raises EDatabaseError for unterminated strings, quoted names or comments, unbalanced
// parentheses and characters that Oracle SQL does not use.
SqlNodes ParseSql(std::string_view text);
std::string RenderSql(const SqlNodes& nodes);
// The value of a string literal node ('it''s' gives it's).
std::string StringValue(const SqlNode& node);

}  // namespace kx::db::sqlite
