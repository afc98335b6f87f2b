// Configuration and login outcomes through the real executable, on a sandbox ERP, and the brand
// lookup end to end.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "erp/Sandbox.h"
#include "support/ServiceProcess.h"
#include "support/Xml.h"

namespace kx {
namespace {

using test::ServiceProcess;

// Each test gets a fresh ServiceProcess directory holding a sandbox ERP database, erp.db, set up
// for user ECOMMERCE with password s3cret. Each case then writes or removes the service's
// configuration file.
class Login : public ::testing::Test {
 protected:
  void SetUp() override {
    // The database sits in the service directory, which is where the configuration's relative
    // "sqlite:erp.db" resolves. The brand test depends on this when it inserts rows through db_.
    db_ = service_.Dir() + "/erp.db";
    erp::SandboxOptions o;
    o.user = "ECOMMERCE";
    o.password = "s3cret";
    erp::CreateSandboxFile(db_, o);
  }
  // Calls Pesquisar on KX_Marca. The default argument asks for code 0, which lists every brand.
  test::Xml Marca(const std::string& params = "<Codigo_Marca>0</Codigo_Marca>") {
    auto a = service_.Call("KX_Marca", "uKXMarcaIntf", "Pesquisar", params);
    EXPECT_EQ(a.exitCode, 0);
    return test::Xml(a.body);
  }
  ServiceProcess service_;
  std::string db_;
};

TEST_F(Login, ConfigurationAndLoginOutcomes) {
  // Failures to reach the database are outside the catalogue. They come back as -99 with this
  // prefix, both for a missing SQLite file and for a server name without the sqlite: form.
  const std::string unreachable =
      "O erro não foi tratado. Motivo do erro: Login incorreto no banco de dados! Erro:\r\n";
  struct Case {
    std::string ini;  // "-" for no file
    std::string code, textStart;
  };
  const std::vector<Case> cases = {
      {"-", "1", "O arquivo de inicialização não existe."},
      {"[BANCO]\nSERVIDOR=sqlite:erp.db\nUSUARIO=ECOMMERCE\n", "5", "A senha do banco não foi informada."},
      {"[BANCO]\nSENHA=x\n", "3", "O servidor não foi informado."},
      {"[banco]\nservidor=sqlite:erp.db\nusuario=ECOMMERCE\nsenha=wrong\n", "6",
       "Login incorreto no banco de dados! Motivo: Usuario/senha inválida."},
      {"[BANCO]\nSERVIDOR=sqlite:erp.db\nUSUARIO=NOBODY\nSENHA=s3cret\n", "6",
       "Login incorreto no banco de dados! Motivo: Usuario/senha inválida."},
      {"[BANCO]\nSERVIDOR=sqlite:missing.db\nUSUARIO=ECOMMERCE\nSENHA=s3cret\n", "-99", unreachable},
      {"[BANCO]\nSERVIDOR=ERPPROD\nUSUARIO=ECOMMERCE\nSENHA=s3cret\n", "-99", unreachable},
  };
  for (const auto& c : cases) {
    // Each case replaces the configuration left by the previous one.
    if (c.ini == "-") service_.RemoveIni();
    else service_.WriteIni(c.ini);
    test::Xml xml = Marca();
    EXPECT_EQ(xml.Text("Codigo"), c.code) << c.ini;
    std::string text = xml.Text("Mensagem");
    // rfind from position 0 checks that the text starts with textStart.
    EXPECT_EQ(text.rfind(c.textStart, 0), 0u) << text;
    if (c.code == "-99") {
      EXPECT_NE(text.find(" (Classe tipo: Exception) \rStackTrace: "), std::string::npos) << text;
      // The -99 text must end right after the 12 characters "StackTrace: ", with no trace after
      // them.
      EXPECT_EQ(text.substr(text.size() - 12), "StackTrace: ");
    }
    EXPECT_FALSE(xml.Has("Dados"));
  }
}

TEST_F(Login, BrandLookupEndToEnd) {
  service_.WriteIni("[BANCO]\nSERVIDOR=sqlite:erp.db\nUSUARIO=ECOMMERCE\nSENHA=s3cret\n");
  // After a successful login against an empty brand table, the lookup answers code 7.
  EXPECT_EQ(Marca().Text("Codigo"), "7") << "an empty brand table has no data";

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(db_.c_str(), &db), SQLITE_OK);
  // The rows cover a null ATIVO, "N", a null name, and a name with a quote, semicolon, comment
  // marker and percent sign. In the response, ATIVO "S" or null reads true and any other value
  // false, as expectedActive shows row by row. A null name drops the marca element.
  ASSERT_EQ(sqlite3_exec(db,
                         "INSERT INTO KXMARCA (CODMARCA, MARCA, ATIVO) VALUES "
                         "(1, 'Tramontina', 'S'), (2, 'Sem Ativo', NULL), (3, 'Inativa', 'N'), "
                         "(4, NULL, 'S'), (5, 'O''Brien; --%', 'X')",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  test::Xml all = Marca();
  EXPECT_EQ(all.Text("Codigo"), "0");
  EXPECT_EQ(all.Text("Mensagem"), "OK");
  auto codes = all.All("codigo_marca");
  auto actives = all.All("ativo");
  ASSERT_EQ(codes.size(), 5u);
  ASSERT_EQ(actives.size(), 5u);
  const char* expectedActive[] = {"true", "true", "false", "true", "false"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(codes[i].text, std::to_string(i + 1));
    EXPECT_EQ(actives[i].text, expectedActive[i]) << i;
  }
  auto items = all.All("TMarca");
  EXPECT_EQ(items[3].childNames, (std::vector<std::string>{"codigo_marca", "ativo"}))
      << "a brand without a name has no marca element";
  // Index 3 of the marca elements is brand 5, because brand 4 has no marca element.
  EXPECT_EQ(all.All("marca")[3].text, "O'Brien; --%");

  struct Case {
    std::string code, resultCode;
    std::size_t brands;
  };
  // Blanks around the code are accepted. Codes matching no brand, including negative ones, answer
  // 7 with no items.
  const std::vector<Case> cases = {{"2", "0", 1}, {" 5 ", "0", 1}, {"99", "7", 0}, {"-1", "7", 0}};
  for (const auto& c : cases) {
    test::Xml one = Marca("<Codigo_Marca>" + c.code + "</Codigo_Marca>");
    EXPECT_EQ(one.Text("Codigo"), c.resultCode) << c.code;
    EXPECT_EQ(one.All("TMarca").size(), c.brands) << c.code;
  }
  EXPECT_EQ(Marca("<Codigo_Marca>99</Codigo_Marca>").Text("Mensagem"),
            "A requisição não possui dados para o filtro.");
  EXPECT_EQ(Marca("").All("TMarca").size(), 5u) << "a missing Codigo_Marca reads as 0";
  EXPECT_EQ(std::filesystem::is_empty(service_.SpoolDir()), true)
      << "an operation that never asks for the toolkit writes no file";
}

}  // namespace
}  // namespace kx
