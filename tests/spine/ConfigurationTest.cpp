// The configuration file: Windows profile-file semantics and the login checks of the session.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/ArquivoIni.h"
#include "core/ConexaoBancoDados.h"
#include "core/ParametrosIniciais.h"
#include "service/ExceptionTratada.h"

namespace kx {
namespace {

// Creates a unique directory under /tmp for one test and, on destruction, removes it with
// everything inside.
class TempDir {
 public:
  TempDir() {
    char t[] = "/tmp/kx-config-XXXXXX";
    path = ::mkdtemp(t);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
  void Write(const std::string& name, const std::string& content) const {
    // Binary mode writes "\r\n" line ends exactly as given, so the reader's own CRLF handling is
    // what gets exercised.
    std::ofstream(path + "/" + name, std::ios::binary) << content;
  }
  std::string path;
};

// Sections and keys match without regard to case, and blanks around the key and value are trimmed.
// One matching pair of quotes of either kind is removed, while unbalanced quotes stay. A missing
// key or section reads as empty.
TEST(ArquivoIni, ReadsLikeAWindowsProfileFile) {
  TempDir d;
  d.Write("a.ini",
          "; comment\r\n[banco]\r\n  servidor =  \"sqlite:x.db\"  \r\nusuario='ana'\r\n"
          "senha=\"unbalanced'\r\nvazio=\r\n[OUTRA]\r\nservidor=other\r\n");
  ArquivoIni ini(d.path + "/a.ini");
  struct Case {
    const char *section, *key, *expected;
  };
  const Case cases[] = {{"BANCO", "SERVIDOR", "sqlite:x.db"}, {"Banco", "Usuario", "ana"},
                        {"BANCO", "SENHA", "\"unbalanced'"}, {"BANCO", "VAZIO", ""},
                        {"BANCO", "MISSING", ""},            {"outra", "SERVIDOR", "other"},
                        {"NOSECTION", "SERVIDOR", ""}};
  for (const auto& c : cases) EXPECT_EQ(ini.Ler(c.section, c.key), c.expected) << c.key;
}

TEST(ArquivoIni, ValuesAreCutAt2047Characters) {
  TempDir d;
  d.Write("a.ini", "[BANCO]\nSENHA=" + std::string(3000, 'x') + "\n");
  EXPECT_EQ(ArquivoIni(d.path + "/a.ini").Ler("BANCO", "SENHA").size(), 2047u);
}

// Runs Carregar and EfetuarLogin as the frame does and returns the code raised (0 for none).
int32_t LoginCode(const TempDir& d) {
  try {
    TParametrosIniciais p;
    p.Carregar(d.path);
    TConexaoBancoDados c;
    c.EfetuarLogin(p);
    return 0;
  } catch (const ExceptionTratada& e) {
    return e.Codigo();
  } catch (const std::exception&) {
    return -99;
  }
}

// Entries are checked in the order server, user, password, and the first missing one decides the
// code: 3, 4 or 5. An empty value counts as missing. An empty file is reported as a missing
// server, code 3.
TEST(ParametrosIniciais, MissingEntriesAreReportedInOrder) {
  struct Case {
    const char* content;
    int32_t code;
  };
  const Case cases[] = {
      {"[BANCO]\nSERVIDOR=s\nUSUARIO=u\n", 5},
      {"[BANCO]\nSENHA=p\n", 3},
      {"[BANCO]\nSERVIDOR=s\nSENHA=p\n", 4},
      {"[banco]\nservidor=\nusuario=u\nsenha=p\n", 3},
      {"", 3},
  };
  for (const auto& c : cases) {
    TempDir d;
    d.Write(TParametrosIniciais::kNomeArquivo, c.content);
    EXPECT_EQ(LoginCode(d), c.code) << c.content;
  }
}

// An empty directory gives code 1, before any entry is checked.
TEST(ParametrosIniciais, NoFileGivesCode1) {
  TempDir d;
  EXPECT_EQ(LoginCode(d), 1);
}

TEST(ParametrosIniciais, LowerCaseSectionAndKeysAreRead) {
  TempDir d;
  d.Write(TParametrosIniciais::kNomeArquivo, "[banco]\nservidor=S1\nusuario=U1\nsenha=P1\n");
  TParametrosIniciais p;
  p.Carregar(d.path);
  EXPECT_EQ(p.Servidor(), "S1");
  EXPECT_EQ(p.Usuario(), "U1");
  EXPECT_EQ(p.Senha(), "P1");
}

}  // namespace
}  // namespace kx
