/*
 * Turns an Oracle statement into a tree of SqlNode values and renders such a tree back into text.
 * Parser walks the text once with one cursor. ParseSequence collects nodes until the end or a
 * closing parenthesis, and Next reads one token, calling ParseSequence again for each opening
 * parenthesis, so groups nest as kids. Blanks and comments are dropped, and each node keeps only a
 * flag saying whether any stood before it; Render uses that flag to put back one space. Text the
 * parser cannot read raises EDatabaseError with the byte offset where reading stopped.
 */
#include "db/sqlite/SqlTokens.h"

#include "base/Text.h"
#include "db/Query.h"

namespace kx::db::sqlite {

namespace {

bool IsWordStart(unsigned char c) {
  // Every byte from 0x80 up counts as a letter, so the UTF-8 bytes of a non-ASCII name stay inside
  // one word.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
}
bool IsWordPart(unsigned char c) {
  // Digits, $ and # may follow the first character but not start a word, so A1$# is one word and
  // 1A is not.
  return IsWordStart(c) || (c >= '0' && c <= '9') || c == '$' || c == '#';
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void Fail(const std::string& what, size_t pos) {
  throw EDatabaseError("Oracle statement cannot be read by the SQLite adapter: " + what +
                       " at offset " + std::to_string(pos));
}

class Parser {
 public:
  explicit Parser(std::string_view text) : s_(text) {}

  SqlNodes ParseAll() {
    SqlNodes top = ParseSequence(false);
    return top;
  }

 private:
  // Skips blanks and comments; tells whether any were skipped.
  bool SkipSpace() {
    bool skipped = false;
    while (pos_ < s_.size()) {
      const unsigned char c = s_[pos_];
      if (c <= ' ') {
        ++pos_;
      } else if (c == '-' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '-') {
        while (pos_ < s_.size() && s_[pos_] != '\n') ++pos_;
      } else if (c == '/' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '*') {
        const size_t end = s_.find("*/", pos_ + 2);
        if (end == std::string_view::npos) Fail("unterminated comment", pos_);
        pos_ = end + 2;
      } else {
        break;
      }
      skipped = true;
    }
    return skipped;
  }

  // open records where the group started, for the unbalanced-parenthesis error. inGroup decides
  // which end is wrong: the end of the text inside a group, or a ')' at the top.
  SqlNodes ParseSequence(bool inGroup) {
    SqlNodes nodes;
    const size_t open = pos_;
    for (;;) {
      const bool space = SkipSpace();
      if (pos_ >= s_.size()) {
        if (inGroup) Fail("unbalanced parenthesis", open);
        return nodes;
      }
      const char c = s_[pos_];
      if (c == ')') {
        if (!inGroup) Fail("unbalanced parenthesis", pos_);
        // The closing parenthesis is consumed here, so the caller's group node ends and reading
        // goes on after it.
        ++pos_;
        return nodes;
      }
      SqlNode node = Next();
      node.spaceBefore = space;
      nodes.push_back(std::move(node));
    }
  }

  SqlNode Next() {
    const size_t start = pos_;
    const char c = s_[pos_];
    if (c == '(') {
      ++pos_;
      return SqlNode::MakeGroup(ParseSequence(true));
    }
    if (c == '\'') return SqlNode{NodeKind::String, ReadQuoted('\'')};
    if (c == '"') return SqlNode{NodeKind::QuotedName, ReadQuoted('"')};
    // N'abc' gives the same String node as 'abc'; the N is skipped and not kept.
    if ((c == 'N' || c == 'n') && pos_ + 1 < s_.size() && s_[pos_ + 1] == '\'') {
      ++pos_;  // national character literal: same text
      return SqlNode{NodeKind::String, ReadQuoted('\'')};
    }
    if ((c == 'Q' || c == 'q') && pos_ + 1 < s_.size() && s_[pos_ + 1] == '\'')
      Fail("alternative quoting q'...'", pos_);
    if (IsWordStart(static_cast<unsigned char>(c))) {
      while (pos_ < s_.size() && IsWordPart(static_cast<unsigned char>(s_[pos_]))) ++pos_;
      return SqlNode::MakeWord(std::string(s_.substr(start, pos_ - start)));
    }
    // .5 starts a number, but a dot without a digit after it falls through to the one-character
    // symbols.
    if (IsDigit(c) || (c == '.' && pos_ + 1 < s_.size() && IsDigit(s_[pos_ + 1])))
      return ReadNumber();
    // A colon starts either := or a bind; the bind's text keeps its colon, so :id renders back
    // unchanged.
    if (c == ':') {
      ++pos_;
      if (pos_ < s_.size() && s_[pos_] == '=') {
        ++pos_;
        return SqlNode::MakeSymbol(":=");
      }
      const size_t nameStart = pos_;
      while (pos_ < s_.size() && IsWordPart(static_cast<unsigned char>(s_[pos_]))) ++pos_;
      if (pos_ == nameStart) Fail("bind variable without a name", start);
      return SqlNode::MakeBind(std::string(s_.substr(start, pos_ - start)));
    }
    // The two-character symbols are tried first, so <= is read as one symbol and not as < followed
    // by =.
    static const char* const kTwoCharSymbols[] = {"<=", ">=", "<>", "!=", "^=", "||", "=>"};
    for (const char* sym : kTwoCharSymbols) {
      if (s_.substr(pos_, 2) == sym) {
        pos_ += 2;
        return SqlNode::MakeSymbol(sym);
      }
    }
    if (std::string_view(",;.+-*/=<>").find(c) != std::string_view::npos) {
      ++pos_;
      return SqlNode::MakeSymbol(std::string(1, c));
    }
    Fail(std::string("unexpected character '") + c + "'", pos_);
  }

  // Returns the literal with its quotes. A doubled quote is stepped over: in 'it''s' the quote
  // after "it" is followed by a second one, so the search goes on to the final quote.
  std::string ReadQuoted(char quote) {
    const size_t start = pos_++;
    for (;;) {
      const size_t q = s_.find(quote, pos_);
      if (q == std::string_view::npos)
        Fail(quote == '\'' ? "unterminated string" : "unterminated quoted name", start);
      pos_ = q + 1;
      if (pos_ < s_.size() && s_[pos_] == quote) {
        ++pos_;  // doubled quote inside the text
        continue;
      }
      return std::string(s_.substr(start, pos_ - start));
    }
  }

  SqlNode ReadNumber() {
    const size_t start = pos_;
    while (pos_ < s_.size() && IsDigit(s_[pos_])) ++pos_;
    // The dot is taken only when a second dot does not follow it, so in 1..5 the number ends at 1
    // and the dots are left as symbols.
    if (pos_ < s_.size() && s_[pos_] == '.' && !(pos_ + 1 < s_.size() && s_[pos_ + 1] == '.')) {
      ++pos_;
      while (pos_ < s_.size() && IsDigit(s_[pos_])) ++pos_;
    }
    // The exponent is taken only when a digit follows the e and its optional sign. Otherwise the e
    // stays unread, and the check below then fails on it, as for 1e or 1ex.
    if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
      size_t p = pos_ + 1;
      if (p < s_.size() && (s_[p] == '+' || s_[p] == '-')) ++p;
      if (p < s_.size() && IsDigit(s_[p])) {
        pos_ = p;
        while (pos_ < s_.size() && IsDigit(s_[pos_])) ++pos_;
      }
    }
    // A letter, digit, $ or # right after the number is an error, so 12abc is not split into 12
    // and abc.
    if (pos_ < s_.size() && IsWordPart(static_cast<unsigned char>(s_[pos_])))
      Fail("malformed number", start);
    return SqlNode::MakeNumber(std::string(s_.substr(start, pos_ - start)));
  }

  std::string_view s_;
  size_t pos_ = 0;
};

void Render(const SqlNodes& nodes, std::string& out) {
  for (const SqlNode& n : nodes) {
    // The space flag is not applied straight after an opening parenthesis, so ( a ) renders as
    // (a).
    if (n.spaceBefore && !out.empty() && out.back() != '(') out += ' ';
    if (n.kind == NodeKind::Group) {
      out += '(';
      Render(n.kids, out);
      out += ')';
    } else {
      out += n.text;
    }
  }
}

}  // namespace

bool SqlNode::IsWord(std::string_view w) const {
  return kind == NodeKind::Word && IEquals(text, w);
}

// Only the first node counts, so a group that merely contains a SELECT further in is not a
// sub-query.
bool SqlNode::IsSubquery() const {
  return kind == NodeKind::Group && !kids.empty() &&
         (kids[0].IsWord("SELECT") || kids[0].IsWord("WITH"));
}

SqlNodes ParseSql(std::string_view text) { return Parser(text).ParseAll(); }

std::string RenderSql(const SqlNodes& nodes) {
  std::string out;
  out.reserve(256);
  Render(nodes, out);
  return out;
}

// Drops the first and last character, the quotes, and keeps one quote of each doubled pair:
// 'it''s' gives it's, and '' gives an empty string.
std::string StringValue(const SqlNode& node) {
  std::string value;
  const std::string& t = node.text;
  for (size_t i = 1; i + 1 < t.size(); ++i) {
    value += t[i];
    if (t[i] == '\'' && t[i + 1] == '\'') ++i;
  }
  return value;
}

}  // namespace kx::db::sqlite
