/*
 * Checks the SQL tokenizer. ParseSql turns text into a node list in which comments are dropped,
 * and each string literal, quoted name and bind is one node. Parentheses become nested group
 * nodes. RenderSql joins the nodes back into text, and StringValue reads a literal's content.
 * Malformed or unsupported text must throw EDatabaseError.
 */
#include "db/sqlite/SqlTokens.h"

#include <gtest/gtest.h>

#include "db/Query.h"

namespace kx::db::sqlite {
namespace {

TEST(SqlTokens, CommentsAreDroppedAndLiteralsKeptWhole) {
  const SqlNodes nodes = ParseSql(
      "--Pesquisar cliente\nSELECT 'a--b /* x */ :Y ;', \"Odd Name\", :X FROM T -- tail\n"
      "WHERE /* block\n comment */ A = 'it''s' AND B IN (1, (2))");
  EXPECT_EQ(
      RenderSql(nodes),
      "SELECT 'a--b /* x */ :Y ;', \"Odd Name\", :X FROM T WHERE A = 'it''s' AND B IN (1, (2))");
  // Nodes 0 to 5 are SELECT, the string, a comma, the quoted name, a comma and the bind, so six
  // must exist before indexing.
  ASSERT_GE(nodes.size(), 6u);
  EXPECT_EQ(nodes[1].kind, NodeKind::String);
  EXPECT_EQ(StringValue(nodes[1]), "a--b /* x */ :Y ;");
  EXPECT_EQ(nodes[3].kind, NodeKind::QuotedName);
  EXPECT_EQ(nodes[5].kind, NodeKind::Bind);
  EXPECT_EQ(nodes[5].text, ":X");
  EXPECT_EQ(StringValue(ParseSql("'it''s'")[0]), "it's");
}

TEST(SqlTokens, GroupsNest) {
  const SqlNodes nodes = ParseSql("NVL((SELECT 1 FROM DUAL), 0)");
  // NVL is one node, and everything inside its outer parentheses is a single group node.
  ASSERT_EQ(nodes.size(), 2u);
  ASSERT_TRUE(nodes[1].IsGroup());
  EXPECT_TRUE(nodes[1].kids[0].IsSubquery());
  // The outer-join marker (+) also parses as a group after X.
  EXPECT_TRUE(ParseSql("X(+)")[1].IsGroup());
}

TEST(SqlTokens, NumbersAndOperators) {
  const SqlNodes nodes = ParseSql("1.5E-3 <= .5 <> 2 != 3 || x");
  // Nine nodes: a signed exponent such as E-3 and each two-character operator stay whole, never
  // split into pieces.
  ASSERT_EQ(nodes.size(), 9u);
  EXPECT_EQ(nodes[0].text, "1.5E-3");
  EXPECT_EQ(nodes[1].text, "<=");
  EXPECT_EQ(nodes[2].text, ".5");
  EXPECT_EQ(nodes[7].text, "||");
}

TEST(SqlTokens, MalformedTextIsAnError) {
  // Each case is unterminated, unbalanced, or a form the tokenizer rejects: a database link, a
  // bind with no name, q-quoted text, or a number run into letters.
  for (const char* bad : {"SELECT 'open", "SELECT \"open", "SELECT 1 /* open", "SELECT (1",
                          "SELECT 1)", "SELECT 1 FROM T@LINK", "SELECT ? FROM T", "SELECT : FROM T",
                          "SELECT q'[x]' FROM DUAL", "SELECT 12abc FROM T"}) {
    EXPECT_THROW(ParseSql(bad), EDatabaseError) << bad;
  }
}

}  // namespace
}  // namespace kx::db::sqlite
