// P_KX_CACELA_NF: cancellation of an outgoing invoice and its refusals.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "erp/Sandbox.h"
#include "support/Sandbox.h"

namespace kx::test {
namespace {

// The invoice's transaction number; SetUp spells the same number out in its SQL, so the two must
// change together.
constexpr int64_t kTransacao = 880001;

class CancelarNotaFiscalTest : public ::testing::Test {
 protected:
  // Each test gets a fresh Sandbox member, so these rows are the only sale present: order 900 in
  // position 'F', its invoice with no cancellation date, and two movement lines with nothing
  // returned.
  void SetUp() override {
    // An imported order 900 of storefront number 7001, invoiced with two items.
    sb.Exec(R"(
      INSERT INTO KXPEDC (NUMPED, NUMPEDWEB, NUMPEDRCA, NUMPEDCLI, INTEGRADORA, POSICAO, DATA,
                          CODCLI, CODUSUR, CODFILIAL, CODPLPAG, CODCOB, ORIGEMPED, VLTOTAL,
                          NUMTRANSVENDA)
        VALUES (900, 7001, 7001, '7001', 19, 'F', '2024-05-02 00:00:00', 10, 55, '2', 1, 'BK',
                'W', 49.00, 880001);
      INSERT INTO KXNFSAID (NUMTRANSVENDA, NUMNOTA, SERIE, ESPECIE, NUMPED, CODCLI, CODUSUR,
                            CODFILIAL, CONDVENDA, TIPOVENDA, VLTOTAL, DTSAIDA)
        VALUES (880001, 35001, '1', 'NE', 900, 10, 55, '2', 1, 'VV', 49.00, '2024-05-03 00:00:00');
      INSERT INTO KXMOV (NUMTRANSVENDA, NUMPED, NUMSEQ, CODPROD, QT, QTCONT, QTDEVOL, PUNIT)
        VALUES (880001, 900, 1, 1001, 2, 2, 0, 9.50);
      INSERT INTO KXMOV (NUMTRANSVENDA, NUMPED, NUMSEQ, CODPROD, QT, QTCONT, QTDEVOL, PUNIT)
        VALUES (880001, 900, 2, 1002, 6, 6, 0, 5.00);
    )");
  }

  // Calls the routine as a stored procedure is called: the fourth argument is an output slot
  // seeded with "TEMP" and replaced by the answer, "OK" on success or a message giving the reason
  // for a refusal. The transaction goes in as a float so a test can check how a fraction is taken.
  std::string Cancel(const std::string& employee, double transaction, const std::string& reason) {
    std::vector<db::Value> args = {db::Value::Text(employee), db::Value::Float(transaction),
                                   db::Value::Text(reason), db::Value::Text("TEMP")};
    erp::CancelarNotaFiscal(sb.Db(), args);
    return args[3].AsString();
  }

  // Checks every table the cancellation writes is as SetUp left it; used after failures to show no
  // partial change survived.
  void ExpectNothingCancelled() {
    EXPECT_TRUE(sb.Scalar("SELECT DTCANCEL FROM KXNFSAID WHERE NUMTRANSVENDA = 880001").IsNull());
    EXPECT_EQ(sb.Scalar("SELECT COUNT(*) FROM KXMOV WHERE DTCANCEL IS NOT NULL").AsInteger(), 0);
    EXPECT_EQ(sb.Scalar("SELECT COUNT(*) FROM KXNFCAN").AsInteger(), 0);
    EXPECT_EQ(sb.Scalar("SELECT COUNT(*) FROM KXNFCANITEM").AsInteger(), 0);
    EXPECT_EQ(sb.Scalar("SELECT POSICAO FROM KXPEDC WHERE NUMPED = 900").AsString(), "F");
  }

  Sandbox sb;
};

TEST_F(CancelarNotaFiscalTest, CancelsTheInvoiceAndItsOrder) {
  EXPECT_EQ(Cancel("SUPERVISOR", 880001.0, "Pagamento recusado"), "OK");

  // DTCANCEL must carry a midnight time, so only the date is stored; the LIKE result reads back as
  // 1 when it matches.
  auto nota = sb.Rows("SELECT DTCANCEL LIKE '____-__-__ 00:00:00', FUNCCANC, MOTIVOCANC"
                      " FROM KXNFSAID WHERE NUMTRANSVENDA = 880001");
  ASSERT_EQ(nota.size(), 1u);
  EXPECT_EQ(nota[0][0].AsInteger(), 1);
  EXPECT_EQ(nota[0][1].AsString(), "SUPERVISOR");
  EXPECT_EQ(nota[0][2].AsString(), "Pagamento recusado");
  EXPECT_EQ(sb.Scalar("SELECT COUNT(*) FROM KXMOV WHERE DTCANCEL IS NULL").AsInteger(), 0);
  // The order moves from 'F' to 'C' together with its invoice.
  EXPECT_EQ(sb.Scalar("SELECT POSICAO FROM KXPEDC WHERE NUMPED = 900").AsString(), "C");

  // The cancellation record as the storefront's follow-up reads it: joined to the order by
  // number and branch, found by the storefront number in NUMPEDRCA.
  auto cancelamento = sb.Rows(
      "SELECT N.NUMPED, N.NUMPEDRCA, N.MOTIVO, N.DATACANC LIKE '____-__-__ 00:00:00',"
      " N.HORACANC LIKE '____-__-__ __:__:__', N.NUMTRANSVENDA, N.ORIGEMPED, N.CODCLI"
      " FROM KXNFCAN N JOIN KXPEDC P ON P.NUMPED = N.NUMPED AND P.CODFILIAL = N.CODFILIAL"
      " WHERE P.POSICAO = 'C'");
  ASSERT_EQ(cancelamento.size(), 1u);
  EXPECT_EQ(cancelamento[0][0].AsInteger(), 900);
  EXPECT_EQ(cancelamento[0][1].AsFloat(), 7001);
  EXPECT_EQ(cancelamento[0][2].AsString(), "Pagamento recusado");
  // DATACANC keeps only the date at midnight while HORACANC must match a full date and time
  // pattern.
  EXPECT_EQ(cancelamento[0][3].AsInteger(), 1);
  EXPECT_EQ(cancelamento[0][4].AsInteger(), 1);
  EXPECT_EQ(cancelamento[0][5].AsInteger(), kTransacao);
  EXPECT_EQ(cancelamento[0][6].AsString(), "W");
  EXPECT_EQ(cancelamento[0][7].AsInteger(), 10);
  // One cancellation item per movement line in NUMSEQ order, each carrying the order number,
  // quantity and the header's reason.
  auto itens = sb.Rows("SELECT NUMPED, CODPROD, QT, MOTIVO FROM KXNFCANITEM ORDER BY NUMSEQ");
  ASSERT_EQ(itens.size(), 2u);
  EXPECT_EQ(itens[0][0].AsInteger(), 900);
  EXPECT_EQ(itens[0][1].AsInteger(), 1001);
  EXPECT_EQ(itens[1][1].AsInteger(), 1002);
  EXPECT_DOUBLE_EQ(itens[1][2].AsFloat(), 6);
  EXPECT_EQ(itens[1][3].AsString(), "Pagamento recusado");
}

// 880001.9 still finds transaction 880001, so the fraction is dropped; rounding would have asked
// for the unknown 880002.
TEST_F(CancelarNotaFiscalTest, TransactionNumberIsTakenAsAWholeNumber) {
  EXPECT_EQ(Cancel("SUPERVISOR", 880001.9, "Pagamento recusado"), "OK");
}

// One refusal scenario: SQL to run first (empty for none), the call's arguments, and a fragment
// the answer must contain.
struct RefusalCase {
  const char* name;
  const char* setup;
  const char* employee;
  double transaction;
  const char* reason;
  const char* answerContains;
};
// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class CancelarNotaFiscalRefusalTest : public CancelarNotaFiscalTest,
                                      public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(CancelarNotaFiscalRefusalTest, AnswersWhyAndChangesNothing) {
  const RefusalCase& c = GetParam();
  // Only cases that carry setup SQL run it.
  if (*c.setup) sb.Exec(c.setup);
  // Captured before the call because AlreadyCancelled sets DTCANCEL itself; the check after
  // compares with this instead of expecting null.
  const std::string before = sb.Scalar("SELECT IFNULL(DTCANCEL, '-') FROM KXNFSAID").AsString();

  const std::string answer = Cancel(c.employee, c.transaction, c.reason);

  EXPECT_NE(answer, "OK");
  EXPECT_NE(answer.find(c.answerContains), std::string::npos) << answer;
  EXPECT_EQ(sb.Scalar("SELECT IFNULL(DTCANCEL, '-') FROM KXNFSAID").AsString(), before);
  EXPECT_EQ(sb.Scalar("SELECT COUNT(*) FROM KXNFCAN").AsInteger(), 0);
  EXPECT_EQ(sb.Scalar("SELECT POSICAO FROM KXPEDC WHERE NUMPED = 900").AsString(), "F");
  // A refusal answers without throwing and must not leave a transaction pending; autocommit being
  // on shows none is open.
  EXPECT_NE(sqlite3_get_autocommit(sb.Db()), 0) << "the routine left a transaction open";
}

// The answer must name the missing transaction number, an existing cancellation, a return (a
// KXESTCOM row for the sale), a whitespace-only reason or an empty employee.
INSTANTIATE_TEST_SUITE_P(
    Answers, CancelarNotaFiscalRefusalTest,
    ::testing::Values(
        RefusalCase{"UnknownTransaction", "", "SUPERVISOR", 880099, "Desistência", "880099"},
        RefusalCase{"AlreadyCancelled",
                    "UPDATE KXNFSAID SET DTCANCEL = '2024-05-04 00:00:00'", "SUPERVISOR",
                    880001, "Desistência", "já está cancelada"},
        RefusalCase{"InvoiceWithAReturn",
                    "INSERT INTO KXESTCOM (NUMTRANSVENDA, NUMTRANSENT) VALUES (880001, 450001)",
                    "SUPERVISOR", 880001, "Desistência", "devolução"},
        RefusalCase{"BlankReason", "", "SUPERVISOR", 880001, "  \t ", "Motivo"},
        RefusalCase{"NoEmployee", "", "", 880001, "Desistência", "Funcionário"}),
    [](const auto& info) { return std::string(info.param.name); });

// The second call is refused on the cancellation date the first one wrote, and KXNFCAN still holds
// one record.
TEST_F(CancelarNotaFiscalTest, SecondCancellationIsRefused) {
  ASSERT_EQ(Cancel("SUPERVISOR", kTransacao, "Pagamento recusado"), "OK");
  EXPECT_NE(Cancel("SUPERVISOR", kTransacao, "Pagamento recusado").find("já está cancelada"),
            std::string::npos);
  EXPECT_EQ(sb.Scalar("SELECT COUNT(*) FROM KXNFCAN").AsInteger(), 1);
}

// Unlike a refusal, a reason too long for KXNFCAN.MOTIVO throws EDatabaseError naming the column;
// the checks after show no table kept a change and no transaction stayed open.
TEST_F(CancelarNotaFiscalTest, ReasonLongerThanTheColumnIsAnErrorAndUndoesEverything) {
  try {
    Cancel("SUPERVISOR", kTransacao, std::string(101, 'x'));
    FAIL() << "no error";
  } catch (const db::EDatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("KXNFCAN.MOTIVO"), std::string::npos) << e.what();
  }
  ExpectNothingCancelled();
  EXPECT_NE(sqlite3_get_autocommit(sb.Db()), 0);
}

// With two of the four arguments the routine throws instead of answering through the output slot,
// and still changes nothing.
TEST_F(CancelarNotaFiscalTest, WrongNumberOfArgumentsIsADatabaseError) {
  std::vector<db::Value> args = {db::Value::Text("SUPERVISOR"), db::Value::Float(kTransacao)};
  EXPECT_THROW(erp::CancelarNotaFiscal(sb.Db(), args), db::EDatabaseError);
  ExpectNothingCancelled();
}

}  // namespace
}  // namespace kx::test
