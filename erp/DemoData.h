// The notable rows of the sandbox's demo data set (LoadDemoData), for tests and documentation.
// Storefront order numbers are those of integrator 19; ERP order numbers are given by the import.
#pragma once

#include <cstdint>

namespace kx::erp::demo {

// ERP parameters
constexpr int64_t kUsuarioEcommerce = 55;   // USUARIOECOMMERCE, a KXUSUARI row
constexpr int64_t kRegiaoEcommerce = 4;     // REGIAOECOMMERCE, a region without branch
constexpr const char* kCobrancaPf = "CART";  // CODCOBINICIALPF
constexpr const char* kCobrancaPadrao = "BK";  // CON_CODCOBINICIAL
constexpr int64_t kPlanoInicial = 1;        // CON_CODPLPAGINICIAL

// Brands
constexpr int64_t kMarcaAtiva = 1;        // ATIVO 'S'
constexpr int64_t kMarcaAtivoNulo = 3;    // ATIVO NULL (counts as active)
constexpr int64_t kMarcaInativa = 4;      // ATIVO 'N'
constexpr int64_t kMarcaSemNome = 5;      // MARCA NULL

// Branches: '1' and '2' are e-commerce branches (ECOMMERCE 'S'), '3' has ECOMMERCE 'N',
// '4' has no ECOMMERCE row, '99' is the ERP's general pseudo-branch.
constexpr const char* kFilialMatriz = "1";
constexpr const char* kFilialCampinas = "2";
constexpr const char* kFilialSemEcommerce = "3";
constexpr const char* kFilialSemParametro = "4";

// Products
constexpr int64_t kProdutoAchocolatado = 1001;  // active, e-commerce, observation E1
constexpr int64_t kProdutoDetergente = 2001;    // active, barcode and DUN-14
constexpr int64_t kProdutoForaEcommerce = 2002; // ENVIAECOMMERCE 'N'
constexpr int64_t kProdutoPanela = 3001;        // active, dimensions, observation E1
constexpr int64_t kProdutoForaDeLinha = 3002;   // OBS2 'FL'
constexpr int64_t kProdutoExcluido = 3003;      // DTEXCLUSAO set

// Customers
constexpr int64_t kClientePf = 1;          // natural person, storefront number 5001
constexpr int64_t kClientePj = 2;          // legal person, storefront number 5002
constexpr int64_t kClienteBloqueado = 3;   // BLOQUEIO 'S', TIPOFJ NULL
constexpr int64_t kClienteExcluido = 4;    // DTEXCLUSAO set
constexpr int64_t kClienteSemPraca = 5;    // CODPRACA NULL
constexpr double kClientePfWeb = 5001;

// Storefront orders, one per state of the order life-cycle
constexpr double kPedidoAguardandoImportacao = 100001;  // staged, not confirmed
constexpr double kPedidoErroImportacao = 100002;        // import refused, codes recorded
constexpr double kPedidoAguardandoFaturamento = 100003; // imported, POSICAO 'L'
constexpr double kPedidoFaturado = 100004;              // invoiced, NF-e XML
constexpr double kPedidoDespachado = 100005;            // invoiced, load and posting code
constexpr double kPedidoEntregue = 100006;              // invoiced, delivered
constexpr double kPedidoCancelado = 100007;             // cancelled before invoicing
constexpr double kPedidoDevolvido = 100008;             // invoiced and returned
constexpr double kPedidoNotaCancelada = 100009;         // invoice cancelled by the ERP

}  // namespace kx::erp::demo
