// KX_Produto through the executable: the 38 members and their sources, the filters, the
// e-commerce forms, paging in code order, the counts and the technical texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "catalog/Catalogo.h"
#include "support/Xml.h"

namespace kx::test {
namespace {

using Membros = std::vector<std::pair<std::string, std::string>>;

// Fixture with a bulk insert for products and two ways of reading the product codes out of an
// answer.
class Produto : public Catalogo {
 protected:
  // Takes the text after VALUES, one or more tuples. The column order is code, description, brand,
  // department, section, category, sub-category, OBS2, DTEXCLUSAO, ENVIAECOMMERCE.
  void Produtos(const std::string& valores) {
    sandbox.Exec(
        "INSERT INTO KXPRODUT (CODPROD, DESCRICAO, CODMARCA, CODEPTO, CODSEC, "
        "CODCATEGORIA, CODSUBCATEGORIA, OBS2, DTEXCLUSAO, ENVIAECOMMERCE) VALUES " +
        valores);
  }
  // Product codes of the answer, sorted (the unpaged searches ask for no order).
  static std::vector<int> Codigos(const Resposta& r) {
    // std::stoi throws on a member that is not a number, which fails the test.
    std::vector<int> v;
    for (const std::string& c : r.Coluna("codigo_produto")) v.push_back(std::stoi(c));
    std::sort(v.begin(), v.end());
    return v;
  }
  // Keeps the wire order, for the paged searches where order is part of the check.
  static std::vector<int> CodigosNaOrdem(const Resposta& r) {
    std::vector<int> v;
    for (const std::string& c : r.Coluna("codigo_produto")) v.push_back(std::stoi(c));
    return v;
  }
};

// Builds the De and Ate parameters; for example, Pagina(3, 5) asks for the third to fifth product.
std::string Pagina(long long de, long long ate) { return P("De", de) + P("Ate", ate); }

// Every search form fills the 38 members from the same columns, in wire order.
TEST_F(Produto, EverySearchFormFillsTheMembersInWireOrder) {
  // One product with every column filled, sub-brand 9 to supply its name, and two observation
  // rows. Only the 'E1' text appears, as observacao_ecommerce.
  sandbox.Exec(
      "INSERT INTO KXPRODUT (CODPROD, CODEPTO, CODSEC, CODCATEGORIA, CODSUBCATEGORIA, CODFAB, "
      "GTINCODAUXILIAR, CODAUXILIAR, GTINCODAUXILIAR2, CODAUXILIAR2, DESCRICAO, EMBALAGEM, "
      "UNIDADE, QTUNITCX, PESOBRUTO, PESOLIQ, ALTURA, ALTURATOTAL, DIAMETROINTERNO, "
      "DIAMETROEXTERNO, LARGURAM3, ALTURAM3, COMPRIMENTOM3, MULTIPLO, NUMORIGINAL, OBS2, "
      "ENVIAECOMMERCE, NOMEECOMMERCE, TITULOECOMMERCE, SUBTITULOECOMMERCE, "
      "INFORMACOESTECNICAS, DADOSTECNICOS, CODMARCA, CODSUBMARCA) VALUES "
      "(7, 1, 10, 2, 3, 'FAB-7', 13, 7891000100103, 14, 17891000100100, 'LEITE INTEGRAL 1L', "
      "'CX 12', 'UN', 12, 1.05, 0.98, 20.5, 21, 3.5, 4.25, 0.07, 0.2, 0.09, 6, 'ORIG-7', 'PE', "
      "'S', 'Leite', 'Titulo', 'Subtitulo', 'Info', 'Dados', 3, 9);"
      "INSERT INTO KXSUBMARCA (CODSUBMARCA, DESCSUBMARCA, CODMARCA) VALUES (9, 'PIRACANJUBA', 3);"
      "INSERT INTO KXPRODUTOBS (CODPROD, TIPOOBS, TEXTO) VALUES (7, 'E1', 'Observacao'),"
      " (7, 'E2', 'Outra');");
  // The weights appear twice, as peso_bruto and PesoBruto from the same column. TotalProdutos
  // reads 0 outside the counts. OBS2 'PE' leaves the product active.
  const Membros esperado = {{"codigo_departamento", "1"},
                            {"codigo_secao", "10"},
                            {"codigo_categoria", "2"},
                            {"codigo_subcategoria", "3"},
                            {"codigo_produto", "7"},
                            {"codigo_fabrica", "FAB-7"},
                            {"tipo_codigo_barra_1", "13"},
                            {"codigo_barra_1", "7891000100103"},
                            {"tipo_codigo_barra_2", "14"},
                            {"codigo_barra_2", "17891000100100"},
                            {"descricao", "LEITE INTEGRAL 1L"},
                            {"embalagem", "CX 12"},
                            {"unidade", "UN"},
                            {"unidade_por_embalagem", "12"},
                            {"peso_bruto", "1.05"},
                            {"peso_liquido", "0.98"},
                            {"ativo", "true"},
                            {"nome_ecommerce", "Leite"},
                            {"subtitulo_ecommerce", "Subtitulo"},
                            {"observacao_ecommerce", "Observacao"},
                            {"titulo_ecommerce", "Titulo"},
                            {"informacoes_tecnicas", "Info"},
                            {"dados_tecnicos", "Dados"},
                            {"codigo_marca", "3"},
                            {"codigo_sub_marca", "9"},
                            {"sub_marca", "PIRACANJUBA"},
                            {"TotalProdutos", "0"},
                            {"Altura", "20.5"},
                            {"AlturaTotal", "21"},
                            {"DiametroInterno", "3.5"},
                            {"DiametroExterno", "4.25"},
                            {"PesoLiquido", "0.98"},
                            {"PesoBruto", "1.05"},
                            {"Largura_m3", "0.07"},
                            {"Altura_m3", "0.2"},
                            {"Comprimento_m3", "0.09"},
                            {"Numero_Original", "ORIG-7"},
                            {"Multiplo", "6"}};
  ASSERT_EQ(esperado.size(), 38u);
  for (const char* op :
       {"Pesquisar", "PesquisarEcommerce", "PesquisarPaginacao", "PesquisarPaginacaoEcommerce"}) {
    // Every form gets page 1..10; the single product falls inside it.
    Resposta r = Chamar(kProduto, op, Pagina(1, 10));
    EXPECT_EQ(r.codigo, 0) << op;
    EXPECT_EQ(r.mensagem, "OK");
    ASSERT_EQ(r.dados.size(), 1u) << op;
    EXPECT_EQ(r.itemName, "TProduto");
    // Pairs are compared in order, so a missing, extra or moved member fails.
    EXPECT_EQ(r.dados[0].membros, esperado) << op;
  }
}

// NULL columns give 0 or no element; a missing sub-brand gives a single blank.
TEST_F(Produto, NullColumnsGiveZeroOrNothingAndTheSubBrandABlank) {
  // Product 8 has only a code. Product 9 points at sub-brand 77, which has no KXSUBMARCA row.
  sandbox.Exec(
      "INSERT INTO KXPRODUT (CODPROD) VALUES (8);"
      "INSERT INTO KXPRODUT (CODPROD, CODSUBMARCA) VALUES (9, 77);");
  Resposta r = Chamar(kProduto, "Pesquisar");
  ASSERT_EQ(r.dados.size(), 2u);
  // NULL text columns such as descricao are absent, numeric ones read 0, and sub_marca is one
  // blank.
  const Membros vazio = {{"codigo_departamento", "0"},
                         {"codigo_secao", "0"},
                         {"codigo_categoria", "0"},
                         {"codigo_subcategoria", "0"},
                         {"codigo_produto", "8"},
                         {"tipo_codigo_barra_1", "0"},
                         {"codigo_barra_1", "0"},
                         {"tipo_codigo_barra_2", "0"},
                         {"codigo_barra_2", "0"},
                         {"unidade_por_embalagem", "0"},
                         {"peso_bruto", "0"},
                         {"peso_liquido", "0"},
                         {"ativo", "true"},
                         {"codigo_marca", "0"},
                         {"codigo_sub_marca", "0"},
                         {"sub_marca", " "},
                         {"TotalProdutos", "0"},
                         {"Altura", "0"},
                         {"AlturaTotal", "0"},
                         {"DiametroInterno", "0"},
                         {"DiametroExterno", "0"},
                         {"PesoLiquido", "0"},
                         {"PesoBruto", "0"},
                         {"Largura_m3", "0"},
                         {"Altura_m3", "0"},
                         {"Comprimento_m3", "0"},
                         {"Multiplo", "0"}};
  // Pesquisar asks for no order, so the two items are told apart by code.
  const Item& p8 = r.dados[0]["codigo_produto"] == "8" ? r.dados[0] : r.dados[1];
  const Item& p9 = r.dados[0]["codigo_produto"] == "9" ? r.dados[0] : r.dados[1];
  EXPECT_EQ(p8.membros, vazio);
  // A sub-brand code that names no sub-brand keeps its code.
  EXPECT_EQ(p9["codigo_sub_marca"], "77");
  EXPECT_EQ(p9["sub_marca"], " ");
}

// Out of line ('FL') or deleted products are inactive; only active ones when asked.
TEST_F(Produto, ActiveFlagAndOnlyActiveProducts) {
  // Product 1 is plain, 2 has OBS2 'FL', 3 has a deletion date, and 4 has OBS2 'XX', which leaves
  // it active.
  Produtos(
      "(1, 'A', 0, 0, 0, 0, 0, NULL, NULL, NULL),"
      "(2, 'B', 0, 0, 0, 0, 0, 'FL', NULL, NULL),"
      "(3, 'C', 0, 0, 0, 0, 0, NULL, '2024-01-31 00:00:00', NULL),"
      "(4, 'D', 0, 0, 0, 0, 0, 'XX', NULL, NULL)");
  // The paged search returns all four in code order, with ativo written as "true" or "false".
  Resposta todos = Chamar(kProduto, "PesquisarPaginacao", Pagina(1, 10));
  EXPECT_EQ(todos.Coluna("codigo_produto"), (std::vector<std::string>{"1", "2", "3", "4"}));
  EXPECT_EQ(todos.Coluna("ativo"), (std::vector<std::string>{"true", "false", "false", "true"}));

  for (const char* op : {"Pesquisar", "PesquisarEcommerce"}) {
    // Both "true" here and "1" below switch the active-only filter on.
    Resposta ativos = Chamar(kProduto, op, P("Somente_Produtos_Ativos", "true"));
    EXPECT_EQ(Codigos(ativos), (std::vector<int>{1, 4})) << op;
  }
  Resposta pagina =
      Chamar(kProduto, "PesquisarPaginacao", Pagina(1, 10) + P("Somente_Produtos_Ativos", "1"));
  EXPECT_EQ(CodigosNaOrdem(pagina), (std::vector<int>{1, 4}));
  // The count honours the same filter: products 1 and 4.
  Resposta total = Chamar(kProduto, "ObterTotalProdutos", P("Somente_Produtos_Ativos", "true"));
  EXPECT_EQ(total.Coluna("TotalProdutos"), std::vector<std::string>{"2"});
}

// One filter case: label, query and the expected codes sorted.
struct CasoFiltro {
  const char* nome;
  std::string parametros;
  std::vector<int> codigos;  // empty: no product, code 7
};

// Each filter applies alone and combined; the description is a case-insensitive substring in
// which "%" and "_" act as wildcards; code filters do not check the hierarchy.
TEST_F(Produto, FiltersOfTheSearch) {
  //           code, description, brand, dept, section, category, sub-category
  Produtos(
      "(1, 'ABC',   1, 1, 10, 1, 1, NULL, NULL, NULL),"
      "(2, 'XABCX', 2, 1, 11, 2, 1, NULL, NULL, NULL),"
      "(3, 'AB C',  1, 2, 20, 1, 2, NULL, NULL, NULL),"
      "(4, 'AXC',   2, 2, 20, 3, 3, NULL, NULL, NULL),"
      "(5, 'a_c%',  1, 1, 10, 1, 2, NULL, NULL, NULL)");
  // "A_C" matches ABC, XABCX, AXC and 'a_c%', but not 'AB C', where two characters separate A and
  // C. "B%C" reaches across the blank in 'AB C'. The combined case intersects department 1 {1,2,5}
  // with category 1 {1,3,5}. Section 20 holds only department 2 products, hence no match.
  const std::vector<CasoFiltro> casos = {
      {"no filter", "", {1, 2, 3, 4, 5}},
      {"product", P("Codigo_Produto", 3), {3}},
      {"substring in any case", P("Descricao_Produto", "abc"), {1, 2}},
      {"a blank", P("Descricao_Produto", " "), {3}},
      {"underscore wildcard", P("Descricao_Produto", "A_C"), {1, 2, 4, 5}},
      {"percent wildcard", P("Descricao_Produto", "B%C"), {1, 2, 3}},
      {"brand", P("Codigo_Marca", 2), {2, 4}},
      {"department", P("Codigo_Departamento", 2), {3, 4}},
      {"section", P("Codigo_Secao", 10), {1, 5}},
      {"category", P("Codigo_Categoria", 1), {1, 3, 5}},
      {"sub-category", P("Codigo_SubCategoria", 2), {3, 5}},
      {"combined",
       P("Codigo_Departamento", 1) + P("Codigo_Categoria", 1) + P("Descricao_Produto", "c"),
       {1, 5}},
      {"section outside the department", P("Codigo_Departamento", 1) + P("Codigo_Secao", 20), {}},
      {"negative brand", P("Codigo_Marca", -1), {}},
      {"negative product", P("Codigo_Produto", -3), {}},
  };
  // Each case runs the plain search; no expected codes means code 7.
  for (const CasoFiltro& c : casos) {
    Resposta r = Chamar(kProduto, "Pesquisar", c.parametros);
    if (c.codigos.empty()) {
      EXPECT_EQ(r.codigo, 7) << c.nome;
      EXPECT_EQ(r.mensagem, kSemDados) << c.nome;
      EXPECT_FALSE(r.temDados) << c.nome;
    } else {
      EXPECT_EQ(r.codigo, 0) << c.nome;
      EXPECT_EQ(Codigos(r), c.codigos) << c.nome;
    }
  }
}

// The e-commerce forms keep the products whose ENVIAECOMMERCE is 'S' or NULL.
TEST_F(Produto, EcommerceFormsKeepTheProductsSentToTheStorefront) {
  // ENVIAECOMMERCE is NULL, 'S' and 'N' for products 1 to 3.
  Produtos(
      "(1, 'A', 0, 0, 0, 0, 0, NULL, NULL, NULL),"
      "(2, 'B', 0, 0, 0, 0, 0, NULL, NULL, 'S'),"
      "(3, 'C', 0, 0, 0, 0, 0, NULL, NULL, 'N')");
  struct Caso {
    const char* op;
    std::vector<int> codigos;
  };
  for (const Caso& c :
       {Caso{"Pesquisar", {1, 2, 3}}, Caso{"PesquisarEcommerce", {1, 2}},
        Caso{"PesquisarPaginacao", {1, 2, 3}}, Caso{"PesquisarPaginacaoEcommerce", {1, 2}}}) {
    // Page 1..10 covers all three, so only the e-commerce filter differs.
    EXPECT_EQ(Codigos(Chamar(kProduto, c.op, Pagina(1, 10))), c.codigos) << c.op;
  }
  // The plain count includes the 'N' product (3), the e-commerce count does not (2).
  EXPECT_EQ(Chamar(kProduto, "ObterTotalProdutos").Coluna("TotalProdutos"),
            std::vector<std::string>{"3"});
  EXPECT_EQ(Chamar(kProduto, "ObterTotalProdutosEcommerce").Coluna("TotalProdutos"),
            std::vector<std::string>{"2"});
}

// Page bounds as positions from 1, with the expected codes in wire order.
struct CasoPagina {
  long long de, ate;
  std::vector<int> codigos;  // empty: code 7
};

// Pages count the filtered products from 1 in code order, both bounds included.
TEST_F(Produto, PagingInCodeOrder) {
  // Inserted out of code order.
  for (int codigo : {70, 20, 100, 40, 10, 90, 30, 60, 50, 80})
    sandbox.Exec("INSERT INTO KXPRODUT (CODPROD, DESCRICAO, ENVIAECOMMERCE) VALUES (?1, ?2, ?3)",
                 {int64_t{codigo}, "P" + std::to_string(codigo),
                  codigo == 20 || codigo == 40 ? erp::Cell{"N"} : erp::Cell{nullptr}});
  // With ten products 10..100, page 3..5 gives 30, 40, 50. Bounds 0..2 and -4..1 keep only
  // positions from 1. Page 9..20 stops at the tenth product. The inverted 5..4, the past-the-end
  // 11..12 and 0..0 answer 7.
  const std::vector<CasoPagina> casos = {
      {3, 5, {30, 40, 50}}, {1, 1, {10}}, {0, 2, {10, 20}}, {-4, 1, {10}},
      {9, 20, {90, 100}},   {5, 4, {}},   {11, 12, {}},     {0, 0, {}},
  };
  for (const CasoPagina& c : casos) {
    Resposta r = Chamar(kProduto, "PesquisarPaginacao", Pagina(c.de, c.ate));
    if (c.codigos.empty()) {
      EXPECT_EQ(r.codigo, 7) << c.de << ".." << c.ate;
      EXPECT_FALSE(r.temDados);
    } else {
      EXPECT_EQ(r.codigo, 0);
      EXPECT_EQ(CodigosNaOrdem(r), c.codigos) << c.de << ".." << c.ate;
    }
  }
  // The e-commerce page numbers only the products it keeps; a filter narrows the numbering too.
  EXPECT_EQ(CodigosNaOrdem(Chamar(kProduto, "PesquisarPaginacaoEcommerce", Pagina(2, 3))),
            (std::vector<int>{30, 50}));
  // "p1" matches only P10 and P100, ignoring case; position 2 among them is 100. Likewise,
  // dropping 20 and 40 ('N') makes 30 and 50 positions 2 and 3 above.
  EXPECT_EQ(CodigosNaOrdem(Chamar(kProduto, "PesquisarPaginacao",
                                  Pagina(2, 2) + P("Descricao_Produto", "p1"))),
            (std::vector<int>{100}));
}

// One count case: label, query and expected count as text.
struct CasoTotal {
  const char* nome;
  std::string parametros;
  const char* total;
};

// The count takes the brand and hierarchy filters; no match still answers one element.
TEST_F(Produto, CountOfProducts) {
  // Product 2 is marked 'N' and product 3 is out of line ('FL'); both still count in the plain
  // count.
  Produtos(
      "(1, 'ABC',   1, 1, 10, 1, 1, NULL, NULL, NULL),"
      "(2, 'XABCX', 2, 1, 11, 2, 1, NULL, NULL, 'N'),"
      "(3, 'AB C',  1, 2, 20, 1, 2, 'FL', NULL, NULL)");
  // Brand 1 gives 1 and 3, category 1 gives 1 and 3, and sub-category 1 gives 1 and 2. Active-only
  // drops the 'FL' product 3 but keeps the 'N' product 2, giving 2.
  const std::vector<CasoTotal> casos = {
      {"all", "", "3"},
      {"brand", P("Codigo_Marca", 1), "2"},
      {"department and section", P("Codigo_Departamento", 1) + P("Codigo_Secao", 10), "1"},
      {"category", P("Codigo_Categoria", 1), "2"},
      {"sub-category", P("Codigo_SubCategoria", 1), "2"},
      {"active only", P("Somente_Produtos_Ativos", "true"), "2"},
      {"no match", P("Codigo_Marca", 99), "0"},
  };
  for (const CasoTotal& c : casos) {
    Resposta r = Chamar(kProduto, "ObterTotalProdutos", c.parametros);
    EXPECT_EQ(r.codigo, 0) << c.nome;
    EXPECT_EQ(r.Coluna("TotalProdutos"), std::vector<std::string>{c.total}) << c.nome;
  }
  // The element of a count holds only the count; everything else keeps its initial value.
  Resposta nada = Chamar(kProduto, "ObterTotalProdutosEcommerce", P("Codigo_Marca", 2));
  // Brand 2 has only product 2, which is 'N', so the e-commerce count finds nothing yet still
  // answers one element.
  ASSERT_EQ(nada.dados.size(), 1u);
  // Twenty-six members: the numeric ones at 0 (TotalProdutos included) and ativo true. Text
  // members and sub_marca are absent, unlike the blank sub_marca of a searched product.
  EXPECT_EQ(nada.dados[0].Linha(), "0|0|0|0|0|0|0|0|0|0|0|0|true|0|0|0|0|0|0|0|0|0|0|0|0|0");
  EXPECT_EQ(nada.dados[0]["ativo"], "true");
  EXPECT_FALSE(nada.dados[0].Tem("sub_marca"));
}

// Only the plain search strips the unit separator (code 31) from the technical texts.
TEST_F(Produto, OnlyThePlainSearchStripsTheUnitSeparator) {
  // Technical texts holding one separator ('a', 31, 'b') and two ('c', 31, 31, 'd').
  sandbox.Exec(
      "INSERT INTO KXPRODUT (CODPROD, INFORMACOESTECNICAS, DADOSTECNICOS) VALUES "
      "(1, 'a' || char(31) || 'b', 'c' || char(31) || char(31) || 'd')");
  Resposta limpo = Chamar(kProduto, "Pesquisar");
  // Pesquisar drops every separator, leaving "ab" and "cd".
  EXPECT_EQ(limpo.Coluna("informacoes_tecnicas"), std::vector<std::string>{"ab"});
  EXPECT_EQ(limpo.Coluna("dados_tecnicos"), std::vector<std::string>{"cd"});
  for (const char* op :
       {"PesquisarEcommerce", "PesquisarPaginacao", "PesquisarPaginacaoEcommerce"}) {
    Resposta r = Chamar(kProduto, op, Pagina(1, 1));
    ASSERT_EQ(r.dados.size(), 1u) << op;
    // The separator is kept (the wire shows a character XML cannot carry as '?').
    EXPECT_EQ(r.dados[0]["informacoes_tecnicas"].size(), 3u) << op;
    EXPECT_EQ(r.dados[0]["dados_tecnicos"].size(), 4u) << op;
  }
}

// With no products every search form answers 7, while the count below still answers one element
// reading 0.
TEST_F(Produto, EmptyProductTableAnswersNoData) {
  for (const char* op :
       {"Pesquisar", "PesquisarEcommerce", "PesquisarPaginacao", "PesquisarPaginacaoEcommerce"}) {
    Resposta r = Chamar(kProduto, op, Pagina(1, 10));
    EXPECT_EQ(r.codigo, 7) << op;
    EXPECT_EQ(r.mensagem, kSemDados) << op;
    EXPECT_FALSE(r.temDados) << op;
  }
  EXPECT_EQ(Chamar(kProduto, "ObterTotalProdutos").Coluna("TotalProdutos"),
            std::vector<std::string>{"0"});
}

}  // namespace
}  // namespace kx::test
