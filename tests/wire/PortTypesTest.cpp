// The port types KX_Cliente and KX_Pedido read back from the registry: namespaces, operations in
// catalogue order with their parameters and results, their place among the registered port
// types, and the response layout their result types give.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/OutputBuffer.h"
#include "customers/KXCliente.h"
#include "orders/KXPedido.h"
#include "service/Registro.h"
#include "soap/ResponseEncoder.h"
#include "support/Xml.h"

namespace kx {
namespace {

// "Name(param:type, ...):Result"
std::string Signature(const soap::OperationInfo& op) {
  // Builds "Name(param:type, ...):Result" from the registered operation; a missing result or
  // parameter type is not guarded against.
  std::string s = std::string(op.name) + "(";
  for (std::size_t i = 0; i < op.parameters.size(); ++i) {
    if (i) s += ", ";
    s += op.parameters[i].name;
    s += ':';
    s += op.parameters[i].type()->name;
  }
  return s + "):" + std::string(op.result()->name);
}

std::vector<std::string> Signatures(const soap::PortTypeInfo& p) {
  std::vector<std::string> out;
  for (const auto& op : p.operations) out.push_back(Signature(op));
  return out;
}

// The namespace is "urn:", the unit name, "-" and the port type name, and the four operations must
// appear in this order.
TEST(KXCliente, DeclaredInItsUnitWithFourOperationsInCatalogueOrder) {
  const soap::PortTypeInfo& p = TKX_Cliente::PortType();
  EXPECT_EQ(p.name, "KX_Cliente");
  EXPECT_EQ(p.implClass, "TKX_Cliente");
  EXPECT_EQ(p.Namespace(), "urn:uKXClienteIntf-KX_Cliente");
  EXPECT_EQ(Signatures(p),
            (std::vector<std::string>{
                "ObterTotalClientes(pSomente_Ativos:boolean):TResultadoCliente",
                "Pesquisar(Codigo_Cliente:int, Nome_Cliente:string, Somente_Ativos:boolean, "
                "Codigo_Cliente_ECommerce:int, Cpf_Cnpj:string):TResultadoCliente",
                "PesquisarPaginacao(Codigo_Cliente:int, pDe:int, pAte:int, Nome_Cliente:string, "
                "Somente_Ativos:boolean):TResultadoCliente",
                "Inserir(codigo_cliente_web:double, email:string, nome:string, fantasia:string, "
                "tipo_pessoa:ENumTipoPessoa, cpf_cnpj:string, inscricao_municipal:string, "
                "inscricao_estadual:string, data_nascimento:dateTime, telefone_pessoal:string, "
                "telefone_celular:string, telefone_comercial:string, rg:string, "
                "orgao_emissor_rg:string, endereco:string, numero:string, complemento:string, "
                "bairro:string, cep:string, municipio:string, uf:string, codigo_pais:int)"
                ":TRequisicao",
            }));
}

TEST(KXPedido, DeclaredInItsUnitWithTenOperationsInCatalogueOrder) {
  const soap::PortTypeInfo& p = TKX_Pedido::PortType();
  EXPECT_EQ(p.name, "KX_Pedido");
  EXPECT_EQ(p.implClass, "TKX_Pedido");
  EXPECT_EQ(p.Namespace(), "urn:uKXPedidoIntf-KX_Pedido");
  // The twelve parameters shared by both header operations; each operation then appends its own
  // extras.
  const std::string cabecalho =
      "Numero_Pedido_Ecommerce:double, Codigo_Filial:string, Codigo_Cliente:int, "
      "Data:dateTime, Observacao1:string, Observacao2:string, Valor_Frete:double, "
      "Numero_Cupom_Desconto:string, Valor_Desconto_Cupom:double, Id_Transacao_TEF:string, "
      "Codigo_Autorizacao_TEF:string, Codigo_CLiente_Web:int";
  // The parameter pair shared by three of the query operations.
  const std::string numeros = "(Numero_Pedido_VanTrel:double, Numero_Pedido_Ecommerce:double)";
  EXPECT_EQ(Signatures(p),
            (std::vector<std::string>{
                "CancelarPedido(Numero_Pedido_VanTrel:double, Numero_Pedido_Ecommerce:double, "
                "Motivo_Cancelamento:string):TRequisicao",
                "ConfirmarPedido(Numero_Pedido_ECommerce:double):TRequisicao",
                "InserirCabecalhoPedido(" + cabecalho +
                    ", Descricao_Intermediador:string, Cnpj_Intermediador:string):TRequisicao",
                "InserirCabecalhoPedidoComOutrasDespesas(" + cabecalho +
                    ", Valor_Outras_Despesas:double):TRequisicao",
                "InserirItemPedido(Numero_Pedido_Ecommerce:double, Codigo_Produto:int, "
                "Quantidade:double, Preco_Venda:double, Numero_Sequencia:int):TRequisicao",
                "PesquisarDocumentoEletronico" + numeros + ":TResultadoRetornoDocEletronico",
                "PesquisarSituacaoPedido" + numeros + ":TResultadoSituacaoPedido",
                "PesquisarRetornoPostagem" + numeros + ":TResultadoRetornoPostagem",
                "PesquisarRetornoImportarVendas(Numero_Pedido_Ecommerce:double)"
                ":TResultadoRetornoImportarVendas",
                "PesquisarRetornoMotivoCancelamento" + numeros +
                    ":TResultadoRetornoMotivoCancelamento",
            }));
}

// The operation with the most parameters, spelled out one by one: the thirteenth is the other
// expenses, and the intermediary parameters of the plain header are not there.
TEST(KXPedido, OtherExpensesHeaderTakesTheFirstTwelveThenTheExpenses) {
  // FindOperation can return null, which the ASSERT stops before it is dereferenced.
  const soap::OperationInfo* op =
      TKX_Pedido::PortType().FindOperation("InserirCabecalhoPedidoComOutrasDespesas");
  ASSERT_NE(op, nullptr);
  const std::vector<std::pair<const char*, soap::Kind>> expected{
      {"Numero_Pedido_Ecommerce", soap::Kind::Double}, {"Codigo_Filial", soap::Kind::String},
      {"Codigo_Cliente", soap::Kind::Integer},         {"Data", soap::Kind::DateTime},
      {"Observacao1", soap::Kind::String},             {"Observacao2", soap::Kind::String},
      {"Valor_Frete", soap::Kind::Double},             {"Numero_Cupom_Desconto", soap::Kind::String},
      {"Valor_Desconto_Cupom", soap::Kind::Double},    {"Id_Transacao_TEF", soap::Kind::String},
      {"Codigo_Autorizacao_TEF", soap::Kind::String},  {"Codigo_CLiente_Web", soap::Kind::Integer},
      {"Valor_Outras_Despesas", soap::Kind::Double}};
  // The size is checked first, so the loop below indexes both lists within their bounds.
  ASSERT_EQ(op->parameters.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(op->parameters[i].name, expected[i].first) << i;
    EXPECT_EQ(op->parameters[i].type()->kind, expected[i].second) << expected[i].first;
  }
  // The result is TRequisicao, whose namespace is "urn:uRequisicao".
  EXPECT_EQ(op->result()->Namespace(), "urn:uRequisicao");
}

// The registered port types keep the catalogue's order, whichever of them are registered so far.
TEST(Registro, ClienteAndPedidoTakeTheirCataloguePlaces) {
  // The catalogue order that registered port types must follow.
  const std::vector<std::string> catalogue{
      "KX_Produto", "KX_Departamento", "KX_Categoria", "KX_SubCategoria", "KX_Secao", "KX_Cliente",
      "KX_Marca",   "KX_Estoque",      "KX_Preco",     "KX_Filial",       "KX_Pedido"};
  std::vector<std::string> registered;
  for (const auto* p : PortTypesRegistrados()) registered.emplace_back(p->name);
  std::vector<std::string> inCatalogueOrder;
  // A name is kept only if it is registered exactly once. For example, {KX_Cliente, KX_Pedido}
  // keeps both and matches, {KX_Pedido, KX_Cliente} gives the reversed list and fails, and a
  // duplicate or unknown name is dropped and fails.
  for (const auto& name : catalogue)
    if (std::count(registered.begin(), registered.end(), name) == 1)
      inCatalogueOrder.push_back(name);
  EXPECT_EQ(registered, inCatalogueOrder);
  for (const char* mine : {"KX_Cliente", "KX_Pedido"})
    EXPECT_EQ(std::count(registered.begin(), registered.end(), mine), 1) << mine;
  // KX_Pedido is last in the catalogue, so it must also be the last registered.
  EXPECT_EQ(registered.back(), "KX_Pedido");
}

struct Element {
  std::string ns, text;
};

// Reports a failure unless exactly one element matches. With no match, ns is "<absent>", so later
// checks show a readable value; with several matches, the first is used.
Element Only(const test::Xml& xml, const std::string& name) {
  auto all = xml.All(name);
  EXPECT_EQ(all.size(), 1u) << name;
  return all.empty() ? Element{"<absent>", ""} : Element{all.front().ns, all.front().text};
}

// Encodes the operation's response for the given result object and returns it as text; an unknown
// operation gives "", which test::Xml rejects by throwing.
std::string Encode(const soap::PortTypeInfo& port, const char* operation, const void* result) {
  const soap::OperationInfo* op = port.FindOperation(operation);
  EXPECT_NE(op, nullptr) << operation;
  if (!op) return {};
  OutputBuffer out;
  soap::EncodeResponse(out, port, *op, result);
  return out.ToString();
}

// One object as Dados: the result's members in the result's namespace, the object's members in
// the object's namespace, the state by identifier.
TEST(ResponseLayout, SituacaoPedidoAsOneObject) {
  TResultadoSituacaoPedido r(nullptr);
  r.Dados = std::make_unique<TSituacaoPedido>();
  r.Dados->numero_pedido_ecommerce = 1234567;
  r.Dados->serie = "1";
  r.Dados->status = ENumStatusPedido::Despachado;
  test::Xml xml(Encode(TKX_Pedido::PortType(), "PesquisarSituacaoPedido", &r));
  EXPECT_EQ(Only(xml, "PesquisarSituacaoPedidoResponse").ns, "urn:uKXPedidoIntf-KX_Pedido");
  EXPECT_EQ(Only(xml, "return").ns, "urn:uResultadoSituacaoPedido");
  EXPECT_EQ(Only(xml, "Dados").ns, "urn:uResultadoSituacaoPedido");
  EXPECT_EQ(Only(xml, "Codigo").ns, "urn:uRequisicao");
  // Every member of Dados appears in declared order, including the ones this test never set.
  EXPECT_EQ(xml.All("Dados").front().childNames,
            (std::vector<std::string>{"numero_pedido_ecommerce", "numero_pedido", "numero_nota",
                                      "serie", "codigo_cliente", "status", "data"}));
  EXPECT_EQ(Only(xml, "status").ns, "urn:uSituacaoPedido");
  // The enum value is written as its identifier, not as a number.
  EXPECT_EQ(Only(xml, "status").text, "Despachado");
  EXPECT_EQ(Only(xml, "numero_pedido_ecommerce").text, "1234567");
}

TEST(ResponseLayout, DocumentoEletronicoInItsMisspeltNamespaces) {
  TResultadoRetornoDocEletronico r(nullptr);
  r.Dados = std::make_unique<TRetornoDocEletroncio>();
  r.Dados->xml_nfe = "<NFe/>";
  test::Xml xml(Encode(TKX_Pedido::PortType(), "PesquisarDocumentoEletronico", &r));
  // These namespaces are checked as the registry spells them.
  EXPECT_EQ(Only(xml, "return").ns, "urn:uResultadoDocEletroncio");
  EXPECT_EQ(Only(xml, "Dados").ns, "urn:uResultadoDocEletroncio");
  EXPECT_EQ(Only(xml, "xml_nfe").ns, "urn:uRetornoNFE");
  EXPECT_EQ(Only(xml, "xml_nfe").text, "<NFe/>");
}

// An array as Dados: items named by their type in the result's namespace, their members in the
// item type's namespace.
TEST(ResponseLayout, ClientesAsArrayItems) {
  TResultadoCliente r(nullptr);
  // Two clients with codes 10 and 11, one of each tipo_pessoa.
  for (int i = 0; i < 2; ++i) {
    auto c = std::make_unique<TCliente>();
    c->codigo_cliente_vantrel = 10 + i;
    c->tipo_pessoa = i == 0 ? ENumTipoPessoa::PessoaFisica : ENumTipoPessoa::PessoaJuridica;
    r.Dados.push_back(std::move(c));
  }
  test::Xml xml(Encode(TKX_Cliente::PortType(), "Pesquisar", &r));
  EXPECT_EQ(Only(xml, "PesquisarResponse").ns, "urn:uKXClienteIntf-KX_Cliente");
  // Each array item is an element named after its type, TCliente.
  auto items = xml.All("TCliente");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].ns, "urn:uResultadoCliente");
  auto tipos = xml.All("tipo_pessoa");
  ASSERT_EQ(tipos.size(), 2u);
  EXPECT_EQ(tipos[0].ns, "urn:uCliente");
  EXPECT_EQ(tipos[0].text, "PessoaFisica");
  EXPECT_EQ(tipos[1].text, "PessoaJuridica");
}

TEST(ResponseLayout, MotivoCancelamentoItemsCarryTheirKind) {
  TResultadoRetornoMotivoCancelamento r(nullptr);
  r.Dados.push_back(std::make_unique<TRetornoMotivoCancelamento>());
  r.Dados.push_back(std::make_unique<TRetornoMotivoCancelamento>());
  // The first item keeps its default tipo_retorno, which encodes as "Cabecalho"; only the second
  // is set to Item.
  r.Dados[1]->tipo_retorno = ENumTipoRetorno::Item;
  test::Xml xml(Encode(TKX_Pedido::PortType(), "PesquisarRetornoMotivoCancelamento", &r));
  auto items = xml.All("TRetornoMotivoCancelamento");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].ns, "urn:uResultadoRetornoMotivoCancelamento");
  auto tipos = xml.All("tipo_retorno");
  ASSERT_EQ(tipos.size(), 2u);
  EXPECT_EQ(tipos[0].ns, "urn:uRetornoMotivoCancelamento");
  EXPECT_EQ(tipos[0].text, "Cabecalho");
  EXPECT_EQ(tipos[1].text, "Item");
}

}  // namespace
}  // namespace kx
