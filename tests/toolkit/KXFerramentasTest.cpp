// The ERP toolkit over a sandbox ERP: parameter cache, counters, the second session and the cache
// files written when the session closes.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "core/ConexaoBancoDados.h"
#include "core/KXFerramentas.h"
#include "erp/Sandbox.h"
#include "service/ExceptionTratada.h"

namespace fs = std::filesystem;

namespace kx {
namespace {

// A fresh sandbox (schema only) with the configuration file beside it, and DirInstalacao pointing
// at a private installation folder whose Spool/ exists.
class Toolkit : public ::testing::Test {
 protected:
  // Writes the configuration file into dir_, where Login loads it. DirInstalacao is set for this
  // whole process and ends in a slash.
  void SetUp() override {
    char t[] = "/tmp/kx-toolkit-XXXXXX";
    dir_ = ::mkdtemp(t);
    db_ = dir_ + "/erp.db";
    erp::SandboxOptions o;
    o.user = "ECOMMERCE";
    o.password = "s3cret";
    erp::CreateSandboxFile(db_, o);
    erp::InstallSandboxHooks();
    std::ofstream(dir_ + "/" + TParametrosIniciais::kNomeArquivo)
        << "[BANCO]\nSERVIDOR=sqlite:" << db_ << "\nUSUARIO=ECOMMERCE\nSENHA=s3cret\n";
    fs::create_directories(dir_ + "/vantrel/Spool");
    ::setenv("DirInstalacao", (dir_ + "/vantrel/").c_str(), 1);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Each call opens its own connection and closes it, so every change is committed before a
  // session reads it; a failed ASSERT returns from this helper only.
  void Sql(const std::string& sql) const {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(db_.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    std::string message = err ? err : "";
    sqlite3_free(err);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
  }
  // Gives "<no row>" when there is no row or preparing fails, "<null>" for NULL, and otherwise the
  // column's text form.
  std::string Scalar(const std::string& sql) const {
    sqlite3* db = nullptr;
    sqlite3_open(db_.c_str(), &db);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
    std::string v = "<no row>";
    if (st && sqlite3_step(st) == SQLITE_ROW)
      v = sqlite3_column_type(st, 0) == SQLITE_NULL
              ? "<null>"
              : reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return v;
  }
  std::shared_ptr<TConexaoBancoDados> Login() const {
    auto c = std::make_shared<TConexaoBancoDados>();
    TParametrosIniciais p;
    p.Carregar(dir_);
    c->EfetuarLogin(p);
    return c;
  }
  // Deleting first keeps one row per name and branch, so setting a parameter again replaces its
  // value.
  void SetParam(const std::string& nome, const std::string& filial, const std::string& valor) {
    Sql("DELETE FROM KXPARAMFILIAL WHERE NOME='" + nome + "' AND CODFILIAL='" + filial + "';"
        "INSERT INTO KXPARAMFILIAL (NOME, CODFILIAL, VALOR) VALUES ('" + nome + "','" + filial +
        "','" + valor + "')");
  }
  // Each file name is followed by ';', so an empty folder gives "".
  std::string SpoolFiles() const {
    std::string names;
    for (const auto& e : fs::directory_iterator(dir_ + "/vantrel/Spool"))
      names += e.path().filename().string() + ";";
    return names;
  }

  std::string dir_, db_;
};

// After REGIAOECOMMERCE is changed to 4 in the database, the number read still gives 3 and the
// text read gives "4", so the two kinds of read have separate cache entries.
TEST_F(Toolkit, ParametersAreReadOncePerSession) {
  SetParam("USUARIOECOMMERCE", "99", "55");
  SetParam("REGIAOECOMMERCE", "99", "3");
  auto c = Login();
  TKXFerramentas& f = c->GetFerramenta();
  EXPECT_EQ(f.CodMatricula, 55);
  EXPECT_EQ(f.ObterParametroDouble("REGIAOECOMMERCE"), 3.0);
  SetParam("REGIAOECOMMERCE", "99", "4");
  EXPECT_EQ(f.ObterParametroDouble("REGIAOECOMMERCE"), 3.0) << "the second read comes from the cache";
  EXPECT_EQ(f.ObterParametroString("REGIAOECOMMERCE"), "4") << "text is cached apart from number";
  EXPECT_EQ(&c->GetFerramenta(), &f) << "one toolkit per session";
}

// A missing parameter reads as 0 or "" and leaves a cache row whose VALOR is NULL, filed under
// branch 99.
TEST_F(Toolkit, MissingParameterReadsZeroOrEmptyAndIsCachedAsNull) {
  SetParam("USUARIOECOMMERCE", "99", "55");
  auto c = Login();
  TKXFerramentas& f = c->GetFerramenta();
  EXPECT_EQ(f.ObterParametroDouble("NAOEXISTE"), 0.0);
  EXPECT_TRUE(f.cdsParametro132.Field("VALOR").IsNull());
  EXPECT_EQ(f.ObterParametroString("NAOEXISTE2"), "");
  EXPECT_TRUE(f.cdsParametro132.Field("VALOR").IsNull());
  EXPECT_EQ(f.cdsParametro132.Field("FILIAL").AsString(), "99");
}

// Branch 2 has its own row (25), while branch 7 and an empty branch both fall back to branch 99
// (10).
TEST_F(Toolkit, BranchValueFallsBackToBranch99) {
  SetParam("USUARIOECOMMERCE", "99", "55");
  SetParam("PERC", "99", "10");
  SetParam("PERC", "2", "25");
  auto c = Login();
  TKXFerramentas& f = c->GetFerramenta();
  EXPECT_EQ(f.ObterParametroDouble("PERC", "2"), 25.0);
  EXPECT_EQ(f.ObterParametroDouble("PERC", "7"), 10.0);
  EXPECT_EQ(f.ObterParametroDouble("PERC", ""), 10.0);
}

// With no USUARIOECOMMERCE row, asking for the toolkit must throw ExceptionTratada with code 20.
TEST_F(Toolkit, WithoutUsuarioEcommerceTheToolkitIsRefused) {
  auto c = Login();
  try {
    c->GetFerramenta();
    FAIL();
  } catch (const ExceptionTratada& e) {
    EXPECT_EQ(e.Codigo(), 20);
  }
}

// Each call returns the stored value and adds the increment, and NULL counts as 1: the first call
// returns 1 and stores 2, then an increment of 10 returns 2 and stores 12.
TEST_F(Toolkit, CounterStartsFromNullAsOne) {
  SetParam("USUARIOECOMMERCE", "99", "55");
  Sql("UPDATE KXCONSUM SET PROXNUMCLI = NULL");
  auto c = Login();
  TKXFerramentas& f = c->GetFerramenta();
  EXPECT_EQ(f.ProximoNUMCLI(1), 1.0);
  EXPECT_EQ(Scalar("SELECT PROXNUMCLI FROM KXCONSUM"), "2");
  EXPECT_EQ(f.ProximoNUMCLI(10), 2.0);
  EXPECT_EQ(Scalar("SELECT PROXNUMCLI FROM KXCONSUM"), "12");
}

TEST_F(Toolkit, CounterFailuresHaveTheirTexts) {
  SetParam("USUARIOECOMMERCE", "99", "55");
  auto c = Login();
  TKXFerramentas& f = c->GetFerramenta();
  struct Case {
    std::function<void()> call;
    std::string text;
  };
  const std::vector<Case> cases = {
      {[&] { f.Proximo(" ", "KXCONSUM", 1); }, "Campo não informado!"},
      {[&] { f.Proximo("PROXNUMCLI", "", 1); }, "Tabela não informada!"},
      {[&] { f.Proximo("PROXNUMCLI", "KXCONSUM", 0); }, "Valor de incremento deve ser informado!"},
      {[&] { f.Proximo("PROXNUMCLI", "KXCONSUM", 1, "where 1=1"); },
       "Não e possível gerar número sequencial para o campo: KXCONSUM.PROXNUMCLI."},
      {[&] { f.Proximo("NAOEXISTE", "KXCONSUM", 1); },
       "Não e possível gerar número sequencial para o campo: KXCONSUM.NAOEXISTE."},
  };
  // Every case must throw, and none of them may change the counter.
  std::string before = Scalar("SELECT PROXNUMCLI FROM KXCONSUM");
  for (const auto& k : cases) {
    try {
      k.call();
      ADD_FAILURE() << "no error for " << k.text;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), k.text);
      EXPECT_STREQ(e.ClassName(), "Exception");
    }
  }
  EXPECT_EQ(Scalar("SELECT PROXNUMCLI FROM KXCONSUM"), before) << "failures leave the counter";
  // A filter that spells WHERE is used as it stands, so it brings its own leading blank.
  EXPECT_EQ(f.Proximo("PROXNUMCLI", "KXCONSUM", 1, " WHERE 1=1"), std::stod(before));
  // With KXCONSUM empty there is no row to advance, so the call fails with the field's message.
  Sql("DELETE FROM KXCONSUM");
  try {
    f.ProximoNUMCLI(1);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Não e possível gerar número sequencial para o campo: KXCONSUM.PROXNUMCLI.");
  }
}

// A missing file reads as "".
std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The dump starts at the current row and lists rows newest first; B's value x;y is written
// unquoted, so its separator stays in the line.
TEST_F(Toolkit, CacheDumpStartsAtTheLastLookup) {
  SetParam("USUARIOECOMMERCE", "99", "55");
  SetParam("A", "99", "1");
  SetParam("B", "99", "x;y");
  auto c = Login();
  TKXFerramentas& f = c->GetFerramenta();
  f.ObterParametroDouble("A");
  f.ObterParametroString("B");
  f.SalvarClientDataSet(dir_ + "/P_");
  // Rows from the current one (B, read last) to the end, newest first; values are not quoted.
  EXPECT_EQ(ReadFile(dir_ + "/P_Parametros132.csv"),
            "PARAMETRO;FILIAL;VALOR;TIPO;ID;TITULO;PORFILIAL;TEXTOAJUDA\r\n"
            "B;99;x;y;1;0;;;\r\n"
            "A;99;1;6;0;;;\r\n"
            "USUARIOECOMMERCE;99;55;6;0;;;\r\n");
  EXPECT_FALSE(fs::exists(dir_ + "/P_Permissao530.csv")) << "empty tables write no file";
  // Reading A again finds it in the cache, and it becomes the current row, so the next dump leaves
  // out B.
  f.ObterParametroDouble("A");  // found in the cache: it becomes the current row
  f.SalvarClientDataSet(dir_ + "/Q_");
  EXPECT_EQ(ReadFile(dir_ + "/Q_Parametros132.csv"),
            "PARAMETRO;FILIAL;VALOR;TIPO;ID;TITULO;PORFILIAL;TEXTOAJUDA\r\n"
            "A;99;1;6;0;;;\r\n"
            "USUARIOECOMMERCE;99;55;6;0;;;\r\n");
}

// The file name is the routine code, "_", the USUARIOECOMMERCE value (55) and "Parametros132.csv".
TEST_F(Toolkit, ClosingWritesTheCacheNamedByRoutineAndUser) {
  SetParam("USUARIOECOMMERCE", "99", "55");
  SetParam("A", "99", "1");
  {
    auto c = Login();
    c->GetFerramenta().ObterParametroDouble("A");
  }  // the last holder lets go: the session closes
  std::string name = std::to_string(TConexaoBancoDados::kCodRotina) + "_55.INIParametros132.csv";
  EXPECT_EQ(SpoolFiles(), name + ";");
  // Closing reads USUARIOECOMMERCE once more, which makes its row the current one.
  EXPECT_EQ(ReadFile(dir_ + "/vantrel/Spool/" + name),
            "PARAMETRO;FILIAL;VALOR;TIPO;ID;TITULO;PORFILIAL;TEXTOAJUDA\r\n"
            "USUARIOECOMMERCE;99;55;6;0;;;\r\n");
}

// A session that never asked for the toolkit leaves the Spool folder empty.
TEST_F(Toolkit, ASessionWithoutToolkitWritesNoFile) {
  { auto c = Login(); }
  EXPECT_EQ(SpoolFiles(), "");
}

// With Spool deleted, closing the session fails with EInOutError.
TEST_F(Toolkit, ClosingFailsWhenTheSpoolFolderIsMissing) {
  SetParam("USUARIOECOMMERCE", "99", "55");
  fs::remove_all(dir_ + "/vantrel/Spool");
  auto c = Login();
  c->GetFerramenta();
  EXPECT_THROW(c->Fechar(), EInOutError);
}

// Many processes take numbers from the same counter at once: each number comes out exactly once.
TEST_F(Toolkit, CounterHoldsUnderConcurrentProcesses) {
  // 8 processes each take 50 numbers from 1000. The sorted results must be exactly 1000 to 1399,
  // each once, and the stored counter must end at 1400.
  SetParam("USUARIOECOMMERCE", "99", "55");
  Sql("UPDATE KXCONSUM SET PROXNUMCLI = 1000");
  constexpr int kProcesses = 8, kEach = 50;
  std::vector<pid_t> children;
  auto start = std::chrono::steady_clock::now();
  for (int p = 0; p < kProcesses; ++p) {
    pid_t pid = ::fork();
    if (pid == 0) {
      // Each child writes to its own file and leaves with _exit, so it skips the test framework's
      // shutdown in the forked copy.
      std::ofstream out(dir_ + "/numbers." + std::to_string(p));
      try {
        auto c = Login();
        TKXFerramentas& f = c->GetFerramenta();
        for (int i = 0; i < kEach; ++i) out << static_cast<int64_t>(f.ProximoNUMCLI(1)) << "\n";
      } catch (const std::exception& e) {
        out << "error " << e.what() << "\n";
      }
      out.close();
      ::_exit(0);
    }
    children.push_back(pid);
  }
  // Results are read only after every child has finished.
  for (pid_t pid : children) ::waitpid(pid, nullptr, 0);
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::multiset<int64_t> seen;
  for (int p = 0; p < kProcesses; ++p) {
    std::ifstream in(dir_ + "/numbers." + std::to_string(p));
    std::string line;
    while (std::getline(in, line)) {
      // An "error" line means a child's session or counter call threw.
      ASSERT_EQ(line.rfind("error", 0), std::string::npos) << line;
      seen.insert(std::stoll(line));
    }
  }
  // The count is checked first; only then is the sorted set compared number by number against
  // 1000, 1001, ....
  ASSERT_EQ(seen.size(), static_cast<std::size_t>(kProcesses * kEach));
  int64_t expected = 1000;
  for (int64_t n : seen) EXPECT_EQ(n, expected++);
  EXPECT_EQ(Scalar("SELECT PROXNUMCLI FROM KXCONSUM"), std::to_string(1000 + kProcesses * kEach));
  std::cout << "[ counter ] " << kProcesses * kEach << " numbers by " << kProcesses
            << " processes in " << ms << " ms (" << ms / (kProcesses * kEach) << " ms each)\n";
}

// After 200 calls, one more call must leave the stored counter one above the value it returned.
TEST_F(Toolkit, UncontendedCounterTiming) {
  SetParam("USUARIOECOMMERCE", "99", "55");
  auto c = Login();
  TKXFerramentas& f = c->GetFerramenta();
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 200; ++i) f.ProximoNUMCLI(1);
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  double v = f.ProximoNUMCLI(1);
  EXPECT_EQ(std::stod(Scalar("SELECT PROXNUMCLI FROM KXCONSUM")), v + 1);
  std::cout << "[ counter ] uncontended: " << ms / 200 << " ms per number\n";
}

}  // namespace
}  // namespace kx
