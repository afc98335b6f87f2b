// The WSDL documents under /wsdl/<PortType>, read back from the real executable run as CGI:
// naming (SOAPActions, messages by catalogue index, service and port), the types of each port
// type, and the port override file beside the executable.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "publisher/Catalogue.h"
#include "publisher/XPath.h"
#include "support/ServiceProcess.h"

namespace kx {
namespace {

using test::ServiceProcess;
using test::XPath;
using test::kPortTypes;
// The base expected in default soap:address locations when the request sets no host variables.
const std::string& kBase = test::kDefaultBase;

// `XPath::QNames` results are compared against "{namespace}local" strings, so prefixes chosen in
// the document do not matter.
const std::string kTns = "{http://tempuri.org/}";
const std::string kXsd = "{http://www.w3.org/2001/XMLSchema}";

class Wsdl : public ::testing::Test {
 protected:
  // Uses EXPECT rather than ASSERT, so a wrong status or type is reported but the body is still
  // returned for the caller to parse.
  std::string Get(const std::string& port) const {
    auto a = service.Run("GET", "/wsdl/" + port, "");
    EXPECT_EQ(a.status, "200 OK") << port;
    EXPECT_EQ(a.contentType, "text/xml") << port;
    return a.body;
  }
  ServiceProcess service;
};

TEST_F(Wsdl, BrandLookupDocument) {
  XPath w(Get("KX_Marca"));
  // Naming rules shown on one port type: definitions and service are port + "service", messages
  // are operation + index + Request/Response, the binding is port + "binding", the port is port +
  // "Port", and the soapAction is namespace + "#" + operation.
  EXPECT_EQ(w.One("/wsdl:definitions/@name"), "KX_Marcaservice");
  EXPECT_EQ(w.One("/wsdl:definitions/@targetNamespace"), "http://tempuri.org/");

  // One operation gives exactly two messages, both with index 0.
  EXPECT_EQ(w.Strings("//wsdl:message/@name"),
            (std::vector<std::string>{"Pesquisar0Request", "Pesquisar0Response"}));
  EXPECT_EQ(w.Strings("//wsdl:message[@name='Pesquisar0Request']/wsdl:part/@name"),
            std::vector<std::string>{"Codigo_Marca"});
  EXPECT_EQ(w.QNames("//wsdl:message[@name='Pesquisar0Request']/wsdl:part/@type"),
            std::vector<std::string>{kXsd + "int"});
  EXPECT_EQ(w.Strings("//wsdl:message[@name='Pesquisar0Response']/wsdl:part/@name"),
            std::vector<std::string>{"return"});
  EXPECT_EQ(w.QNames("//wsdl:message[@name='Pesquisar0Response']/wsdl:part/@type"),
            std::vector<std::string>{"{urn:uResultadoMarca}TResultadoMarca"});

  EXPECT_EQ(w.One("//wsdl:portType/@name"), "KX_Marca");
  EXPECT_EQ(w.QNames("//wsdl:portType/wsdl:operation[@name='Pesquisar']/wsdl:input/@message"),
            std::vector<std::string>{kTns + "Pesquisar0Request"});
  EXPECT_EQ(w.QNames("//wsdl:portType/wsdl:operation[@name='Pesquisar']/wsdl:output/@message"),
            std::vector<std::string>{kTns + "Pesquisar0Response"});

  EXPECT_EQ(w.One("//wsdl:binding/@name"), "KX_Marcabinding");
  EXPECT_EQ(w.QNames("//wsdl:binding/@type"), std::vector<std::string>{kTns + "KX_Marca"});
  EXPECT_EQ(w.One("//wsdl:binding/soap:binding/@style"), "rpc");
  EXPECT_EQ(w.One("//wsdl:binding/soap:binding/@transport"), "http://schemas.xmlsoap.org/soap/http");
  EXPECT_EQ(w.One("//wsdl:binding/wsdl:operation[@name='Pesquisar']/soap:operation/@soapAction"),
            "urn:uKXMarcaIntf-KX_Marca#Pesquisar");
  // Input and output bodies must both be SOAP-encoded under the port type's own namespace.
  for (const char* direction : {"input", "output"}) {
    const std::string body =
        std::string("//wsdl:binding/wsdl:operation[@name='Pesquisar']/wsdl:") + direction + "/soap:body";
    EXPECT_EQ(w.One(body + "/@use"), "encoded") << direction;
    EXPECT_EQ(w.One(body + "/@encodingStyle"), "http://schemas.xmlsoap.org/soap/encoding/") << direction;
    EXPECT_EQ(w.One(body + "/@namespace"), "urn:uKXMarcaIntf-KX_Marca") << direction;
  }

  EXPECT_EQ(w.One("//wsdl:service/@name"), "KX_Marcaservice");
  EXPECT_EQ(w.Strings("//wsdl:service/wsdl:port/@name"), std::vector<std::string>{"KX_MarcaPort"});
  EXPECT_EQ(w.QNames("//wsdl:service/wsdl:port/@binding"),
            std::vector<std::string>{kTns + "KX_Marcabinding"});
  EXPECT_EQ(w.One("//wsdl:service/wsdl:port/soap:address/@location"), kBase + "/soap/KX_Marca");
}

// The number in a message name is the operation's position in its port type's operation list. For
// example, ObterTotalProdutosEcommerce is KX_Produto's sixth operation, so its messages are
// ObterTotalProdutosEcommerce5Request and ...5Response. Parts follow the parameter order.
TEST_F(Wsdl, MessagesAreNamedByCatalogueIndexWithPartsInParameterOrder) {
  struct Case {
    std::string port, operation;
    int index;
    std::vector<std::string> parts;
  };
  const std::vector<Case> cases = {
      {"KX_Produto", "PesquisarPaginacao", 1,
       {"Codigo_Produto", "Descricao_Produto", "Codigo_Marca", "Codigo_Departamento", "Codigo_Secao",
        "Codigo_Categoria", "Codigo_SubCategoria", "De", "Ate", "Somente_Produtos_Ativos"}},
      {"KX_Produto", "ObterTotalProdutosEcommerce", 5,
       {"Codigo_Marca", "Codigo_Departamento", "Codigo_Secao", "Codigo_Categoria",
        "Codigo_SubCategoria", "Somente_Produtos_Ativos"}},
      {"KX_Cliente", "ObterTotalClientes", 0, {"pSomente_Ativos"}},
      {"KX_Estoque", "PesquisarPaginacao", 3, {"Codigo_Filial", "Codigo_Produto", "pde", "pate"}},
      {"KX_Pedido", "PesquisarRetornoMotivoCancelamento", 9,
       {"Numero_Pedido_VanTrel", "Numero_Pedido_Ecommerce"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.port + "." + c.operation);
    XPath w(Get(c.port));
    const std::string request = c.operation + std::to_string(c.index) + "Request";
    const std::string response = c.operation + std::to_string(c.index) + "Response";
    // Order matters: the vector compare fails if parts come out in any other order.
    EXPECT_EQ(w.Strings("//wsdl:message[@name='" + request + "']/wsdl:part/@name"), c.parts);
    EXPECT_EQ(w.Strings("//wsdl:message[@name='" + response + "']/wsdl:part/@name"),
              std::vector<std::string>{"return"});
    const std::string op = "//wsdl:portType/wsdl:operation[@name='" + c.operation + "']";
    EXPECT_EQ(w.QNames(op + "/wsdl:input/@message"), std::vector<std::string>{kTns + request});
    EXPECT_EQ(w.QNames(op + "/wsdl:output/@message"), std::vector<std::string>{kTns + response});
  }
}

// Every document: each operation appears in messages, port type and binding alike; every type
// it names is declared in the schema of that namespace, and each namespace has one schema.
TEST_F(Wsdl, EveryPortTypeDocumentIsComplete) {
  for (const std::string& port : kPortTypes) {
    SCOPED_TRACE(port);
    XPath w(Get(port));
    const auto operations = w.Strings("//wsdl:portType/wsdl:operation/@name");
    ASSERT_FALSE(operations.empty());
    // The binding must list the same operations in the same order as the port type.
    EXPECT_EQ(w.Strings("//wsdl:binding/wsdl:operation/@name"), operations);
    // Exactly two messages per operation, so no stray or duplicate messages.
    EXPECT_EQ(w.Strings("//wsdl:message").size(), 2 * operations.size());
    std::string ns;
    for (std::size_t i = 0; i < operations.size(); ++i) {
      const std::string op = operations[i];
      // Index `i` is the operation's position in the port type's list, which ties the numbering
      // rule to document order.
      EXPECT_EQ(w.Strings("//wsdl:message[@name='" + op + std::to_string(i) + "Response']").size(), 1u) << op;
      const std::string action =
          w.One("//wsdl:binding/wsdl:operation[@name='" + op + "']/soap:operation/@soapAction");
      // The namespace is everything before '#'. The following check requires the action to be
      // exactly that namespace, '#', and the operation name.
      ns = action.substr(0, action.find('#'));
      EXPECT_EQ(action, ns + "#" + op);
      EXPECT_EQ(w.Strings("//wsdl:binding/wsdl:operation[@name='" + op + "']//soap:body[@use='encoded' and @namespace='" + ns + "']").size(), 2u) << op;
    }
    // `rfind` from position 0 is a starts-with test. These two checks use the namespace of the
    // last operation.
    EXPECT_EQ(ns.rfind("urn:u", 0), 0u) << ns;
    EXPECT_EQ(ns.substr(ns.size() - port.size() - 1), "-" + port);

    std::vector<std::string> declared;
    // Counting each namespace in the list rejects a namespace split over two schemas. The declared
    // names are built in the same {namespace}local form that QNames returns.
    const auto namespaces = w.Strings("//xs:schema/@targetNamespace");
    for (const std::string& tns : namespaces) {
      EXPECT_EQ(std::count(namespaces.begin(), namespaces.end(), tns), 1) << tns;
      for (const std::string& name :
           w.Strings("//xs:schema[@targetNamespace='" + tns + "']/*[self::xs:complexType or self::xs:simpleType]/@name"))
        declared.push_back("{" + tns + "}" + name);
    }
    // Covers message parts, schema elements and SOAP array item types. Built-in XML Schema types
    // are skipped, since no schema in the document declares them.
    std::vector<std::string> used = w.QNames("//wsdl:part/@type | //xs:element/@type");
    for (const std::string& q : w.QNames("//xs:attribute/@wsdl:arrayType")) used.push_back(q);
    ASSERT_FALSE(used.empty());
    for (const std::string& q : used) {
      if (q.rfind(kXsd, 0) == 0) continue;
      EXPECT_NE(std::find(declared.begin(), declared.end(), q), declared.end()) << q << " is not declared";
    }
  }
}

TEST_F(Wsdl, TypesFollowTheWireCatalogue) {
  XPath marca(Get("KX_Marca"));
  // The result type wraps a status and a data array, in that element order.
  const std::string resultado = "//xs:schema[@targetNamespace='urn:uResultadoMarca']/xs:complexType[@name='TResultadoMarca']";
  EXPECT_EQ(marca.Strings(resultado + "/xs:sequence/xs:element/@name"),
            (std::vector<std::string>{"StatusRetorno", "Dados"}));
  EXPECT_EQ(marca.QNames(resultado + "/xs:sequence/xs:element/@type"),
            (std::vector<std::string>{"{urn:uRequisicao}TRequisicao", "{urn:uMarca}TArrayMarca"}));
  // A SOAP-encoded array: a restriction of soapenc:Array whose arrayType attribute names the item
  // type, TMarca.
  const std::string array = "//xs:schema[@targetNamespace='urn:uMarca']/xs:complexType[@name='TArrayMarca']/xs:complexContent/xs:restriction";
  EXPECT_EQ(marca.QNames(array + "/@base"),
            std::vector<std::string>{"{http://schemas.xmlsoap.org/soap/encoding/}Array"});
  EXPECT_EQ(marca.QNames(array + "/xs:attribute/@ref"),
            std::vector<std::string>{"{http://schemas.xmlsoap.org/soap/encoding/}arrayType"});
  EXPECT_EQ(marca.QNames(array + "/xs:attribute/@wsdl:arrayType"),
            std::vector<std::string>{"{urn:uMarca}TMarca"});
  EXPECT_EQ(marca.Strings(array + "/xs:sequence/xs:element/@name"), std::vector<std::string>{"TMarca"});
  const std::string item = "//xs:schema[@targetNamespace='urn:uMarca']/xs:complexType[@name='TMarca']/xs:sequence/xs:element";
  EXPECT_EQ(marca.Strings(item + "/@name"), (std::vector<std::string>{"codigo_marca", "marca", "ativo"}));
  EXPECT_EQ(marca.QNames(item + "/@type"),
            (std::vector<std::string>{kXsd + "int", kXsd + "string", kXsd + "boolean"}));
  const std::string status = "//xs:schema[@targetNamespace='urn:uRequisicao']/xs:complexType[@name='TRequisicao']/xs:sequence/xs:element";
  EXPECT_EQ(marca.Strings(status + "/@name"), (std::vector<std::string>{"Codigo", "Mensagem"}));

  XPath cliente(Get("KX_Cliente"));
  // Enumeration values must keep their declared order.
  EXPECT_EQ(cliente.Strings("//xs:schema[@targetNamespace='urn:uTiposGlobais']/xs:simpleType[@name='ENumTipoPessoa']/xs:restriction/xs:enumeration/@value"),
            (std::vector<std::string>{"Nenhum", "PessoaFisica", "PessoaJuridica"}));
  // Inserir is KX_Cliente's fourth operation, hence index 3. TDateTime maps to xsd:dateTime and
  // Double to xsd:double.
  EXPECT_EQ(cliente.QNames("//wsdl:message[@name='Inserir3Request']/wsdl:part[@name='tipo_pessoa']/@type"),
            std::vector<std::string>{"{urn:uTiposGlobais}ENumTipoPessoa"});
  EXPECT_EQ(cliente.QNames("//wsdl:message[@name='Inserir3Request']/wsdl:part[@name='data_nascimento']/@type"),
            std::vector<std::string>{kXsd + "dateTime"});
  EXPECT_EQ(cliente.QNames("//wsdl:message[@name='Inserir3Request']/wsdl:part[@name='codigo_cliente_web']/@type"),
            std::vector<std::string>{kXsd + "double"});

  // A result whose Dados is one object, not an array; the misspelt names are the wire's own.
  XPath pedido(Get("KX_Pedido"));
  EXPECT_EQ(pedido.QNames("//xs:complexType[@name='TResultadoSituacaoPedido']/xs:sequence/xs:element[@name='Dados']/@type"),
            std::vector<std::string>{"{urn:uSituacaoPedido}TSituacaoPedido"});
  EXPECT_EQ(pedido.QNames("//wsdl:message[@name='PesquisarDocumentoEletronico5Response']/wsdl:part/@type"),
            std::vector<std::string>{"{urn:uResultadoDocEletroncio}TResultadoRetornoDocEletronico"});
  EXPECT_EQ(pedido.QNames("//xs:complexType[@name='TResultadoRetornoDocEletronico']/xs:sequence/xs:element[@name='Dados']/@type"),
            std::vector<std::string>{"{urn:uRetornoNFE}TRetornoDocEletroncio"});
}

TEST_F(Wsdl, PortOverrideFileBesideTheExecutableReplacesTheDefaultPort) {
  // CRLF lines. The section header differs in case from the port type. Spaces surround the key and
  // value of the second entry, and the value of the first contains a query string with '&'. The
  // trailing section is empty.
  std::ofstream(service.Dir() + "/ecommerce_kx_WSDLADMIN.INI", std::ios::binary)
      << "[kx_marca]\r\n"
         "Principal=http://a.example/soap/KX_Marca?x=1&y=2\r\n"
         " Reserva = http://b.example/kx/soap/KX_Marca \r\n"
         "[KX_Filial]\r\n";
  XPath marca(Get("KX_Marca"));
  // Each key becomes a port name, in file order, with surrounding spaces trimmed.
  EXPECT_EQ(marca.Strings("//wsdl:service/wsdl:port/@name"),
            (std::vector<std::string>{"Principal", "Reserva"}));
  // The '&' must be escaped in the XML source; XPath returns it unescaped, equal to the value as
  // written.
  EXPECT_EQ(marca.Strings("//wsdl:service/wsdl:port/soap:address/@location"),
            (std::vector<std::string>{"http://a.example/soap/KX_Marca?x=1&y=2",
                                      "http://b.example/kx/soap/KX_Marca"}));
  // All override ports share the port type's single binding.
  EXPECT_EQ(marca.QNames("//wsdl:service/wsdl:port/@binding"),
            (std::vector<std::string>{kTns + "KX_Marcabinding", kTns + "KX_Marcabinding"}));

  // A port type without a section, or with an empty one, keeps its default port.
  for (const std::string port : {"KX_Produto", "KX_Filial"}) {
    XPath other(Get(port));
    EXPECT_EQ(other.Strings("//wsdl:service/wsdl:port/@name"), std::vector<std::string>{port + "Port"});
    EXPECT_EQ(other.One("//wsdl:service/wsdl:port/soap:address/@location"), kBase + "/soap/" + port);
  }
}

}  // namespace
}  // namespace kx
