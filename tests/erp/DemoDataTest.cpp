// The demo data set: the notable rows named in DemoData.h, every ERP parameter the service
// reads, and one storefront order in each state of the order life-cycle, checked the way the
// service reads them.
#include <gtest/gtest.h>

#include <set>
#include <ostream>
#include <string>

#include "erp/DemoData.h"
#include "support/Sandbox.h"

namespace kx::test {
namespace {

using namespace erp::demo;

// One demo file for the whole suite: these tests only read it.
class DemoDataTest : public ::testing::Test {
 protected:
  // Built once before the first test of the suite and deleted after the last; the pointer is reset
  // to null so nothing reads a freed sandbox.
  static void SetUpTestSuite() { sb = new Sandbox(Sandbox::Content::Demo); }
  static void TearDownTestSuite() {
    delete sb;
    sb = nullptr;
  }
  // Runs a query with one result, read as an integer; the binds fill the ? placeholders in order.
  static int64_t Count(const char* sql, std::initializer_list<erp::Cell> binds = {}) {
    return sb->Scalar(sql, binds).AsInteger();
  }
  static Sandbox* sb;
};
// The static pointer stays null outside the suite's lifetime.
Sandbox* DemoDataTest::sb = nullptr;

// One brand constant for each case: ATIVO 'S', ATIVO null, ATIVO 'N', and a brand with no name.
TEST_F(DemoDataTest, BrandsCoverActiveInactiveUnsetAndUnnamed) {
  EXPECT_EQ(sb->Scalar("SELECT ATIVO FROM KXMARCA WHERE CODMARCA = ?", {kMarcaAtiva}).AsString(), "S");
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KXMARCA WHERE CODMARCA = ? AND ATIVO IS NULL",
                  {kMarcaAtivoNulo}), 1);
  EXPECT_EQ(sb->Scalar("SELECT ATIVO FROM KXMARCA WHERE CODMARCA = ?", {kMarcaInativa}).AsString(), "N");
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KXMARCA WHERE CODMARCA = ? AND MARCA IS NULL",
                  {kMarcaSemNome}), 1);
}

TEST_F(DemoDataTest, OnlyBranchesMarkedForEcommerceAreEcommerceBranches) {
  std::set<std::string> ecommerce;
  // NOME is compared with LIKE and no wildcard, which SQLite matches without regard to ASCII case,
  // and only branches whose ECOMMERCE value is 'S' count.
  for (const auto& row : sb->Rows("SELECT F.CODIGO FROM KXFILIAL F, KXPARAMFILIAL P"
                                  " WHERE P.NOME LIKE 'ECOMMERCE' AND P.VALOR = 'S'"
                                  " AND P.CODFILIAL = F.CODIGO")) {
    ecommerce.insert(row[0].AsString());
  }
  // Only the head office and Campinas qualify; the checks after cover a branch marked 'N', a
  // branch with no parameter row, branch 99, and branch 1's formatted postal code and CNPJ.
  EXPECT_EQ(ecommerce, (std::set<std::string>{kFilialMatriz, kFilialCampinas}));
  EXPECT_EQ(sb->Scalar("SELECT VALOR FROM KXPARAMFILIAL WHERE NOME = 'ECOMMERCE' AND CODFILIAL = ?",
                       {kFilialSemEcommerce}).AsString(), "N");
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KXPARAMFILIAL WHERE CODFILIAL = ?", {kFilialSemParametro}), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KXFILIAL WHERE CODIGO = '99'"), 1);
  EXPECT_EQ(sb->Scalar("SELECT CEP FROM KXFILIAL WHERE CODIGO = '1'").AsString(), "01.234-567");
  EXPECT_EQ(sb->Scalar("SELECT CGC FROM KXFILIAL WHERE CODIGO = '1'").AsString(), "12.345.678/0001-95");
}

// One parameter lookup: its name, the branch asked for, and the text expected back.
struct ParameterCase {
  const char* name;
  const char* branch;
  const char* value;
};
void PrintTo(const ParameterCase& c, std::ostream* os) { *os << c.name << "/" << c.branch; }

class DemoParameterTest : public DemoDataTest, public ::testing::WithParamInterface<ParameterCase> {};

// The values the service's toolkit reads through PARAMFILIAL (always for branch 99).
TEST_P(DemoParameterTest, ResolvesThroughTheParameterPackage) {
  const ParameterCase& c = GetParam();
  // The lookup is called as a SQL function selected from DUAL; CON_LIMCREDINICIAL differs by
  // branch, 2000 for branch 99 and 3000 for branch 2.
  EXPECT_EQ(sb->Scalar("SELECT PARAMFILIAL__OBTERCOMOVARCHAR2(?, ?) FROM DUAL",
                       {c.name, c.branch}).AsString(), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Toolkit, DemoParameterTest,
    ::testing::Values(ParameterCase{"USUARIOECOMMERCE", "99", "55"},
                      ParameterCase{"CON_CODPLPAGINICIAL", "99", "1"},
                      ParameterCase{"CODCOBINICIALPF", "99", "CART"},
                      ParameterCase{"CON_CODCOBINICIAL", "99", "BK"},
                      ParameterCase{"CON_LIMCREDINICIALPF", "99", "500"},
                      ParameterCase{"CON_LIMCREDINICIAL", "99", "2000"},
                      ParameterCase{"CON_LIMCREDINICIAL", "2", "3000"},
                      ParameterCase{"REGIAOECOMMERCE", "1", "4"}),
    [](const auto& info) {
      // Names join parameter and branch, since CON_LIMCREDINICIAL appears twice and test names
      // must be unique.
      return std::string(info.param.name) + "_" + info.param.branch;
    });

TEST_F(DemoDataTest, ParametersReadDirectlyAreThereOnceWhereAJoinWouldRepeatRows) {
  // Joined by name alone: more than one row would repeat every price or stock row.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KXPARAMFILIAL WHERE NOME = 'CON_PERMAXVENDA'"), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KXPARAMFILIAL WHERE NOME = 'CON_BLOQUEIAVENDAESTPENDENTE'"), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KXPARAMFILIAL WHERE NOME = 'REGIAOECOMMERCE'"), 1);
  // The available-quantity percentage is held per branch, one row for each of the two e-commerce
  // branches.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KXPARAMFILIAL WHERE NOME = 'PERCQUANTDISPONIVELECOMMERCE'"
                  " AND CODFILIAL IN ('1', '2')"), 2);
  // The e-commerce user exists once, and the e-commerce region is tied to no branch.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KXUSUARI WHERE CODUSUR = ?", {kUsuarioEcommerce}), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KXREGIAO WHERE NUMREGIAO = ? AND CODFILIAL IS NULL",
                  {kRegiaoEcommerce}), 1);
}

TEST_F(DemoDataTest, ProductsCoverActiveInactiveAndTheirDetails) {
  EXPECT_EQ(sb->Scalar("SELECT OBS2 FROM KXPRODUT WHERE CODPROD = ?", {kProdutoForaDeLinha}).AsString(), "FL");
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KXPRODUT WHERE CODPROD = ? AND DTEXCLUSAO IS NOT NULL",
                  {kProdutoExcluido}), 1);
  EXPECT_EQ(sb->Scalar("SELECT ENVIAECOMMERCE FROM KXPRODUT WHERE CODPROD = ?",
                       {kProdutoForaEcommerce}).AsString(), "N");
  // Ten products carry both a barcode and a unit, and two have technical information holding
  // char(31), the ASCII unit separator, inside the text.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KXPRODUT WHERE CODAUXILIAR IS NOT NULL AND UNIDADE IS NOT NULL"), 10);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KXPRODUT WHERE instr(INFORMACOESTECNICAS, char(31)) > 0"), 2);
  // At most one storefront observation per product: the search reads it as a single value.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM (SELECT CODPROD FROM KXPRODUTOBS WHERE TIPOOBS = 'E1'"
                  " GROUP BY CODPROD HAVING COUNT(*) > 1)"), 0);
  // kProdutoAchocolatado has exactly one 'E1' observation, so the uniqueness check above is not
  // passing on an empty set.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KXPRODUTOBS WHERE TIPOOBS = 'E1' AND CODPROD = ?",
                  {kProdutoAchocolatado}), 1);
  // The hierarchy codes of every product exist at their level.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KXPRODUT P WHERE CODSUBCATEGORIA IS NOT NULL AND NOT EXISTS"
                  " (SELECT 1 FROM KXSUBCATEGORIA S WHERE S.CODSEC = P.CODSEC"
                  "  AND S.CODCATEGORIA = P.CODCATEGORIA AND S.CODSUBCATEGORIA = P.CODSUBCATEGORIA)"), 0);
  // Every section's department exists, completing the hierarchy from subcategory up.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KXSECAO S WHERE NOT EXISTS"
                  " (SELECT 1 FROM KXDEPTO D WHERE D.CODEPTO = S.CODEPTO)"), 0);
}

TEST_F(DemoDataTest, CustomersOfBothPersonTypesWithTheirRegisters) {
  EXPECT_EQ(sb->Scalar("SELECT TIPOFJ FROM KXCLIENT WHERE CODCLI = ?", {kClientePf}).AsString(), "F");
  EXPECT_EQ(sb->Scalar("SELECT TIPOFJ FROM KXCLIENT WHERE CODCLI = ?", {kClientePj}).AsString(), "J");
  // The company customer's CNPJ is stored formatted with dots, slash and dash.
  EXPECT_EQ(sb->Scalar("SELECT CGCENT FROM KXCLIENT WHERE CODCLI = ?", {kClientePj}).AsString(),
            "11.222.333/0001-81");
  // The blocked customer has no person type, so it is neither 'F' nor 'J'.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KXCLIENT WHERE CODCLI = ? AND TIPOFJ IS NULL AND BLOQUEIO = 'S'",
                  {kClienteBloqueado}), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KXCLIENT WHERE CODCLI = ? AND DTEXCLUSAO IS NOT NULL",
                  {kClienteExcluido}), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KXCLIENT WHERE CODCLI = ? AND CODPRACA IS NULL",
                  {kClienteSemPraca}), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KXCLIENT C WHERE CODPRACA IS NOT NULL AND NOT EXISTS"
                  " (SELECT 1 FROM KXPRACA P WHERE P.CODPRACA = C.CODPRACA)"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KXCLIENT C WHERE NOT EXISTS"
                  " (SELECT 1 FROM KXCIDADE D WHERE D.CODCIDADE = C.CODCIDADE)"), 0);
  // No customer lacks a commercial address or billing postal code, and the counter for the next
  // customer lies above every existing code, so a new customer cannot take a code already in use.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KXCLIENT WHERE ENDERCOM IS NULL OR CEPCOB IS NULL"), 0);
  EXPECT_GT(Count("SELECT PROXNUMCLI FROM KXCONSUM"), Count("SELECT MAX(CODCLI) FROM KXCLIENT"));
}

// Where each storefront order stands, read with the ERP tables the service's order state
// resolution looks at: the ERP positions found, and a detail of the state.
struct OrderCase {
  const char* name;
  // Bound to ?1 in kPositions and in the case's detail query.
  double numpedweb;
  std::set<std::string> positions;  // 'T' staged only, ERP position letters, 'D' returned
  const char* detail;               // a query on ?1 = storefront number that must give 1
};
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

// Resolves the ERP positions of storefront order ?1 from six queries joined by UNION, which also
// drops repeated letters: open orders by their own position, cancellation records of staged
// orders, cancelled and invoiced orders found by NUMPEDRCA, returned invoices as 'D', and 'T' for
// a staged order with neither an ERP order nor a storefront cancellation record. An invoiced order
// with a KXESTCOM row yields only 'D', since the 'F' query excludes it.
const char* kPositions = R"(
  SELECT KXPEDC.POSICAO FROM KXPEDC
   WHERE KXPEDC.POSICAO NOT IN ('C','F') AND KXPEDC.INTEGRADORA = 19 AND KXPEDC.NUMPEDWEB = ?1
  UNION SELECT 'C' FROM KXNFCAN, KXPEDCTEMP
   WHERE KXNFCAN.NUMPED = KXPEDCTEMP.NUMPED AND KXPEDCTEMP.INTEGRADORA = 19
     AND KXNFCAN.NUMPEDRCA = ?1
  UNION SELECT 'C' FROM KXPEDC
   WHERE KXPEDC.POSICAO = 'C' AND KXPEDC.INTEGRADORA = 19 AND KXPEDC.NUMPEDRCA = ?1
  UNION SELECT 'F' FROM KXPEDC, KXNFSAID
   WHERE KXPEDC.NUMPED = KXNFSAID.NUMPED AND KXPEDC.POSICAO = 'F' AND KXPEDC.INTEGRADORA = 19
     AND NOT EXISTS (SELECT 1 FROM KXESTCOM WHERE KXESTCOM.NUMTRANSVENDA = KXNFSAID.NUMTRANSVENDA)
     AND KXPEDC.NUMPEDRCA = ?1
  UNION SELECT 'D' FROM KXPEDC, KXNFSAID, KXESTCOM
   WHERE KXPEDC.NUMPED = KXNFSAID.NUMPED AND KXNFSAID.NUMTRANSVENDA = KXESTCOM.NUMTRANSVENDA
     AND KXPEDC.POSICAO <> 'C' AND KXPEDC.INTEGRADORA = 19 AND KXPEDC.NUMPEDRCA = ?1
  UNION SELECT 'T' FROM KXPEDCTEMP
   WHERE KXPEDCTEMP.NUMPEDWEB = ?1 AND KXPEDCTEMP.INTEGRADORA = 19
     AND NOT EXISTS (SELECT 1 FROM KXPEDC WHERE KXPEDC.NUMPEDWEB = KXPEDCTEMP.NUMPEDWEB
                       AND KXPEDC.INTEGRADORA = KXPEDCTEMP.INTEGRADORA
                     UNION SELECT 1 FROM KXNFCAN
                      WHERE IFNULL(KXNFCAN.NUMPEDRCA, 0) = KXPEDCTEMP.NUMPEDWEB
                        AND IFNULL(KXNFCAN.ORIGEMPED, 'X') = 'W'))";

// The invoiced order as the status query joins it.
#define INVOICED "SELECT COUNT(*) FROM KXPEDC P, KXNFSAID N WHERE N.NUMTRANSVENDA = P.NUMTRANSVENDA" \
                 " AND P.INTEGRADORA = 19 AND P.NUMPEDWEB = ?1 AND N.NUMNOTA > 0 AND N.SERIE = '1'"

// Each instance checks one demo order against kPositions and against its own detail query.
class DemoOrderTest : public DemoDataTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DemoOrderTest, StandsInItsState) {
  const OrderCase& c = GetParam();
  std::set<std::string> positions;
  // Gathered into a set so the comparison ignores row order.
  for (const auto& row : sb->Rows(kPositions, {c.numpedweb})) positions.insert(row[0].AsString());
  EXPECT_EQ(positions, c.positions);
  // Each detail query counts rows for ?1 and must give exactly 1, pinning the rows behind the
  // state.
  EXPECT_EQ(sb->Scalar(c.detail, {c.numpedweb}).AsInteger(), 1) << c.detail;
  // Staged as the service stages: header and items of integrator 19, type W.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KXPEDCTEMP WHERE NUMPEDWEB = ?1 AND INTEGRADORA = 19"
                  " AND TIPOINTEGRACAO = 'W' AND NUMPEDRCA = ?1 AND NUMPEDCLI = CAST(?1 AS INTEGER)",
                  {c.numpedweb}), 1);
  EXPECT_GE(Count("SELECT COUNT(*) FROM KXPEDITEMP WHERE NUMPEDWEB = ? AND INTEGRADORA = 19",
                  {c.numpedweb}), 1);
}

// The import-error case joins the item return codes in NUMSEQ order with '-' for a null, so its
// first item has no code and the next two carry 102 and 101. The case cancelled before invoicing
// has no KXPEDC row, so its only 'C' can come from the query joining KXNFCAN to the staged header.
INSTANTIATE_TEST_SUITE_P(
    LifeCycle, DemoOrderTest,
    ::testing::Values(
        OrderCase{"AwaitingImport", kPedidoAguardandoImportacao, {"T"},
                  "SELECT COUNT(*) FROM KXPEDCTEMP WHERE NUMPEDWEB = ?1 AND IMPORTADO = 'N'"
                  " AND OBSERVACAO_KX IS NULL AND CODRETORNO IS NULL AND NUMPED IS NULL"},
        OrderCase{"ImportError", kPedidoErroImportacao, {"T"},
                  "SELECT COUNT(*) FROM KXPEDCTEMP H WHERE NUMPEDWEB = ?1 AND IMPORTADO <> 'N'"
                  " AND OBSERVACAO_KX IS NOT NULL AND CODRETORNO = '4;10' AND"
                  " (SELECT GROUP_CONCAT(IFNULL(CODRETORNO, '-'), ' ') FROM (SELECT CODRETORNO"
                  "  FROM KXPEDITEMP WHERE NUMPEDWEB = ?1 ORDER BY NUMSEQ)) = '- 102 101'"},
        OrderCase{"AwaitingInvoicing", kPedidoAguardandoFaturamento, {"L"},
                  "SELECT COUNT(*) FROM KXPEDC P JOIN KXPEDCTEMP T ON T.NUMPED = P.NUMPED"
                  " WHERE P.NUMPEDWEB = ?1 AND T.IMPORTADO = 'S' AND T.CODRETORNO = '1'"
                  " AND P.VLDESCONTO = 10 AND P.CUPOMDESCONTO = 'BEMVINDO10'"},
        OrderCase{"Invoiced", kPedidoFaturado, {"F"},
                  INVOICED " AND P.DTENTREGA IS NULL AND P.CODPOSTAGEM IS NULL"
                  " AND IFNULL(P.NUMCAR, 0) = 0"},
        OrderCase{"Dispatched", kPedidoDespachado, {"F"},
                  INVOICED " AND P.DTENTREGA IS NULL AND P.CODPOSTAGEM = 'OJ123456785BR'"
                  " AND P.NUMCAR IN (SELECT NUMCAR FROM KXCARREG)"},
        OrderCase{"Delivered", kPedidoEntregue, {"F"}, INVOICED " AND P.DTENTREGA IS NOT NULL"},
        OrderCase{"CancelledBeforeInvoicing", kPedidoCancelado, {"C"},
                  "SELECT COUNT(*) FROM KXNFCAN N WHERE IFNULL(N.NUMPEDRCA, 0) = ?1"
                  " AND N.MOTIVO = 'Cliente desistiu da compra'"
                  " AND NOT EXISTS (SELECT 1 FROM KXPEDC WHERE NUMPED = N.NUMPED)"
                  " AND (SELECT COUNT(*) FROM KXNFCANITEM I WHERE I.NUMPED = N.NUMPED) = 2"},
        OrderCase{"Returned", kPedidoDevolvido, {"D"},
                  "SELECT COUNT(*) FROM KXPEDC P, KXNFSAID N, KXESTCOM E, KXNFENT T, KXTABDEV D"
                  " WHERE P.NUMPED = N.NUMPED AND N.NUMTRANSVENDA = E.NUMTRANSVENDA"
                  " AND E.NUMTRANSENT = T.NUMTRANSENT AND T.CODDEVOL = D.CODDEVOL"
                  " AND D.TIPO = 'ED' AND P.POSICAO <> 'C' AND P.NUMPEDWEB = ?1"
                  " AND T.DTEMISSAO IS NOT NULL"},
        OrderCase{"InvoiceCancelled", kPedidoNotaCancelada, {"C"},
                  "SELECT COUNT(*) FROM KXPEDC P, KXNFCAN N WHERE P.NUMPED = N.NUMPED"
                  " AND P.CODFILIAL = N.CODFILIAL AND P.POSICAO = 'C' AND P.NUMPEDRCA = ?1"
                  " AND N.MOTIVO LIKE 'Pagamento%' AND N.DATACANC IS NOT NULL"}),
    [](const auto& info) { return std::string(info.param.name); });
#undef INVOICED

// The outgoing invoice as the electronic document query filters it.
int64_t InvoicesFound(Sandbox& sb, double numpedweb) {
  // Joins invoice, customer, user, movement and order, so the count is of live movement lines
  // rather than invoices; a line counts while its quantity (QTCONT when QT is 0 or null) exceeds
  // what was returned, on an invoice that is not cancelled and is worth more than zero unless
  // CONDVENDA is 6 or 12.
  return sb.Scalar(
      "SELECT COUNT(*) FROM KXNFSAID N, KXCLIENT C, KXUSUARI U, KXMOV M, KXPEDC P"
      " WHERE N.NUMTRANSVENDA = M.NUMTRANSVENDA AND N.DTCANCEL IS NULL"
      " AND (CASE WHEN N.CONDVENDA IN (6, 12) THEN 1"
      "      ELSE IFNULL(N.VLTOTAL, 0) + IFNULL(N.VLTOTGER, 0) END) > 0"
      " AND (CASE WHEN IFNULL(M.QT, 0) = 0 THEN IFNULL(M.QTCONT, 0) ELSE M.QT END)"
      "     > IFNULL(M.QTDEVOL, 0)"
      " AND (N.TIPOVENDA NOT IN ('SR','OS','TR','DF','V4') OR N.CONDVENDA = 10)"
      " AND N.CODCLI = C.CODCLI AND N.CODUSUR = U.CODUSUR AND N.CONDVENDA NOT IN (13)"
      " AND IFNULL(N.NUMCAR, 0) <> 99999999 AND N.SERIE NOT IN ('CP','CF')"
      " AND N.ESPECIE NOT IN ('CP','CF')"
      " AND N.NUMTRANSVENDA = P.NUMTRANSVENDA AND P.NUMPEDWEB = ?",
      {numpedweb}).AsInteger();
}

TEST_F(DemoDataTest, InvoicedOrdersCarryTheirNfeDocument) {
  // Checked with at least 1 because each movement line of the invoice adds a row.
  EXPECT_GE(InvoicesFound(*sb, kPedidoFaturado), 1);
  EXPECT_GE(InvoicesFound(*sb, kPedidoEntregue), 1);
  EXPECT_EQ(InvoicesFound(*sb, kPedidoDevolvido), 0);      // fully returned
  EXPECT_EQ(InvoicesFound(*sb, kPedidoNotaCancelada), 0);  // cancelled

  // Only outgoing documents (MOVIMENTO 'S') are joined; the last check shows the demo holds no
  // other kind.
  auto doc = sb->Rows("SELECT D.XMLNFE, N.CHAVENFE FROM KXPEDC P"
                      " JOIN KXNFSAID N ON N.NUMTRANSVENDA = P.NUMTRANSVENDA"
                      " JOIN KXDOCELETRONICO D ON D.NUMTRANSACAO = N.NUMTRANSVENDA"
                      " AND D.MOVIMENTO = 'S' WHERE P.NUMPEDWEB = ?", {kPedidoFaturado});
  ASSERT_EQ(doc.size(), 1u);
  const std::string xml = doc[0][0].AsString();
  const std::string key = doc[0][1].AsString();
  // 43 data digits plus the check digit verified below.
  ASSERT_EQ(key.size(), 44u);
  // Access key check digit (modulo 11 over the first 43 digits, weights 2..9 from the right).
  int sum = 0, weight = 2;
  for (int i = 42; i >= 0; --i) {
    sum += (key[i] - '0') * weight;
    weight = weight == 9 ? 2 : weight + 1;
  }
  // Remainder 0 or 1 gives 0, otherwise 11 minus the remainder: a sum of 200 leaves 2 and needs 9.
  EXPECT_EQ(key[43] - '0', sum % 11 < 2 ? 0 : 11 - sum % 11);
  // substr(6, 14) takes the fourteen digits after the first six.
  EXPECT_EQ(key.substr(6, 14), "12345678000276");  // the invoicing branch's CNPJ
  // rfind from position 0 only tests whether the text starts with the XML declaration.
  EXPECT_EQ(xml.rfind("<?xml", 0), 0u);
  // The key inside the document must equal the key column, and the customer appears by the same
  // digits as the company customer's formatted CGCENT checked earlier.
  EXPECT_NE(xml.find("<chNFe>" + key + "</chNFe>"), std::string::npos);
  EXPECT_NE(xml.find("<CNPJ>11222333000181</CNPJ>"), std::string::npos);  // the customer
  // The accented description must reach the XML byte for byte.
  EXPECT_NE(xml.find("DETERGENTE LÍQUIDO YPÊ NEUTRO 500ML"), std::string::npos);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KXDOCELETRONICO WHERE MOVIMENTO <> 'S'"), 0);
}

}  // namespace
}  // namespace kx::test
