// KX_Filial through the executable: the e-commerce branches, the other branches by code, the
// e-commerce parameter check and the punctuation-free tax number and postal code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/Catalogo.h"

namespace kx::test {
namespace {

// Fixture seeding five branches and their ECOMMERCE marks before each test.
class Filial : public Catalogo {
 protected:
  // Branches '1' and '2' are e-commerce branches, '3' is marked 'N', '4' has no mark, '99' is the
  // ERP's pseudo-branch.
  Filial() {
    // Branch '2' goes in before '1', so the ordered answer shows sorting by code. The CGC and CEP
    // values carry dots, slashes, dashes and blanks so the answers can show them stripped.
    sandbox.Exec(
        "INSERT INTO KXFILIAL (CODIGO, RAZAOSOCIAL, FANTASIA, CGC, ENDERECO, CIDADE, UF, CEP) "
        "VALUES ('2', 'KX LTDA', 'KX CAMPINAS', '12.345.678/0002-76', 'AV BRASIL, 10', "
        "'CAMPINAS', 'SP', '13010-000'),"
        " ('1', 'KX LTDA', 'KX MATRIZ', '12.345.678/0001-95', 'RUA A, 1', 'SAO PAULO', 'SP', "
        "'01.234-567'),"
        " ('3', 'KX LTDA', 'KX BH', NULL, NULL, 'BELO HORIZONTE', 'MG', NULL),"
        " ('4', 'KX LTDA', 'KX RIO', '12 345 678 0004', 'RUA B', 'RIO', 'RJ', '20 000/001'),"
        " ('99', 'GERAL', NULL, NULL, NULL, NULL, NULL, NULL);"
        "INSERT INTO KXPARAMFILIAL (NOME, CODFILIAL, VALOR) VALUES ('ECOMMERCE', '1', 'S'),"
        " ('ECOMMERCE', '2', 'S'), ('ECOMMERCE', '3', 'N'), ('ECOMMERCE', '99', 'S');");
  }
};

// Expected line for branch '1', members joined by "|". For example, '12.345.678/0001-95' becomes
// 12345678000195 and '01.234-567' becomes 01234567.
const std::string kMatriz = "1|KX LTDA|KX MATRIZ|12345678000195|RUA A, 1|SAO PAULO|SP|01234567";
const std::string kCampinas =
    "2|KX LTDA|KX CAMPINAS|12345678000276|AV BRASIL, 10|CAMPINAS|SP|13010000";

struct Caso {
  const char* op;
  const char* filial;
  std::vector<std::string> filiais;  // empty: code 7
};

// Pesquisar with no code returns the branches marked 'S', in code order and including '99'.
// Pesquisar misses branch '3' (marked 'N'), branch '4' (no mark) and the unknown '5'.
// PesquisarOutros returns any one branch by code, whatever its mark, except '99' and an empty
// code. NULL columns drop out of the line, as for branch '3'.
TEST_F(Filial, EcommerceAndOtherBranches) {
  for (const Caso& c : {
           Caso{"Pesquisar", "", {kMatriz, kCampinas, "99|GERAL"}},
           Caso{"Pesquisar", "2", {kCampinas}},
           Caso{"Pesquisar", "3", {}},
           Caso{"Pesquisar", "4", {}},
           Caso{"Pesquisar", "5", {}},
           Caso{"PesquisarOutros", "3", {"3|KX LTDA|KX BH|BELO HORIZONTE|MG"}},
           Caso{"PesquisarOutros", "4", {"4|KX LTDA|KX RIO|123456780004|RUA B|RIO|RJ|20000001"}},
           Caso{"PesquisarOutros", "1", {kMatriz}},
           Caso{"PesquisarOutros", "99", {}},
           Caso{"PesquisarOutros", "", {}},
       }) {
    // The label carries the operation and code, so a failing case names itself.
    Resposta r = Chamar(kFilial, c.op, P("Codigo_Filial", c.filial));
    const std::string onde = std::string(c.op) + " '" + c.filial + "'";
    // An empty expectation means code 7, the no-data message and no data.
    if (c.filiais.empty()) {
      EXPECT_EQ(r.codigo, 7) << onde;
      EXPECT_EQ(r.mensagem, kSemDados) << onde;
      EXPECT_FALSE(r.temDados) << onde;
    } else {
      EXPECT_EQ(r.codigo, 0) << onde;
      EXPECT_EQ(r.itemName, "TFilial");
      EXPECT_EQ(r.Linhas(), c.filiais) << onde;
    }
  }
  // Member names are checked on branch '1', whose columns are all filled, so no member is missing
  // for a NULL.
  Resposta r = Chamar(kFilial, "PesquisarOutros", P("Codigo_Filial", "1"));
  ASSERT_EQ(r.dados.size(), 1u);
  EXPECT_EQ(r.dados[0].Nomes(),
            (std::vector<std::string>{"codigo", "razao_social", "fantasia", "cgc", "endereco",
                                      "cidade", "uf", "cep"}));
}

TEST_F(Filial, EcommerceParameterMustExistForSomeBranch) {
  // With no ECOMMERCE rows at all, Pesquisar refuses with -12 rather than answering 7.
  sandbox.Exec("DELETE FROM KXPARAMFILIAL");
  Resposta r = Chamar(kFilial, "Pesquisar", P("Codigo_Filial", "1"));
  EXPECT_EQ(r.codigo, -12);
  EXPECT_EQ(r.mensagem,
            "O parâmetro \"2831 - ECOMMERCE\" que informa se a filial é um e-commmerce não foi "
            "criado. Por favor executar a criação de parâmetros da rotina 132 na rotina 560.");
  EXPECT_FALSE(r.temDados);
  // PesquisarOutros does not look at it.
  EXPECT_EQ(Chamar(kFilial, "PesquisarOutros", P("Codigo_Filial", "1")).Linhas(),
            std::vector<std::string>{kMatriz});
  // A mark for one branch satisfies the check, even when it says 'N'.
  sandbox.Exec("INSERT INTO KXPARAMFILIAL (NOME, CODFILIAL, VALOR) VALUES ('ECOMMERCE', '3', 'N')");
  // Only branch '3' is marked, and with 'N', so the check passes but no branch qualifies: code 7.
  EXPECT_EQ(Chamar(kFilial, "Pesquisar").codigo, 7);
}

}  // namespace
}  // namespace kx::test
