/*
 * Runs the brand query of TResultadoMarca and appends one TMarca per row to Dados.
 */
#include "catalog/ResultadoMarca.h"

#include "catalog/Mapeamento.h"
#include "catalog/Sql.h"

namespace kx {

namespace {

constexpr TColuna<TMarca> kColunas[] = {
    Coluna<&TMarca::codigo_marca>("CODMARCA"),
    Coluna<&TMarca::marca>("MARCA"),
    Coluna<&TMarca::ativo>("ATIVO"),
};

}  // namespace

const soap::TypeInfo& TResultadoMarca::WireType() {
  static const soap::TypeInfo t =
      TipoResultado<TResultadoMarca>("TResultadoMarca", "uResultadoMarca");
  return t;
}

void TResultadoMarca::Pesquisar(int32_t pCodMarca) {
  auto q = Conexao().CriarQuery();
  // A brand whose ATIVO is NULL is reported as active, 'S'.
  AdicionarLinhas(*q, {"SELECT KXMARCA.CODMARCA ",
                       "      ,KXMARCA.MARCA ",
                       "      ,NVL(KXMARCA.ATIVO,'S') AS ATIVO ",
                       "FROM KXMARCA ",
                       "WHERE 1=1 "});
  // A code of 0 skips this condition, so every brand comes back; no ORDER BY is added.
  FiltrarInteiro(*q, pCodMarca, "  AND KXMARCA.CODMARCA = :CODMARCA ", "CODMARCA");
  AbrirECarregar<TMarca>(*q, kColunas, Dados);
}

}  // namespace kx
