// importarvendas.importar_pedido_web: accepted orders, refusals with their return codes,
// re-import, and atomicity.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "erp/RetornoImportacao.h"
#include "erp/Sandbox.h"
#include "tests/erp/OrderRows.h"

namespace kx::test {
namespace {

// Staged orders carry NUMPEDWEB as a float, so the key is a double and is bound as a float.
constexpr double kWeb = 7001;

class ImportarPedidoWebTest : public ::testing::Test {
 protected:
  void SetUp() override { InsertRegisters(sb); }

  // This helper and Int bind kWeb as the only argument, so the SQL passed to them needs exactly
  // one placeholder, because surplus arguments raise an error (see SandboxFixtureTest).
  std::string Text(const char* sql) { return sb.Scalar(sql, {kWeb}).AsString(); }
  int64_t Int(const char* sql) { return sb.Scalar(sql, {kWeb}).AsInteger(); }

  Sandbox sb;
};

// The expected values are traced from the staged rows and the registers. VLATEND = 2 * 9.50 + 6 *
// 5.00 = 49 and VLTABELA = 2 * 10 + 6 * 5 = 50. VLTOTAL = 49 + 12.5 freight - 3 coupon = 58.5.
// Item 1's PERDESC is (10 - 9.50) / 10 = 5%. TOTPESO = 2 * 0.5 + 6 * 0.25 = 2.5. NUMREGIAO 4 comes
// from the general REGIAOECOMMERCE parameter, and DATA is cut to midnight.
TEST_F(ImportarPedidoWebTest, AcceptedOrderBecomesErpOrderLinkedToTheStagedOne) {
  StageOrder(sb, kWeb, {{1001, 2, 9.50}, {1002, 6, 5.00}});
  sb.Exec("UPDATE KXPEDCTEMP SET VLFRETE = 12.5, VLDESCONTOCUPOM = 3 WHERE NUMPEDWEB = ?", {kWeb});

  Import(sb, kWeb);

  auto header = sb.Rows(
      "SELECT NUMPED, NUMPEDWEB, NUMPEDRCA, NUMPEDCLI, INTEGRADORA, POSICAO, CODCLI, CODUSUR,"
      " CODFILIAL, CODCOB, CODPLPAG, ORIGEMPED, VLATEND, VLTABELA, VLTOTAL, NUMITENS, TOTPESO,"
      " OBS1, NUMREGIAO, DATA LIKE '____-__-__ 00:00:00'"
      " FROM KXPEDC");
  ASSERT_EQ(header.size(), 1u);
  const auto& h = header[0];
  EXPECT_EQ(h[0].AsInteger(), 500);
  EXPECT_EQ(h[1].AsFloat(), kWeb);
  EXPECT_EQ(h[2].AsFloat(), kWeb);
  EXPECT_EQ(h[3].AsString(), "7001");
  EXPECT_EQ(h[4].AsInteger(), 19);
  EXPECT_EQ(h[5].AsString(), "L");
  EXPECT_EQ(h[6].AsInteger(), 10);
  EXPECT_EQ(h[7].AsInteger(), kUsuario);
  EXPECT_EQ(h[8].AsString(), "1");
  EXPECT_EQ(h[9].AsString(), "BK");
  EXPECT_EQ(h[10].AsInteger(), 1);
  EXPECT_EQ(h[11].AsString(), "W");  // web origin: a cancellation record marks the order as such
  EXPECT_DOUBLE_EQ(h[12].AsFloat(), 2 * 9.50 + 6 * 5.00);
  EXPECT_DOUBLE_EQ(h[13].AsFloat(), 2 * 10.00 + 6 * 5.00);
  EXPECT_DOUBLE_EQ(h[14].AsFloat(), 49.00 + 12.5 - 3);
  EXPECT_EQ(h[15].AsInteger(), 2);
  EXPECT_DOUBLE_EQ(h[16].AsFloat(), 2 * 0.5 + 6 * 0.25);
  EXPECT_EQ(h[17].AsString(), "Entregar à tarde");
  EXPECT_EQ(h[18].AsInteger(), 4);
  EXPECT_EQ(h[19].AsInteger(), 1);

  auto items = sb.Rows(
      "SELECT NUMSEQ, CODPROD, QT, PVENDA, PTABELA, PERDESC, CODAUXILIAR, CODCLI, POSICAO"
      " FROM KXPEDI WHERE NUMPED = 500 ORDER BY NUMSEQ");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0][1].AsInteger(), 1001);
  EXPECT_DOUBLE_EQ(items[0][2].AsFloat(), 2);
  EXPECT_DOUBLE_EQ(items[0][3].AsFloat(), 9.50);
  EXPECT_DOUBLE_EQ(items[0][4].AsFloat(), 10.00);
  EXPECT_DOUBLE_EQ(items[0][5].AsFloat(), 5.0);
  EXPECT_EQ(items[0][6].AsInteger(), 7891000100103);  // the product's barcode when none staged
  EXPECT_EQ(items[0][7].AsInteger(), 10);
  EXPECT_EQ(items[0][8].AsString(), "L");
  EXPECT_EQ(items[1][1].AsInteger(), 1002);
  // Product 1002 is registered with a NULL CODAUXILIAR, so the copied barcode stays NULL.
  EXPECT_TRUE(items[1][6].IsNull());

  EXPECT_EQ(Int("SELECT NUMPED FROM KXPEDCTEMP WHERE NUMPEDWEB = ?"), 500);
  EXPECT_EQ(Text("SELECT IMPORTADO FROM KXPEDCTEMP WHERE NUMPEDWEB = ?"), "S");
  // CODRETORNO 1 is the code for an accepted order. The staged items get no code.
  EXPECT_EQ(Text("SELECT CODRETORNO FROM KXPEDCTEMP WHERE NUMPEDWEB = ?"), "1");
  EXPECT_EQ(Int("SELECT COUNT(*) FROM KXPEDCTEMP WHERE NUMPEDWEB = ?"
                " AND DTIMPORTACAO LIKE '____-__-__ __:__:__'"), 1);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM KXPEDITEMP WHERE NUMPEDWEB = ? AND CODRETORNO IS NULL"), 2);
  EXPECT_EQ(sb.Scalar("SELECT PROXNUMPED FROM KXCONSUM").AsInteger(), 501);
}

// Number 500 is already used by an ERP order and 501 by a cancellation record, so the import moves
// on to 502 and leaves the counter at 503.
TEST_F(ImportarPedidoWebTest, OrderNumberSkipsNumbersAlreadyInUse) {
  sb.Exec("INSERT INTO KXPEDC (NUMPED, POSICAO) VALUES (500, 'L')");
  sb.Exec("INSERT INTO KXNFCAN (NUMPED) VALUES (501)");
  StageOrder(sb, kWeb, {{1001, 1, 10}});
  Import(sb, kWeb);
  EXPECT_EQ(Int("SELECT NUMPED FROM KXPEDC WHERE NUMPEDWEB = ?"), 502);
  EXPECT_EQ(sb.Scalar("SELECT PROXNUMPED FROM KXCONSUM").AsInteger(), 503);
}

// Orders at the edge of a rule that the ERP still accepts.
struct AcceptedCase {
  const char* name;
  std::vector<StagedItem> items;
  // An empty string means no extra setup, which IsImported checks through the first character.
  const char* setup;
};
// gtest prints the case by its name instead of dumping the struct's bytes.
void PrintTo(const AcceptedCase& c, std::ostream* os) { *os << c.name; }

class AcceptedOrderTest : public ImportarPedidoWebTest,
                          public ::testing::WithParamInterface<AcceptedCase> {};

TEST_P(AcceptedOrderTest, IsImported) {
  StageOrder(sb, kWeb, GetParam().items);
  if (*GetParam().setup) sb.Exec(GetParam().setup);
  Import(sb, kWeb);
  EXPECT_EQ(Text("SELECT IMPORTADO || '/' || CODRETORNO FROM KXPEDCTEMP WHERE NUMPEDWEB = ?"),
            "S/1");
  EXPECT_EQ(Int("SELECT COUNT(*) FROM KXPEDC WHERE NUMPEDWEB = ? AND INTEGRADORA = 19"), 1);
}

// Each case sits exactly on a boundary. 9.00 is 10% off 10.00, the maximum discount. Product 1002
// has no PERDESCMAX. 12 is two packs of 6. Branch '1' is set to region 9, which overrides the
// general region 4. With no parameter at all, the customer's sales area falls back to region 1,
// priced at 20. Under plan 2, 10 * 10 = 100 meets the minimum of 100.
INSTANTIATE_TEST_SUITE_P(
    Rules, AcceptedOrderTest,
    ::testing::Values(
        AcceptedCase{"PriceAtTheMaximumDiscount", {{1001, 1, 9.00}}, ""},
        AcceptedCase{"PriceAboveTheTablePrice", {{1001, 1, 12.00}}, ""},
        AcceptedCase{"NoDiscountLimitOnTheProduct", {{1002, 6, 0.01}}, ""},
        AcceptedCase{"QuantityInWholePacks", {{1002, 12, 5.00}}, ""},
        AcceptedCase{"ProductWithoutEcommerceFlag", {{1001, 1, 10}},
                     "UPDATE KXPRODUT SET ENVIAECOMMERCE = NULL"},
        AcceptedCase{"BranchValueOfTheRegionParameter", {{1001, 1, 7.50}},
                     "INSERT INTO KXREGIAO (NUMREGIAO) VALUES (9);"
                     "INSERT INTO KXTABPR (NUMREGIAO, CODPROD, PVENDA1) VALUES (9, 1001, 7.50);"
                     "INSERT INTO KXPARAMFILIAL (NOME, CODFILIAL, VALOR)"
                     " VALUES ('REGIAOECOMMERCE', '1', '9')"},
        AcceptedCase{"RegionOfTheSalesAreaWithoutRegionParameter", {{1001, 1, 20}},
                     "DELETE FROM KXPARAMFILIAL;"
                     "INSERT INTO KXTABPR (NUMREGIAO, CODPROD, PVENDA1) VALUES (1, 1001, 20)"},
        AcceptedCase{"MinimumOfThePaymentPlanReached", {{1001, 10, 10}},
                     "UPDATE KXPEDCTEMP SET CODPLPAG = 2"}),
    [](const auto& info) { return std::string(info.param.name); });

// Orders the ERP refuses, with the codes it records on the header and on each item.
struct RefusedCase {
  const char* name;
  const char* setup;  // run after staging product 1001 x2 at 10.00 and product 1002 x6 at 5.00
  // This is the sales user passed to the import. The value 77 is not registered, so it triggers
  // code 6.
  int64_t codusur;
  // Header codes are joined with ';' in ascending order, for example "4;6;7;10".
  const char* headerCodes;
  const char* itemCodes;  // CODRETORNO of items 1 and 2, "-" for none
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedOrderTest : public ImportarPedidoWebTest,
                         public ::testing::WithParamInterface<RefusedCase> {};

// A refused order writes nothing to KXPEDC or KXPEDI, and it leaves the counter at 500. The staged
// header gets IMPORTADO 'E', no NUMPED and its codes, and each item gets its own code or NULL.
TEST_P(RefusedOrderTest, CreatesNoErpOrderAndRecordsWhy) {
  const RefusedCase& c = GetParam();
  StageOrder(sb, kWeb, {{1001, 2, 10.00}, {1002, 6, 5.00}});
  if (*c.setup) sb.Exec(c.setup);

  Import(sb, kWeb, c.codusur);

  EXPECT_EQ(sb.Scalar("SELECT COUNT(*) FROM KXPEDC").AsInteger(), 0);
  EXPECT_EQ(sb.Scalar("SELECT COUNT(*) FROM KXPEDI").AsInteger(), 0);
  EXPECT_EQ(sb.Scalar("SELECT PROXNUMPED FROM KXCONSUM").AsInteger(), 500);
  EXPECT_EQ(Text("SELECT IMPORTADO FROM KXPEDCTEMP WHERE NUMPEDWEB = ?"), "E");
  EXPECT_TRUE(sb.Scalar("SELECT NUMPED FROM KXPEDCTEMP").IsNull());
  EXPECT_EQ(Text("SELECT CODRETORNO FROM KXPEDCTEMP WHERE NUMPEDWEB = ?"), c.headerCodes);
  EXPECT_EQ(Text("SELECT GROUP_CONCAT(IFNULL(CODRETORNO, '-'), ' ') FROM"
                 " (SELECT CODRETORNO FROM KXPEDITEMP WHERE NUMPEDWEB = ? ORDER BY NUMSEQ)"),
            c.itemCodes);

  // Every recorded code is explained by the catalogue, as a header or an item code.
  EXPECT_EQ(sb.Scalar("WITH RECURSIVE split(rest, code, tipo) AS ("
                      "  SELECT CODRETORNO || ';', NULL, 'C' FROM KXPEDCTEMP"
                      "  UNION ALL SELECT CODRETORNO || ';', NULL, 'I' FROM KXPEDITEMP"
                      "   WHERE CODRETORNO IS NOT NULL"
                      "  UNION ALL SELECT substr(rest, instr(rest, ';') + 1),"
                      "   CAST(substr(rest, 1, instr(rest, ';') - 1) AS INTEGER), tipo"
                      "   FROM split WHERE rest <> '')"
                      " SELECT COUNT(*) FROM split s WHERE s.code IS NOT NULL AND NOT EXISTS"
                      " (SELECT 1 FROM KXRETORNOIMPORTARVENDAS r"
                      "  WHERE r.CODRETORNO = s.code AND r.TIPORETORNO = s.tipo)")
                .AsInteger(),
            0);
  // The remark gives the reasons in words.
  const std::string remark = Text("SELECT OBSERVACAO_KX FROM KXPEDCTEMP WHERE NUMPEDWEB = ?");
  // std::stoi reads only the leading number, so "4;6;7;10" gives 4 and the remark must contain
  // that code's description.
  const int firstCode = std::stoi(c.headerCodes);
  EXPECT_NE(remark.find(erp::DescricaoRetorno(firstCode)), std::string::npos) << remark;
}

// Header code 10 means at least one item was refused, and the items then carry 101 to 108. With no
// item rows the expected item string is empty. 8.99 is just below the 9.00 limit, and a quantity
// of 4 is not a multiple of 6. Code 12 arises when neither a usable region parameter (none, or one
// naming region 77, which is not registered) nor the sales area's region exists. A total of 50
// under a minimum of 50.01 gives 13. The last case shows every check runs: each failure is
// recorded rather than stopping at the first one.
INSTANTIATE_TEST_SUITE_P(
    Rules, RefusedOrderTest,
    ::testing::Values(
        RefusedCase{"UnknownCustomer", "UPDATE KXPEDCTEMP SET CODCLI = 99", 55, "2", "- -"},
        RefusedCase{"DeletedCustomer",
                    "UPDATE KXCLIENT SET DTEXCLUSAO = '2024-01-31 00:00:00'", 55, "3", "- -"},
        RefusedCase{"BlockedCustomer", "UPDATE KXCLIENT SET BLOQUEIO = 'S'", 55, "4", "- -"},
        RefusedCase{"UnknownBranch", "UPDATE KXPEDCTEMP SET CODFILIAL = '7'", 55, "5", "- -"},
        RefusedCase{"UnknownSalesUser", "", 77, "6", "- -"},
        RefusedCase{"SalesUserNoLongerActive",
                    "UPDATE KXUSUARI SET DTTERMINO = '2023-06-30 00:00:00'", 55, "6", "- -"},
        RefusedCase{"UnknownChargingCode", "UPDATE KXPEDCTEMP SET CODCOB = 'XX'", 55, "7", "- -"},
        RefusedCase{"NoChargingCode", "UPDATE KXPEDCTEMP SET CODCOB = NULL", 55, "7", "- -"},
        RefusedCase{"UnknownPaymentPlan", "UPDATE KXPEDCTEMP SET CODPLPAG = 9", 55, "8", "- -"},
        RefusedCase{"NoItems", "DELETE FROM KXPEDITEMP", 55, "9", ""},
        RefusedCase{"UnknownProduct", "UPDATE KXPEDITEMP SET CODPROD = 9999 WHERE NUMSEQ = 2",
                    55, "10", "- 101"},
        RefusedCase{"ProductOutOfLine", "UPDATE KXPRODUT SET OBS2 = 'FL' WHERE CODPROD = 1001",
                    55, "10", "102 -"},
        RefusedCase{"DeletedProduct",
                    "UPDATE KXPRODUT SET DTEXCLUSAO = '2023-11-30 00:00:00' WHERE CODPROD = 1002",
                    55, "10", "- 102"},
        RefusedCase{"ProductNotForEcommerce",
                    "UPDATE KXPRODUT SET ENVIAECOMMERCE = 'N' WHERE CODPROD = 1001", 55, "10",
                    "108 -"},
        RefusedCase{"ZeroQuantity", "UPDATE KXPEDITEMP SET QT = 0 WHERE NUMSEQ = 1", 55, "10",
                    "103 -"},
        RefusedCase{"NegativeQuantity", "UPDATE KXPEDITEMP SET QT = -6 WHERE NUMSEQ = 2", 55,
                    "10", "- 103"},
        RefusedCase{"ZeroPrice", "UPDATE KXPEDITEMP SET PVENDA = 0 WHERE NUMSEQ = 1", 55, "10",
                    "104 -"},
        RefusedCase{"NoPriceInTheRegion", "DELETE FROM KXTABPR WHERE CODPROD = 1002", 55, "10",
                    "- 105"},
        RefusedCase{"PriceBelowTheMaximumDiscount",
                    "UPDATE KXPEDITEMP SET PVENDA = 8.99 WHERE NUMSEQ = 1", 55, "10", "106 -"},
        RefusedCase{"QuantityNotInWholePacks", "UPDATE KXPEDITEMP SET QT = 4 WHERE NUMSEQ = 2",
                    55, "10", "- 107"},
        RefusedCase{"NoPriceRegion",
                    "DELETE FROM KXPARAMFILIAL; UPDATE KXPRACA SET NUMREGIAO = NULL", 55, "12",
                    "- -"},
        RefusedCase{"RegionParameterNamesNoRegion",
                    "UPDATE KXPARAMFILIAL SET VALOR = '77'; UPDATE KXPRACA SET NUMREGIAO = NULL",
                    55, "12", "- -"},
        RefusedCase{"BelowTheMinimumOfThePaymentPlan",
                    "UPDATE KXPEDCTEMP SET CODPLPAG = 2; UPDATE KXPLPAG SET VLMINPEDIDO = 50.01"
                    " WHERE CODPLPAG = 2",
                    55, "13", "- -"},
        RefusedCase{"EveryProblemIsRecorded",
                    "UPDATE KXCLIENT SET BLOQUEIO = 'S';"
                    "UPDATE KXPEDCTEMP SET CODCOB = 'XX';"
                    "UPDATE KXPEDITEMP SET QT = 0, PVENDA = 0 WHERE NUMSEQ = 1;"
                    "UPDATE KXPEDITEMP SET CODPROD = 9999 WHERE NUMSEQ = 2",
                    77, "4;6;7;10", "103;104 101"}),
    [](const auto& info) { return std::string(info.param.name); });

// The refused run took no order number, so the corrected order still gets 500. The second run also
// clears the item codes from the first.
TEST_F(ImportarPedidoWebTest, CorrectedOrderIsImportedOnTheNextRun) {
  StageOrder(sb, kWeb, {{1001, 2, 10.00}, {9999, 1, 3.00}});
  Import(sb, kWeb);
  ASSERT_EQ(Text("SELECT CODRETORNO FROM KXPEDCTEMP WHERE NUMPEDWEB = ?"), "10");

  sb.Exec("UPDATE KXPEDITEMP SET CODPROD = 1002, QT = 6 WHERE CODPROD = 9999");
  // The refused header was left as 'E', and IMPORTADO is set back to 'N' before the order is run
  // again.
  sb.Exec("UPDATE KXPEDCTEMP SET IMPORTADO = 'N'");
  Import(sb, kWeb);

  EXPECT_EQ(Text("SELECT IMPORTADO || '/' || CODRETORNO || '/' || NUMPED FROM KXPEDCTEMP"
                 " WHERE NUMPEDWEB = ?"),
            "S/1/500");
  EXPECT_EQ(Int("SELECT COUNT(*) FROM KXPEDITEMP WHERE NUMPEDWEB = ? AND CODRETORNO IS NOT NULL"),
            0);
  EXPECT_EQ(sb.Scalar("SELECT COUNT(*) FROM KXPEDI WHERE NUMPED = 500").AsInteger(), 2);
}

// The second call returns code 11 and adds no header, item or number. The staged row keeps its
// first link to 500.
TEST_F(ImportarPedidoWebTest, SecondImportOfTheSameOrderCreatesNothing) {
  StageOrder(sb, kWeb, {{1001, 2, 10.00}});
  Import(sb, kWeb);
  Import(sb, kWeb);
  EXPECT_EQ(sb.Scalar("SELECT COUNT(*) FROM KXPEDC").AsInteger(), 1);
  EXPECT_EQ(sb.Scalar("SELECT COUNT(*) FROM KXPEDI").AsInteger(), 1);
  EXPECT_EQ(Text("SELECT IMPORTADO || '/' || CODRETORNO || '/' || NUMPED FROM KXPEDCTEMP"
                 " WHERE NUMPEDWEB = ?"),
            "S/11/500");
  EXPECT_EQ(sb.Scalar("SELECT PROXNUMPED FROM KXCONSUM").AsInteger(), 501);
}

// Once the ERP order is cancelled and its three links are zeroed, the staged order no longer
// counts as imported and gets a new number, 501, which is also written back to the staged row.
TEST_F(ImportarPedidoWebTest, OrderUnlinkedFromItsCancelledErpOrderIsImportedAgain) {
  StageOrder(sb, kWeb, {{1001, 2, 10.00}});
  Import(sb, kWeb);
  sb.Exec("UPDATE KXPEDC SET POSICAO = 'C', NUMPEDWEB = 0, NUMPEDCLI = 0, NUMPEDRCA = 0");
  Import(sb, kWeb);
  EXPECT_EQ(Int("SELECT NUMPED FROM KXPEDC WHERE NUMPEDWEB = ?"), 501);
  EXPECT_EQ(Int("SELECT NUMPED FROM KXPEDCTEMP WHERE NUMPEDWEB = ?"), 501);
}

// Makes the ERP order's item insert fail, after the order header and the counter were written.
constexpr const char* kFailingItemInsert =
    "CREATE TRIGGER FALHA_KXPEDI BEFORE INSERT ON KXPEDI"
    " BEGIN SELECT RAISE(ABORT, 'falha simulada na gravação do item'); END";

// The trigger aborts after the header and counter were written. The header and counter are still
// rolled back, and the staged row has no code, number or date. sqlite3_get_autocommit returning
// nonzero shows no transaction was left open.
TEST_F(ImportarPedidoWebTest, ErrorLeavesNothingHalfWritten) {
  StageOrder(sb, kWeb, {{1001, 2, 10.00}});
  sb.Exec(kFailingItemInsert);
  EXPECT_THROW(Import(sb, kWeb), db::EDatabaseError);
  EXPECT_EQ(sb.Scalar("SELECT COUNT(*) FROM KXPEDC").AsInteger(), 0);
  EXPECT_EQ(sb.Scalar("SELECT PROXNUMPED FROM KXCONSUM").AsInteger(), 500);
  EXPECT_EQ(Text("SELECT IMPORTADO || '/' || IFNULL(CODRETORNO, '-') || '/' ||"
                 " IFNULL(NUMPED, '-') || '/' || IFNULL(DTIMPORTACAO, '-') FROM KXPEDCTEMP"
                 " WHERE NUMPEDWEB = ?"),
            "N/-/-/-");
  EXPECT_NE(sqlite3_get_autocommit(sb.Db()), 0) << "the routine left a transaction open";
}

// A zero autocommit after the failure shows the caller's BEGIN is still open. Committing it keeps
// the caller's brand row, while the routine's own header and counter change are gone.
TEST_F(ImportarPedidoWebTest, ErrorInsideTheCallersTransactionUndoesOnlyTheRoutine) {
  StageOrder(sb, kWeb, {{1001, 2, 10.00}});
  sb.Exec(kFailingItemInsert);
  sb.Exec("BEGIN; INSERT INTO KXMARCA (CODMARCA, MARCA) VALUES (1, 'ANTES DA ROTINA');");
  EXPECT_THROW(Import(sb, kWeb), db::EDatabaseError);
  ASSERT_EQ(sqlite3_get_autocommit(sb.Db()), 0) << "the caller's transaction was ended";
  sb.Exec("COMMIT");
  EXPECT_EQ(sb.Scalar("SELECT MARCA FROM KXMARCA").AsString(), "ANTES DA ROTINA");
  EXPECT_EQ(sb.Scalar("SELECT COUNT(*) FROM KXPEDC").AsInteger(), 0);
  EXPECT_EQ(sb.Scalar("SELECT PROXNUMPED FROM KXCONSUM").AsInteger(), 500);
}

// The error text must name PROXNUMPED, and the staged order stays 'N' so it can be run again.
TEST_F(ImportarPedidoWebTest, MissingOrderCounterRaises) {
  StageOrder(sb, kWeb, {{1001, 2, 10.00}});
  sb.Exec("DELETE FROM KXCONSUM");
  try {
    Import(sb, kWeb);
    FAIL() << "no error";
  } catch (const db::EDatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("PROXNUMPED"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Text("SELECT IMPORTADO FROM KXPEDCTEMP WHERE NUMPEDWEB = ?"), "N");
}

TEST_F(ImportarPedidoWebTest, OrderNeverStagedRaisesNamingIt) {
  try {
    Import(sb, 424242);
    FAIL() << "no error";
  } catch (const db::EDatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("424242"), std::string::npos) << e.what();
  }
}

// Importing under integrator 19 fails as if the order were never staged. The same order imports
// under its own integrator, and that integrator is stored on the header.
TEST_F(ImportarPedidoWebTest, OrderOfAnotherIntegratorIsNotTouched) {
  StageOrder(sb, kWeb, {{1001, 2, 10.00}});
  sb.Exec("UPDATE KXPEDCTEMP SET INTEGRADORA = 7; UPDATE KXPEDITEMP SET INTEGRADORA = 7");
  EXPECT_THROW(Import(sb, kWeb), db::EDatabaseError);
  std::vector<db::Value> args = {db::Value::Float(kWeb), db::Value::Float(7),
                                 db::Value::Integer(kUsuario)};
  // The arguments are the web order number, the integrator and the sales user, in the same order
  // as Import in OrderRows.h.
  erp::ImportarPedidoWeb(sb.Db(), args);
  EXPECT_EQ(Int("SELECT INTEGRADORA FROM KXPEDC WHERE NUMPEDWEB = ?"), 7);
}

// The routine takes three arguments, so a single one is rejected as a database error rather than
// crashing.
TEST_F(ImportarPedidoWebTest, WrongNumberOfArgumentsIsADatabaseError) {
  std::vector<db::Value> args = {db::Value::Float(kWeb)};
  EXPECT_THROW(erp::ImportarPedidoWeb(sb.Db(), args), db::EDatabaseError);
}

}  // namespace
}  // namespace kx::test
