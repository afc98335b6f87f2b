/*
 * Runs the price queries of TResultadoPreco. Each public method chooses its FROM tables and joins.
 * SelecionarPreco, kNomePerMaxVenda, the filter helpers and OrdenarPreco supply the shared select
 * list, the parameter condition, the optional filters and the region-then-product order. Only
 * Pesquisar checks a parameter first, through VerificarParametroRegiaoEcommerce, which tells a
 * missing parameter apart from one left NULL or 0. Every row becomes a TPreco appended to Dados.
 */
#include "catalog/ResultadoPreco.h"

#include "catalog/Mapeamento.h"
#include "catalog/ParametroFilial.h"
#include "catalog/Sql.h"

namespace kx {

namespace {

constexpr TColuna<TPreco> kColunas[] = {
    Coluna<&TPreco::codigo_produto>("CODPROD"),
    Coluna<&TPreco::preco_venda>("PVENDA1"),
    Coluna<&TPreco::codigo_filial>("CODFILIAL"),
    Coluna<&TPreco::numero_regiao>("NUMREGIAO"),
};

// Select list of every price statement; `colunaFilial` is the line of the branch column.
void SelecionarPreco(db::Query& q, std::string_view colunaFilial) {
  // colunaFilial is the last select item and is not followed by a FROM, so each caller must add
  // its FROM lines right after this.
  AdicionarLinhas(q, {"SELECT KXTABPR.NUMREGIAO ",
                      "      ,KXTABPR.CODPROD ",
                      "      ,KXTABPR.PVENDA1 ",
                      "      ,KXTABPR.PERDESCMAX ",
                      "      ,PERMAXVENDA.VALOR AS PERMAXVENDA ",
                      colunaFilial});
}

// PERMAXVENDA is filtered by name only, not by branch, in all four statements.
constexpr std::string_view kNomePerMaxVenda = "  AND PERMAXVENDA.NOME LIKE 'CON_PERMAXVENDA' ";

void FiltrarRegiao(db::Query& q, int32_t regiao) {
  FiltrarInteiro(q, regiao, "  AND KXTABPR.NUMREGIAO = :NUMREGIAO ", "NUMREGIAO");
}

void FiltrarProduto(db::Query& q, int32_t produto) {
  FiltrarInteiro(q, produto, "  AND KXTABPR.CODPROD = :CODPROD ", "CODPROD");
}

void OrdenarPreco(db::Query& q) {
  AdicionarLinhas(q, {"ORDER BY KXTABPR.NUMREGIAO ",
                      "        ,KXTABPR.CODPROD "});
}

}  // namespace

const soap::TypeInfo& TResultadoPreco::WireType() {
  static const soap::TypeInfo t =
      TipoResultado<TResultadoPreco>("TResultadoPreco", "uResultadoPreco");
  return t;
}

// No row throws EParametroRegiaoECommerceNaoCriado. A row whose value is NULL or 0 throws
// EParametroRegiaoECommerceNaoInformado. So Pesquisar only builds its query when the first value
// found names a region.
void TResultadoPreco::VerificarParametroRegiaoEcommerce() {
  auto valor = PrimeiroValorParametro(Conexao(), "PARAMETROREGIAOECOMMERCE", "REGIAOECOMMERCE");
  if (!valor) throw EParametroRegiaoECommerceNaoCriado();
  if (valor->IsNull() || valor->AsInteger() == 0) throw EParametroRegiaoECommerceNaoInformado();
}

void TResultadoPreco::Pesquisar(int32_t pCodigo_Produto) {
  VerificarParametroRegiaoEcommerce();
  auto q = Conexao().CriarQuery();
  SelecionarPreco(*q, "      ,KXREGIAO.CODFILIAL ");
  // The REGIAOECOMMERCE rows are matched by name only, so a region set on any branch's row selects
  // that region's prices. A NULL value becomes region 0.
  AdicionarLinhas(*q, {"FROM KXTABPR ",
                       "    ,KXREGIAO ",
                       "    ,KXPARAMFILIAL PERMAXVENDA ",
                       "    ,KXPARAMFILIAL PARAMETROREGIAOECOMMERCE ",
                       "WHERE 1=1 ",
                       kNomePerMaxVenda,
                       "  AND PARAMETROREGIAOECOMMERCE.NOME LIKE 'REGIAOECOMMERCE' ",
                       "  AND KXTABPR.NUMREGIAO = TO_NUMBER(NVL(PARAMETROREGIAOECOMMERCE.VALOR,0)) ",
                       "  AND KXREGIAO.NUMREGIAO = KXTABPR.NUMREGIAO"});
  FiltrarProduto(*q, pCodigo_Produto);
  OrdenarPreco(*q);
  AbrirECarregar<TPreco>(*q, kColunas, Dados);
}

// No parameter check. With region and product both 0, every price of every region that has a
// KXREGIAO row is returned.
void TResultadoPreco::PesquisarPorRegiao(int32_t pCodigo_Produto, int32_t pNumero_Regiao) {
  auto q = Conexao().CriarQuery();
  SelecionarPreco(*q, "      ,KXREGIAO.CODFILIAL ");
  AdicionarLinhas(*q, {"FROM KXTABPR ",
                       "    ,KXREGIAO ",
                       "    ,KXPARAMFILIAL PERMAXVENDA ",
                       "WHERE 1=1 ",
                       kNomePerMaxVenda,
                       "  AND KXREGIAO.NUMREGIAO = KXTABPR.NUMREGIAO "});
  FiltrarRegiao(*q, pNumero_Regiao);
  FiltrarProduto(*q, pCodigo_Produto);
  OrdenarPreco(*q);
  AbrirECarregar<TPreco>(*q, kColunas, Dados);
}

void TResultadoPreco::PesquisarPorRegiaoPorFilial(int32_t pCodigo_Produto, int32_t pNumero_Regiao,
                                                  const std::string& pCodigo_Filial) {
  auto q = Conexao().CriarQuery();
  SelecionarPreco(*q, "      ,KXREGIAO.CODFILIAL ");
  AdicionarLinhas(*q, {"FROM KXTABPR ",
                       "    ,KXREGIAO ",
                       "    ,KXPARAMFILIAL PERMAXVENDA ",
                       "WHERE KXREGIAO.NUMREGIAO = KXTABPR.NUMREGIAO ",
                       kNomePerMaxVenda});
  FiltrarRegiao(*q, pNumero_Regiao);
  // An empty branch code leaves this out. Otherwise a region whose CODFILIAL is NULL matches only
  // '99'.
  FiltrarTexto(*q, pCodigo_Filial, "  AND NVL(KXREGIAO.CODFILIAL,'99') = :CODFILIAL ", "CODFILIAL");
  FiltrarProduto(*q, pCodigo_Produto);
  OrdenarPreco(*q);
  AbrirECarregar<TPreco>(*q, kColunas, Dados);
}

void TResultadoPreco::PesquisarPorRegiaoPorFilialPorCliente(int32_t pCodigo_Produto,
                                                            int32_t pNumero_Regiao,
                                                            double pCodCliWeb, int32_t pCodCli,
                                                            const std::string& pCodigo_Filial) {
  auto q = Conexao().CriarQuery();
  // The branch column here is the customer table's CODFILIALNF, renamed to CODFILIAL so that
  // kColunas reads it.
  SelecionarPreco(*q, "      ,KXTABPRCLI.CODFILIALNF AS CODFILIAL ");
  // The three region equalities and the CODCLI join keep only prices of regions that KXTABPRCLI
  // assigns to the customers left by the filters below.
  AdicionarLinhas(*q, {"FROM KXTABPR ",
                       "    ,KXREGIAO ",
                       "    ,KXPARAMFILIAL PERMAXVENDA ",
                       "    ,KXTABPRCLI ",
                       "    ,KXCLIENT ",
                       "WHERE KXREGIAO.NUMREGIAO = KXTABPR.NUMREGIAO ",
                       "  AND KXTABPR.NUMREGIAO  = KXTABPRCLI.NUMREGIAO ",
                       "  AND KXREGIAO.NUMREGIAO = KXTABPRCLI.NUMREGIAO ",
                       "  AND KXCLIENT.CODCLI    = KXTABPRCLI.CODCLI ",
                       kNomePerMaxVenda});
  FiltrarRegiao(*q, pNumero_Regiao);
  FiltrarTexto(*q, pCodigo_Filial, "  AND NVL(KXTABPRCLI.CODFILIALNF,'99') = :CODFILIAL ",
               "CODFILIAL");
  FiltrarProduto(*q, pCodigo_Produto);
  FiltrarInteiro(*q, pCodCli, "  AND KXCLIENT.CODCLI = :CODCLI ", "CODCLI");
  FiltrarReal(*q, pCodCliWeb, "  AND KXCLIENT.CODCLIWEB = :CODCLIWEB ", "CODCLIWEB");
  OrdenarPreco(*q);
  AbrirECarregar<TPreco>(*q, kColunas, Dados);
}

}  // namespace kx
