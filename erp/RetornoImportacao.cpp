/*
 * Holds the fixed catalogue of order-import return codes, each with its type letter and Portuguese
 * description. The catalogue can be read whole as a span or queried for one code's description.
 */
#include "erp/RetornoImportacao.h"

namespace kx::erp {

namespace {

// The rows stay in ascending code order, which is what CatalogoRetornos promises. Header codes
// (1–13) are tagged "C" and item codes (101–108) are tagged "I".
constexpr RetornoCatalogo kCatalogo[] = {
    {kRetPedidoImportado, "C", "Pedido importado com sucesso."},
    {kRetClienteNaoCadastrado, "C", "Cliente não cadastrado."},
    {kRetClienteExcluido, "C", "Cliente excluído."},
    {kRetClienteBloqueado, "C", "Cliente bloqueado."},
    {kRetFilialNaoCadastrada, "C", "Filial não cadastrada."},
    {kRetUsuarioInvalido, "C", "Usuário (RCA) não cadastrado ou desligado."},
    {kRetCobrancaNaoCadastrada, "C", "Cobrança não cadastrada."},
    {kRetPlanoPagamentoNaoCadastrado, "C", "Plano de pagamento não cadastrado."},
    {kRetPedidoSemItens, "C", "Pedido sem itens."},
    {kRetItensComInconsistencia, "C", "Pedido possui itens com inconsistências."},
    {kRetPedidoJaImportado, "C", "Pedido já importado."},
    {kRetRegiaoPrecoNaoDefinida, "C", "Região de preço do pedido não definida."},
    {kRetValorMinimoPlanoPagamento, "C",
     "Valor do pedido abaixo do mínimo do plano de pagamento."},
    {kRetProdutoNaoCadastrado, "I", "Produto não cadastrado."},
    {kRetProdutoInativo, "I", "Produto inativo (fora de linha ou excluído)."},
    {kRetQuantidadeInvalida, "I", "Quantidade inválida."},
    {kRetPrecoInvalido, "I", "Preço de venda inválido."},
    {kRetProdutoSemPreco, "I", "Produto sem preço na região de venda."},
    {kRetPrecoAbaixoMinimo, "I", "Preço de venda abaixo do mínimo permitido."},
    {kRetQuantidadeForaMultiplo, "I", "Quantidade não é múltiplo de venda do produto."},
    {kRetProdutoForaEcommerce, "I", "Produto não liberado para o e-commerce."},
};

}  // namespace

// The span views the static array, so it stays valid for the whole program.
std::span<const RetornoCatalogo> CatalogoRetornos() { return kCatalogo; }

// Scans the table linearly. A code not in the catalogue gives an empty string, never a null
// pointer.
const char* DescricaoRetorno(int codigo) {
  for (const auto& r : kCatalogo) {
    if (r.codigo == codigo) return r.descricao;
  }
  return "";
}

}  // namespace kx::erp
