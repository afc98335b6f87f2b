// KX_Marca through the executable, on the shared lookup pieces: all brands or one, the active
// flag, a NULL name and the no-row answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/Catalogo.h"

namespace kx::test {
namespace {

class Marca : public Catalogo {};

TEST_F(Marca, BrandsByCode) {
  struct Caso {
    long long codigo;
    std::vector<std::string> marcas;  // empty: code 7
  };
  sandbox.Exec(
      "INSERT INTO KXMARCA (CODMARCA, MARCA, ATIVO) VALUES (1, 'NESTLE', 'S'),"
      " (2, 'YPE', NULL), (3, 'ANTIGA', 'N'), (4, NULL, 'X')");
  for (const Caso& c : {Caso{0, {"1|NESTLE|true", "2|YPE|true", "3|ANTIGA|false", "4|false"}},
                        Caso{2, {"2|YPE|true"}}, Caso{9, {}}, Caso{-1, {}}}) {
    Resposta r = Chamar(kMarca, "Pesquisar", P("Codigo_Marca", c.codigo));
    if (c.marcas.empty()) {
      EXPECT_EQ(r.codigo, 7) << c.codigo;
      EXPECT_EQ(r.mensagem, kSemDados);
      EXPECT_FALSE(r.temDados);
    } else {
      EXPECT_EQ(r.codigo, 0) << c.codigo;
      EXPECT_EQ(r.itemName, "TMarca");
      EXPECT_EQ(r.Linhas(), c.marcas) << c.codigo;
    }
  }
}

TEST_F(Marca, EmptyBrandTable) {
  Resposta r = Chamar(kMarca, "Pesquisar");
  EXPECT_EQ(r.codigo, 7);
  EXPECT_FALSE(r.temDados);
}

}  // namespace
}  // namespace kx::test
