// The ERP's order flow after import (invoicing, dispatch, delivery, return): each step refuses
// an order that is not in the state it needs and leaves it untouched.
#include <gtest/gtest.h>

#include "erp/Sandbox.h"
#include "tests/erp/OrderRows.h"

namespace kx::test {
namespace {

// Each test starts from staged order 7001 already imported, which the order counter of 500 set by
// InsertRegisters turns into ERP order 500 with items 1001 x2 at 10.00 and 1002 x6 at 5.00.
class FaturamentoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InsertRegisters(sb);
    StageOrder(sb, 7001, {{1001, 2, 10.00}, {1002, 6, 5.00}});
    Import(sb, 7001);
    // The counters are set after the import so that the first invoice gets transaction 880001 and
    // invoice number 35001, which the assertions name directly.
    sb.Exec("UPDATE KXCONSUM SET PROXNUMTRANSVENDA = 880001, PROXNUMNOTA = 35001");
  }
  int64_t Int(const char* sql) { return sb.Scalar(sql).AsInteger(); }
  Sandbox sb;
  // This matches the PROXNUMPED of 500 that InsertRegisters writes, so it is the number the import
  // in SetUp gives the order.
  static constexpr int64_t kNumped = 500;
};

// VLTOTAL is 2 * 10.00 + 6 * 5.00 = 50 because StageOrder stages no freight or coupon, and there
// is one movement row per item.
TEST_F(FaturamentoTest, InvoicingCreatesTheInvoiceItsMovementsAndItsDocument) {
  EXPECT_EQ(erp::FaturarPedido(sb.Db(), kNumped), 880001);
  EXPECT_EQ(sb.Scalar("SELECT POSICAO || '/' || NUMTRANSVENDA FROM KXPEDC").AsString(), "F/880001");
  EXPECT_EQ(Int("SELECT COUNT(*) FROM KXNFSAID WHERE NUMTRANSVENDA = 880001 AND NUMNOTA = 35001"
                " AND NUMPED = 500 AND DTCANCEL IS NULL AND VLTOTAL = 50"), 1);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM KXMOV WHERE NUMTRANSVENDA = 880001 AND QT = QTCONT"
                " AND QTDEVOL = 0"), 2);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM KXDOCELETRONICO WHERE NUMTRANSACAO = 880001"
                " AND MOVIMENTO = 'S' AND length(CHAVE) = 44 AND instr(XMLNFE, CHAVE) > 0"), 1);
  EXPECT_EQ(Int("SELECT PROXNUMTRANSVENDA FROM KXCONSUM"), 880002);
}

// Dispatch and delivery fail before invoicing and create no load, and a second invoice of the same
// order fails and leaves a single invoice.
TEST_F(FaturamentoTest, StepsInOrder) {
  EXPECT_THROW(erp::DespacharPedido(sb.Db(), kNumped, "OJ1BR", true), db::EDatabaseError);
  EXPECT_THROW(erp::RegistrarEntrega(sb.Db(), kNumped), db::EDatabaseError);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM KXCARREG"), 0);

  const int64_t transacao = erp::FaturarPedido(sb.Db(), kNumped);
  EXPECT_THROW(erp::FaturarPedido(sb.Db(), kNumped), db::EDatabaseError);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM KXNFSAID"), 1);

  erp::DespacharPedido(sb.Db(), kNumped, "OJ123456785BR", true);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM KXPEDC P JOIN KXNFSAID N ON N.NUMCAR = P.NUMCAR"
                " JOIN KXCARREG C ON C.NUMCAR = P.NUMCAR WHERE P.CODPOSTAGEM = 'OJ123456785BR'"),
            1);
  erp::RegistrarEntrega(sb.Db(), kNumped);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM KXPEDC WHERE DTENTREGA IS NOT NULL"), 1);

  // The third argument is recorded as the return's CODDEVOL. Afterwards QTDEVOL equals QT on every
  // movement, so each item is returned in full.
  erp::RegistrarDevolucao(sb.Db(), transacao, 1);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM KXESTCOM E JOIN KXNFENT T ON T.NUMTRANSENT = E.NUMTRANSENT"
                " WHERE E.NUMTRANSVENDA = 880001 AND T.CODDEVOL = 1"), 1);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM KXMOV WHERE QTDEVOL <> QT"), 0);
}

// Refusing a cancelled order or an unknown one (999) consumes no transaction number. A return
// against an invoice with DTCANCEL set fails and writes no entry rows.
TEST_F(FaturamentoTest, CancelledOrderIsNeitherInvoicedNorReturned) {
  sb.Exec("UPDATE KXPEDC SET POSICAO = 'C'");
  EXPECT_THROW(erp::FaturarPedido(sb.Db(), kNumped), db::EDatabaseError);
  EXPECT_THROW(erp::FaturarPedido(sb.Db(), 999), db::EDatabaseError);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM KXNFSAID") + Int("SELECT COUNT(*) FROM KXMOV"), 0);
  EXPECT_EQ(Int("SELECT PROXNUMTRANSVENDA FROM KXCONSUM"), 880001);

  sb.Exec("UPDATE KXPEDC SET POSICAO = 'L'");
  const int64_t transacao = erp::FaturarPedido(sb.Db(), kNumped);
  sb.Exec("UPDATE KXNFSAID SET DTCANCEL = '2024-05-04 00:00:00'");
  EXPECT_THROW(erp::RegistrarDevolucao(sb.Db(), transacao, 1), db::EDatabaseError);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM KXESTCOM") + Int("SELECT COUNT(*) FROM KXNFENT"), 0);
}

}  // namespace
}  // namespace kx::test
