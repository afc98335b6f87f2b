// Sessions of the SQLite backend: opening and logging in, the busy timeout between processes,
// and transactions.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <set>
#include <thread>

#include "TempDatabase.h"

namespace kx::db::test {
namespace {

using Clock = std::chrono::steady_clock;

// Returns the message thrown by Session::Open, or "(no error)" if it succeeds, so tests can search
// the text.
std::string OpenError(const std::string& server, const char* user, const char* password,
                      const char* baseDir = "") {
  try {
    Session::Open(server, user, password, baseDir);
  } catch (const EDatabaseError& e) {
    return e.what();
  }
  return "(no error)";
}

// Sets KX_DB_BUSY_TIMEOUT_MS for the sessions opened while it lives.
class BusyTimeout {
 public:
  // Overwrites any existing value. The destructor removes the variable rather than restoring an
  // earlier one.
  explicit BusyTimeout(const char* ms) { setenv("KX_DB_BUSY_TIMEOUT_MS", ms, 1); }
  ~BusyTimeout() { unsetenv("KX_DB_BUSY_TIMEOUT_MS"); }
};

int64_t CountRows(Session& s) {
  auto q = s.CreateQuery();
  q->Add("SELECT COUNT(*) FROM KXTMP");
  q->Open();
  // The count has no alias, so it is read by position.
  return q->Field(0).AsInteger();
}

void Insert(Session& s, int id) {
  auto q = s.CreateQuery();
  q->Add("INSERT INTO KXTMP (ID) VALUES (:ID)");
  q->SetInteger("ID", id);
  q->Execute();
}

TEST(SqliteSession, LoginOutcomes) {
  TempDatabase db;
  auto s = Session::Open(db.Server(), "kx", "secret", "");  // user names ignore case, as Oracle's
  EXPECT_TRUE(s->Connected());
  // A wrong password, the password in the wrong case, an unknown user and an empty password must
  // each report the same INVALID USERNAME/PASSWORD text.
  for (auto [user, password] :
       {std::pair{"KX", "wrong"}, {"KX", "SECRET"}, {"NOBODY", "secret"}, {"KX", ""}}) {
    const std::string error = OpenError(db.Server(), user, password);
    EXPECT_NE(error.find("INVALID USERNAME/PASSWORD"), std::string::npos)
        << user << "/" << password << ": " << error;
  }
}

TEST(SqliteSession, PasswordsAreStoredAsSaltedHashes) {
  TempDatabase db;
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(db.Path().c_str(), &raw), SQLITE_OK);
  // Adds a second user with the same password as KX, so the two rows can be compared.
  sqlite::SetUserPassword(raw, "outro", "secret");
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(
      sqlite3_prepare_v2(raw, "SELECT USERNAME, SALT, HASH FROM SANDBOX_DBUSER ORDER BY USERNAME",
                         -1, &stmt, nullptr),
      SQLITE_OK);
  std::vector<std::string> salts, hashes;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    // SALT and HASH are read with their byte counts rather than as C strings.
    salts.emplace_back(static_cast<const char*>(sqlite3_column_blob(stmt, 1)),
                       sqlite3_column_bytes(stmt, 1));
    hashes.emplace_back(static_cast<const char*>(sqlite3_column_blob(stmt, 2)),
                        sqlite3_column_bytes(stmt, 2));
    // The plain password must not appear in the stored hash.
    EXPECT_EQ(hashes.back().find("secret"), std::string::npos);
  }
  sqlite3_finalize(stmt);
  sqlite3_close(raw);
  // Two users, KX from TempDatabase and OUTRO, sorted by name.
  ASSERT_EQ(salts.size(), 2u);
  EXPECT_EQ(salts[0].size(), 16u);
  EXPECT_NE(salts[0], salts[1]);    // random salt per user
  EXPECT_NE(hashes[0], hashes[1]);  // so the same password hashes differently
  // The new user can log in with its name given in upper case.
  EXPECT_NO_THROW(Session::Open(db.Server(), "OUTRO", "secret", ""));
}

TEST(SqliteSession, AFileThatIsNotASandboxFailsLikeAnUnreachableServer) {
  TempDatabase db;
  // A path that does not exist is reported by name as an open failure, not a login failure, and
  // the file is not created.
  const std::string missing = db.Dir() + "/missing.db";
  std::string error = OpenError("sqlite:" + missing, "KX", "secret");
  EXPECT_NE(error.find(missing), std::string::npos) << error;
  EXPECT_EQ(error.find("INVALID USERNAME"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(missing));  // never created

  const std::string text = db.Dir() + "/notes.txt";
  // A text file long enough to fill a header page must still be rejected as not a database.
  std::ofstream(text)
      << "this is not a database, just some text that is long enough to fill a header page.\n";
  error = OpenError("sqlite:" + text, "KX", "secret");
  EXPECT_NE(error.find(text), std::string::npos) << error;
  EXPECT_NE(error.find("not a database"), std::string::npos) << error;

  TempDatabase noUsers;
  sqlite3* raw = nullptr;
  sqlite3_open(noUsers.Path().c_str(), &raw);
  // A valid SQLite file without the user table fails with an error naming that table.
  sqlite3_exec(raw, "DROP TABLE SANDBOX_DBUSER", nullptr, nullptr, nullptr);
  sqlite3_close(raw);
  error = OpenError(noUsers.Server(), "KX", "secret");
  EXPECT_NE(error.find("SANDBOX_DBUSER"), std::string::npos) << error;
}

TEST(SqliteSession, ServerNames) {
  TempDatabase db;
  EXPECT_NO_THROW(
      Session::Open("sqlite:sandbox.db", "KX", "secret", db.Dir()));  // relative to baseDir
  // A leading space and an upper-case prefix are both accepted.
  EXPECT_NO_THROW(Session::Open(" SQLITE:" + db.Path(), "KX", "secret", ""));
  // A name without the sqlite: prefix is treated as an Oracle server and fails with a message that
  // quotes the name.
  const std::string error = OpenError("ERPPROD", "KX", "secret");
  EXPECT_NE(error.find("Oracle client not available"), std::string::npos) << error;
  EXPECT_NE(error.find("'ERPPROD'"), std::string::npos) << error;
  // An empty path after the prefix gets its own error.
  EXPECT_NE(OpenError("sqlite:", "KX", "secret").find("names no sandbox file"), std::string::npos);
}

// A second connection waits for a lock up to the busy timeout, then fails without harm.
TEST(SqliteSession, LockedDatabaseWaitsThenFails) {
  TempDatabase db("CREATE TABLE KXTMP (ID INTEGER);");
  // With a 300 ms timeout, the waiter's insert must take at least 250 ms before it fails, leaving
  // margin for timer granularity.
  BusyTimeout timeout("300");
  auto holder = db.Open();
  auto waiter = db.Open();
  // holder's insert inside the open transaction takes the write lock and keeps it until Commit.
  holder->StartTransaction();
  EXPECT_TRUE(holder->InTransaction());
  Insert(*holder, 1);

  const auto start = Clock::now();
  try {
    Insert(*waiter, 2);
    FAIL() << "the write did not wait for the lock";
  } catch (const EDatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("locked"), std::string::npos) << e.what();
  }
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(250));
  // While the holder's transaction is open, StartTransaction on the waiter also throws and leaves
  // it outside any transaction.
  EXPECT_THROW(waiter->StartTransaction(), EDatabaseError);
  EXPECT_FALSE(waiter->InTransaction());

  // After the commit the waiter sees row 1 and can write row 2.
  holder->Commit();
  EXPECT_EQ(CountRows(*waiter), 1);
  Insert(*waiter, 2);
  EXPECT_EQ(CountRows(*holder), 2);
  sqlite3* raw = nullptr;
  sqlite3_open(db.Path().c_str(), &raw);
  sqlite3_stmt* stmt = nullptr;
  // On a fresh connection, integrity_check returns the single row "ok" when the file is undamaged.
  sqlite3_prepare_v2(raw, "PRAGMA integrity_check", -1, &stmt, nullptr);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "ok");
  sqlite3_finalize(stmt);
  sqlite3_close(raw);
}

TEST(SqliteSession, LockedDatabaseWaitsForTheHolder) {
  TempDatabase db("CREATE TABLE KXTMP (ID INTEGER);");
  // The 5000 ms timeout far exceeds the 200 ms the holder keeps its lock, so the waiter's insert
  // succeeds after waiting at least 150 ms.
  BusyTimeout timeout("5000");
  auto holder = db.Open();
  auto waiter = db.Open();
  holder->StartTransaction();
  Insert(*holder, 1);
  // holder is captured by reference, and the thread is joined before holder goes out of scope.
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    holder->Commit();
  });
  const auto start = Clock::now();
  EXPECT_NO_THROW(Insert(*waiter, 2));
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(150));
  release.join();
  EXPECT_EQ(CountRows(*waiter), 2);
}

TEST(SqliteSession, TransactionsCommitOrRollBack) {
  TempDatabase db("CREATE TABLE KXTMP (ID INTEGER);");
  auto s = db.Open();
  EXPECT_FALSE(s->InTransaction());
  s->StartTransaction();
  Insert(*s, 1);
  // Rollback discards the insert and ends the transaction.
  s->Rollback();
  EXPECT_FALSE(s->InTransaction());
  EXPECT_EQ(CountRows(*s), 0);
  s->StartTransaction();
  Insert(*s, 1);
  s->Commit();
  EXPECT_EQ(CountRows(*s), 1);
  Insert(*s, 2);  // auto-commit outside a transaction
  // A fresh session sees both rows, so the auto-committed insert is visible to others.
  auto other = db.Open();
  EXPECT_EQ(CountRows(*other), 2);
}

// The ERP counter: SELECT ... FOR UPDATE in a transaction, then UPDATE and COMMIT. Callers in
// concurrent processes (here: threads with their own sessions) must never get the same number.
TEST(SqliteSession, CounterUnderForUpdateHandsOutEachNumberOnce) {
  // A single row with PROXNUMCLI NULL; NVL turns it into 1 for the first caller.
  TempDatabase db(
      "CREATE TABLE KXCONSUM (PROXNUMCLI INTEGER); INSERT INTO KXCONSUM VALUES (NULL);");
  constexpr int kPerWorker = 40;
  std::vector<int64_t> got[2];
  // Each thread opens its own session and takes 40 numbers, each in its own transaction.
  auto worker = [&](int w) {
    auto s = db.Open();
    for (int i = 0; i < kPerWorker; ++i) {
      s->StartTransaction();
      auto sel = s->CreateQuery();
      // Between this read and the Commit, the other worker must not be able to read the same
      // value.
      sel->Add("SELECT NVL(PROXNUMCLI,1) PROXNUMCLI FROM KXCONSUM FOR UPDATE");
      sel->Open();
      got[w].push_back(sel->FieldByName("PROXNUMCLI").AsInteger());
      auto upd = s->CreateQuery();
      upd->Add("UPDATE KXCONSUM SET PROXNUMCLI = NVL(PROXNUMCLI,1) + 1");
      upd->Execute();
      s->Commit();
    }
  };
  std::thread a(worker, 0), b(worker, 1);
  a.join();
  b.join();
  std::set<int64_t> all(got[0].begin(), got[0].end());
  all.insert(got[1].begin(), got[1].end());
  // 80 distinct values running from 1 to 80 means no number was handed out twice and none was
  // skipped.
  EXPECT_EQ(all.size(), 2u * kPerWorker);
  EXPECT_EQ(*all.begin(), 1);
  EXPECT_EQ(*all.rbegin(), 2 * kPerWorker);
}

}  // namespace
}  // namespace kx::db::test
