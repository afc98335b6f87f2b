/*
 * Builds the product queries of TResultadoProduto from three pieces. SelecionarProduto writes the
 * select list and FROM, Condicoes writes the channel's base WHERE and the filters that are set,
 * and kColunas maps each row into a TProduto appended to Dados. The public methods only pack their
 * arguments with Filtro and pick a channel. Buscar runs a plain search, BuscarPagina wraps the
 * same statement in a ROWNUM window, and Contar counts with its own select. The e-commerce channel
 * differs only in keeping rows whose ENVIAECOMMERCE is 'S' or NULL.
 */
#include "catalog/ResultadoProduto.h"

#include "catalog/Mapeamento.h"
#include "catalog/Sql.h"

namespace kx {

namespace {

using P = TProduto;

// PESOLIQ and PESOBRUTO each fill two fields from the same column: peso_liquido and PesoLiquido,
// and peso_bruto and PesoBruto.
constexpr TColuna<P> kColunas[] = {
    Coluna<&P::codigo_departamento>("CODEPTO"),
    Coluna<&P::codigo_secao>("CODSEC"),
    Coluna<&P::codigo_categoria>("CODCATEGORIA"),
    Coluna<&P::codigo_subcategoria>("CODSUBCATEGORIA"),
    Coluna<&P::codigo_produto>("CODPROD"),
    Coluna<&P::codigo_fabrica>("CODFAB"),
    Coluna<&P::tipo_codigo_barra_1>("GTINCODAUXILIAR"),
    Coluna<&P::codigo_barra_1>("CODAUXILIAR"),
    Coluna<&P::tipo_codigo_barra_2>("GTINCODAUXILIAR2"),
    Coluna<&P::codigo_barra_2>("CODAUXILIAR2"),
    Coluna<&P::descricao>("DESCRICAO"),
    Coluna<&P::embalagem>("EMBALAGEM"),
    Coluna<&P::unidade>("UNIDADE"),
    Coluna<&P::unidade_por_embalagem>("QTUNITCX"),
    Coluna<&P::peso_bruto>("PESOBRUTO"),
    Coluna<&P::peso_liquido>("PESOLIQ"),
    Coluna<&P::ativo>("ATIVO"),
    Coluna<&P::nome_ecommerce>("NOMEECOMMERCE"),
    Coluna<&P::subtitulo_ecommerce>("SUBTITULOECOMMERCE"),
    Coluna<&P::observacao_ecommerce>("OBSERVACAOECOMMERCE"),
    Coluna<&P::titulo_ecommerce>("TITULOECOMMERCE"),
    Coluna<&P::informacoes_tecnicas>("INFORMACOESTECNICAS"),
    Coluna<&P::dados_tecnicos>("DADOSTECNICOS"),
    Coluna<&P::codigo_marca>("CODMARCA"),
    Coluna<&P::codigo_sub_marca>("CODSUBMARCA"),
    Coluna<&P::sub_marca>("SUBMARCA"),
    Coluna<&P::Altura>("ALTURA"),
    Coluna<&P::AlturaTotal>("ALTURATOTAL"),
    Coluna<&P::DiametroInterno>("DIAMETROINTERNO"),
    Coluna<&P::DiametroExterno>("DIAMETROEXTERNO"),
    Coluna<&P::PesoLiquido>("PESOLIQ"),
    Coluna<&P::PesoBruto>("PESOBRUTO"),
    Coluna<&P::Largura_m3>("LARGURAM3"),
    Coluna<&P::Altura_m3>("ALTURAM3"),
    Coluna<&P::Comprimento_m3>("COMPRIMENTOM3"),
    Coluna<&P::Numero_Original>("NUMORIGINAL"),
    Coluna<&P::Multiplo>("MULTIPLO"),
};

// The select list over KXPRODUT and its FROM line.
void SelecionarProduto(db::Query& q, bool limparTextosTecnicos) {
  // ATIVO is 'N' when OBS2 is 'FL' or an exclusion date is set, and 'S' otherwise. The
  // OBSERVACAOECOMMERCE subquery is scalar, so each product needs at most one 'E1' row in
  // KXPRODUTOBS or the statement fails; no such row gives NULL.
  AdicionarLinhas(q, {"SELECT KXPRODUT.CODEPTO ",
                      "      ,KXPRODUT.CODSEC ",
                      "      ,KXPRODUT.CODCATEGORIA ",
                      "      ,KXPRODUT.CODSUBCATEGORIA ",
                      "      ,KXPRODUT.CODPROD ",
                      "      ,KXPRODUT.CODFAB ",
                      "      ,KXPRODUT.GTINCODAUXILIAR ",
                      "      ,KXPRODUT.CODAUXILIAR ",
                      "      ,KXPRODUT.GTINCODAUXILIAR2 ",
                      "      ,KXPRODUT.CODAUXILIAR2 ",
                      "      ,KXPRODUT.DESCRICAO ",
                      "      ,KXPRODUT.EMBALAGEM ",
                      "      ,KXPRODUT.ALTURA ",
                      "      ,KXPRODUT.ALTURATOTAL ",
                      "      ,KXPRODUT.DIAMETROINTERNO ",
                      "      ,KXPRODUT.DIAMETROEXTERNO ",
                      "      ,KXPRODUT.UNIDADE ",
                      "      ,KXPRODUT.QTUNITCX ",
                      "      ,KXPRODUT.PESOBRUTO ",
                      "      ,KXPRODUT.PESOLIQ ",
                      "      ,CASE WHEN (NVL(KXPRODUT.OBS2,'XXX') = 'FL') "
                      "OR (KXPRODUT.DTEXCLUSAO IS NOT NULL) THEN 'N' ELSE 'S' END AS ATIVO ",
                      "      ,KXPRODUT.NOMEECOMMERCE ",
                      "      ,KXPRODUT.SUBTITULOECOMMERCE ",
                      "      ,(SELECT KXPRODUTOBS.TEXTO FROM KXPRODUTOBS "
                      "WHERE KXPRODUTOBS.CODPROD = KXPRODUT.CODPROD "
                      "AND KXPRODUTOBS.TIPOOBS = 'E1') AS OBSERVACAOECOMMERCE ",
                      "      ,KXPRODUT.TITULOECOMMERCE "});
  // Only Pesquisar asks for this, and it removes CHR(31) from both technical texts. The e-commerce
  // search and both page searches return those texts as stored.
  if (limparTextosTecnicos) {
    AdicionarLinhas(q, {"      ,REPLACE(KXPRODUT.INFORMACOESTECNICAS, CHR(31)) AS INFORMACOESTECNICAS ",
                        "      ,REPLACE(KXPRODUT.DADOSTECNICOS, CHR(31)) AS DADOSTECNICOS "});
  } else {
    AdicionarLinhas(q, {"      ,KXPRODUT.INFORMACOESTECNICAS ",
                        "      ,KXPRODUT.DADOSTECNICOS "});
  }
  // A missing sub-brand comes back as a single blank and missing dimensions as 0, so those fields
  // are never NULL. FROM KXPRODUT ends the list so that the caller's WHERE follows.
  AdicionarLinhas(q, {"      ,KXPRODUT.CODMARCA ",
                      "      ,KXPRODUT.CODSUBMARCA ",
                      "      ,NVL((SELECT SM.DESCSUBMARCA FROM KXSUBMARCA SM "
                      "WHERE SM.CODSUBMARCA = KXPRODUT.CODSUBMARCA),' ') AS SUBMARCA ",
                      "      ,NVL(KXPRODUT.LARGURAM3,0) AS LARGURAM3 ",
                      "      ,NVL(KXPRODUT.ALTURAM3,0) AS ALTURAM3 ",
                      "      ,NVL(KXPRODUT.COMPRIMENTOM3,0) AS COMPRIMENTOM3 ",
                      "      ,KXPRODUT.NUMORIGINAL ",
                      "      ,KXPRODUT.MULTIPLO ",
                      "FROM KXPRODUT "});
}

// The base condition of the channel, then the filters that are set. The counts have no code or
// description filter.
void Condicoes(db::Query& q, TResultadoProduto::Canal canal, const TResultadoProduto::TFiltro& f,
               bool comCodigoEDescricao) {
  // The WHERE is always written here, so every later condition can start with AND.
  q.Add(canal == TResultadoProduto::Canal::Ecommerce
            ? "WHERE NVL(KXPRODUT.ENVIAECOMMERCE,'S') = 'S'"
            : "WHERE 1=1");
  // Counts pass false, so the code and description filters are skipped whatever their values.
  if (comCodigoEDescricao) {
    FiltrarInteiro(q, f.codProd, "AND KXPRODUT.CODPROD = :CODPROD", "CODPROD");
    // The text may appear anywhere in the description, and both sides are upper-cased so case is
    // ignored.
    FiltrarTrecho(q, f.descricao, "AND UPPER( KXPRODUT.DESCRICAO ) LIKE UPPER( :DESCRICAO )",
                  "DESCRICAO");
  }
  // Each code of 0 leaves its condition out. When all codes are 0, only the channel and the active
  // flag filter rows.
  FiltrarInteiro(q, f.codMarca, "AND KXPRODUT.CODMARCA = :CODMARCA", "CODMARCA");
  FiltrarInteiro(q, f.codDepartamento, "AND KXPRODUT.CODEPTO = :CODEPTO", "CODEPTO");
  FiltrarInteiro(q, f.codSecao, "AND KXPRODUT.CODSEC = :CODSEC", "CODSEC");
  FiltrarInteiro(q, f.codCategoria, "AND KXPRODUT.CODCATEGORIA = :CODCATEGORIA", "CODCATEGORIA");
  FiltrarInteiro(q, f.codSubCategoria, "AND KXPRODUT.CODSUBCATEGORIA = :CODSUBCATEGORIA",
                 "CODSUBCATEGORIA");
  // A NULL OBS2 compared with <> 'FL' would be unknown and drop the product. NVL reads NULL as
  // 'XXX', so such products are kept.
  if (f.somenteAtivos) {
    AdicionarLinhas(q, {"AND (NVL(KXPRODUT.OBS2,'XXX') <> 'FL')",
                        "AND (KXPRODUT.DTEXCLUSAO IS NULL)"});
  }
}

// Brace initialisation fills TFiltro's members in their declaration order, so these arguments must
// stay in that order.
TResultadoProduto::TFiltro Filtro(int32_t codProd, const std::string& descricao, int32_t marca,
                                  int32_t departamento, int32_t secao, int32_t categoria,
                                  int32_t subCategoria, bool somenteAtivos) {
  return {codProd, descricao, marca, departamento, secao, categoria, subCategoria, somenteAtivos};
}

}  // namespace

const soap::TypeInfo& TResultadoProduto::WireType() {
  static const soap::TypeInfo t =
      TipoResultado<TResultadoProduto>("TResultadoProduto", "uResultadoProduto");
  return t;
}

// One statement with no paging and no ORDER BY, so rows come in the database's order.
void TResultadoProduto::Buscar(Canal canal, const TFiltro& filtro, bool limparTextosTecnicos) {
  auto q = Conexao().CriarQuery();
  SelecionarProduto(*q, limparTextosTecnicos);
  Condicoes(*q, canal, filtro, true);
  AbrirECarregar<TProduto>(*q, kColunas, Dados);
}

// The upper bound limits the ordered inner query, so the database stops after the page; the
// lower bound is applied to the numbered rows outside.
void TResultadoProduto::BuscarPagina(Canal canal, const TFiltro& filtro, int32_t de, int32_t ate) {
  auto q = Conexao().CriarQuery();
  AdicionarLinhas(*q, {"SELECT * FROM (SELECT TOPN.*, ROWNUM RNUM FROM",
                       "("});
  SelecionarProduto(*q, false);
  Condicoes(*q, canal, filtro, true);
  // ROWID breaks ties between equal CODPROD values, so the order is total and, for unchanged data,
  // pages do not overlap. Example: de 21 and ate 40 stop the inner query after 40 rows and keep
  // RNUM 21 to 40. A de above ate yields nothing.
  AdicionarLinhas(*q, {"ORDER BY KXPRODUT.CODPROD, ROWID) TOPN  WHERE ROWNUM <= :LINHA_FINAL )",
                       "WHERE RNUM >= :LINHA_INICIAL"});
  q->SetInteger("LINHA_FINAL", ate);
  q->SetInteger("LINHA_INICIAL", de);
  AbrirECarregar<TProduto>(*q, kColunas, Dados);
}

// Appends one TProduto whose TotalProdutos holds the count, read as a float. No other field is set
// here.
void TResultadoProduto::Contar(Canal canal, const TFiltro& filtro) {
  auto q = Conexao().CriarQuery();
  AdicionarLinhas(*q, {"SELECT COUNT(*) TOTAL",
                       "FROM KXPRODUT"});
  Condicoes(*q, canal, filtro, false);
  q->Open();
  auto total = std::make_unique<TProduto>();
  total->TotalProdutos = q->FieldByName("TOTAL").AsFloat();
  Dados.push_back(std::move(total));
}

void TResultadoProduto::Pesquisar(int32_t pCodProd, const std::string& pDescricao_Produto,
                                  int32_t pCodMarca, int32_t pCodigo_Departamento,
                                  int32_t pCodigo_Secao, int32_t pCodigo_Categoria,
                                  int32_t pCodigo_SubCategoria, bool pSomente_Produtos_Ativos) {
  Buscar(Canal::Todos,
         Filtro(pCodProd, pDescricao_Produto, pCodMarca, pCodigo_Departamento, pCodigo_Secao,
                pCodigo_Categoria, pCodigo_SubCategoria, pSomente_Produtos_Ativos),
         true);
}

void TResultadoProduto::PesquisarEcommerce(int32_t pCodProd, const std::string& pDescricao_Produto,
                                           int32_t pCodMarca, int32_t pCodigo_Departamento,
                                           int32_t pCodigo_Secao, int32_t pCodigo_Categoria,
                                           int32_t pCodigo_SubCategoria,
                                           bool pSomente_Produtos_Ativos) {
  // Canal::Ecommerce adds the ENVIAECOMMERCE condition, and the technical texts are returned
  // unchanged.
  Buscar(Canal::Ecommerce,
         Filtro(pCodProd, pDescricao_Produto, pCodMarca, pCodigo_Departamento, pCodigo_Secao,
                pCodigo_Categoria, pCodigo_SubCategoria, pSomente_Produtos_Ativos),
         false);
}

void TResultadoProduto::PesquisarPaginacao(int32_t pCodProd, const std::string& pDescricao_Produto,
                                           int32_t pCodMarca, int32_t pCodigo_Departamento,
                                           int32_t pCodigo_Secao, int32_t pCodigo_Categoria,
                                           int32_t pCodigo_SubCategoria,
                                           bool pSomente_Produtos_Ativos, int32_t PDe,
                                           int32_t PAte) {
  // A paged version of Pesquisar, ordered by product code. PDe and PAte count from 1 and both are
  // included.
  BuscarPagina(Canal::Todos,
               Filtro(pCodProd, pDescricao_Produto, pCodMarca, pCodigo_Departamento, pCodigo_Secao,
                      pCodigo_Categoria, pCodigo_SubCategoria, pSomente_Produtos_Ativos),
               PDe, PAte);
}

void TResultadoProduto::PesquisarPaginacaoEcommerce(
    int32_t pCodProd, const std::string& pDescricao_Produto, int32_t pCodMarca,
    int32_t pCodigo_Departamento, int32_t pCodigo_Secao, int32_t pCodigo_Categoria,
    int32_t pCodigo_SubCategoria, bool pSomente_Produtos_Ativos, int32_t PDe, int32_t PAte) {
  // The same window as PesquisarPaginacao, over e-commerce products only.
  BuscarPagina(Canal::Ecommerce,
               Filtro(pCodProd, pDescricao_Produto, pCodMarca, pCodigo_Departamento, pCodigo_Secao,
                      pCodigo_Categoria, pCodigo_SubCategoria, pSomente_Produtos_Ativos),
               PDe, PAte);
}

void TResultadoProduto::ObterTotalProdutos(int32_t pCodMarca, int32_t pCodigo_Departamento,
                                           int32_t pCodigo_Secao, int32_t pCodigo_Categoria,
                                           int32_t pCodigo_SubCategoria,
                                           bool pSomente_Produtos_Ativos) {
  // The product code and description are given as 0 and empty. Contar never reads them, because it
  // passes false to Condicoes.
  Contar(Canal::Todos, Filtro(0, {}, pCodMarca, pCodigo_Departamento, pCodigo_Secao,
                              pCodigo_Categoria, pCodigo_SubCategoria, pSomente_Produtos_Ativos));
}

void TResultadoProduto::ObterTotalProdutosEcommerce(int32_t pCodMarca, int32_t pCodigo_Departamento,
                                                    int32_t pCodigo_Secao,
                                                    int32_t pCodigo_Categoria,
                                                    int32_t pCodigo_SubCategoria,
                                                    bool pSomente_Produtos_Ativos) {
  // Counts e-commerce products under the same filters.
  Contar(Canal::Ecommerce,
         Filtro(0, {}, pCodMarca, pCodigo_Departamento, pCodigo_Secao, pCodigo_Categoria,
                pCodigo_SubCategoria, pSomente_Produtos_Ativos));
}

}  // namespace kx
