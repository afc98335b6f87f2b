// The dialect adapter, rule by rule: each Oracle statement runs on a small sandbox and must give
// Oracle's answer; each construct without a rule must be refused with an error that names it.
#include "db/sqlite/OracleDialect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "TempDatabase.h"
#include "base/Text.h"
#include "db/sqlite/Extensions.h"

namespace kx::db::test {
namespace {

// Rows are inserted out of key order, so ordering cases cannot pass by insertion order alone. INFO
// holds char(31) between 'a' and 'b'. The 'BAD' rows put '7' before 'abc', so a one-row limit
// stops before the value that TO_NUMBER cannot read. Praça 3 has no CEP bounds. Note 2 points at
// client 99, which is absent, to exercise the outer join. NULL CGCENT values serve the
// NULL-ordering cases.
constexpr const char* kSchema = R"sql(
CREATE TABLE KXPRODUT (CODPROD NUMERIC, DESCRICAO TEXT, OBS2 TEXT, DTEXCLUSAO TEXT, CODSUBMARCA INTEGER, INFO TEXT);
INSERT INTO KXPRODUT VALUES (5, 'Régua', NULL, NULL, NULL, 'a' || char(31) || 'b');
INSERT INTO KXPRODUT VALUES (3, 'lápis', NULL, NULL, 11, NULL);
INSERT INTO KXPRODUT VALUES (1, 'Caneta azul', NULL, NULL, 10, NULL);
INSERT INTO KXPRODUT VALUES (4, 'Borracha', NULL, '2020-01-02 00:00:00', 10, NULL);
INSERT INTO KXPRODUT VALUES (2, 'CANETA VERMELHA', 'FL', NULL, NULL, NULL);
CREATE TABLE KXSUBMARCA (CODSUBMARCA INTEGER PRIMARY KEY, DESCSUBMARCA TEXT);
INSERT INTO KXSUBMARCA VALUES (10, 'Sub A');
CREATE TABLE KXNFCAN (NUMPED INTEGER, NUMPEDRCA TEXT, MOTIVO TEXT, DATACANC TEXT);
INSERT INTO KXNFCAN VALUES (100, '12345', 'desistiu', '2024-03-05 10:20:30'), (101, NULL, 'sem web', NULL);
CREATE TABLE KXPARAMFILIAL (NOME TEXT, CODFILIAL TEXT, VALOR TEXT);
INSERT INTO KXPARAMFILIAL VALUES ('PERC', '1', '50'), ('PERC', '2', NULL), ('BAD', '2', '7'), ('BAD', '1', 'abc');
CREATE TABLE KXPRACA (CODPRACA INTEGER, PRACA TEXT, CEPINICIAL TEXT, CEPFINAL TEXT);
INSERT INTO KXPRACA VALUES (1, 'São Paulo', '01000-000', '05999-999'), (2, 'CAMPINAS', '13000-000', '13139-999'),
                           (3, 'São Paulo', NULL, NULL);
CREATE TABLE KXCLIENT (CODCLI INTEGER, CLIENTE TEXT, CGCENT TEXT, DTNASC TEXT);
INSERT INTO KXCLIENT VALUES (40, 'Maria', '12.345.678/0001-90', '1980-05-17 13:45:09'), (10, 'João', NULL, NULL),
                            (30, 'Ana', 'Ab-ç 1é2', NULL), (20, 'Zé', NULL, NULL);
CREATE TABLE KXNFSAID (NUMNOTA INTEGER, CODCLINF INTEGER);
INSERT INTO KXNFSAID VALUES (1, 40), (2, 99);
)sql";

// A package function and a routine of a pretend ERP package, registered like the sandbox's.
void InstallTestPackage(sqlite3* db) {
  // Registered under TESTPKG__DOBRO: the cases expect TESTPKG.DOBRO(21) to reach it and an unknown
  // TESTPKG.NADA to be reported as TESTPKG__NADA. It returns twice its argument read as a 64-bit
  // integer.
  sqlite3_create_function_v2(
      db, "TESTPKG__DOBRO", 1, SQLITE_UTF8, nullptr,
      [](sqlite3_context* ctx, int, sqlite3_value** argv) {
        sqlite3_result_int64(ctx, 2 * sqlite3_value_int64(argv[0]));
      },
      nullptr, nullptr, nullptr);
}

using Binds = std::vector<std::pair<std::string, Value>>;

// Checks kinds in order: NULL, integer, float, date-time, and otherwise text.
void Bind(Query& q, const Binds& binds) {
  for (const auto& [name, v] : binds) {
    if (v.IsNull())
      q.SetNull(name);
    else if (v.IsInteger())
      q.SetInteger(name, v.AsInteger());
    else if (v.IsFloat())
      q.SetFloat(name, v.AsFloat());
    else if (v.IsDateTime())
      q.SetDateTime(name, v.AsDateTime());
    else
      q.SetString(name, v.AsString());
  }
}

class OracleDialect : public ::testing::Test {
 protected:
  // The installer is registered before the session is opened, and the package-function case needs
  // the session to have it. One database and one session serve every test in the suite.
  static void SetUpTestSuite() {
    sqlite::AddFunctionInstaller(&InstallTestPackage);
    db_ = new TempDatabase(kSchema);
    session_ = db_->Open().release();
  }
  // The session is deleted before the database it was opened on.
  static void TearDownTestSuite() {
    delete session_;
    delete db_;
  }

  // Runs one statement on the shared session and reads every row back as text; NULL cells show as
  // "<null>" in the expected rows.
  Rows Run(const std::string& sql, const Binds& binds = {}) {
    auto q = session_->CreateQuery();
    q->Add(sql);
    Bind(*q, binds);
    q->Open();
    return ReadRows(*q);
  }

  static TempDatabase* db_;
  static Session* session_;
};

TempDatabase* OracleDialect::db_ = nullptr;
Session* OracleDialect::session_ = nullptr;

// unordered makes the comparison sort both sides first, for set operators whose row order is not
// fixed.
struct Case {
  const char* rule;
  std::string sql;
  Binds binds;
  Rows expected;
  bool unordered = false;
};

// TRANSLATE pairs characters by position: each accented letter maps to the plain capital at the
// same place, for example 'ç' to 'C'.
const std::string kFold = "'âàãáÁÂÀÃéêÉÊíÍóôõÓÔÕüúÜÚÇç','AAAAAAAAEEEEIIOOOOOOUUUUCC'";
// Letters map to blanks that CepBound then removes; the punctuation lies past the end of the
// second string, so TRANSLATE drops it.
const std::string kCepChars =
    "'ABCDEFGHIJKLMNOPQRSTUVWXYZ-./\\|_,:;~^´`', '                          '";
// Turns a CEP text into a number: '13000-000' gives 13000000, and '01000-000' gives 1000000
// because the leading zero is lost. An empty result becomes '0' through NVL.
std::string CepBound(const char* column) {
  return std::string("TO_NUMBER(NVL(REPLACE(TRIM(TRANSLATE(UPPER(TRIM(P.") + column + ")), " +
         kCepChars + ")),' ',''),'0'))";
}
// The text bind is compared BETWEEN numeric bounds, so '13083970' must convert to a number to fall
// within 13000000..13139999. Praça 3 is excluded by the IS NOT NULL filters, and '01310-100' fails
// the conversion with ORA-01722.
const std::string kCepStatement =
    "SELECT * FROM (\nSELECT P.CODPRACA, P.PRACA, " + CepBound("CEPINICIAL") +
    " AS CEPINICIALATUAL, " + CepBound("CEPFINAL") +
    " AS CEPFINALATUAL\n  FROM KXPRACA P\n WHERE P.CEPINICIAL IS NOT NULL\n" +
    "   AND P.CEPFINAL IS NOT NULL\n) T WHERE :CEPCLIWEB BETWEEN CEPINICIALATUAL AND CEPFINALATUAL";
// Classic nested ROWNUM paging: the inner query is ordered by CODPROD and then ROWID, the middle
// query caps at LINHA_FINAL, and the outer query drops rows below LINHA_INICIAL.
const std::string kProductPage =
    "SELECT * FROM (SELECT TOPN.*, ROWNUM RNUM FROM\n"
    "(SELECT KXPRODUT.CODPROD\n      ,KXPRODUT.DESCRICAO\nFROM KXPRODUT\nWHERE 1=1\n"
    "ORDER BY KXPRODUT.CODPROD, ROWID) TOPN  WHERE ROWNUM <= :LINHA_FINAL )\n"
    "WHERE RNUM >= :LINHA_INICIAL";

std::vector<Case> Cases() {
  return {
      {"NVL",
       "SELECT NVL(OBS2,'XXX') FROM KXPRODUT WHERE CODPROD IN (1,2) ORDER BY CODPROD",
       {},
       {{"XXX"}, {"FL"}}},
      {"NVL of a text holding a number compares as a number",
       "SELECT NUMPED FROM KXNFCAN WHERE 1=1\n  AND NVL(KXNFCAN.NUMPEDRCA,0) = :NUMPEDWEB ",
       {{"NUMPEDWEB", Value::Float(12345)}},
       {{"100"}}},
      {"NVL of a NULL text with a numeric default",
       "SELECT NUMPED FROM KXNFCAN WHERE NVL(KXNFCAN.NUMPEDRCA,0) = :N",
       {{"N", Value::Float(0)}},
       {{"101"}}},
      {"text column against a whole floating-point bind",
       "SELECT NUMPED FROM KXNFCAN WHERE KXNFCAN.NUMPEDRCA = :NUMPEDWEB",
       {{"NUMPEDWEB", Value::Float(12345)}},
       {{"100"}}},
      {"DECODE with NULL and mixed types",
       "SELECT DECODE(OBS2, NULL, 'N', 'FL', 'F', 'O'), DECODE(CODPROD, 1, 'um', '2', 'dois') FROM "
       "KXPRODUT "
       "WHERE CODPROD IN (1,2,3) ORDER BY CODPROD",
       {},
       {{"N", "um"}, {"F", "dois"}, {"N", "<null>"}}},
      {"two-argument REPLACE removes",
       "SELECT REPLACE(REPLACE(REPLACE(REPLACE(KXCLIENT.CGCENT,'-'),'.'),'/'),' ') AS CGCENT FROM "
       "KXCLIENT WHERE CODCLI = 40",
       {},
       {{"12345678000190"}}},
      {"REPLACE that leaves nothing gives NULL",
       "SELECT NVL(REPLACE('--','-'),'vazio') FROM DUAL",
       {},
       {{"vazio"}}},
      {"REPLACE of a control character",
       "SELECT REPLACE(INFO, CHR(31)) AS INFO FROM KXPRODUT WHERE CODPROD = 5",
       {},
       {{"ab"}}},
      {"TRANSLATE folds accents for an equality",
       "SELECT CODPRACA FROM KXPRACA WHERE UPPER(TRANSLATE(PRACA," + kFold +
           ")) = UPPER(TRANSLATE(:MUNICENT," + kFold + ")) ORDER BY CODPRACA",
       {{"MUNICENT", Value::Text("sao paulo")}},
       {{"1"}, {"3"}}},
      {"TRANSLATE drops characters without a counterpart",
       "SELECT TRANSLATE('01.234-567','-.','-') FROM DUAL",
       {},
       {{"01234-567"}}},
      {"TRIM, and blanks only is NULL",
       "SELECT NVL(TRIM('   '),'x'), TRIM('  a b  ') FROM DUAL",
       {},
       {{"x", "a b"}}},
      {"UPPER of accented letters", "SELECT UPPER('ação é ÿ ñ') FROM DUAL", {}, {{"AÇÃO É Ÿ Ñ"}}},
      {"LIKE respects case",
       "SELECT COUNT(*) FROM KXPRODUT WHERE DESCRICAO LIKE 'caneta%'",
       {},
       {{"0"}}},
      {"UPPER LIKE UPPER matches anywhere",
       "SELECT CODPROD FROM KXPRODUT WHERE 1=1 AND UPPER( KXPRODUT.DESCRICAO ) LIKE UPPER( "
       ":DESCRICAO ) ORDER BY CODPROD",
       {{"DESCRICAO", Value::Text("%caneta%")}},
       {{"1"}, {"2"}}},
      {"UPPER LIKE UPPER with accents",
       "SELECT CODPROD FROM KXPRODUT WHERE UPPER(DESCRICAO) LIKE UPPER(:D)",
       {{"D", Value::Text("%LÁP%")}},
       {{"3"}}},
      {"TO_NUMBER and exact division",
       "SELECT CODFILIAL, TO_NUMBER(NVL(VALOR,0)) / 100 AS PERC FROM KXPARAMFILIAL WHERE NOME = "
       "'PERC' ORDER BY CODFILIAL",
       {},
       {{"1", "0.5"}, {"2", "0"}}},
      {"stock arithmetic truncated toward zero",
       "SELECT TRUNC((10 - 2 - 3) * (TO_NUMBER(NVL(:P, 0)) / 100)), TRUNC((1 - 4) * (TO_NUMBER(:P) "
       "/ 100)) FROM DUAL",
       {{"P", Value::Text("50")}},
       {{"2", "-1"}}},
      {"TO_CHAR of a date with an Oracle format",
       "SELECT TO_CHAR(KXCLIENT.DTNASC,'DD/MM/YYYY HH24:MI:SS') AS DTNASC FROM KXCLIENT ORDER BY "
       "CODCLI",
       {},
       {{"<null>"}, {"<null>"}, {"<null>"}, {"17/05/1980 13:45:09"}}},
      {"TO_CHAR elements and numbers",
       "SELECT TO_CHAR(DTNASC,'YYYYMMDD'), TO_CHAR(DTNASC,'hh12:mi AM \"h\"'), TO_CHAR(12.5), "
       "TO_CHAR(0.5) "
       "FROM KXCLIENT WHERE CODCLI = 40",
       {},
       {{"19800517", "01:45 PM h", "12.5", ".5"}}},
      {"TRUNC of dates and numbers",
       "SELECT TRUNC(DTNASC), TRUNC(DTNASC,'MM'), TRUNC(-1.5), TRUNC(2.77, 1) FROM KXCLIENT WHERE "
       "CODCLI = 40",
       {},
       {{"1980-05-17 00:00:00", "1980-05-01 00:00:00", "-1", "2.7"}}},
      {"REGEXP_REPLACE with POSIX classes over UTF-8",
       "SELECT REGEXP_REPLACE(NVL(KXCLIENT.CGCENT,'0'),'[[:punct:][:space:][:alpha:]]','') FROM "
       "KXCLIENT ORDER BY CODCLI",
       {},
       {{"0"}, {"0"}, {"12"}, {"12345678000190"}}},
      {"REGEXP_REPLACE with back references",
       "SELECT REGEXP_REPLACE('2024-01-15','(\\d+)-(\\d+)-(\\d+)','\\3/\\2/\\1') FROM DUAL",
       {},
       {{"15/01/2024"}}},
      {"ROWNUM paging: rows numbered in the inner order",
       kProductPage,
       {{"LINHA_INICIAL", Value::Integer(2)}, {"LINHA_FINAL", Value::Integer(4)}},
       {{"2", "CANETA VERMELHA", "2"}, {"3", "lápis", "3"}, {"4", "Borracha", "4"}}},
      {"ROWNUM paging: first bound 0 behaves as 1",
       kProductPage,
       {{"LINHA_INICIAL", Value::Integer(0)}, {"LINHA_FINAL", Value::Integer(1)}},
       {{"1", "Caneta azul", "1"}}},
      {"ROWNUM paging: beyond the last row",
       kProductPage,
       {{"LINHA_INICIAL", Value::Integer(6)}, {"LINHA_FINAL", Value::Integer(9)}},
       {}},
      {"ROWNUM paging: upper bound below lower bound",
       kProductPage,
       {{"LINHA_INICIAL", Value::Integer(3)}, {"LINHA_FINAL", Value::Integer(2)}},
       {}},
      {"ROWNUM in the select list numbers an ordered sub-query in its order",
       "SELECT TOPN.CODPROD, ROWNUM AS RNUM FROM (SELECT CODPROD FROM KXPRODUT ORDER BY CODPROD "
       "DESC) TOPN",
       {},
       {{"5", "1"}, {"4", "2"}, {"3", "3"}, {"2", "4"}, {"1", "5"}}},
      {"ROWNUM numbering before an outer filter and sort",
       "SELECT * FROM \n (SELECT KXCLIENT.CODCLI, ROWNUM AS ID , KXCLIENT.CLIENTE FROM KXCLIENT "
       "WHERE 1=1 \n"
       ") WHERE ID BETWEEN 2 AND 3 ORDER BY CODCLI",
       {},
       {{"10", "2", "João"}, {"30", "3", "Ana"}}},
      {"ROWNUM <= bind",
       "SELECT COUNT(*) FROM (SELECT CODPROD FROM KXPRODUT WHERE 1=1 AND ROWNUM <= :N)",
       {{"N", Value::Integer(3)}},
       {{"3"}}},
      {"ROWNUM <= fraction",
       "SELECT COUNT(*) FROM (SELECT CODPROD FROM KXPRODUT WHERE ROWNUM <= :N)",
       {{"N", Value::Float(2.5)}},
       {{"2"}}},
      {"ROWNUM <= negative",
       "SELECT COUNT(*) FROM (SELECT CODPROD FROM KXPRODUT WHERE ROWNUM <= :N)",
       {{"N", Value::Integer(-1)}},
       {{"0"}}},
      {"ROWNUM <= NULL",
       "SELECT COUNT(*) FROM (SELECT CODPROD FROM KXPRODUT WHERE ROWNUM <= :N)",
       {{"N", Value()}},
       {{"0"}}},
      {"ROWNUM < literal",
       "SELECT COUNT(*) FROM (SELECT CODPROD FROM KXPRODUT WHERE ROWNUM < 3)",
       {},
       {{"2"}}},
      {"bind >= ROWNUM",
       "SELECT COUNT(*) FROM (SELECT CODPROD FROM KXPRODUT WHERE :N >= ROWNUM AND 1=1)",
       {{"N", Value::Integer(4)}},
       {{"4"}}},
      {"AND ROWNUM = 1",
       "SELECT NVL(CODPRACA,0) AS CODPRACA \nFROM KXPRACA \nWHERE UPPER(PRACA) = 'CAMPINAS'\n  AND "
       "ROWNUM = 1",
       {},
       {{"2"}}},
      {"ROWNUM limit stops before a row that would fail",
       "SELECT TO_NUMBER(VALOR) FROM KXPARAMFILIAL WHERE NOME = 'BAD' AND ROWNUM <= 1",
       {},
       {{"7"}}},
      {"text bind between numeric bounds converts to a number",
       kCepStatement,
       {{"CEPCLIWEB", Value::Text("13083970")}},
       {{"2", "CAMPINAS", "13000000", "13139999"}}},
      {"text bind with leading zeros between numeric bounds",
       kCepStatement,
       {{"CEPCLIWEB", Value::Text("01310100")}},
       {{"1", "São Paulo", "1000000", "5999999"}}},
      {"outer join (+)",
       "SELECT KXNFSAID.NUMNOTA, KXCLIENTNF.CLIENTE FROM KXNFSAID, \n     KXCLIENT KXCLIENTNF "
       "\nWHERE 1=1 \n"
       "  AND KXNFSAID.CODCLINF  = KXCLIENTNF.CODCLI(+) \nORDER BY KXNFSAID.NUMNOTA",
       {},
       {{"1", "Maria"}, {"2", "<null>"}}},
      {"outer join (+) with a constant condition on the optional table",
       "SELECT S.NUMNOTA, C.CLIENTE FROM KXCLIENT C, KXNFSAID S WHERE S.CODCLINF = C.CODCLI(+) AND "
       "C.CLIENTE(+) = 'Zé' "
       "ORDER BY S.NUMNOTA",
       {},
       {{"1", "<null>"}, {"2", "<null>"}}},
      {"DUAL", "SELECT 1 FROM DUAL", {}, {{"1"}}},
      {"package function", "SELECT TESTPKG.DOBRO(21) AS V\n  FROM DUAL", {}, {{"42"}}},
      {"CASE, EXISTS and scalar sub-queries",
       "SELECT KXPRODUT.CODPROD, CASE WHEN EXISTS (SELECT 1 FROM KXSUBMARCA SM WHERE "
       "SM.CODSUBMARCA = KXPRODUT.CODSUBMARCA) "
       "THEN 'S' ELSE 'N' END AS TEM, NVL((SELECT SM.DESCSUBMARCA FROM KXSUBMARCA SM WHERE "
       "SM.CODSUBMARCA = "
       "KXPRODUT.CODSUBMARCA),' ') AS SUBMARCA FROM KXPRODUT WHERE KXPRODUT.CODPROD IN (1, 3) "
       "ORDER BY KXPRODUT.CODPROD",
       {},
       {{"1", "S", "Sub A"}, {"3", "N", " "}}},
      {"CASE with AND inside a WHERE with (+)",
       "SELECT S.NUMNOTA FROM KXNFSAID S, KXCLIENT C WHERE S.CODCLINF = C.CODCLI(+) "
       "AND (CASE WHEN S.NUMNOTA > 0 AND S.NUMNOTA < 2 THEN 1 ELSE 0 END) > 0",
       {},
       {{"1"}}},
      {"UNION between comment lines",
       "--A\nSELECT 1 AS N FROM DUAL\n------------------------\nUNION "
       "\n------------------------\nSELECT 1 AS N FROM DUAL\n"
       "UNION \nSELECT 2 FROM DUAL",
       {},
       {{"1"}, {"2"}},
       true},
      {"MINUS",
       "SELECT CODPROD FROM KXPRODUT MINUS SELECT CODPROD FROM KXPRODUT WHERE CODPROD > 2",
       {},
       {{"1"}, {"2"}},
       true},
      {"ORDER BY puts NULL last ascending",
       "SELECT CODCLI FROM KXCLIENT ORDER BY CGCENT, CODCLI",
       {},
       {{"40"}, {"30"}, {"10"}, {"20"}}},
      {"ORDER BY puts NULL first descending",
       "SELECT CODCLI FROM KXCLIENT ORDER BY CGCENT DESC, CODCLI",
       {},
       {{"10"}, {"20"}, {"30"}, {"40"}}},
      {"empty text literal is NULL", "SELECT COUNT(*) FROM DUAL WHERE '' IS NULL", {}, {{"1"}}},
      {"FOR UPDATE outside a transaction",
       "SELECT CODPROD FROM KXPRODUT WHERE CODPROD = 1 FOR UPDATE",
       {},
       {{"1"}}},
      {"!= and COUNT(*)", "SELECT COUNT(*) TOTAL FROM KXPRODUT WHERE CODPROD != 1", {}, {{"4"}}},
      {"bind not in the statement is ignored; unset bind is NULL",
       "SELECT COUNT(*) FROM DUAL WHERE :NEVER_SET IS NULL",
       {{"NOT_IN_TEXT", Value::Integer(5)}},
       {{"1"}}},
  };
}

// SCOPED_TRACE names the failing rule, and exceptions become failures, so one broken case does not
// hide the others.
TEST_F(OracleDialect, StatementsGiveOraclesAnswers) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.rule);
    try {
      Rows rows = Run(c.sql, c.binds);
      Rows expected = c.expected;
      // Both sides are sorted, so only the set of rows is compared.
      if (c.unordered) {
        std::sort(rows.begin(), rows.end());
        std::sort(expected.begin(), expected.end());
      }
      EXPECT_EQ(rows, expected);
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

// Each statement must throw EDatabaseError whose text contains the fragment: ORA-01722 for an
// invalid number, ORA-01476 for a zero divisor, ORA-00909 for a wrong argument count, the
// unsupported format element MON, or the translated name of an unknown package function. Any other
// exception type escapes and fails the test.
TEST_F(OracleDialect, ErrorsOfOracleFunctions) {
  struct Failure {
    std::string sql;
    Binds binds;
    const char* message;
  } failures[] = {
      {"SELECT TO_NUMBER(VALOR) FROM KXPARAMFILIAL WHERE NOME = 'BAD'", {}, "ORA-01722"},
      {kCepStatement, {{"CEPCLIWEB", Value::Text("01310-100")}}, "ORA-01722"},
      {"SELECT 1 / (CODPROD - CODPROD) FROM KXPRODUT", {}, "ORA-01476"},
      {"SELECT TO_CHAR(DTNASC, 'DD-MON-YYYY') FROM KXCLIENT WHERE CODCLI = 40", {}, "MON"},
      {"SELECT NVL(1, 2, 3) FROM DUAL", {}, "ORA-00909"},
      {"SELECT TESTPKG.NADA(1) FROM DUAL", {}, "TESTPKG__NADA"},
  };
  for (const Failure& f : failures) {
    SCOPED_TRACE(f.sql);
    try {
      Run(f.sql, f.binds);
      ADD_FAILURE() << "no error";
    } catch (const EDatabaseError& e) {
      EXPECT_NE(std::string(e.what()).find(f.message), std::string::npos) << e.what();
    }
  }
}

// SYSDATE comes back in storage format and must be within 5 seconds of Now(), since the day
// difference times 86400 gives seconds. TRUNC(SYSDATE) must be the same YYYY-MM-DD with the time
// set to 00:00:00.
TEST_F(OracleDialect, SysdateIsTheLocalTimeOfTheStatement) {
  const auto rows = Run("SELECT SYSDATE AS AGORA, TRUNC(SYSDATE) AS HOJE FROM DUAL");
  ASSERT_EQ(rows.size(), 1u);
  const TDateTime now = Now();
  const TDateTime agora = *ParseStorageDateTime(rows[0][0]);
  EXPECT_LT(std::abs(agora.value - now.value) * 86400, 5.0);
  EXPECT_EQ(rows[0][1], rows[0][0].substr(0, 10) + " 00:00:00");
}

// Translation alone, with no database. The upper page bound becomes a LIMIT through KX_ROWLIMIT
// with a floor of 0, so SQLite can stop reading early instead of numbering every row. ROWNUM is
// produced by KX_ROWNUM over a named counter.
TEST(OracleDialectRules, PagingLetsSqliteStopEarly) {
  const auto t = sqlite::TranslateOracle(kProductPage);
  EXPECT_EQ(t.kind, sqlite::Translation::Kind::Query);
  EXPECT_NE(t.sql.find("LIMIT KX_ROWLIMIT(:LINHA_FINAL, 0)"), std::string::npos) << t.sql;
  EXPECT_NE(t.sql.find("KX_ROWNUM(@kx_rownum1) RNUM"), std::string::npos) << t.sql;
}

// Session settings and application-info calls translate to no-ops. A block holding one procedure
// call is parsed into its name and arguments, with binds named without the colon. Literal
// arguments keep their type: -1.5 is a float, a doubled quote is unescaped, NULL stays null, and 7
// is an integer.
TEST(OracleDialectRules, StatementsWithoutSqlOnSqlite) {
  using Kind = sqlite::Translation::Kind;
  EXPECT_EQ(sqlite::TranslateOracle("ALTER SESSION SET NLS_DATE_FORMAT='DD/MM/YYYY'  ").kind,
            Kind::NoOp);
  EXPECT_EQ(
      sqlite::TranslateOracle("begin dbms_application_info.set_module('[ - 1.0.0]', '0'); end;")
          .kind,
      Kind::NoOp);
  EXPECT_EQ(
      sqlite::TranslateOracle("begin DBMS_APPLICATION_INFO.set_client_info('1:0'); end;").kind,
      Kind::NoOp);
  const auto block = sqlite::TranslateOracle(
      "begin \n-- Call the procedure \n  importarvendas.importar_pedido_web(:NUMPEDWEB, "
      ":INTEGRADORA , :CODUSUR ); \nend; ");
  ASSERT_EQ(block.kind, Kind::Block);
  ASSERT_EQ(block.calls.size(), 1u);
  EXPECT_EQ(block.calls[0].name, "importarvendas.importar_pedido_web");
  ASSERT_EQ(block.calls[0].args.size(), 3u);
  EXPECT_EQ(block.calls[0].args[2].bindName, "CODUSUR");
  const auto literals = sqlite::TranslateOracle("BEGIN P(-1.5, 'it''s', NULL, 7); END;");
  ASSERT_EQ(literals.calls[0].args.size(), 4u);
  EXPECT_EQ(literals.calls[0].args[0].literal.AsFloat(), -1.5);
  EXPECT_EQ(literals.calls[0].args[1].literal.AsString(), "it's");
  EXPECT_TRUE(literals.calls[0].args[2].literal.IsNull());
  EXPECT_TRUE(literals.calls[0].args[3].literal.IsInteger());
}

// The refusal must name the construct. ROWNUM is refused in these forms: a lower bound, a bound in
// a query that also has ORDER BY, a bound joined with OR, use in ORDER BY, use in UPDATE, and use
// in a UNION branch. (+) is refused under OR, against a constant outside a join, and in UPDATE. A
// (+) table missing from FROM is named by that table.
TEST(OracleDialectRules, UnknownConstructsAreRefusedByName) {
  struct Refusal {
    const char* sql;
    const char* named;
  } refusals[] = {
      {"SELECT LEVEL FROM DUAL CONNECT BY LEVEL <= 3", "CONNECT BY"},
      {"SELECT X FROM T START WITH X = 1", "START WITH"},
      {"MERGE INTO T USING S ON (T.A = S.A) WHEN MATCHED THEN UPDATE SET B = 1", "MERGE"},
      {"SELECT SUBSTR(X, 1, 2) FROM T", "SUBSTR"},
      {"SELECT A FROM T WHERE LENGTH(A) > 1", "LENGTH"},
      {"SELECT A || B FROM T", "||"},
      {"SELECT S_PEDIDO.NEXTVAL FROM DUAL", "NEXTVAL"},
      {"SELECT X FROM T WHERE ROWNUM > 5", "ROWNUM"},
      {"SELECT X FROM T WHERE ROWNUM <= 5 ORDER BY X", "ROWNUM"},
      {"SELECT X FROM T WHERE A = 1 OR ROWNUM <= 5", "ROWNUM"},
      {"SELECT X FROM T ORDER BY ROWNUM", "ROWNUM"},
      {"UPDATE T SET A = 1 WHERE ROWNUM = 1", "ROWNUM"},
      {"SELECT ROWNUM FROM T UNION SELECT 1 FROM DUAL", "ROWNUM"},
      {"SELECT SYSDATE - 1 FROM DUAL", "SYSDATE"},
      {"SELECT SYSTIMESTAMP FROM DUAL", "SYSTIMESTAMP"},
      {"SELECT X FROM T FOR UPDATE NOWAIT", "NOWAIT"},
      {"DECLARE X NUMBER; BEGIN NULL; END;", "DECLARE"},
      {"SELECT A FROM T1, T2 WHERE T1.A = T2.B(+) OR T1.C = 1", "(+)"},
      {"SELECT A FROM T WHERE X(+) = 1", "(+)"},
      {"SELECT A FROM T1, T2 WHERE T1.A = T3.B(+)", "T3"},
      {"UPDATE T SET A = 1 WHERE T.B = U.C(+)", "(+)"},
      {"CREATE TABLE X (A NUMBER)", "CREATE"},
      {"SELECT 1 FROM T1; SELECT 2 FROM T2", "several statements"},
      {"BEGIN X := 1; END;", ":="},
      {"BEGIN P(A + 1); END;", "A + 1"},
      {"SELECT A FROM T LIMIT 5", "LIMIT"},
      {"SELECT SCHEMA.PKG.FUNC(1) FROM DUAL", "PKG.FUNC"},
  };
  // Only EDatabaseError is caught; any other exception escapes and fails the test.
  for (const Refusal& r : refusals) {
    try {
      sqlite::TranslateOracle(r.sql);
      ADD_FAILURE() << "accepted: " << r.sql;
    } catch (const EDatabaseError& e) {
      EXPECT_NE(std::string(e.what()).find(r.named), std::string::npos)
          << r.sql << " -> " << e.what();
    }
  }
}

// Bound values never enter the statement text, whatever they hold.
TEST(OracleDialectRules, BindsStayBinds) {
  // The text comes back unchanged, with values left as named placeholders.
  const auto t = sqlite::TranslateOracle("SELECT A FROM T WHERE B = :B AND C LIKE :C");
  EXPECT_EQ(t.sql, "SELECT A FROM T WHERE B = :B AND C LIKE :C");
}

}  // namespace
}  // namespace kx::db::test
