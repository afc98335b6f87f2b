// KX_Estoque through the executable: the quantity offered online, the mandatory branch, the
// percentage parameter check, paging and the count.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "catalog/Catalogo.h"

namespace kx::test {
namespace {

class Estoque : public Catalogo {
 protected:
  void Parametro(const char* nome, const char* filial, erp::Cell valor) {
    sandbox.Exec("INSERT INTO KXPARAMFILIAL (NOME, CODFILIAL, VALOR) VALUES (?1, ?2, ?3)",
                 {nome, filial, valor});
  }
  void Linha(const char* filial, int64_t produto, erp::Cell estoque, erp::Cell bloqueada,
             erp::Cell reservada, erp::Cell pendente) {
    sandbox.Exec(
        "INSERT INTO KXEST (CODFILIAL, CODPROD, QTESTGER, QTBLOQUEADA, QTRESERV, "
        "QTPENDENTE) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
        {filial, produto, estoque, bloqueada, reservada, pendente});
  }
  // Branch '1' offers 50 % online and pending quantities are deducted.
  void Padrao() {
    Parametro("PERCQUANTDISPONIVELECOMMERCE", "1", "50");
    Parametro("CON_BLOQUEIAVENDAESTPENDENTE", "1", "S");
  }
};

using Nulo = std::nullptr_t;

struct CasoQuantidade {
  const char* nome;
  erp::Cell estoque, bloqueada, reservada, pendente;
  erp::Cell deduzPendente;  // CON_BLOQUEIAVENDAESTPENDENTE
  erp::Cell percentual;     // PERCQUANTDISPONIVELECOMMERCE of the branch
  const char* quantidade;
};

// (stock - blocked - reserved - pending when deducted) x percentage, truncated toward zero.
TEST_F(Estoque, QuantityOfferedOnline) {
  const std::vector<CasoQuantidade> casos = {
      {"pending deducted", 10.0, 2.0, 3.0, 1.0, "S", "50", "2"},
      {"pending not deducted: 2.5", 10.0, 2.0, 3.0, 1.0, "N", "50", "2"},
      {"pending flag NULL", 10.0, 2.0, 3.0, 1.0, Nulo{}, "50", "2"},
      {"negative: -1.5", 1.0, 0.0, 4.0, 0.0, "S", "50", "-1"},
      {"small negative: -0.5", 1.0, 0.0, 2.0, 0.0, "S", "50", "0"},
      {"whole stock", 7.0, 0.0, 0.0, 0.0, "S", "100", "7"},
      {"percentage NULL", 10.0, 2.0, 3.0, 1.0, "S", Nulo{}, "0"},
      {"stock column NULL", 10.0, Nulo{}, 3.0, 1.0, "S", "50", "0"},
      {"pending NULL, not deducted", 10.0, 2.0, 3.0, Nulo{}, "N", "50", "2"},
      // Whole results of decimal percentages stay whole: 100 x 29 % is 29, 50 x 58 % is 29.
      {"decimal percentage 29", 100.0, 0.0, 0.0, 0.0, "S", "29", "29"},
      {"decimal percentage 58", 60.0, 5.0, 3.0, 2.0, "S", "58", "29"},
      {"decimal percentage 57, negative", 0.0, 0.0, 100.0, 0.0, "S", "57", "-57"},
      // A fraction just short of a whole number is still cut.
      {"just short of whole", 999999.999998, 0.0, 0.0, 0.0, "S", "100", "999999"},
  };
  for (const CasoQuantidade& c : casos) {
    sandbox.Exec("DELETE FROM KXEST; DELETE FROM KXPARAMFILIAL;");
    Parametro("PERCQUANTDISPONIVELECOMMERCE", "1", c.percentual);
    Parametro("CON_BLOQUEIAVENDAESTPENDENTE", "1", c.deduzPendente);
    Linha("1", 42, c.estoque, c.bloqueada, c.reservada, c.pendente);
    for (const char* op : {"Pesquisar", "PesquisarOutros"}) {
      Resposta r = Chamar(kEstoque, op, P("Codigo_Filial", "1") + P("Codigo_Produto", 42));
      EXPECT_EQ(r.codigo, 0) << c.nome << " " << op;
      EXPECT_EQ(r.envelope, "Requisicao");
      EXPECT_EQ(r.itemName, "TEstoque");
      EXPECT_EQ(r.Linhas(), std::vector<std::string>{std::string("1|42|") + c.quantidade + "|0"})
          << c.nome << " " << op;
    }
  }
}

TEST_F(Estoque, SearchesOfTheBranch) {
  Padrao();
  Parametro("PERCQUANTDISPONIVELECOMMERCE", "2", "100");
  Linha("1", 10, 4.0, 0.0, 0.0, 0.0);
  Linha("1", 20, 6.0, 0.0, 0.0, 0.0);
  Linha("2", 10, 9.0, 0.0, 0.0, 0.0);
  struct Caso {
    const char* op;
    std::string parametros;
    std::set<std::string> linhas;  // empty: code 7
  };
  const std::string f1 = P("Codigo_Filial", "1");
  for (const Caso& c : {
           Caso{"Pesquisar", f1, {"1|10|2|0", "1|20|3|0"}},
           Caso{"Pesquisar", f1 + P("Codigo_Produto", 20), {"1|20|3|0"}},
           Caso{"Pesquisar", P("Codigo_Filial", "2"), {"2|10|9|0"}},
           Caso{"Pesquisar", f1 + P("Codigo_Produto", 30), {}},
           Caso{"Pesquisar", P("Codigo_Filial", "3"), {}},
           // PesquisarOutros always filters the product, 0 included.
           Caso{"PesquisarOutros", f1, {}},
           Caso{"PesquisarOutros", f1 + P("Codigo_Produto", 10), {"1|10|2|0"}},
       }) {
    Resposta r = Chamar(kEstoque, c.op, c.parametros);
    const std::string onde = std::string(c.op) + " " + c.parametros;
    if (c.linhas.empty()) {
      EXPECT_EQ(r.codigo, 7) << onde;
      EXPECT_EQ(r.mensagem, kSemDados) << onde;
      EXPECT_FALSE(r.temDados) << onde;
    } else {
      std::vector<std::string> linhas = r.Linhas();
      EXPECT_EQ(std::set<std::string>(linhas.begin(), linhas.end()), c.linhas) << onde;
      EXPECT_EQ(linhas.size(), c.linhas.size()) << onde;
    }
  }
}

// An empty branch is refused before the configuration is read: without a configuration file
// the answer is still code 8, not code 1.
TEST_F(Estoque, BranchIsMandatoryAndCheckedBeforeAnythingElse) {
  servico.RemoveIni();
  for (const char* op :
       {"ObterTotalEstoque", "Pesquisar", "PesquisarOutros", "PesquisarPaginacao"}) {
    Resposta r = Chamar(kEstoque, op, P("Codigo_Produto", 1) + P("pde", 1) + P("pate", 5));
    EXPECT_EQ(r.codigo, 8) << op;
    EXPECT_EQ(r.mensagem, "O filtro de filial não foi informado(Filtro obrigatório).") << op;
    EXPECT_EQ(r.envelope, "Requisicao");
    EXPECT_FALSE(r.temDados);
  }
  // With a branch, the same call reaches the configuration.
  EXPECT_EQ(Chamar(kEstoque, "Pesquisar", P("Codigo_Filial", "1")).codigo, 1);
}

TEST_F(Estoque, PercentageParameterMustExistForSomeBranch) {
  Parametro("CON_BLOQUEIAVENDAESTPENDENTE", "1", "S");
  Linha("1", 10, 4.0, 0.0, 0.0, 0.0);
  const std::string args =
      P("Codigo_Filial", "1") + P("Codigo_Produto", 10) + P("pde", 1) + P("pate", 5);
  for (const char* op : {"ObterTotalEstoque", "Pesquisar", "PesquisarPaginacao"}) {
    Resposta r = Chamar(kEstoque, op, args);
    EXPECT_EQ(r.codigo, 15) << op;
    EXPECT_EQ(r.mensagem,
              "O parâmetro \"2829 - PERCQUANTDISPONIVELECOMMERCE\" que informa o percentual da "
              "quantidade disponível para o e-commmerce não foi criado. Por favor executar a "
              "criação de parâmetros da rotina 132 na rotina 560.")
        << op;
  }
  // PesquisarOutros does not check: its rows simply find no percentage to join.
  EXPECT_EQ(Chamar(kEstoque, "PesquisarOutros", args).codigo, 7);
  // A percentage of another branch satisfies the check, but not the search.
  Parametro("PERCQUANTDISPONIVELECOMMERCE", "2", "50");
  EXPECT_EQ(Chamar(kEstoque, "Pesquisar", args).codigo, 7);
  EXPECT_EQ(Chamar(kEstoque, "ObterTotalEstoque", args).Coluna("totalEstoque"),
            std::vector<std::string>{"1"});
}

// The pending-quantity setting is joined by name alone: no row, no stock; two rows, each stock
// row twice, each computed with its own row's value.
TEST_F(Estoque, PendingSettingRowsMultiplyTheStockRows) {
  Parametro("PERCQUANTDISPONIVELECOMMERCE", "1", "50");
  Linha("1", 10, 10.0, 2.0, 3.0, 1.0);
  const std::string args = P("Codigo_Filial", "1") + P("Codigo_Produto", 10);
  EXPECT_EQ(Chamar(kEstoque, "Pesquisar", args).codigo, 7);
  Parametro("CON_BLOQUEIAVENDAESTPENDENTE", "1", "S");
  Parametro("CON_BLOQUEIAVENDAESTPENDENTE", "2", "N");
  std::vector<std::string> q = Chamar(kEstoque, "Pesquisar", args).Coluna("quantidade_disponivel");
  EXPECT_EQ(std::multiset<std::string>(q.begin(), q.end()), (std::multiset<std::string>{"2", "2"}));
  Linha("1", 11, 10.0, 0.0, 0.0, 3.0);  // 3.5 with pending deducted, 5 without
  q = Chamar(kEstoque, "Pesquisar", P("Codigo_Filial", "1") + P("Codigo_Produto", 11))
          .Coluna("quantidade_disponivel");
  EXPECT_EQ(std::multiset<std::string>(q.begin(), q.end()), (std::multiset<std::string>{"3", "5"}));
}

TEST_F(Estoque, PagingNumbersTheRowsOfTheBranch) {
  Padrao();
  for (int64_t produto : {1, 2, 3, 4, 5}) Linha("1", produto, 2.0, 0.0, 0.0, 0.0);
  Linha("2", 6, 2.0, 0.0, 0.0, 0.0);
  struct Caso {
    int de, ate;
    std::size_t linhas;  // 0: code 7
  };
  for (const Caso& c : {Caso{1, 3, 3}, Caso{2, 3, 2}, Caso{4, 10, 2}, Caso{0, 1, 1}, Caso{5, 5, 1},
                        Caso{4, 2, 0}, Caso{6, 9, 0}}) {
    Resposta r = Chamar(kEstoque, "PesquisarPaginacao",
                        P("Codigo_Filial", "1") + P("pde", c.de) + P("pate", c.ate));
    const std::string onde = std::to_string(c.de) + ".." + std::to_string(c.ate);
    if (c.linhas == 0) {
      EXPECT_EQ(r.codigo, 7) << onde;
      EXPECT_FALSE(r.temDados) << onde;
      continue;
    }
    EXPECT_EQ(r.codigo, 0) << onde;
    ASSERT_EQ(r.dados.size(), c.linhas) << onde;
    std::set<std::string> produtos;
    for (const Item& i : r.dados) {
      EXPECT_EQ(i["codigo_filial"], "1") << onde;
      EXPECT_EQ(i["quantidade_disponivel"], "1") << onde;
      produtos.insert(i["codigo_produto"]);
    }
    EXPECT_EQ(produtos.size(), c.linhas) << onde;
  }
  // With a product, the page is taken among that product's rows.
  Resposta um =
      Chamar(kEstoque, "PesquisarPaginacao",
             P("Codigo_Filial", "1") + P("Codigo_Produto", 4) + P("pde", 1) + P("pate", 5));
  EXPECT_EQ(um.Coluna("codigo_produto"), std::vector<std::string>{"4"});
}

// The count holds every stock row of the branch, whatever the searches would return.
TEST_F(Estoque, CountOfStockRows) {
  Padrao();
  Linha("1", 1, 2.0, 0.0, 0.0, 0.0);
  Linha("1", 2, Nulo{}, 0.0, 0.0, 0.0);
  Linha("2", 3, 2.0, 0.0, 0.0, 0.0);  // branch '2' has no percentage: searches find nothing
  Linha("2", 4, 2.0, 0.0, 0.0, 0.0);
  Linha("2", 5, 2.0, 0.0, 0.0, 0.0);
  struct Caso {
    const char* filial;
    const char* linha;
  };
  for (const Caso& c : {Caso{"1", "0|0|2"}, Caso{"2", "0|0|3"}, Caso{"9", "0|0|0"}}) {
    Resposta r = Chamar(kEstoque, "ObterTotalEstoque", P("Codigo_Filial", c.filial));
    EXPECT_EQ(r.codigo, 0) << c.filial;
    EXPECT_EQ(r.Linhas(), std::vector<std::string>{c.linha}) << c.filial;
    ASSERT_EQ(r.dados.size(), 1u);
    EXPECT_FALSE(r.dados[0].Tem("codigo_filial"));
  }
  EXPECT_EQ(Chamar(kEstoque, "Pesquisar", P("Codigo_Filial", "2")).codigo, 7);
}

}  // namespace
}  // namespace kx::test
