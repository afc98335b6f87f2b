// The customer and order operations called through the real executable as CGI requests. Their use
// cases are not built yet: every one decodes its typed arguments, runs its frame (configuration,
// login) and then answers its envelope, never pretending to have done the work.
#include <gtest/gtest.h>

#include <string>

#include "support/Sandbox.h"
#include "support/ServiceProcess.h"
#include "support/Xml.h"

namespace kx {
namespace {

// One storefront request. The port and unit choose the service interface and also form the
// response namespace, for example "urn:uKXClienteIntf-KX_Cliente" for a customer call. The
// operation names both the request element and the expected "<operation>Response".
struct StubCall {
  const char* port;
  const char* unit;
  const char* operation;
  const char* parameters;  // typed values for every parameter, as a storefront sends them
};

// Fourteen calls: four on the customer port and ten on the order port. Each carries well-formed
// values, so decoding succeeds and the answer shows only what the frame does. Booleans appear both
// as "true"/"false" and as "1", date-times come with an offset and with Z, and empty elements
// stand for blank text.
const StubCall kStubs[] = {
    {"KX_Cliente", "uKXClienteIntf", "ObterTotalClientes", "<pSomente_Ativos>true</pSomente_Ativos>"},
    {"KX_Cliente", "uKXClienteIntf", "Pesquisar",
     "<Codigo_Cliente>12</Codigo_Cliente><Nome_Cliente>Maria</Nome_Cliente>"
     "<Somente_Ativos>1</Somente_Ativos><Codigo_Cliente_ECommerce>77</Codigo_Cliente_ECommerce>"
     "<Cpf_Cnpj>123.456.789-09</Cpf_Cnpj>"},
    {"KX_Cliente", "uKXClienteIntf", "PesquisarPaginacao",
     "<Codigo_Cliente>0</Codigo_Cliente><pDe>1</pDe><pAte>50</pAte>"
     "<Nome_Cliente>0</Nome_Cliente><Somente_Ativos>false</Somente_Ativos>"},
    {"KX_Cliente", "uKXClienteIntf", "Inserir",
     "<codigo_cliente_web>9001</codigo_cliente_web><email>m@example.com</email>"
     "<nome>Maria</nome><fantasia>Maria</fantasia><tipo_pessoa>PessoaFisica</tipo_pessoa>"
     "<cpf_cnpj>12345678909</cpf_cnpj><inscricao_municipal/><inscricao_estadual/>"
     "<data_nascimento>1990-05-01T00:00:00</data_nascimento>"
     "<telefone_pessoal>1133334444</telefone_pessoal><telefone_celular/>"
     "<telefone_comercial/><rg>123</rg><orgao_emissor_rg>SSP</orgao_emissor_rg>"
     "<endereco>Rua A</endereco><numero>10</numero><complemento/><bairro>Centro</bairro>"
     "<cep>01001000</cep><municipio>São Paulo</municipio><uf>SP</uf>"
     "<codigo_pais>1058</codigo_pais>"},
    {"KX_Pedido", "uKXPedidoIntf", "CancelarPedido",
     "<Numero_Pedido_VanTrel>0</Numero_Pedido_VanTrel>"
     "<Numero_Pedido_Ecommerce>5001</Numero_Pedido_Ecommerce>"
     "<Motivo_Cancelamento>desistência</Motivo_Cancelamento>"},
    {"KX_Pedido", "uKXPedidoIntf", "ConfirmarPedido",
     "<Numero_Pedido_ECommerce>5001</Numero_Pedido_ECommerce>"},
    {"KX_Pedido", "uKXPedidoIntf", "InserirCabecalhoPedido",
     "<Numero_Pedido_Ecommerce>5001</Numero_Pedido_Ecommerce><Codigo_Filial>1</Codigo_Filial>"
     "<Codigo_Cliente>12</Codigo_Cliente><Data>2024-03-01T10:00:00-03:00</Data>"
     "<Observacao1>a</Observacao1><Observacao2/><Valor_Frete>12.5</Valor_Frete>"
     "<Numero_Cupom_Desconto/><Valor_Desconto_Cupom>0</Valor_Desconto_Cupom>"
     "<Id_Transacao_TEF/><Codigo_Autorizacao_TEF/><Codigo_CLiente_Web>77</Codigo_CLiente_Web>"
     "<Descricao_Intermediador>Loja</Descricao_Intermediador>"
     "<Cnpj_Intermediador>00000000000191</Cnpj_Intermediador>"},
    {"KX_Pedido", "uKXPedidoIntf", "InserirCabecalhoPedidoComOutrasDespesas",
     "<Numero_Pedido_Ecommerce>5001</Numero_Pedido_Ecommerce><Codigo_Filial>1</Codigo_Filial>"
     "<Codigo_Cliente>12</Codigo_Cliente><Data>2024-03-01T10:00:00Z</Data>"
     "<Valor_Frete>0</Valor_Frete><Valor_Desconto_Cupom>1.25</Valor_Desconto_Cupom>"
     "<Codigo_CLiente_Web>0</Codigo_CLiente_Web>"
     "<Valor_Outras_Despesas>3.75</Valor_Outras_Despesas>"},
    {"KX_Pedido", "uKXPedidoIntf", "InserirItemPedido",
     "<Numero_Pedido_Ecommerce>5001</Numero_Pedido_Ecommerce><Codigo_Produto>100</Codigo_Produto>"
     "<Quantidade>2</Quantidade><Preco_Venda>10.9</Preco_Venda>"
     "<Numero_Sequencia>1</Numero_Sequencia>"},
    {"KX_Pedido", "uKXPedidoIntf", "PesquisarDocumentoEletronico",
     "<Numero_Pedido_VanTrel>0</Numero_Pedido_VanTrel>"
     "<Numero_Pedido_Ecommerce>5001</Numero_Pedido_Ecommerce>"},
    {"KX_Pedido", "uKXPedidoIntf", "PesquisarSituacaoPedido",
     "<Numero_Pedido_VanTrel>0</Numero_Pedido_VanTrel>"
     "<Numero_Pedido_Ecommerce>5001</Numero_Pedido_Ecommerce>"},
    {"KX_Pedido", "uKXPedidoIntf", "PesquisarRetornoPostagem",
     "<Numero_Pedido_VanTrel>300</Numero_Pedido_VanTrel>"
     "<Numero_Pedido_Ecommerce>0</Numero_Pedido_Ecommerce>"},
    {"KX_Pedido", "uKXPedidoIntf", "PesquisarRetornoImportarVendas",
     "<Numero_Pedido_Ecommerce>5001</Numero_Pedido_Ecommerce>"},
    {"KX_Pedido", "uKXPedidoIntf", "PesquisarRetornoMotivoCancelamento",
     "<Numero_Pedido_VanTrel>300</Numero_Pedido_VanTrel>"
     "<Numero_Pedido_Ecommerce>5001</Numero_Pedido_Ecommerce>"},
};

// Checks one answer: a normal response of the operation (no fault), the envelope as given, and
// no Dados.
void ExpectEnvelope(const StubCall& call, const test::CgiAnswer& a, const std::string& codigo,
                    const std::string& mensagem) {
  // Labels every failure below with its call, such as "KX_Cliente.Pesquisar", because both tests
  // loop over the same table.
  SCOPED_TRACE(std::string(call.port) + "." + call.operation);
  EXPECT_EQ(a.status, "200 OK");
  EXPECT_EQ(a.contentType, "text/xml; charset=utf-8");
  test::Xml xml(a.body);
  EXPECT_FALSE(xml.Has("Fault")) << a.body;
  auto response = xml.All(std::string(call.operation) + "Response");
  // There must be exactly one response element for the operation. The ASSERT leaves this function
  // early, so front() on the next line never runs on an empty list.
  ASSERT_EQ(response.size(), 1u) << a.body;
  EXPECT_EQ(response.front().ns, std::string("urn:") + call.unit + "-" + call.port);
  // Codigo and Mensagem are compared as text, so the code is checked as a string such as "1" or
  // "-99".
  EXPECT_EQ(xml.Text("Codigo"), codigo);
  EXPECT_EQ(xml.Text("Mensagem"), mensagem);
  // The envelope fields sit in urn:uRequisicao, the envelope's own namespace, and not in the
  // operation's namespace checked above.
  EXPECT_EQ(xml.All("Codigo").front().ns, "urn:uRequisicao");
  // With no Dados at all, a stub answers with the envelope alone rather than with an empty
  // payload.
  EXPECT_FALSE(xml.Has("Dados"));
}

// With the configuration file removed, the frame stops before login. Every operation then gets the
// same code 1 and message, whatever it was asked.
TEST(StubOperations, WithoutConfigurationFileAnswerCode1) {
  test::ServiceProcess service;
  service.RemoveIni();
  for (const StubCall& call : kStubs)
    ExpectEnvelope(call, service.Call(call.port, call.unit, call.operation, call.parameters),
                   "1", "O arquivo de inicialização não existe.");
}

// With a good login each one goes no further than the frame: the plain error of an unbuilt use
// case, reported as an unexpected failure.
TEST(StubOperations, AfterLoginAnswerNotImplemented) {
  // The sandbox supplies configuration text that lets login succeed. It is written before any
  // call, so the frame gets past configuration and login and reaches the use case itself.
  test::Sandbox sandbox;
  test::ServiceProcess service;
  service.WriteIni(sandbox.IniText());
  // The expected message is matched exactly, including the carriage return before StackTrace and
  // nothing after it. Any change to the frame's error wording therefore shows up here for all
  // fourteen operations.
  for (const StubCall& call : kStubs)
    ExpectEnvelope(call, service.Call(call.port, call.unit, call.operation, call.parameters),
                   "-99",
                   "O erro não foi tratado. Motivo do erro: not implemented yet "
                   "(Classe tipo: Exception) \rStackTrace: ");
}

// The declared parameter types reach the decoder: a value of the wrong kind is a SOAP fault
// before the operation runs.
TEST(StubOperations, ArgumentsOfTheWrongKindAreFaults) {
  // One bad argument and the exact faultstring it must produce.
  struct Case {
    const char* port;
    const char* unit;
    const char* operation;
    const char* parameters;
    const char* fault;
  };
  // Each case sends only the offending parameter: an identifier without its prefix, a
  // day/month/year date, a fraction for an integer, a comma as decimal separator, and letters for
  // an integer.
  const Case cases[] = {
      {"KX_Cliente", "uKXClienteIntf", "Inserir", "<tipo_pessoa>Fisica</tipo_pessoa>",
       "'Fisica' is not a valid value of enumeration ENumTipoPessoa"},
      {"KX_Cliente", "uKXClienteIntf", "Inserir", "<data_nascimento>01/05/1990</data_nascimento>",
       "'01/05/1990' is not a valid date and time"},
      {"KX_Cliente", "uKXClienteIntf", "Pesquisar",
       "<Codigo_Cliente_ECommerce>77.5</Codigo_Cliente_ECommerce>",
       "'77.5' is not a valid integer value"},
      {"KX_Pedido", "uKXPedidoIntf", "InserirCabecalhoPedidoComOutrasDespesas",
       "<Valor_Outras_Despesas>3,75</Valor_Outras_Despesas>",
       "'3,75' is not a valid floating point value"},
      {"KX_Pedido", "uKXPedidoIntf", "InserirCabecalhoPedido",
       "<Codigo_CLiente_Web>abc</Codigo_CLiente_Web>", "'abc' is not a valid integer value"},
  };
  test::ServiceProcess service;
  // The configuration file is removed on purpose. Without it, a decoded call answers code 1, as
  // the first test shows, so getting a fault here shows that decoding happens before the frame
  // runs.
  service.RemoveIni();
  for (const Case& c : cases) {
    // Names each case in failures by its operation and the bad parameter.
    SCOPED_TRACE(std::string(c.operation) + " " + c.parameters);
    test::CgiAnswer a = service.Call(c.port, c.unit, c.operation, c.parameters);
    test::Xml xml(a.body);
    // ASSERT ends the whole test at the first case with no fault, since there would then be no
    // faultstring to compare.
    ASSERT_TRUE(xml.Has("Fault")) << a.body;
    EXPECT_EQ(xml.Text("faultstring"), c.fault);
  }
}

}  // namespace
}  // namespace kx
