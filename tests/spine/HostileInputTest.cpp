// Text that would change a statement if it were pasted into SQL reaches the database only as a
// bound value: it is matched literally and changes nothing.
#include <gtest/gtest.h>

#include "support/Sandbox.h"
#include "support/ServiceProcess.h"
#include "support/Xml.h"

namespace kx {
namespace {

TEST(HostileInput, QuotesSemicolonsAndCommentsAreMatchedLiterally) {
  test::Sandbox sandbox(test::Sandbox::Content::Demo);
  test::ServiceProcess service;
  service.WriteIni(sandbox.IniText());
  const std::string brandsBefore = sandbox.Scalar("SELECT COUNT(*) FROM KXMARCA").AsString();
  sandbox.Exec("INSERT INTO KXFILIAL (CODIGO, RAZAOSOCIAL) VALUES ('7''; --%', 'FILIAL ESTRANHA')");

  struct Case {
    std::string port, unit, op, params, code;
    std::size_t items;
  };
  const std::vector<Case> cases = {
      {"KX_Filial", "uKXFilialIntf", "PesquisarOutros",
       "<Codigo_Filial>1' OR '1'='1</Codigo_Filial>", "7", 0},
      {"KX_Filial", "uKXFilialIntf", "PesquisarOutros",
       "<Codigo_Filial>1'; DELETE FROM KXMARCA; --</Codigo_Filial>", "7", 0},
      {"KX_Filial", "uKXFilialIntf", "PesquisarOutros", "<Codigo_Filial>7'; --%</Codigo_Filial>",
       "0", 1},
      {"KX_Produto", "uKXProdutoIntf", "Pesquisar",
       "<Descricao_Produto>x' OR 1=1 --</Descricao_Produto>", "7", 0},
  };
  for (const auto& c : cases) {
    test::Xml xml(service.Call(c.port, c.unit, c.op, c.params).body);
    EXPECT_EQ(xml.Text("Codigo"), c.code) << c.params;
    EXPECT_EQ(xml.All("TFilial").size() + xml.All("TProduto").size(), c.items) << c.params;
  }
  EXPECT_EQ(sandbox.Scalar("SELECT COUNT(*) FROM KXMARCA").AsString(), brandsBefore);
}

}  // namespace
}  // namespace kx
