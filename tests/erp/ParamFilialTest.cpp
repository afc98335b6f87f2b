// PARAMFILIAL.OBTERCOMOVARCHAR2 / OBTERCOMONUMBER as installed on a connection (the dialect
// adapter calls them PARAMFILIAL__OBTERCOMOVARCHAR2 / PARAMFILIAL__OBTERCOMONUMBER).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/Sandbox.h"

namespace kx::test {
namespace {

class ParamFilialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // EM_BRANCO has a NULL branch value with a general fallback. SEM_VALOR exists only as a NULL
    // general value. The numeric rows cover a comma decimal, surrounding spaces, an exponent, hex,
    // infinity and plain text.
    sb.Exec(R"(
      INSERT INTO KXPARAMFILIAL (NOME, CODFILIAL, VALOR) VALUES
        ('PRAZO', '1', 'filial 1'), ('PRAZO', '99', 'geral'),
        ('SO_GERAL', '99', '7'),
        ('EM_BRANCO', '1', NULL), ('EM_BRANCO', '99', 'da geral'),
        ('SO_FILIAL', '1', 'só da 1'),
        ('SEM_VALOR', '99', NULL),
        ('PERC', '2', '12.5'), ('PERC', '99', '3'),
        ('VIRGULA', '1', '1,25'), ('NEGATIVO', '1', ' -4 '), ('EXPOENTE', '1', '2E3'),
        ('TEXTO', '1', 'abc'), ('HEXA', '1', '0x1A'), ('INFINITO', '1', 'inf');
    )");
  }
  Sandbox sb;
};

struct TextCase {
  const char* name;
  const char* branch;
  const char* expected;  // nullptr for NULL
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name << "/" << c.branch; }

class ObterComoVarchar2Test : public ParamFilialTest,
                              public ::testing::WithParamInterface<TextCase> {};

// Branch '99' holds the general value. A lookup uses the branch row if it exists with a non-NULL
// value, then the general row, and otherwise returns NULL.
TEST_P(ObterComoVarchar2Test, AnswersTheBranchValueElseTheGeneralOneElseNull) {
  const TextCase& c = GetParam();
  db::Value v = sb.Scalar("SELECT PARAMFILIAL__OBTERCOMOVARCHAR2(?, ?) FROM DUAL",
                          {c.name, c.branch});
  if (c.expected) {
    ASSERT_TRUE(v.IsText()) << c.name << "/" << c.branch;
    EXPECT_EQ(v.AsString(), c.expected);
  } else {
    EXPECT_TRUE(v.IsNull()) << v.AsString();
  }
}

// PRAZO has no row for branch 2, so the general value answers, as it does for an empty branch.
// EM_BRANCO's NULL for branch 1 falls through to the general value. SO_FILIAL has no general row,
// so branch 2 gets NULL.
INSTANTIATE_TEST_SUITE_P(
    Cases, ObterComoVarchar2Test,
    ::testing::Values(TextCase{"PRAZO", "1", "filial 1"},
                      TextCase{"PRAZO", "2", "geral"},
                      TextCase{"PRAZO", "99", "geral"},
                      TextCase{"PRAZO", "", "geral"},  // no branch: the general value
                      TextCase{"SO_GERAL", "1", "7"},
                      TextCase{"EM_BRANCO", "1", "da geral"},
                      TextCase{"SO_FILIAL", "1", "só da 1"},
                      TextCase{"SO_FILIAL", "2", nullptr},
                      TextCase{"SEM_VALOR", "1", nullptr},
                      TextCase{"NAO_EXISTE", "1", nullptr},
                      TextCase{"prazo", "1", nullptr}));  // names compare exactly

// The integer 1 finds the row stored under the text code '1', and the query here has no FROM DUAL.
TEST_F(ParamFilialTest, BranchGivenAsANumberIsTheBranchCode) {
  EXPECT_EQ(sb.Scalar("SELECT PARAMFILIAL__OBTERCOMOVARCHAR2('PRAZO', 1)").AsString(), "filial 1");
}

struct NumberCase {
  const char* name;
  const char* branch;
  // When this is true, expected is ignored.
  bool isNull;
  double expected;
};
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name << "/" << c.branch; }

class ObterComoNumberTest : public ParamFilialTest,
                            public ::testing::WithParamInterface<NumberCase> {};

TEST_P(ObterComoNumberTest, ConvertsTheValueToANumber) {
  const NumberCase& c = GetParam();
  db::Value v = sb.Scalar("SELECT PARAMFILIAL__OBTERCOMONUMBER(?, ?) FROM DUAL",
                          {c.name, c.branch});
  if (c.isNull) {
    EXPECT_TRUE(v.IsNull()) << v.AsString();
  } else {
    // Either numeric storage class is accepted, because only the value is compared here.
    // WholeNumbersComeBackAsIntegers checks the type separately.
    ASSERT_TRUE(v.IsInteger() || v.IsFloat()) << c.name << " gave " << v.AsString();
    EXPECT_DOUBLE_EQ(v.AsFloat(), c.expected);
  }
}

// PERC has no row for branch 1, so the general 3 answers. "1,25" reads as 1.25, " -4 " is trimmed
// to -4 and "2E3" gives 2000.
INSTANTIATE_TEST_SUITE_P(
    Cases, ObterComoNumberTest,
    ::testing::Values(NumberCase{"PERC", "2", false, 12.5},
                      NumberCase{"PERC", "1", false, 3},
                      NumberCase{"SO_GERAL", "5", false, 7},
                      NumberCase{"VIRGULA", "1", false, 1.25},
                      NumberCase{"NEGATIVO", "1", false, -4},
                      NumberCase{"EXPOENTE", "1", false, 2000},
                      NumberCase{"SEM_VALOR", "1", true, 0},
                      NumberCase{"NAO_EXISTE", "1", true, 0}));

TEST_F(ParamFilialTest, WholeNumbersComeBackAsIntegers) {
  EXPECT_TRUE(sb.Scalar("SELECT PARAMFILIAL__OBTERCOMONUMBER('SO_GERAL', '99')").IsInteger());
}

// Hex, "inf", plain text and PRAZO's "filial 1" all fail with ORA-01722. ADD_FAILURE lets the loop
// go on to the remaining names.
TEST_F(ParamFilialTest, TextThatIsNotANumberIsAnInvalidNumberError) {
  for (const char* name : {"TEXTO", "HEXA", "INFINITO", "PRAZO"}) {
    try {
      sb.Scalar("SELECT PARAMFILIAL__OBTERCOMONUMBER(?, '1')", {name});
      ADD_FAILURE() << name << " was converted";
    } catch (const db::EDatabaseError& e) {
      EXPECT_NE(std::string(e.what()).find("ORA-01722"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace kx::test
