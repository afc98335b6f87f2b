// Bulk products and customers: speed, codes, referential sanity and valid documents.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "erp/Sandbox.h"
#include "support/Sandbox.h"

namespace kx::test {
namespace {

// Recomputes both check digits of a CPF or CNPJ from the first baseLength digits and compares the
// result with the whole string; a firstWeight of 10 selects the CPF weights and any other value
// the CNPJ ones. Each round appends one digit, so the second round also weighs the first check
// digit.
bool ValidCheckDigits(const std::string& digits, size_t baseLength, int firstWeight) {
  std::string d = digits.substr(0, baseLength);
  for (int round = 0; round < 2; ++round) {
    int sum = 0;
    if (firstWeight == 10) {  // CPF: weights n+1 .. 2
      // With nine base digits top is 10, so the weights run 10..2 in the first round and 11..2 in
      // the second, once d holds ten digits.
      const int top = static_cast<int>(d.size()) + 1;
      for (size_t i = 0; i < d.size(); ++i) sum += (d[i] - '0') * (top - static_cast<int>(i));
    } else {  // CNPJ: weights 2..9 repeating from the right
      int weight = 2;
      for (size_t i = d.size(); i-- > 0;) {
        sum += (d[i] - '0') * weight;
        weight = weight == 9 ? 2 : weight + 1;
      }
    }
    // A remainder below 2 gives digit 0, otherwise 11 minus the remainder: a sum of 100 leaves 1
    // and gives 0, a sum of 101 leaves 2 and gives 9.
    const int rest = sum % 11;
    d += static_cast<char>('0' + (rest < 2 ? 0 : 11 - rest));
  }
  // Comparing whole strings also fails input with extra or missing characters after the check
  // digits.
  return d == digits;
}

TEST(BulkDataTest, FiftyThousandProductsInAFewSeconds) {
  Sandbox sb(Sandbox::Content::Demo);
  const std::string path = sb.Dir() + "/bulk.db";
  erp::SandboxOptions options;
  options.user = "ECOMMERCE";
  options.password = "senha";
  options.demo = true;
  options.products = 50000;

  // Only CreateSandboxFile is timed; the content checks open the finished file read-only
  // afterwards.
  const auto start = std::chrono::steady_clock::now();
  erp::CreateSandboxFile(path, options);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // EXPECT rather than ASSERT, so the content checks still run when creation is slow.
  EXPECT_LT(seconds, 15.0) << "bulk creation took " << seconds << " s";

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  // Returns the first column of the first row, or -1 when the query yields no row, so a missing
  // row cannot pass a check that expects 0.
  auto scalar = [&](const char* sql) {
    erp::Statement q(db, sql);
    return q.Step() ? q.Int(0) : -1;
  };
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM KXPRODUT WHERE CODPROD > 100000"), 50000);
  // 50010 distinct codes against 50000 above 100000 means the demo set contributes ten codes at or
  // below 100000.
  EXPECT_EQ(scalar("SELECT COUNT(DISTINCT CODPROD) FROM KXPRODUT"), 50010);
  EXPECT_EQ(scalar("SELECT MIN(CODPROD) FROM KXPRODUT WHERE CODPROD > 100000"), 100001);
  // A price in each of the four regions and stock in the two e-commerce branches.
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM KXTABPR WHERE CODPROD > 100000"), 200000);
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM KXEST WHERE CODPROD > 100000"), 100000);
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM KXEST WHERE CODPROD > 100000 AND CODFILIAL NOT IN ('1', '2')"), 0);
  // Every product points at registers that exist.
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM KXPRODUT P WHERE NOT EXISTS"
                   " (SELECT 1 FROM KXMARCA M WHERE M.CODMARCA = P.CODMARCA)"), 0);
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM KXPRODUT P WHERE P.CODSUBCATEGORIA IS NOT NULL"
                   " AND NOT EXISTS (SELECT 1 FROM KXSUBCATEGORIA S WHERE S.CODSEC = P.CODSEC"
                   " AND S.CODCATEGORIA = P.CODCATEGORIA AND S.CODSUBCATEGORIA = P.CODSUBCATEGORIA)"), 0);
  // Barcodes are EAN-13 with a valid check digit.
  {
    erp::Statement q(db, "SELECT CODAUXILIAR FROM KXPRODUT WHERE CODPROD > 100000");
    int bad = 0;
    while (q.Step()) {
      const std::string ean = std::to_string(q.Int(0));
      int sum = 0;
      // The first twelve digits are weighted 1,3,1,3 from the left and the check digit lifts the
      // sum to a multiple of ten: a sum of 87 needs 3, a sum of 90 needs 0.
      for (int i = 0; i < 12; ++i) sum += (ean[i] - '0') * (i % 2 == 0 ? 1 : 3);
      if (ean.size() != 13 || (10 - sum % 10) % 10 != ean[12] - '0') ++bad;
    }
    EXPECT_EQ(bad, 0);
  }
  sqlite3_close(db);
}

// Two separate sandboxes receive the same bulk requests; folding every product and customer row
// into one string each and comparing shows identical input produces identical rows.
TEST(BulkDataTest, SameRequestGivesTheSameRows) {
  Sandbox a, b;
  for (Sandbox* sb : {&a, &b}) {
    erp::AddBulkProducts(sb->Db(), 200);
    erp::AddBulkCustomers(sb->Db(), 50);
  }
  const char* fingerprint =
      "SELECT (SELECT GROUP_CONCAT(CODPROD || DESCRICAO || CODAUXILIAR, '|') FROM KXPRODUT) ||"
      " (SELECT GROUP_CONCAT(CODCLI || CLIENTE || CGCENT, '|') FROM KXCLIENT)";
  EXPECT_EQ(a.Scalar(fingerprint).AsString(), b.Scalar(fingerprint).AsString());
}

TEST(BulkDataTest, CustomersHaveValidDocumentsAndAddressesInTheirSalesArea) {
  Sandbox sb(Sandbox::Content::Demo);
  // New customers are numbered after the highest existing code, so each check filters on CODCLI
  // above this value.
  const int64_t before = sb.Scalar("SELECT MAX(CODCLI) FROM KXCLIENT").AsInteger();
  // The caller opens and commits the transaction around the whole batch.
  sb.Exec("BEGIN");
  erp::AddBulkCustomers(sb.Db(), 2000);
  sb.Exec("COMMIT");

  EXPECT_EQ(sb.Scalar("SELECT COUNT(*) FROM KXCLIENT WHERE CODCLI > ?", {before}).AsInteger(), 2000);
  // 2000 codes were handed out after before, so the next-customer counter must stand at before +
  // 2001.
  EXPECT_EQ(sb.Scalar("SELECT PROXNUMCLI FROM KXCONSUM").AsInteger(), before + 2001);
  EXPECT_GT(sb.Scalar("SELECT COUNT(*) FROM KXCLIENT WHERE CODCLI > ? AND TIPOFJ = 'F'", {before})
                .AsInteger(), 0);
  EXPECT_GT(sb.Scalar("SELECT COUNT(*) FROM KXCLIENT WHERE CODCLI > ? AND TIPOFJ = 'J'", {before})
                .AsInteger(), 0);
  // Each new customer gets its own storefront code.
  EXPECT_EQ(sb.Scalar("SELECT COUNT(DISTINCT CODCLIWEB) FROM KXCLIENT WHERE CODCLI > ?", {before})
                .AsInteger(), 2000);
  // The postal code lies in the range of the customer's sales area.
  EXPECT_EQ(sb.Scalar("SELECT COUNT(*) FROM KXCLIENT C JOIN KXPRACA P ON P.CODPRACA = C.CODPRACA"
                      " WHERE C.CODCLI > ? AND CAST(replace(C.CEPCOM, '-', '') AS INTEGER) NOT BETWEEN"
                      " CAST(replace(P.CEPINICIAL, '-', '') AS INTEGER) AND"
                      " CAST(replace(P.CEPFINAL, '-', '') AS INTEGER)", {before}).AsInteger(), 0);
  // A null sales area would drop out of the join above, so it is counted separately.
  EXPECT_EQ(sb.Scalar("SELECT COUNT(*) FROM KXCLIENT WHERE CODCLI > ? AND CODPRACA IS NULL",
                      {before}).AsInteger(), 0);

  int bad = 0;
  for (const auto& row : sb.Rows("SELECT TIPOFJ, CGCENT, CGEENTAUX FROM KXCLIENT WHERE CODCLI > ?",
                                 {before})) {
    const std::string digits = row[2].AsString();
    const bool pf = row[0].AsString() == "F";
    // A natural person ('F') needs 11 digits with a 9-digit base; any other type needs 14 digits
    // with a 12-digit base.
    const bool valid = pf ? digits.size() == 11 && ValidCheckDigits(digits, 9, 10)
                          : digits.size() == 14 && ValidCheckDigits(digits, 12, 2);
    if (!valid) ++bad;
  }
  EXPECT_EQ(bad, 0);
}

// Bulk generation works without the demo rows, but then writes no price rows, unlike the demo file
// where each bulk product gets four.
TEST(BulkDataTest, WorksOnAnEmptySchema) {
  Sandbox sb;
  erp::AddBulkProducts(sb.Db(), 10);
  erp::AddBulkCustomers(sb.Db(), 10);
  EXPECT_EQ(sb.Scalar("SELECT COUNT(*) FROM KXPRODUT").AsInteger(), 10);
  EXPECT_EQ(sb.Scalar("SELECT COUNT(*) FROM KXCLIENT").AsInteger(), 10);
  EXPECT_EQ(sb.Scalar("SELECT COUNT(*) FROM KXTABPR").AsInteger(), 0);
}

}  // namespace
}  // namespace kx::test
