// Queries of the SQLite backend: binds, fields, streaming, anonymous blocks, and writes while a
// read of the same session is still open.
#include <gtest/gtest.h>

#include "TempDatabase.h"
#include "db/sqlite/Extensions.h"

namespace kx::db::test {
namespace {

// Shared schema for most tests here: D holds dates as text, and the float and date binds below
// rely on V being numeric.
constexpr const char* kTmpTable = "CREATE TABLE KXTMP (ID INTEGER, NOME TEXT, D TEXT, V NUMERIC);";

// Appends the given WHERE text (empty counts every row) and reads the count through its alias.
int64_t Count(Session& s, const std::string& where) {
  auto q = s.CreateQuery();
  q->Add("SELECT COUNT(*) AS TOTAL FROM KXTMP " + where);
  q->Open();
  return q->FieldByName("TOTAL").AsInteger();
}

TEST(SqliteQuery, BoundTextsAreStoredAndMatchedLiterally) {
  TempDatabase db(kTmpTable);
  auto s = db.Open();
  // Each text would change the statement if it were spliced into the SQL: a quote with a statement
  // separator, LIKE wildcards, a comment with a bind-like token, and non-ASCII letters.
  const char* texts[] = {"O'Brien; DROP TABLE KXTMP; --", "100%", "a_b", "/* x */ :ID", "ação"};
  int id = 0;
  for (const char* text : texts) {
    auto ins = s->CreateQuery();
    ins->Add("INSERT INTO KXTMP (ID, NOME) VALUES (:ID, :NOME)");
    ins->SetInteger("ID", ++id);
    ins->SetString("NOME", text);
    ins->Execute();
    EXPECT_EQ(ins->RowsAffected(), 1);
  }
  for (const char* text : texts) {
    auto q = s->CreateQuery();
    q->Add("SELECT NOME FROM KXTMP WHERE NOME = :NOME");
    q->SetString("NOME", text);
    q->Open();
    ASSERT_FALSE(q->Eof()) << text;
    EXPECT_EQ(q->FieldByName("NOME").AsString(), text);
    q->Next();
    EXPECT_TRUE(q->Eof()) << text;
  }
  // All five rows exist, so the DROP inside the first text never ran.
  EXPECT_EQ(Count(*s, ""), 5);
  // '%' in a bound pattern is a wildcard only where LIKE is written; '=' takes it literally.
  auto q = s->CreateQuery();
  // The count has no alias here, so it is read by position.
  q->Add("SELECT COUNT(*) FROM KXTMP WHERE NOME = :P");
  q->SetString("P", "%");
  q->Open();
  EXPECT_EQ(q->Field(0).AsInteger(), 0);
}

TEST(SqliteQuery, EmptyTextBindsAsNull) {
  TempDatabase db(kTmpTable);
  auto s = db.Open();
  auto q = s->CreateQuery();
  q->Add("INSERT INTO KXTMP (ID, NOME) VALUES (1, :NOME)");
  q->SetString("NOME", "");
  // The empty text already reads as NULL on the parameter, before Execute runs.
  EXPECT_TRUE(q->Param("NOME").IsNull());
  q->Execute();
  EXPECT_EQ(Count(*s, "WHERE NOME IS NULL"), 1);
  // An UPDATE with NVL keeps the stored value for an empty text, as on Oracle.
  auto set = s->CreateQuery();
  set->Add("UPDATE KXTMP SET KXTMP.NOME = NVL(:NOME, KXTMP.NOME) WHERE KXTMP.ID = :ID");
  set->SetInteger("ID", 1);
  set->SetString("NOME", "x");
  set->Execute();
  // The same query runs again with a new bind. NVL(NULL, NOME) keeps 'x', and the row still counts
  // as affected.
  set->SetString("NOME", "");
  set->Execute();
  EXPECT_EQ(set->RowsAffected(), 1);
  EXPECT_EQ(Count(*s, "WHERE NOME = 'x'"), 1);
}

TEST(SqliteQuery, BindNamesIgnoreCaseAndDatesBindAsStorageText) {
  TempDatabase db(kTmpTable);
  auto s = db.Open();
  // A leap day with seconds: the stored text must be exactly 'YYYY-MM-DD HH:MM:SS' for the literal
  // comparison below to match.
  const TDateTime when = EncodeDateTime({2024, 2, 29, 13, 14, 15, 0});
  auto q = s->CreateQuery();
  q->Add("INSERT INTO KXTMP (ID, D, V) VALUES (:id, :Data, :V)");
  // Bind names are given with a leading colon or in a different case from the SQL text, and still
  // match.
  q->SetInteger(":ID", 7);
  q->SetDateTime("DATA", when);
  q->SetFloat("v", 2.5);
  q->Execute();
  EXPECT_EQ(Count(*s, "WHERE D = '2024-02-29 13:14:15' AND ID = 7 AND V = 2.5"), 1);
  auto r = s->CreateQuery();
  r->Add("SELECT D, V FROM KXTMP");
  r->Open();
  // D is declared TEXT, yet the field reads back as a date-time equal to the bound value.
  EXPECT_TRUE(r->FieldByName("d").IsDateTime());
  EXPECT_EQ(r->FieldByName("D").AsDateTime(), when);
  EXPECT_EQ(r->FieldByName("V").AsFloat(), 2.5);
}

TEST(SqliteQuery, FieldsByNameAndEmptyResults) {
  TempDatabase db(std::string(kTmpTable) +
                  "INSERT INTO KXTMP (ID, NOME) VALUES (1, 'um'), (2, NULL);");
  auto s = db.Open();
  auto q = s->CreateQuery();
  q->Add("SELECT ID AS Codigo, NOME FROM KXTMP ORDER BY ID");
  EXPECT_FALSE(q->Active());
  q->Open();
  EXPECT_TRUE(q->Active());
  EXPECT_FALSE(q->IsEmpty());
  ASSERT_EQ(q->FieldCount(), 2);
  // FieldName keeps the alias's case as written, while FieldByName matches it in any case.
  EXPECT_EQ(q->FieldName(0), "Codigo");
  EXPECT_EQ(q->FieldByName("CODIGO").AsInteger(), 1);
  EXPECT_EQ(q->FieldByName("codigo").AsInteger(), 1);
  // An unknown name and index 2 both throw, since only fields 0 and 1 exist.
  EXPECT_THROW(q->FieldByName("NADA"), EDatabaseError);
  EXPECT_THROW(q->Field(2), EDatabaseError);
  q->Next();
  EXPECT_TRUE(q->FieldByName("NOME").IsNull());
  q->Next();
  EXPECT_TRUE(q->Eof());
  q->Close();
  EXPECT_FALSE(q->Active());

  auto none = s->CreateQuery();
  none->Add("SELECT ID, NOME FROM KXTMP WHERE ID = :ID");
  none->SetInteger("ID", 99);
  none->Open();
  EXPECT_TRUE(none->Eof());
  EXPECT_TRUE(none->IsEmpty());
  EXPECT_TRUE(none->FieldByName("ID").IsNull());  // fields of no row read as NULL
  // A NULL field reads as an empty string.
  EXPECT_EQ(none->FieldByName("NOME").AsString(), "");
  // The same text opens again with other binds; Clear forgets text and binds.
  none->SetInteger("ID", 2);
  // Open is called again without a Close in between.
  none->Open();
  EXPECT_EQ(none->FieldByName("ID").AsInteger(), 2);
  none->Clear();
  EXPECT_EQ(none->Text(), "");
  EXPECT_TRUE(none->Param("ID").IsNull());
}

// 60,000 rows, the last of which fails to convert: a query that loaded every row at Open would
// fail there; a streaming query fails only when it reaches that row.
TEST(SqliteQuery, RowsAreStreamed) {
  // The recursive CTE fills N = 1..60000. VALOR holds N on every row except the last, which holds
  // 'x'.
  TempDatabase db(
      "CREATE TABLE KXBIG (N INTEGER, VALOR TEXT);"
      "WITH RECURSIVE S(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM S WHERE N < 60000)"
      "INSERT INTO KXBIG SELECT N, CASE WHEN N = 60000 THEN 'x' ELSE N END FROM S;");
  auto s = db.Open();
  auto q = s->CreateQuery();
  // The conversion runs row by row, so Open succeeds and only reaching row 60000 throws.
  q->Add("SELECT N, TO_NUMBER(VALOR) AS V FROM KXBIG");
  q->Open();
  int64_t rows = 0, sum = 0;
  try {
    for (; !q->Eof(); q->Next()) {
      ++rows;
      sum += q->FieldByName("V").AsInteger();
    }
    FAIL() << "the last row did not fail";
  } catch (const EDatabaseError& e) {
    // The conversion failure carries an Oracle-style code in its message.
    EXPECT_NE(std::string(e.what()).find("ORA-01722"), std::string::npos);
  }
  // Rows 1 to 59999 were read before the failure: 59999 rows summing to 59999 × 60000 / 2 =
  // 1,799,970,000.
  EXPECT_EQ(rows, 59999);
  EXPECT_EQ(sum, 59999LL * 60000 / 2);
}

TEST(SqliteQuery, FirstGoesBackToTheFirstRow) {
  TempDatabase db(std::string(kTmpTable) + "INSERT INTO KXTMP (ID) VALUES (1), (2), (3);");
  auto s = db.Open();
  auto q = s->CreateQuery();
  q->Add("SELECT ID FROM KXTMP ORDER BY ID");
  q->Open();
  q->First();  // already there
  EXPECT_EQ(q->FieldByName("ID").AsInteger(), 1);
  q->Next();
  q->Next();
  EXPECT_EQ(q->FieldByName("ID").AsInteger(), 3);
  // After two Next calls the cursor is on ID 3, and First rewinds it to ID 1.
  q->First();
  ASSERT_FALSE(q->Eof());
  EXPECT_EQ(q->FieldByName("ID").AsInteger(), 1);
  int rows = 0;
  for (; !q->Eof(); q->Next()) ++rows;
  EXPECT_EQ(rows, 3);
  q->First();
  EXPECT_EQ(q->FieldByName("ID").AsInteger(), 1) << "also after the end";
}

// A pretend ERP package: SOMAR(a, b, c) sets c = a + b and records the call; FALHAR records the
// call, then refuses.
void Somar(sqlite3* db, std::vector<Value>& args) {
  // Writes through the raw handle, so the test can see whether the block's work is kept or undone.
  sqlite3_exec(db, "INSERT INTO KXTMP (ID, NOME) VALUES (1, 'somar')", nullptr, nullptr, nullptr);
  // With A = 4 and the literal 2.5, args[2] becomes 6.5. args[0] is overwritten so the test can
  // check that an input-only bind keeps the caller's value.
  args.at(2) = Value::Float(args.at(0).AsFloat() + args.at(1).AsFloat());
  args.at(0) = Value::Text("changed");
}

void Falhar(sqlite3* db, std::vector<Value>&) {
  // Inserts a row and then throws; the test expects that row to be gone afterwards.
  sqlite3_exec(db, "INSERT INTO KXTMP (ID, NOME) VALUES (2, 'falhar')", nullptr, nullptr, nullptr);
  throw EDatabaseError("ORA-20001: pedido recusado");
}

TEST(SqliteQuery, AnonymousBlocksCallRegisteredRoutines) {
  // The names are registered in different cases and called below in mixed case, so lookup ignores
  // case.
  sqlite::AddRoutine("testpkg.somar", &Somar);
  sqlite::AddRoutine("TESTPKG.FALHAR", &Falhar);
  TempDatabase db(kTmpTable);
  auto s = db.Open();

  auto q = s->CreateQuery();
  // The block is assembled from several Add calls, with a leading comment line and extra spaces
  // around the arguments.
  q->Add("-- soma");
  q->Add("BEGIN ");
  q->Add("  TestPkg.Somar( :A , 2.5 , :C ); ");
  q->Add("END; ");
  q->SetFloat("A", 4);
  q->SetString("C", "TEMP");
  // C starts as text and is marked InputOutput, so after Execute it holds the routine's float
  // result.
  q->SetDirection("C", ParamDirection::InputOutput);
  q->Execute();
  EXPECT_EQ(q->Param("C").AsFloat(), 6.5);
  EXPECT_EQ(q->Param("A").AsFloat(), 4);  // an input stays what the caller bound
  // Somar's insert is kept once the block succeeds.
  EXPECT_EQ(Count(*s, "WHERE NOME = 'somar'"), 1);

  auto fail = s->CreateQuery();
  fail->Add("begin testpkg.falhar(1); end;");
  try {
    fail->Execute();
    FAIL() << "no error";
  } catch (const EDatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("ORA-20001"), std::string::npos);
  }
  EXPECT_EQ(Count(*s, "WHERE NOME = 'falhar'"), 0);  // the block's own work is undone

  auto unknown = s->CreateQuery();
  // An unregistered routine fails with an error that names it in upper case.
  unknown->Add("begin testpkg.nada(:X); end;");
  try {
    unknown->Execute();
    FAIL() << "no error";
  } catch (const EDatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("TESTPKG.NADA"), std::string::npos) << e.what();
  }

  auto noop = s->CreateQuery();
  // Neither this package call nor the ALTER SESSION below raises, and the query object is reused
  // after Clear.
  noop->Add("begin dbms_application_info.set_module('[ - 1.0.0]', '0'); end;");
  EXPECT_NO_THROW(noop->Execute());
  noop->Clear();
  noop->Add("ALTER SESSION SET NLS_NUMERIC_CHARACTERS = '.,'  ");
  EXPECT_NO_THROW(noop->Execute());
}

TEST(SqliteQuery, StatementsThatChangeRows) {
  TempDatabase db(std::string(kTmpTable) +
                  "CREATE TABLE KXSRC (COD INTEGER, DESCR TEXT);"
                  "INSERT INTO KXSRC VALUES (1, 'a'), (2, 'b'), (3, 'c');");
  auto s = db.Open();
  auto ins = s->CreateQuery();
  // An Oracle-style INSERT with table-qualified columns and a parenthesised SELECT. Only COD 2 and
  // 3 pass the filter, so two rows are affected.
  ins->Add("INSERT INTO KXTMP ( ");
  ins->Add("  KXTMP.ID, KXTMP.NOME, KXTMP.D ");
  ins->Add(") ( ");
  ins->Add("SELECT KXSRC.COD, KXSRC.DESCR, TRUNC(SYSDATE) FROM KXSRC WHERE KXSRC.COD >= :COD ");
  ins->Add(") ");
  ins->SetInteger("COD", 2);
  ins->Execute();
  EXPECT_EQ(ins->RowsAffected(), 2);
  // TRUNC(SYSDATE) must store a date whose time part is zero.
  EXPECT_EQ(Count(*s, "WHERE D LIKE '____-__-__ 00:00:00'"), 2);

  auto del = s->CreateQuery();
  // A DELETE with no FROM keyword must still run.
  del->Add("DELETE KXTMP ");
  del->Add("WHERE KXTMP.ID = :ID ");
  del->SetInteger("ID", 2);
  del->Execute();
  EXPECT_EQ(del->RowsAffected(), 1);

  auto upd = s->CreateQuery();
  upd->Add("UPDATE KXTMP SET ");
  upd->Add("       KXTMP.NOME = 'z' ");
  // A scalar subquery in SET: MIN(COD) over 1, 2 and 3 is 1, which the count checks as V = 1.
  upd->Add("      ,KXTMP.V = (SELECT MIN(A.COD) FROM KXSRC A) ");
  upd->Add("WHERE KXTMP.ID = :ID ");
  upd->SetInteger("ID", 3);
  upd->Execute();
  EXPECT_EQ(upd->RowsAffected(), 1);
  EXPECT_EQ(Count(*s, "WHERE NOME = 'z' AND V = 1"), 1);
}

// A query of a session still positioned on its rows while the session writes, after another
// process committed: the write must wait for the lock as usual (not fail on an outdated read),
// and the open query keeps its rows.
TEST(SqliteQuery, WriteWhileTheSessionStillReads) {
  TempDatabase db(std::string(kTmpTable) + "INSERT INTO KXTMP (ID) VALUES (1), (2), (3);");
  auto s1 = db.Open();
  // Two sessions on one file. s1 keeps a query open on its first row.
  auto s2 = db.Open();
  auto reading = s1->CreateQuery();
  reading->Add("SELECT ID FROM KXTMP ORDER BY ID");
  reading->Open();
  ASSERT_EQ(reading->FieldByName("ID").AsInteger(), 1);

  auto other = s2->CreateQuery();
  other->Add("INSERT INTO KXTMP (ID) VALUES (4)");
  // s2 commits a new row while s1's read is still open.
  other->Execute();

  auto write = s1->CreateQuery();
  write->Add("UPDATE KXTMP SET NOME = 'lido' WHERE ID = 1");
  // s1 writes while its own read is open; this must not fail even though that read began before
  // s2's commit.
  EXPECT_NO_THROW(write->Execute());
  EXPECT_EQ(write->RowsAffected(), 1);

  std::vector<int64_t> ids;
  for (; !reading->Eof(); reading->Next()) ids.push_back(reading->FieldByName("ID").AsInteger());
  // The open query still yields only the three rows it started with, not s2's ID 4.
  EXPECT_EQ(ids, (std::vector<int64_t>{1, 2, 3}));
}

TEST(SqliteQuery, QueriesOutliveTheirSessionSafely) {
  TempDatabase db(kTmpTable);
  auto s = db.Open();
  auto q = s->CreateQuery();
  q->Add("SELECT ID FROM KXTMP");
  q->Open();
  // Disconnect leaves q alive but unusable: reopening it and creating new queries both throw.
  s->Disconnect();
  EXPECT_FALSE(s->Connected());
  EXPECT_THROW(q->Open(), EDatabaseError);
  EXPECT_THROW(s->CreateQuery(), EDatabaseError);
  s.reset();
  // Using the query after its session object is destroyed still throws EDatabaseError.
  EXPECT_THROW(q->Execute(), EDatabaseError);
}

}  // namespace
}  // namespace kx::db::test
