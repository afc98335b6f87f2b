/*
 * Binds the class TKX_Pedido to the port type KX_Pedido and gives each of its ten operations a
 * body made of one call. The five commands hand a NaoImplementado to ExecutarComando. The five
 * queries hand one to ExecutarConsulta, typed by the result class they return. The signatures and
 * the wire table are therefore complete while the use cases are not.
 */
#include "orders/KXPedido.h"

#include "service/Frame.h"

namespace kx {

// Not built yet: the arguments are ignored until the order use cases exist.

std::unique_ptr<TRequisicao> TKX_Pedido::CancelarPedido(double, double, const std::string&) {
  // The parameters are unnamed, so the body cannot read them. ExecutarComando receives only the
  // NaoImplementado value, and its unique_ptr is returned straight to the caller.
  return ExecutarComando(NaoImplementado{});
}

std::unique_ptr<TRequisicao> TKX_Pedido::ConfirmarPedido(double) {
  return ExecutarComando(NaoImplementado{});
}

std::unique_ptr<TRequisicao> TKX_Pedido::InserirCabecalhoPedido(
    double, const std::string&, int32_t, TDateTime, const std::string&, const std::string&,
    double, const std::string&, double, const std::string&, const std::string&, int32_t,
    const std::string&, const std::string&) {
  // This operation takes fourteen parameters and the variant below takes thirteen. The variant
  // drops the two intermediary strings and adds Valor_Outras_Despesas. Both bodies make the same
  // single call.
  return ExecutarComando(NaoImplementado{});
}

std::unique_ptr<TRequisicao> TKX_Pedido::InserirCabecalhoPedidoComOutrasDespesas(
    double, const std::string&, int32_t, TDateTime, const std::string&, const std::string&,
    double, const std::string&, double, const std::string&, const std::string&, int32_t,
    double) {
  return ExecutarComando(NaoImplementado{});
}

std::unique_ptr<TRequisicao> TKX_Pedido::InserirItemPedido(double, int32_t, double, double,
                                                           int32_t) {
  return ExecutarComando(NaoImplementado{});
}

std::unique_ptr<TResultadoRetornoDocEletronico> TKX_Pedido::PesquisarDocumentoEletronico(double,
                                                                                         double) {
  // Each query names its result class as the template argument, so the call yields the result type
  // the header declares for that operation.
  return ExecutarConsulta<TResultadoRetornoDocEletronico>(NaoImplementado{});
}

std::unique_ptr<TResultadoSituacaoPedido> TKX_Pedido::PesquisarSituacaoPedido(double, double) {
  return ExecutarConsulta<TResultadoSituacaoPedido>(NaoImplementado{});
}

std::unique_ptr<TResultadoRetornoPostagem> TKX_Pedido::PesquisarRetornoPostagem(double, double) {
  return ExecutarConsulta<TResultadoRetornoPostagem>(NaoImplementado{});
}

std::unique_ptr<TResultadoRetornoImportarVendas> TKX_Pedido::PesquisarRetornoImportarVendas(
    double) {
  return ExecutarConsulta<TResultadoRetornoImportarVendas>(NaoImplementado{});
}

std::unique_ptr<TResultadoRetornoMotivoCancelamento>
TKX_Pedido::PesquisarRetornoMotivoCancelamento(double, double) {
  return ExecutarConsulta<TResultadoRetornoMotivoCancelamento>(NaoImplementado{});
}

// Each name list follows the order and spelling of the header's parameters, including the case of
// Numero_Pedido_ECommerce and Codigo_CLiente_Web. A change to a signature therefore needs the same
// change here.
const soap::PortTypeInfo& TKX_Pedido::PortType() {
  using K = TKX_Pedido;
  // This table is a function-local static, built on the first call and returned as the same object
  // on every later call. The three strings give the port type, unit and class names. Then one
  // entry per method binds its member pointer to a wire name and to its parameter names.
  static const soap::PortTypeInfo p{
      "KX_Pedido",
      "uKXPedidoIntf",
      "TKX_Pedido",
      {soap::Operation<&K::CancelarPedido>(
           "CancelarPedido",
           {"Numero_Pedido_VanTrel", "Numero_Pedido_Ecommerce", "Motivo_Cancelamento"}),
       soap::Operation<&K::ConfirmarPedido>("ConfirmarPedido", {"Numero_Pedido_ECommerce"}),
       soap::Operation<&K::InserirCabecalhoPedido>(
           "InserirCabecalhoPedido",
           {"Numero_Pedido_Ecommerce", "Codigo_Filial", "Codigo_Cliente", "Data", "Observacao1",
            "Observacao2", "Valor_Frete", "Numero_Cupom_Desconto", "Valor_Desconto_Cupom",
            "Id_Transacao_TEF", "Codigo_Autorizacao_TEF", "Codigo_CLiente_Web",
            "Descricao_Intermediador", "Cnpj_Intermediador"}),
       soap::Operation<&K::InserirCabecalhoPedidoComOutrasDespesas>(
           "InserirCabecalhoPedidoComOutrasDespesas",
           {"Numero_Pedido_Ecommerce", "Codigo_Filial", "Codigo_Cliente", "Data", "Observacao1",
            "Observacao2", "Valor_Frete", "Numero_Cupom_Desconto", "Valor_Desconto_Cupom",
            "Id_Transacao_TEF", "Codigo_Autorizacao_TEF", "Codigo_CLiente_Web",
            "Valor_Outras_Despesas"}),
       soap::Operation<&K::InserirItemPedido>(
           "InserirItemPedido", {"Numero_Pedido_Ecommerce", "Codigo_Produto", "Quantidade",
                                 "Preco_Venda", "Numero_Sequencia"}),
       soap::Operation<&K::PesquisarDocumentoEletronico>(
           "PesquisarDocumentoEletronico", {"Numero_Pedido_VanTrel", "Numero_Pedido_Ecommerce"}),
       soap::Operation<&K::PesquisarSituacaoPedido>(
           "PesquisarSituacaoPedido", {"Numero_Pedido_VanTrel", "Numero_Pedido_Ecommerce"}),
       soap::Operation<&K::PesquisarRetornoPostagem>(
           "PesquisarRetornoPostagem", {"Numero_Pedido_VanTrel", "Numero_Pedido_Ecommerce"}),
       soap::Operation<&K::PesquisarRetornoImportarVendas>("PesquisarRetornoImportarVendas",
                                                           {"Numero_Pedido_Ecommerce"}),
       soap::Operation<&K::PesquisarRetornoMotivoCancelamento>(
           "PesquisarRetornoMotivoCancelamento",
           {"Numero_Pedido_VanTrel", "Numero_Pedido_Ecommerce"})}};
  return p;
}

}  // namespace kx
