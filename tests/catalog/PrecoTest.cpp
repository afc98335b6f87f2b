// KX_Preco through the executable: the four narrowing searches, the region parameter checks and
// the repetition of every price per CON_PERMAXVENDA row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/Catalogo.h"

namespace kx::test {
namespace {

class Preco : public Catalogo {
 protected:
  // Regions 1 (branch '1'), 2 (branch '2') and 4 (no branch); region 5 has prices but no
  // region row. Customer 7 (storefront 5001) buys at region 1 billed by branch '1', customer 8
  // (storefront 5002) at region 2 with no billing branch.
  Preco() {
    sandbox.Exec(
        "INSERT INTO KXREGIAO (NUMREGIAO, REGIAO, CODFILIAL) VALUES"
        " (1, 'R1', '1'), (2, 'R2', '2'), (4, 'R4', NULL);"
        "INSERT INTO KXTABPR (NUMREGIAO, CODPROD, PVENDA1, PERDESCMAX) VALUES"
        " (4, 200, 19.9, 5), (1, 100, 10.5, 5), (2, 100, 11, 5), (1, 200, 20, 5),"
        " (4, 100, 9.9, 5), (5, 100, 1, 5);"
        "INSERT INTO KXCLIENT (CODCLI, CLIENTE, CODCLIWEB) VALUES (7, 'C7', 5001), (8, 'C8', 5002);"
        "INSERT INTO KXTABPRCLI (CODCLI, NUMREGIAO, CODFILIALNF) VALUES (7, 1, '1'), (8, 2, NULL);"
        "INSERT INTO KXPARAMFILIAL (NOME, CODFILIAL, VALOR) VALUES"
        " ('CON_PERMAXVENDA', '1', '10'), ('REGIAOECOMMERCE', '1', '4');");
  }
};

struct Caso {
  const char* op;
  std::string parametros;
  std::vector<std::string> precos;  // codigo_produto|preco_venda|numero_regiao[|codigo_filial]
};

TEST_F(Preco, SearchesOrderedByRegionAndProduct) {
  const std::string filial = "Codigo_Filial", regiao = "Numero_Regiao", prod = "Codigo_Produto";
  const std::vector<Caso> casos = {
      // The region named by REGIAOECOMMERCE.
      {"Pesquisar", "", {"100|9.9|4", "200|19.9|4"}},
      {"Pesquisar", P(prod, 200), {"200|19.9|4"}},
      {"Pesquisar", P(prod, 300), {}},
      // Every region that has a region row.
      {"PesquisarPorRegiao",
       "",
       {"100|10.5|1|1", "200|20|1|1", "100|11|2|2", "100|9.9|4", "200|19.9|4"}},
      {"PesquisarPorRegiao", P(prod, 100), {"100|10.5|1|1", "100|11|2|2", "100|9.9|4"}},
      {"PesquisarPorRegiao", P(regiao, 2), {"100|11|2|2"}},
      {"PesquisarPorRegiao", P(regiao, 5), {}},
      {"PesquisarPorRegiao", P(prod, -100), {}},
      // By the region's branch; a region without branch is branch '99'.
      {"PesquisarPorRegiaoPorFilial", P(filial, "1"), {"100|10.5|1|1", "200|20|1|1"}},
      {"PesquisarPorRegiaoPorFilial", P(filial, "99"), {"100|9.9|4", "200|19.9|4"}},
      {"PesquisarPorRegiaoPorFilial", P(prod, 100) + P(regiao, 4) + P(filial, "99"), {"100|9.9|4"}},
      {"PesquisarPorRegiaoPorFilial", P(regiao, 1) + P(filial, "2"), {}},
      // The customers' own regions, with the customer's billing branch.
      {"PesquisarPorRegiaoPorFilialPorCliente", "", {"100|10.5|1|1", "200|20|1|1", "100|11|2"}},
      {"PesquisarPorRegiaoPorFilialPorCliente", P("Codigo_Cliente", 8), {"100|11|2"}},
      {"PesquisarPorRegiaoPorFilialPorCliente",
       P("Codigo_Cliente_ECommerce", "5001.0"),
       {"100|10.5|1|1", "200|20|1|1"}},
      {"PesquisarPorRegiaoPorFilialPorCliente", P(filial, "99"), {"100|11|2"}},
      {"PesquisarPorRegiaoPorFilialPorCliente", P(filial, "1") + P(prod, 200), {"200|20|1|1"}},
      {"PesquisarPorRegiaoPorFilialPorCliente", P(regiao, 2) + P("Codigo_Cliente", 7), {}},
      {"PesquisarPorRegiaoPorFilialPorCliente", P("Codigo_Cliente_ECommerce", "5003"), {}},
  };
  for (const Caso& c : casos) {
    Resposta r = Chamar(kPreco, c.op, c.parametros);
    const std::string onde = std::string(c.op) + " " + c.parametros;
    if (c.precos.empty()) {
      EXPECT_EQ(r.codigo, 7) << onde;
      EXPECT_EQ(r.mensagem, kSemDados) << onde;
      EXPECT_FALSE(r.temDados) << onde;
    } else {
      EXPECT_EQ(r.codigo, 0) << onde;
      EXPECT_EQ(r.itemName, "TPreco");
      EXPECT_EQ(r.Linhas(), c.precos) << onde;
    }
  }
  Resposta r = Chamar(kPreco, "PesquisarPorRegiao", P(regiao, 1) + P(prod, 100));
  ASSERT_EQ(r.dados.size(), 1u);
  EXPECT_EQ(r.dados[0].Nomes(), (std::vector<std::string>{"codigo_produto", "preco_venda",
                                                          "numero_regiao", "codigo_filial"}));
}

// The parameter rows are joined by name alone: each CON_PERMAXVENDA row repeats every price.
TEST_F(Preco, EveryPriceOncePerMaximumSaleParameterRow) {
  sandbox.Exec(
      "INSERT INTO KXPARAMFILIAL (NOME, CODFILIAL, VALOR) VALUES "
      "('CON_PERMAXVENDA', '2', '15')");
  for (const Caso& c :
       {Caso{"Pesquisar", P("Codigo_Produto", 100), {"100|9.9|4", "100|9.9|4"}},
        Caso{"PesquisarPorRegiao", P("Numero_Regiao", 2), {"100|11|2|2", "100|11|2|2"}},
        Caso{"PesquisarPorRegiaoPorFilial",
             P("Codigo_Filial", "1") + P("Codigo_Produto", 200),
             {"200|20|1|1", "200|20|1|1"}},
        Caso{"PesquisarPorRegiaoPorFilialPorCliente",
             P("Codigo_Cliente", 8),
             {"100|11|2", "100|11|2"}}}) {
    EXPECT_EQ(Chamar(kPreco, c.op, c.parametros).Linhas(), c.precos) << c.op;
  }
}

TEST_F(Preco, WithoutMaximumSaleParameterNoPriceIsFound) {
  sandbox.Exec("DELETE FROM KXPARAMFILIAL WHERE NOME = 'CON_PERMAXVENDA'");
  for (const char* op : {"Pesquisar", "PesquisarPorRegiao", "PesquisarPorRegiaoPorFilial",
                         "PesquisarPorRegiaoPorFilialPorCliente"}) {
    Resposta r = Chamar(kPreco, op);
    EXPECT_EQ(r.codigo, 7) << op;
    EXPECT_FALSE(r.temDados) << op;
  }
}

struct CasoRegiao {
  const char* nome;
  const char* sql;  // how the REGIAOECOMMERCE parameter is left
  int codigo;
  const char* mensagem;  // nullptr: not checked
};

// Only Pesquisar reads the e-commerce region, and refuses when it is missing or unset.
TEST_F(Preco, EcommerceRegionParameter) {
  const std::vector<CasoRegiao> casos = {
      {"never created", "DELETE FROM KXPARAMFILIAL WHERE NOME = 'REGIAOECOMMERCE'", 10,
       "O parâmetro \"2832 - REGIAOECOMMERCE\" que informa a região do e-commmerce não foi "
       "criado. Por favor executar a criação de parâmetros da rotina 132 na rotina 560."},
      {"NULL", "UPDATE KXPARAMFILIAL SET VALOR = NULL WHERE NOME = 'REGIAOECOMMERCE'", 11,
       "Parâmetro obrigatório \"2832 - REGIAOECOMMERCE\" não foi informado na rotina 132."},
      {"zero", "UPDATE KXPARAMFILIAL SET VALOR = '0' WHERE NOME = 'REGIAOECOMMERCE'", 11, nullptr},
      {"not a number", "UPDATE KXPARAMFILIAL SET VALOR = 'X' WHERE NOME = 'REGIAOECOMMERCE'", -99,
       nullptr},
  };
  for (const CasoRegiao& c : casos) {
    sandbox.Exec(
        "DELETE FROM KXPARAMFILIAL WHERE NOME = 'REGIAOECOMMERCE';"
        "INSERT INTO KXPARAMFILIAL (NOME, CODFILIAL, VALOR) VALUES "
        "('REGIAOECOMMERCE', '1', '4');");
    sandbox.Exec(c.sql);
    Resposta r = Chamar(kPreco, "Pesquisar");
    EXPECT_EQ(r.codigo, c.codigo) << c.nome;
    if (c.mensagem) {
      EXPECT_EQ(r.mensagem, c.mensagem) << c.nome;
    }
    EXPECT_FALSE(r.temDados) << c.nome;
    // The other searches never read it.
    EXPECT_EQ(Chamar(kPreco, "PesquisarPorRegiao", P("Numero_Regiao", 4)).codigo, 0) << c.nome;
  }
}

}  // namespace
}  // namespace kx::test
