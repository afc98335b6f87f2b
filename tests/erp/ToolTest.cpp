// The erp_sandbox program: argument errors, refusal to overwrite, and a real creation.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "db/Session.h"
#include "support/Sandbox.h"

namespace kx::test {
namespace {

// The exit code is -1 when popen fails or the tool does not exit normally; the output holds
// standard output and error merged together.
struct ToolRun {
  int exitCode;
  std::string output;
};

class ToolTest : public ::testing::Test {
 protected:
  // The password file's first line has surrounding blanks and is followed by a second line, so
  // only the trimmed first line should count; the file named empty holds just a newline.
  void SetUp() override {
    dir = sb.Dir();
    WriteFile(dir + "/pw", "  s3cret-pass \t\nsegunda linha\n");
    WriteFile(dir + "/empty", "\n");
  }

  static void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
  }

  // Runs the tool from the test's directory (relative paths resolve there).
  ToolRun Tool(const std::string& args) {
    // Changing into dir makes relative file names resolve there. KX_BUILD_DIR is joined to the
    // path as a string literal at compile time. Standard error is merged into the pipe, and
    // standard input comes from /dev/null so the tool cannot wait for input.
    const std::string command = "cd '" + dir + "' && '" KX_BUILD_DIR "/erp_sandbox' " + args +
                                " 2>&1 </dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ToolRun r{-1, ""};
    if (!pipe) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) r.output.append(buf, n);
    // pclose returns the wait status, and WEXITSTATUS is read only after a normal exit.
    const int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
  }

  bool Exists(const std::string& name) { return std::filesystem::exists(dir + "/" + name); }

  Sandbox sb;  // provides the directory
  std::string dir;
};

struct UsageCase {
  const char* name;
  const char* args;
  const char* message;
};
void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }

class ToolUsageTest : public ToolTest, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(ToolUsageTest, ExplainsTheMistakeAndCreatesNothing) {
  const ToolRun r = Tool(GetParam().args);
  EXPECT_EQ(r.exitCode, 2) << r.output;
  EXPECT_NE(r.output.find(GetParam().message), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("usage: erp_sandbox create"), std::string::npos) << r.output;
  EXPECT_FALSE(Exists("novo.db"));
}

// In BadUserName the shell quotes pass the name as one argument. In PasswordOnTheCommandLine a
// valid password file is also given, so the refusal has to come from the --password option itself.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ToolUsageTest,
    ::testing::Values(
        UsageCase{"NoCommand", "", "no command"},
        UsageCase{"UnknownCommand", "destroy novo.db", "unknown command 'destroy'"},
        UsageCase{"NoFile", "create --user ECOMMERCE --password-file pw", "no FILE"},
        UsageCase{"TwoFiles", "create novo.db outro.db --user ECOMMERCE --password-file pw",
                  "more than one FILE"},
        UsageCase{"NoUser", "create novo.db --password-file pw", "--user is required"},
        UsageCase{"UserWithoutValue", "create novo.db --password-file pw --user",
                  "--user needs a value"},
        UsageCase{"BadUserName", "create novo.db --user '1 OR 1=1' --password-file pw",
                  "not a database user name"},
        UsageCase{"NoPasswordFile", "create novo.db --user ECOMMERCE", "--password-file is required"},
        UsageCase{"MissingPasswordFile", "create novo.db --user ECOMMERCE --password-file nada",
                  "cannot read the password file"},
        UsageCase{"EmptyPassword", "create novo.db --user ECOMMERCE --password-file empty",
                  "empty first line"},
        UsageCase{"PasswordOnTheCommandLine",
                  "create novo.db --user ECOMMERCE --password segredo --password-file pw",
                  "not taken on the command line"},
        UsageCase{"PasswordOptionWithValue", "create novo.db --user ECOMMERCE --password=segredo",
                  "not taken on the command line"},
        UsageCase{"NegativeCount",
                  "create novo.db --user ECOMMERCE --password-file pw --products -5",
                  "--products needs a whole number"},
        UsageCase{"CountWithText",
                  "create novo.db --user ECOMMERCE --password-file pw --customers 12x",
                  "--customers needs a whole number"},
        UsageCase{"UnknownOption", "create novo.db --user ECOMMERCE --password-file pw --verbose",
                  "unknown option '--verbose'"}),
    [](const auto& info) { return std::string(info.param.name); });

// --help is a request for usage, not a usage error, so it exits with 0 and its output must mention
// --password-file.
TEST_F(ToolTest, HelpIsNotAnError) {
  const ToolRun r = Tool("--help");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.output.find("--password-file"), std::string::npos);
}

// The demo content adds 10 products and 7 customers to the bulk counts, giving 10 + 30 and 7 + 20,
// plus 9 staged orders. The file is opened read-only, and the scalar helper returns -1 when no row
// comes back.
TEST_F(ToolTest, CreatesASandboxWithDemoAndBulkData) {
  const ToolRun r = Tool("create novo.db --user ECOMMERCE --password-file pw --demo --products 30"
                     " --customers 20");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_TRUE(Exists("novo.db"));
  EXPECT_FALSE(Exists("novo.db-wal"));  // closed cleanly
  EXPECT_FALSE(Exists("novo.db.building-" ));
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2((dir + "/novo.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
            SQLITE_OK);
  auto scalar = [&](const char* sql) {
    erp::Statement q(db, sql);
    return q.Step() ? q.Int(0) : -1;
  };
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM KXPRODUT"), 10 + 30);
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM KXCLIENT"), 7 + 20);
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM KXPEDCTEMP"), 9);
  sqlite3_close(db);

  std::ifstream in(dir + "/novo.db", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The raw file bytes must not contain the password read from the file.
  EXPECT_EQ(bytes.find("s3cret-pass"), std::string::npos);

  // The password is the first line of the file without its surrounding blanks.
  const std::string server = "sqlite:" + dir + "/novo.db";
  // Only the first line without its blanks logs in; the padded first line and the second line are
  // both refused.
  EXPECT_TRUE(db::Session::Open(server, "ECOMMERCE", "s3cret-pass", "")->Connected());
  EXPECT_THROW(db::Session::Open(server, "ECOMMERCE", "  s3cret-pass \t", ""), db::EDatabaseError);
  EXPECT_THROW(db::Session::Open(server, "ECOMMERCE", "segunda linha", ""), db::EDatabaseError);
}

// Without --force the tool exits with 1, says the file already exists and keeps its content; with
// --force it writes a database whose DUAL holds one row.
TEST_F(ToolTest, RefusesToOverwriteUnlessForced) {
  WriteFile(dir + "/novo.db", "não é um banco");
  ToolRun r = Tool("create novo.db --user ECOMMERCE --password-file pw");
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_NE(r.output.find("already exists"), std::string::npos) << r.output;
  {
    std::ifstream in(dir + "/novo.db");
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "não é um banco");
  }
  r = Tool("create novo.db --user ECOMMERCE --password-file pw --force");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2((dir + "/novo.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
            SQLITE_OK);
  {
    erp::Statement q(db, "SELECT COUNT(*) FROM DUAL");
    EXPECT_TRUE(q.Step() && q.Int(0) == 1);
  }
  sqlite3_close(db);
}

// A missing parent directory is a creation failure, so the exit code is 1, not the usage code 2,
// and the message names the path as it was given.
TEST_F(ToolTest, FailureToCreateIsExitCodeOne) {
  const ToolRun r = Tool("create sem-pasta/novo.db --user ECOMMERCE --password-file pw");
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_NE(r.output.find("sem-pasta/novo.db"), std::string::npos) << r.output;
}

}  // namespace
}  // namespace kx::test
