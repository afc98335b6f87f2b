// TKX_Pedido: implementation of the port type KX_Pedido (unit uKXPedidoIntf): the order life-cycle
// (header and item intake, confirmation, cancellation) and its follow-up queries. The operations
// are declared with their wire signatures; their use cases are not built yet, so each one runs its
// frame up to the login and then answers -99 "not implemented yet".
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/DateTime.h"
#include "orders/ResultadoDocEletroncio.h"
#include "orders/ResultadoRetornoImportarVendas.h"
#include "orders/ResultadoRetornoMotivoCancelamento.h"
#include "orders/ResultadoRetornoPostagem.h"
#include "orders/ResultadoSituacaoPedido.h"
#include "service/Requisicao.h"
#include "soap/PortType.h"

namespace kx {

// The class holds no state of its own. Every operation is a member function, and PortType is the
// static table that maps them onto the wire.
class TKX_Pedido {
 public:
  // The five operations that change an order return a TRequisicao, and the five Pesquisar queries
  // each return their own result class. Order numbers travel as double throughout.
  std::unique_ptr<TRequisicao> CancelarPedido(double Numero_Pedido_VanTrel,
                                              double Numero_Pedido_Ecommerce,
                                              const std::string& Motivo_Cancelamento);
  std::unique_ptr<TRequisicao> ConfirmarPedido(double Numero_Pedido_ECommerce);
  // The C++ parameter names play no part on the wire. The wire names are the string lists in
  // PortType, so renaming a parameter here changes nothing unless that list changes too.
  std::unique_ptr<TRequisicao> InserirCabecalhoPedido(
      double Numero_Pedido_Ecommerce, const std::string& Codigo_Filial, int32_t Codigo_Cliente,
      TDateTime Data, const std::string& Observacao1, const std::string& Observacao2,
      double Valor_Frete, const std::string& Numero_Cupom_Desconto, double Valor_Desconto_Cupom,
      const std::string& Id_Transacao_TEF, const std::string& Codigo_Autorizacao_TEF,
      int32_t Codigo_CLiente_Web, const std::string& Descricao_Intermediador,
      const std::string& Cnpj_Intermediador);
  // This is the same header intake as above, with Valor_Outras_Despesas in place of
  // Descricao_Intermediador and Cnpj_Intermediador.
  std::unique_ptr<TRequisicao> InserirCabecalhoPedidoComOutrasDespesas(
      double Numero_Pedido_Ecommerce, const std::string& Codigo_Filial, int32_t Codigo_Cliente,
      TDateTime Data, const std::string& Observacao1, const std::string& Observacao2,
      double Valor_Frete, const std::string& Numero_Cupom_Desconto, double Valor_Desconto_Cupom,
      const std::string& Id_Transacao_TEF, const std::string& Codigo_Autorizacao_TEF,
      int32_t Codigo_CLiente_Web, double Valor_Outras_Despesas);
  // This takes the same Numero_Pedido_Ecommerce as the header operations.
  std::unique_ptr<TRequisicao> InserirItemPedido(double Numero_Pedido_Ecommerce,
                                                 int32_t Codigo_Produto, double Quantidade,
                                                 double Preco_Venda, int32_t Numero_Sequencia);
  // PesquisarDocumentoEletronico, PesquisarSituacaoPedido and PesquisarRetornoPostagem return a
  // result whose Dados is a single unique_ptr. The last two queries return results whose Dados is
  // an array.
  std::unique_ptr<TResultadoRetornoDocEletronico> PesquisarDocumentoEletronico(
      double Numero_Pedido_VanTrel, double Numero_Pedido_Ecommerce);
  std::unique_ptr<TResultadoSituacaoPedido> PesquisarSituacaoPedido(
      double Numero_Pedido_VanTrel, double Numero_Pedido_Ecommerce);
  std::unique_ptr<TResultadoRetornoPostagem> PesquisarRetornoPostagem(
      double Numero_Pedido_VanTrel, double Numero_Pedido_Ecommerce);
  std::unique_ptr<TResultadoRetornoImportarVendas> PesquisarRetornoImportarVendas(
      double Numero_Pedido_Ecommerce);
  std::unique_ptr<TResultadoRetornoMotivoCancelamento> PesquisarRetornoMotivoCancelamento(
      double Numero_Pedido_VanTrel, double Numero_Pedido_Ecommerce);

  // The table is static, so it can be read without an instance of the class.
  static const soap::PortTypeInfo& PortType();
};

}  // namespace kx
