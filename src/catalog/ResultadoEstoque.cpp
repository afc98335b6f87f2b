/*
 * Builds and runs the stock-availability queries of TResultadoEstoque and turns each row into a
 * TEstoque appended to Dados. Pesquisar, PesquisarOutros and PesquisarPaginacao each write their
 * own first select line. They then share DisponibilidadeAposPrimeiraColuna for the computed
 * quantity, the parameter joins and the product and branch conditions, and load rows through
 * kColunas. Pesquisar, PesquisarPaginacao and ObterTotalEstoque first call
 * VerificarParametroPercQtDisp, which throws when the percentage parameter is absent.
 * PesquisarOutros skips that check; without that parameter row its join yields no rows.
 */
#include "catalog/ResultadoEstoque.h"

#include <algorithm>
#include <cmath>

#include "catalog/Mapeamento.h"
#include "catalog/ParametroFilial.h"
#include "catalog/Sql.h"

namespace kx {

namespace {

// Truncated toward zero; NULL gives 0. The quantity is decimal arithmetic done in binary floating
// point (100 x 29 / 100 arrives as 28.999999999999996), so a value within rounding noise of a whole
// number is that whole number before it is cut. Adding 0.0 turns the -0 of a small negative into 0.
void LerQuantidadeDisponivel(const db::Value& v, TEstoque& e) {
  const double valor = v.AsFloat();
  const double inteiro = std::round(valor);
  // Example: 28.999999999999996 rounds to 29, and the gap 4e-15 is under 1e-13 x 29, so 29 is
  // kept. 12.5 rounds to 13, but the gap 0.5 is not noise, so it is cut to 12. -0.3 cuts to -0,
  // and the added 0.0 makes it 0.
  const bool ruido = std::fabs(valor - inteiro) <= 1e-13 * std::max(1.0, std::fabs(valor));
  e.quantidade_disponivel = (ruido ? inteiro : std::trunc(valor)) + 0.0;
}

// QUANTIDADEDISPONIVEL goes through LerQuantidadeDisponivel instead of a plain Coluna, so the cut
// to a whole number happens while the row is read.
constexpr TColuna<TEstoque> kColunas[] = {
    Coluna<&TEstoque::codigo_filial>("CODFILIAL"),
    Coluna<&TEstoque::codigo_produto>("CODPROD"),
    {"QUANTIDADEDISPONIVEL", &LerQuantidadeDisponivel},
};

// SeInformado leaves the product condition out when the code is 0. Sempre always binds it, so 0
// looks for product 0.
enum class Produto { SeInformado, Sempre };

// The availability statement after its first select line: the remaining columns, the two
// parameter tables and the conditions.
void DisponibilidadeAposPrimeiraColuna(db::Query& q, const std::string& filial, int32_t produto,
                                       Produto filtro) {
  // Worked numbers: QTESTGER 100, QTBLOQUEADA 10, QTRESERV 5 and QTPENDENTE 5, with the pending
  // parameter 'S' and percentage 50, give (100-10-5-5) x 50/100 = 40. With the percentage value
  // NULL the factor is 0, so the quantity is 0.
  AdicionarLinhas(q, {"      ,KXEST.CODPROD ",
                      "      ,((KXEST.QTESTGER - KXEST.QTBLOQUEADA - KXEST.QTRESERV - ",
                      "         (CASE WHEN NVL(PARAMETROVENDAPENDENTE.VALOR,'N') = 'S' ",
                      "               THEN KXEST.QTPENDENTE ELSE 0 END)) * ",
                      "        (TO_NUMBER(NVL(PARAMETROPERCESTDISPONIVEL.VALOR, 0)) / 100)) "
                      "AS QUANTIDADEDISPONIVEL ",
                      "FROM KXEST ",
                      "    ,KXPARAMFILIAL PARAMETROVENDAPENDENTE ",
                      "    ,KXPARAMFILIAL PARAMETROPERCESTDISPONIVEL ",
                      "WHERE 1=1 ",
                      "AND PARAMETROVENDAPENDENTE.NOME = 'CON_BLOQUEIAVENDAESTPENDENTE' ",
                      "AND PARAMETROPERCESTDISPONIVEL.NOME = 'PERCQUANTDISPONIVELECOMMERCE' ",
                      "AND PARAMETROPERCESTDISPONIVEL.CODFILIAL = KXEST.CODFILIAL "});
  if (filtro == Produto::Sempre) {
    q.Add("AND KXEST.CODPROD = :CODPROD ");
    q.SetInteger("CODPROD", produto);
  } else {
    FiltrarInteiro(q, produto, "AND KXEST.CODPROD = :CODPROD ", "CODPROD");
  }
  // Unlike the product condition, the branch condition is added on every path.
  q.Add("AND KXEST.CODFILIAL = :CODFILIAL ");
  q.SetString("CODFILIAL", filial);
}

}  // namespace

const soap::TypeInfo& TResultadoEstoque::WireType() {
  static const soap::TypeInfo t =
      TipoResultado<TResultadoEstoque>("TResultadoEstoque", "uResultadoEstoque", "Requisicao");
  return t;
}

void TResultadoEstoque::VerificarParametroPercQtDisp() {
  if (!PrimeiroValorParametro(Conexao(), "PARAMETROPERCQTDISP", "PERCQUANTDISPONIVELECOMMERCE"))
    throw EParametroPercQtDispECommerceNaoCriada();
}

void TResultadoEstoque::ObterTotalEstoque(const std::string& Codigo_Filial) {
  // The check runs, and can throw, even though the count never reads the parameter.
  VerificarParametroPercQtDisp();
  auto q = Conexao().CriarQuery();
  AdicionarLinhas(*q, {"SELECT COUNT(*) AS TOTAL ",
                       "FROM KXEST ",
                       "WHERE KXEST.CODFILIAL = :CODFILIAL "});
  q->SetString("CODFILIAL", Codigo_Filial);
  q->Open();
  auto total = std::make_unique<TEstoque>();
  total->totalEstoque = static_cast<int32_t>(q->FieldByName("TOTAL").AsInteger());
  Dados.push_back(std::move(total));
}

void TResultadoEstoque::Pesquisar(const std::string& pCodFilial, int32_t pCodProduto) {
  VerificarParametroPercQtDisp();
  auto q = Conexao().CriarQuery();
  q->Add("SELECT KXEST.CODFILIAL ");
  DisponibilidadeAposPrimeiraColuna(*q, pCodFilial, pCodProduto, Produto::SeInformado);
  AbrirECarregar<TEstoque>(*q, kColunas, Dados);
}

void TResultadoEstoque::PesquisarOutros(const std::string& pCodFilial, int32_t pCodProduto) {
  auto q = Conexao().CriarQuery();
  q->Add("SELECT KXEST.CODFILIAL ");
  DisponibilidadeAposPrimeiraColuna(*q, pCodFilial, pCodProduto, Produto::Sempre);
  AbrirECarregar<TEstoque>(*q, kColunas, Dados);
}

void TResultadoEstoque::PesquisarPaginacao(const std::string& pCodFilial, int32_t pCodProduto,
                                           int32_t pDe, int32_t pAte) {
  VerificarParametroPercQtDisp();
  auto q = Conexao().CriarQuery();
  q->Add("SELECT * FROM");
  // ROWNUM is taken in the inner query, before the outer bounds, so ID numbers the filtered rows
  // from 1. For example, pDe 11 and pAte 20 keep the eleventh to twentieth rows, and pDe above
  // pAte keeps none.
  q->Add("(SELECT KXEST.CODFILIAL, ROWNUM AS ID");
  DisponibilidadeAposPrimeiraColuna(*q, pCodFilial, pCodProduto, Produto::SeInformado);
  // The bounds are integers written into the text, not outside text.
  q->Add(") WHERE ID BETWEEN " + std::to_string(pDe) + " AND " + std::to_string(pAte));
  AbrirECarregar<TEstoque>(*q, kColunas, Dados);
}

}  // namespace kx
