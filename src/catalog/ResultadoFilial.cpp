/*
 * Runs the branch queries of TResultadoFilial. Both searches share one select list, one row
 * mapping and one order, and differ only in the FROM and WHERE lines between them. Pesquisar first
 * checks that the ECOMMERCE parameter exists and keeps only branches whose own parameter row says
 * 'S'; PesquisarOutros skips the check. Each row becomes a TFilial appended to Dados.
 */
#include "catalog/ResultadoFilial.h"

#include "catalog/Mapeamento.h"
#include "catalog/ParametroFilial.h"
#include "catalog/Sql.h"

namespace kx {

namespace {

constexpr TColuna<TFilial> kColunas[] = {
    Coluna<&TFilial::codigo>("CODIGO"),
    Coluna<&TFilial::razao_social>("RAZAOSOCIAL"),
    Coluna<&TFilial::fantasia>("FANTASIA"),
    Coluna<&TFilial::cgc>("CGC"),
    Coluna<&TFilial::endereco>("ENDERECO"),
    Coluna<&TFilial::cidade>("CIDADE"),
    Coluna<&TFilial::uf>("UF"),
    Coluna<&TFilial::cep>("CEP"),
};

// Select list shared by both searches; CEP and CGC lose every "-", ".", "/" and blank.
void SelecionarFilial(db::Query& q) {
  // REPLACE with no replacement text removes the character, so a CEP of '12.345-678' comes back as
  // '12345678'.
  AdicionarLinhas(q, {"SELECT KXFILIAL.CODIGO ",
                      "      ,KXFILIAL.RAZAOSOCIAL ",
                      "      ,KXFILIAL.ENDERECO ",
                      "      ,KXFILIAL.CIDADE ",
                      "      ,KXFILIAL.UF ",
                      "      ,REPLACE(REPLACE(REPLACE(REPLACE(KXFILIAL.CEP,'-'),'.'),'/'),' ') AS CEP ",
                      "      ,REPLACE(REPLACE(REPLACE(REPLACE(KXFILIAL.CGC,'-'),'.'),'/'),' ') AS CGC ",
                      "      ,KXFILIAL.FANTASIA "});
}

void OrdenarFilial(db::Query& q) {
  AdicionarLinhas(q, {"ORDER BY KXFILIAL.CODIGO ",
                      "        ,KXFILIAL.RAZAOSOCIAL"});
}

}  // namespace

const soap::TypeInfo& TResultadoFilial::WireType() {
  static const soap::TypeInfo t =
      TipoResultado<TResultadoFilial>("TResultadoFilial", "uResultadoFilial");
  return t;
}

// Throws when no ECOMMERCE parameter row is found, before any query is built.
void TResultadoFilial::VerificarParametroFilialEcommerce() {
  if (!PrimeiroValorParametro(Conexao(), "PARAMETROREGIAOECOMMERCE", "ECOMMERCE"))
    throw EParametroFilialECommerceNaoCriado();
}

void TResultadoFilial::Pesquisar(const std::string& pCodigo_Filial) {
  VerificarParametroFilialEcommerce();
  auto q = Conexao().CriarQuery();
  SelecionarFilial(*q);
  // LIKE 'ECOMMERCE' has no wildcard, so it matches only that exact name. The CODFILIAL join ties
  // each branch to its own parameter row.
  AdicionarLinhas(*q, {"FROM KXFILIAL ",
                       "    ,KXPARAMFILIAL PARAMETROFILIALECOMMERCE ",
                       "WHERE 1=1 ",
                       "  AND PARAMETROFILIALECOMMERCE.NOME LIKE 'ECOMMERCE' ",
                       "  AND PARAMETROFILIALECOMMERCE.VALOR = 'S' ",
                       "  AND PARAMETROFILIALECOMMERCE.CODFILIAL = KXFILIAL.CODIGO "});
  // An empty code leaves this condition out and returns every e-commerce branch.
  FiltrarTexto(*q, pCodigo_Filial, "  AND KXFILIAL.CODIGO = :CODIGO ", "CODIGO");
  OrdenarFilial(*q);
  AbrirECarregar<TFilial>(*q, kColunas, Dados);
}

void TResultadoFilial::PesquisarOutros(const std::string& pCodigo_Filial) {
  auto q = Conexao().CriarQuery();
  SelecionarFilial(*q);
  AdicionarLinhas(*q, {"FROM KXFILIAL ",
                       "WHERE KXFILIAL.CODIGO <> '99' ",
                       "  AND KXFILIAL.CODIGO = :CODIGO "});
  // Always bound: an empty code binds NULL and matches no branch.
  q->SetString("CODIGO", pCodigo_Filial);
  OrdenarFilial(*q);
  AbrirECarregar<TFilial>(*q, kColunas, Dados);
}

}  // namespace kx
