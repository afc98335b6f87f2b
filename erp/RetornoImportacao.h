// Return codes of the ERP's order import (importarvendas.importar_pedido_web) and their
// catalogue rows in KXRETORNOIMPORTARVENDAS. Header codes have TIPORETORNO 'C', item codes 'I'.
// A staged row keeps its codes in CODRETORNO as ascending numbers joined by ';'.
#pragma once

#include <span>

namespace kx::erp {

enum CodigoRetorno : int {
  // Header (cabeçalho)
  kRetPedidoImportado = 1,
  kRetClienteNaoCadastrado = 2,
  kRetClienteExcluido = 3,
  kRetClienteBloqueado = 4,
  kRetFilialNaoCadastrada = 5,
  kRetUsuarioInvalido = 6,
  kRetCobrancaNaoCadastrada = 7,
  kRetPlanoPagamentoNaoCadastrado = 8,
  kRetPedidoSemItens = 9,
  kRetItensComInconsistencia = 10,
  kRetPedidoJaImportado = 11,
  kRetRegiaoPrecoNaoDefinida = 12,
  kRetValorMinimoPlanoPagamento = 13,
  // Items
  kRetProdutoNaoCadastrado = 101,
  kRetProdutoInativo = 102,
  kRetQuantidadeInvalida = 103,
  kRetPrecoInvalido = 104,
  kRetProdutoSemPreco = 105,
  kRetPrecoAbaixoMinimo = 106,
  kRetQuantidadeForaMultiplo = 107,
  kRetProdutoForaEcommerce = 108,
};

struct RetornoCatalogo {
  int codigo;
  const char* tipo;  // "C" header, "I" item
  const char* descricao;
};

// Every code above with its type and description, in code order.
std::span<const RetornoCatalogo> CatalogoRetornos();
const char* DescricaoRetorno(int codigo);

}  // namespace kx::erp
