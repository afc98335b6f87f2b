/*
 * Unit tests for the text helpers in base/Text.h: trimming, ASCII-only case folding and
 * comparison, wildcard mask matching, strict integer and floating-point parsing, and the number
 * text the ERP expects. Most tests keep their inputs and expected results in a table and loop over
 * it, streaming the input so a failing row names itself. The parsers return an optional that is
 * empty for any rejected text, so the bad-input loops only check has_value. The tests share no
 * state and can run in any order.
 */
#include "base/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kx {
namespace {

TEST(Text, TrimRemovesBlanksAndControlCharacters) {
  // Leading and trailing whitespace and control bytes such as \x01 are stripped, inner blanks
  // stay, and an all-blank string trims to empty.
  EXPECT_EQ(Trim(" \t\r\n abc \x01"), "abc");
  EXPECT_EQ(Trim("a b"), "a b");
  EXPECT_EQ(Trim("   "), "");
}

// The accented letters come back unchanged, so only a-z and A-Z are folded; IEquals ignores case
// but still fails when one string is a prefix of the other.
TEST(Text, CaseHelpersTouchAsciiOnly) {
  EXPECT_EQ(UpperAscii("abc-é"), "ABC-é");
  EXPECT_EQ(LowerAscii("ABC-É"), "abc-É");
  EXPECT_TRUE(IEquals("CodCli", "CODCLI"));
  EXPECT_FALSE(IEquals("CODCLI", "CODCL"));
}

// '*' matches any run including an empty one and '?' exactly one character; the match ignores case
// ("/WSDL" fits "/wsdl*") and must cover the whole text, so "abcbd" fails "*bc", and an empty mask
// does not match "x".
TEST(Text, MatchesMask) {
  struct Case {
    const char* text;
    const char* mask;
    bool match;
  } cases[] = {
      {"/wsdl/KX_Marca", "/wsdl*", true},
      {"/WSDL", "/wsdl*", true},
      {"/soap", "/wsdl*", false},
      {"abc", "a?c", true},
      {"ac", "a?c", false},
      {"abcbc", "*bc", true},
      {"abcbd", "*bc", false},
      {"", "*", true},
      {"x", "", false},
      {"aXbXc", "a*b*c", true},
      {"ab", "a*b*c", false},
  };
  // The streamed pair identifies the failing row, since EXPECT_EQ alone would only print two
  // booleans.
  for (const Case& c : cases)
    EXPECT_EQ(MatchesMask(c.text, c.mask), c.match) << c.text << " ~ " << c.mask;
}

TEST(Text, ParseInt32AcceptsWholeNumbersOnly) {
  EXPECT_EQ(ParseInt32("42"), 42);
  EXPECT_EQ(ParseInt32("-2147483648"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(ParseInt32("+7"), 7);
  // A leading '+' is accepted, but surrounding spaces, lone or doubled signs, a hex prefix, a
  // fraction, an exponent and one past INT32_MAX all give an empty result.
  for (const char* bad :
       {"12.5", "abc", "1e999", "2147483648", "", " 1", "1 ", "+", "-", "+-1", "0x10"})
    EXPECT_FALSE(ParseInt32(bad).has_value()) << bad;
  // INT64_MAX parses exactly and the next value is refused, so overflow gives no value instead of
  // wrapping.
  EXPECT_EQ(ParseInt64("9223372036854775807"), std::numeric_limits<int64_t>::max());
  EXPECT_FALSE(ParseInt64("9223372036854775808").has_value());
}

// Underflow to zero ("1e-400") is accepted but overflow ("1e999") is refused; nan and inf in
// either case parse, while the spelled-out "infinity", hex floats, a comma as decimal separator
// and surrounding spaces do not.
TEST(Text, ParseDouble) {
  struct Case {
    const char* text;
    double value;
  } good[] = {{"1234.5", 1234.5}, {"-0.25", -0.25}, {"1e3", 1000}, {"1.5E-7", 1.5e-7},
              {".5", 0.5},        {"5.", 5},        {"+3", 3},     {"1e-400", 0}};
  for (const Case& c : good) EXPECT_EQ(ParseDouble(c.text), c.value) << c.text;
  EXPECT_TRUE(std::isnan(*ParseDouble("nan")));
  EXPECT_EQ(ParseDouble("INF"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(ParseDouble("-inf"), -std::numeric_limits<double>::infinity());
  for (const char* bad :
       {"1,5", "abc", "", ".", "1e", "1e+", " 1", "1 ", "1.2.3", "infinity", "0x1p3", "1e999"})
    EXPECT_FALSE(ParseDouble(bad).has_value()) << bad;
}

// At most 15 significant digits are kept (1/3 gives fifteen 3s), -0 prints as "0", and E notation
// with no '+' or padded exponent is used from 1e15 upward and below 1e-4, so 999999999999999 and
// 0.0001 still print in full.
TEST(Text, FormatDoubleLikeTheErp) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {1234.5, "1234.5"},
      {0, "0"},
      {-0.0, "0"},
      {1e20, "1E20"},
      {1.5e-7, "1.5E-7"},
      {1234567, "1234567"},
      {0.1, "0.1"},
      {-2.5, "-2.5"},
      {1.0 / 3, "0.333333333333333"},
      {999999999999999, "999999999999999"},
      {1e15, "1E15"},
      {0.0001, "0.0001"},
      {0.00001, "1E-5"},
      {12.5, "12.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatDouble(c.value), c.text);
  EXPECT_EQ(FormatDouble(std::numeric_limits<double>::quiet_NaN()), "NaN");
  EXPECT_EQ(FormatDouble(std::numeric_limits<double>::infinity()), "INF");
  EXPECT_EQ(FormatDouble(-std::numeric_limits<double>::infinity()), "-INF");
}

}  // namespace
}  // namespace kx
