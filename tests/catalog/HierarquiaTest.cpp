// KX_Departamento, KX_Secao, KX_Categoria and KX_SubCategoria through the executable: one table of
// cases over the four levels (order, e-commerce flag, code filters, description matches) and the
// members each level writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/Catalogo.h"

namespace kx::test {
namespace {

// Fixture seeding all four levels. Rows go in out of code order with mixed-case names, and each
// level has flags 'S', 'N' and NULL.
class Hierarquia : public Catalogo {
 protected:
  Hierarquia() {
    // ENVIAECOMMERCE NULL counts as sent, as department 1 shows; 'N' does not, as department 2
    // shows. Section 20 hangs under department 2 ('N') yet carries 'S'. Names such as 'AXB' and
    // '50% OFF' exercise the wildcard rules.
    sandbox.Exec(
        "INSERT INTO KXDEPTO (CODEPTO, DESCRICAO, ENVIAECOMMERCE) VALUES"
        " (3, 'Cabana', 'S'), (1, 'ABACAXI', NULL), (2, 'LIMPEZA', 'N'), (4, 'AXB', 'S');"
        "INSERT INTO KXSECAO (CODSEC, CODEPTO, DESCRICAO, ENVIAECOMMERCE) VALUES"
        " (20, 2, 'Sabonetes', 'S'), (10, 1, 'MERCEARIA', NULL), (11, 1, 'LATICINIOS', 'N'),"
        " (5, 3, 'ABRASIVOS', 'S');"
        "INSERT INTO KXCATEGORIA (CODSEC, CODCATEGORIA, CATEGORIA, ENVIAECOMMERCE) VALUES"
        " (11, 1, 'LEITE', 'S'), (10, 1, 'CAFES', NULL), (10, 2, 'MATINAIS', 'N'),"
        " (20, 3, 'Sabao em barra', 'S');"
        "INSERT INTO KXSUBCATEGORIA (CODSEC, CODCATEGORIA, CODSUBCATEGORIA, SUBCATEGORIA,"
        " ENVIAECOMMERCE) VALUES (10, 1, 2, 'Cafe Moido', 'S'), (10, 1, 1, 'ACHOCOLATADO', NULL),"
        " (11, 1, 1, 'LEITE EM PO', 'N'), (20, 3, 1, '50% OFF', 'S');");
  }
};

// One lookup: the port, the operation, the query built with P (empty for none) and the expected
// rows.
struct Caso {
  const Porta& porta;
  const char* op;
  std::string parametros;
  std::vector<std::string> itens;  // the members of each item in wire order, joined by "|";
                                   // empty: no row, code 7
};

TEST_F(Hierarquia, LookupsOverTheFourLevels) {
  const std::string dep = "Descricao_Departamento", sec = "Descricao_Secao",
                    cat = "Descricao_Categoria", sub = "Descricao_SubCategoria";
  // For departments, "ab" matches ABACAXI and Cabana ignoring case but not AXB, while "a_b"
  // matches only AXB, since "_" is one character. "a%i" matches only ABACAXI. Codes combine with
  // AND, so section 20 under department 1 finds nothing. Sub-category names compare whole,
  // ignoring case. "ACHOCO" and "50%" miss, and "LEITE_EM_PO" misses 'LEITE EM PO', so "_" and "%"
  // match nothing extra there. "leite em po" also misses in PesquisarEcommerce because that row is
  // 'N'.
  const std::vector<Caso> casos = {
      // Departments, ordered by code.
      {kDepartamento, "Pesquisar", "", {"1|ABACAXI", "2|LIMPEZA", "3|Cabana", "4|AXB"}},
      {kDepartamento, "PesquisarEcommerce", "", {"1|ABACAXI", "3|Cabana", "4|AXB"}},
      {kDepartamento, "Pesquisar", P("Codigo_Departamento", 3), {"3|Cabana"}},
      {kDepartamento, "Pesquisar", P(dep, "ab"), {"1|ABACAXI", "3|Cabana"}},
      {kDepartamento, "Pesquisar", P(dep, "a_b"), {"4|AXB"}},
      {kDepartamento, "Pesquisar", P(dep, "a%i"), {"1|ABACAXI"}},
      {kDepartamento, "PesquisarEcommerce", P(dep, "LIMP"), {}},
      {kDepartamento, "Pesquisar", P("Codigo_Departamento", -1), {}},
      // Sections, ordered by department then section.
      {kSecao,
       "Pesquisar",
       "",
       {"1|10|MERCEARIA", "1|11|LATICINIOS", "2|20|Sabonetes", "3|5|ABRASIVOS"}},
      // A section of a department not sent to the storefront is judged by its own flag.
      {kSecao, "PesquisarEcommerce", "", {"1|10|MERCEARIA", "2|20|Sabonetes", "3|5|ABRASIVOS"}},
      {kSecao, "Pesquisar", P("Codigo_Departamento", 1), {"1|10|MERCEARIA", "1|11|LATICINIOS"}},
      {kSecao, "Pesquisar", P("Codigo_Secao", 20), {"2|20|Sabonetes"}},
      {kSecao, "Pesquisar", P("Codigo_Departamento", 1) + P("Codigo_Secao", 20), {}},
      {kSecao, "Pesquisar", P(sec, "Ab"), {"2|20|Sabonetes", "3|5|ABRASIVOS"}},
      {kSecao, "Pesquisar", P("Codigo_Secao", -10), {}},
      // Categories, ordered by section then category; a category code alone spans sections.
      {kCategoria,
       "Pesquisar",
       "",
       {"1|10|CAFES", "2|10|MATINAIS", "1|11|LEITE", "3|20|Sabao em barra"}},
      {kCategoria, "PesquisarEcommerce", "", {"1|10|CAFES", "1|11|LEITE", "3|20|Sabao em barra"}},
      {kCategoria, "Pesquisar", P("Codigo_Categoria", 1), {"1|10|CAFES", "1|11|LEITE"}},
      {kCategoria,
       "Pesquisar",
       P("Codigo_Secao", 10) + P("Codigo_Categoria", 2),
       {"2|10|MATINAIS"}},
      {kCategoria, "Pesquisar", P(cat, "aB"), {"3|20|Sabao em barra"}},
      {kCategoria, "Pesquisar", P(cat, "c_f"), {"1|10|CAFES"}},
      {kCategoria, "Pesquisar", P("Codigo_Categoria", -1), {}},
      // Sub-categories, ordered by section, category, sub-category; the name matches whole.
      {kSubCategoria,
       "Pesquisar",
       "",
       {"1|1|10|ACHOCOLATADO", "2|1|10|Cafe Moido", "1|1|11|LEITE EM PO", "1|3|20|50% OFF"}},
      {kSubCategoria,
       "PesquisarEcommerce",
       "",
       {"1|1|10|ACHOCOLATADO", "2|1|10|Cafe Moido", "1|3|20|50% OFF"}},
      {kSubCategoria,
       "Pesquisar",
       P("Codigo_Secao", 10),
       {"1|1|10|ACHOCOLATADO", "2|1|10|Cafe Moido"}},
      {kSubCategoria, "Pesquisar", P("Codigo_Categoria", 3), {"1|3|20|50% OFF"}},
      {kSubCategoria,
       "Pesquisar",
       P("Codigo_SubCategoria", 1),
       {"1|1|10|ACHOCOLATADO", "1|1|11|LEITE EM PO", "1|3|20|50% OFF"}},
      {kSubCategoria, "Pesquisar", P(sub, "achocolatado"), {"1|1|10|ACHOCOLATADO"}},
      {kSubCategoria, "Pesquisar", P(sub, "50% off"), {"1|3|20|50% OFF"}},
      {kSubCategoria, "Pesquisar", P(sub, "ACHOCO"), {}},
      {kSubCategoria, "Pesquisar", P(sub, "50%"), {}},
      {kSubCategoria, "Pesquisar", P(sub, "LEITE_EM_PO"), {}},
      {kSubCategoria, "PesquisarEcommerce", P(sub, "leite em po"), {}},
      {kSubCategoria, "Pesquisar", P("Codigo_SubCategoria", -1), {}},
  };
  // Each case is one call; failures are labelled with port name, operation and query.
  for (const Caso& c : casos) {
    Resposta r = Chamar(c.porta, c.op, c.parametros);
    const std::string onde = std::string(c.porta.nome) + "." + c.op + " " + c.parametros;
    // No expected rows means code 7 with the no-data message and no data.
    if (c.itens.empty()) {
      EXPECT_EQ(r.codigo, 7) << onde;
      EXPECT_EQ(r.mensagem, kSemDados) << onde;
      EXPECT_FALSE(r.temDados) << onde;
    } else {
      EXPECT_EQ(r.codigo, 0) << onde;
      EXPECT_EQ(r.Linhas(), c.itens) << onde;
    }
  }
}

// Each level writes its own entity with its members in wire order.
TEST_F(Hierarquia, EntitiesAndTheirMembers) {
  // Expected entity name and member names, in wire order, for one level.
  struct Entidade {
    const Porta& porta;
    const char* item;
    std::vector<std::string> membros;
  };
  for (const Entidade& e : {
           Entidade{kDepartamento, "TDepartamento", {"codigo_departamento", "descricao"}},
           Entidade{kSecao, "TSecao", {"codigo_departamento", "codigo_secao", "descricao"}},
           Entidade{kCategoria, "TCategoria", {"codigo_categoria", "codigo_secao", "descricao"}},
           Entidade{kSubCategoria,
                    "TSubCategoria",
                    {"codigo_subcategoria", "codigo_categoria", "codigo_secao", "descricao"}},
       }) {
    // The first item of an unfiltered e-commerce lookup is checked. At every level that row has a
    // name, so all members are present.
    Resposta r = Chamar(e.porta, "PesquisarEcommerce");
    // Every level answers inside the same StatusRetorno envelope.
    EXPECT_EQ(r.envelope, "StatusRetorno");
    EXPECT_EQ(r.itemName, e.item);
    ASSERT_FALSE(r.dados.empty()) << e.item;
    EXPECT_EQ(r.dados[0].Nomes(), e.membros) << e.item;
  }
}

// A NULL name travels as no element; a level with no rows answers code 7.
TEST_F(Hierarquia, NullNameAndEmptyTable) {
  // Department 9 has only a code; emptying KXSUBCATEGORIA gives the no-row case for one level.
  sandbox.Exec("INSERT INTO KXDEPTO (CODEPTO) VALUES (9); DELETE FROM KXSUBCATEGORIA;");
  Resposta r = Chamar(kDepartamento, "Pesquisar", P("Codigo_Departamento", 9));
  ASSERT_EQ(r.dados.size(), 1u);
  // Linha joins the members present; the NULL description leaves just "9".
  EXPECT_EQ(r.dados[0].Linha(), "9");
  Resposta vazio = Chamar(kSubCategoria, "Pesquisar");
  EXPECT_EQ(vazio.codigo, 7);
  EXPECT_FALSE(vazio.temDados);
}

}  // namespace
}  // namespace kx::test
