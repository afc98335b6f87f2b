// The pages through which the service describes itself, from the real executable run as CGI: the
// base address, the service information page, the WSDL listing, the administration and
// unknown-interface pages, the WS-Inspection document; and the error page, from the publisher
// in-process.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "base/Exception.h"
#include "publisher/Catalogue.h"
#include "publisher/XPath.h"
#include "service/Registro.h"
#include "soap/Publisher.h"
#include "support/ServiceProcess.h"

namespace kx {
namespace {

using test::CgiAnswer;
using test::ServiceProcess;
using test::XPath;
using test::kPortTypes;
// The base every page is expected to print when `Get` passes no extra environment.
const std::string& kBase = test::kDefaultBase;

// Every HTML page, the 403 and error pages included, must carry exactly this header value.
const std::string kHtml = "text/html; charset=utf-8";
// Compared as a whole string, so any change to this markup, even whitespace, fails the
// administration test.
const std::string kForbidden =
    "<html><head></head><body><h1>Forbidden (403)</h1><P>Access Forbidden</P></body></html>";

// Positions of each piece in `text`, failing the test for a piece that is missing.
std::vector<std::size_t> Positions(const std::string& text, const std::vector<std::string>& pieces) {
  // The result holds one entry per piece, in the order of `pieces`, and a missing piece stays in
  // as npos. That way callers can index `at[i]` by piece and run is_sorted over the whole vector.
  std::vector<std::size_t> at;
  for (const std::string& p : pieces) {
    at.push_back(text.find(p));
    EXPECT_NE(at.back(), std::string::npos) << "missing: " << p;
  }
  return at;
}

bool Contains(const std::string& text, const std::string& piece) {
  return text.find(piece) != std::string::npos;
}

// gtest builds a new fixture for each TEST_F, so every test gets its own `ServiceProcess`.
class Pages : public ::testing::Test {
 protected:
  // Sends a GET with an empty body. `env` adds or overrides CGI variables such as HTTP_HOST,
  // SERVER_PORT and SCRIPT_NAME for this one request.
  CgiAnswer Get(const std::string& path, const std::string& query = "",
                const std::map<std::string, std::string>& env = {}) const {
    return service.Run("GET", path, "", env, query);
  }
  ServiceProcess service;
};

TEST_F(Pages, BaseAddressComesFromHostPortAndScriptNameAndStaysHttp) {
  struct Case {
    std::string host, port, https, script, base;
  };
  const std::vector<Case> cases = {
      {"shop.example:8080", "8080", "", "/ecommerce_kx", "http://shop.example:8080/ecommerce_kx"},
      {"shop.example", "8080", "", "/ecommerce_kx", "http://shop.example:8080/ecommerce_kx"},
      {"shop.example", "80", "", "/ecommerce_kx", "http://shop.example/ecommerce_kx"},
      {"shop.example:80", "80", "", "/cgi-bin/ecommerce_kx", "http://shop.example:80/cgi-bin/ecommerce_kx"},
      {"shop.example", "443", "on", "/ecommerce_kx", "http://shop.example:443/ecommerce_kx"},
      {"shop.example:8443", "8443", "on", "/ecommerce_kx", "http://shop.example:8443/ecommerce_kx"},
      {"[::1]", "8080", "", "/ecommerce_kx", "http://[::1]:8080/ecommerce_kx"},
      {"[::1]:9000", "9000", "", "", "http://[::1]:9000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host + " port " + c.port + (c.https.empty() ? "" : " over TLS"));
    std::map<std::string, std::string> env{
        {"HTTP_HOST", c.host}, {"SERVER_PORT", c.port}, {"SCRIPT_NAME", c.script}};
    // HTTPS is only set for the TLS cases, so the others run without the variable at all, not with
    // an empty one.
    if (!c.https.empty()) env["HTTPS"] = c.https;
    // The same base must show in three places: the WSDL's soap:address (base + /soap/<port>), the
    // WS-Inspection description location (base + /wsdl/<port>), and the info page links.
    XPath wsdl(Get("/wsdl/KX_Marca", "", env).body);
    EXPECT_EQ(wsdl.One("//wsdl:service/wsdl:port/soap:address/@location"), c.base + "/soap/KX_Marca");
    XPath wsil(Get("/inspection.wsil", "", env).body);
    EXPECT_EQ(wsil.One("//wsil:service[wsil:name='KX_Marca']/wsil:description/@location"),
              c.base + "/wsdl/KX_Marca");
    const std::string info = Get("/", "", env).body;
    // Called only for its failure reports; the positions are not needed.
    Positions(info, {"href=\"" + c.base + "/wsdl/KX_Marca\"", "href=\"" + c.base + "/inspection.wsil\""});
  }
}

TEST_F(Pages, InfoPageListsEveryPortTypeInRegistrationOrder) {
  const CgiAnswer a = Get("/");
  EXPECT_EQ(a.status, "200 OK");
  EXPECT_EQ(a.contentType, kHtml);
  EXPECT_TRUE(Contains(a.body, "<title>ecommerce_kx - Service Info Page</title>"));
  // One entry per port type: an ?intf= link to its own info page followed by a WSDL link under the
  // base.
  std::vector<std::string> entries;
  for (const std::string& p : kPortTypes)
    entries.push_back("<a href=\"?intf=" + p + "\">" + p + "</a> [<a href=\"" + kBase + "/wsdl/" + p + "\">WSDL</a>]");
  const auto at = Positions(a.body, entries);
  // Sorted positions mean the page lists the port types in the same order as `kPortTypes`.
  EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
  // Operation names sit under their port type.
  const auto ops = Positions(a.body, {"<li>ObterTotalProdutosEcommerce</li>", "<li>Inserir</li>",
                                      "<li>PesquisarRetornoMotivoCancelamento</li>"});
  // Each operation must fall between its port type's entry and the next one: the first operation
  // under entry 0, Inserir under entry 5. The last operation is only bounded below, by entry 10.
  EXPECT_GT(ops[0], at[0]);
  EXPECT_LT(ops[0], at[1]);
  EXPECT_GT(ops[1], at[5]);
  EXPECT_LT(ops[1], at[6]);
  EXPECT_GT(ops[2], at[10]);
  // The page ends with the link to the WS-Inspection document.
  const std::string end = "<a href=\"" + kBase + "/inspection.wsil\">WS-Inspection document</a></p></body></html>";
  // Guards the substr, which would throw `std::out_of_range` on a body shorter than `end`.
  ASSERT_GE(a.body.size(), end.size());
  EXPECT_EQ(a.body.substr(a.body.size() - end.size()), end);
  // Without types=1 the page has no registered-types table.
  EXPECT_FALSE(Contains(a.body, "Registered Types"));
}

TEST_F(Pages, InfoPageWithAnUnknownInterfaceShowsTheFullList) {
  const std::string full = Get("/").body;
  // An unknown name, an empty name, a near-match with a suffix (so there is no prefix matching)
  // and a percent-encoded value must each give a page byte-identical to the plain "/" page.
  for (const std::string intf : {"KX_Nada", "", "KX_Marca2", "%3Cb%3EKX_Marca%3C%2Fb%3E"}) {
    SCOPED_TRACE(intf);
    EXPECT_EQ(Get("/", "intf=" + intf).body, full);
  }
}

// The intf lookup ignores case: "kx_estoque" shows KX_Estoque. Each operation row is name,
// parameters as "name: Type" joined by ", ", then the result type.
TEST_F(Pages, InfoPageForOnePortTypeShowsItsNamespaceParametersAndResults) {
  struct Case {
    std::string intf, port;
    std::vector<std::string> shown;
  };
  const std::vector<Case> cases = {
      {"KX_Marca", "KX_Marca",
       {"urn:uKXMarcaIntf-KX_Marca", "<td>Pesquisar</td><td>Codigo_Marca: Integer</td><td>TResultadoMarca</td>"}},
      {"kx_estoque", "KX_Estoque",
       {"urn:uKXEstoqueIntf-KX_Estoque",
        "<td>PesquisarPaginacao</td><td>Codigo_Filial: string, Codigo_Produto: Integer, pde: Integer, "
        "pate: Integer</td><td>TResultadoEstoque</td>"}},
      {"KX_Cliente", "KX_Cliente",
       {"<td>ObterTotalClientes</td><td>pSomente_Ativos: Boolean</td>",
        "codigo_cliente_web: Double, email: string", "tipo_pessoa: ENumTipoPessoa",
        "data_nascimento: TDateTime", "</td><td>TRequisicao</td>"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.intf);
    const std::string page = Get("/", "intf=" + c.intf).body;
    Positions(page, c.shown);
    EXPECT_TRUE(Contains(page, "<h2>" + c.port + "</h2>"));
    EXPECT_TRUE(Contains(page, "href=\"" + kBase + "/wsdl/" + c.port + "\""));
    EXPECT_TRUE(Contains(page, "href=\"" + kBase + "/inspection.wsil\""));
    // No other port type's name may appear anywhere in the page, links included, so the page shows
    // only the one port type.
    for (const std::string& other : kPortTypes) {
      if (other != c.port) {
        EXPECT_FALSE(Contains(page, other)) << other;
      }
    }
  }
}

TEST_F(Pages, TypesEqualToOneAddsTheRegisteredTypesTable) {
  const std::string page = Get("/", "types=1").body;
  // The pieces are listed in the order they must appear: after the port type list, the table
  // header, then rows whose first cell is the kind of type (dynamic array, scalar, class,
  // enumeration), and the inspection link last.
  const auto at = Positions(
      page, {"<a href=\"?intf=KX_Pedido\">", "<h2>Registered Types</h2>",
             "<th>Type</th><th>XML name</th><th>Namespace</th><th>Class</th>",
             "<tr><td>dynamic array</td><td>TArrayProduto</td><td>urn:uProduto</td><td>TArrayProduto</td></tr>",
             "<tr><td>scalar</td><td>dateTime</td><td>http://www.w3.org/2001/XMLSchema</td><td>TDateTime</td></tr>",
             "<tr><td>class</td><td>TMarca</td><td>urn:uMarca</td><td>TMarca</td></tr>",
             "<tr><td>class</td><td>TRetornoDocEletroncio</td><td>urn:uRetornoNFE</td>",
             "<tr><td>enumeration</td><td>ENumStatusPedido</td><td>urn:uTiposGlobais</td><td>ENumStatusPedido</td></tr>",
             "WS-Inspection document"});
  // Types in the order the port types meet them, each once.
  EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
  // A row found at the same index from the front and the back occurs no more than once, even
  // though several port types use TRequisicao.
  const std::string row = "<td>TRequisicao</td><td>urn:uRequisicao</td>";
  EXPECT_EQ(page.find(row), page.rfind(row));

  // Only the exact value "1" turns the table on. Other values, an empty value, a misspelt key and
  // no query all leave it off.
  for (const std::string query : {"types=2", "types=true", "types=", "type=1", ""}) {
    SCOPED_TRACE(query);
    EXPECT_FALSE(Contains(Get("/", query).body, "Registered Types"));
  }
  // The table also comes with a single port type's page.
  EXPECT_TRUE(Contains(Get("/", "intf=KX_Marca&types=1").body, "Registered Types"));
}

TEST_F(Pages, WsdlListingLinksEveryDocument) {
  // The listing answers with or without a trailing slash, and whatever the case of "wsdl".
  for (const std::string path : {"/wsdl", "/wsdl/", "/WSDL"}) {
    SCOPED_TRACE(path);
    const CgiAnswer a = Get(path);
    EXPECT_EQ(a.status, "200 OK");
    EXPECT_EQ(a.contentType, kHtml);
    EXPECT_TRUE(Contains(a.body, "<title>ecommerce_kx - WebService Listing</title>"));
    std::vector<std::string> links;
    for (const std::string& p : kPortTypes)
      links.push_back("<a href=\"" + kBase + "/wsdl/" + p + "\">" + p + "</a>");
    const auto at = Positions(a.body, links);
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
    // This operation must sit between the ninth and tenth links, under the ninth port type of
    // `kPortTypes`.
    const auto op = Positions(a.body, {"<li>PesquisarPorRegiaoPorFilialPorCliente</li>"});
    EXPECT_GT(op[0], at[8]);
    EXPECT_LT(op[0], at[9]);
  }
}

TEST_F(Pages, AdministrationIsForbidden) {
  // Both GET and POST are refused, as are subpaths and other letter case, each with the same fixed
  // 403 page.
  for (const auto& [method, path] : std::vector<std::pair<std::string, std::string>>{
           {"GET", "/wsdl/admin"}, {"GET", "/wsdl/admin/KX_Marca"}, {"POST", "/wsdl/admin"},
           {"GET", "/WSDL/Admin/"}}) {
    SCOPED_TRACE(method + " " + path);
    const CgiAnswer a = service.Run(method, path, "");
    EXPECT_EQ(a.status, "403 Forbidden");
    EXPECT_EQ(a.contentType, kHtml);
    EXPECT_EQ(a.body, kForbidden);
  }
}

TEST_F(Pages, UnknownInterfacePageEscapesTheName) {
  struct Case {
    std::string name, shown;
  };
  // "administrator" gets the not-found page, not the 403, so only the exact admin segment is
  // forbidden. The last two cases check that <, >, " and & are all escaped.
  const std::vector<Case> cases = {
      {"KX_Nada", "KX_Nada"},
      {"administrator", "administrator"},
      {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
      {"a\"b&c<img src=x onerror=y>", "a&quot;b&amp;c&lt;img src=x onerror=y&gt;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CgiAnswer a = Get("/wsdl/" + c.name);
    // An unknown interface still answers 200; only the body tells it apart.
    EXPECT_EQ(a.status, "200 OK");
    EXPECT_EQ(a.contentType, kHtml);
    EXPECT_EQ(a.body, "<html><head></head><body><h1>Error Encountered</h1><P>Interface " + c.shown +
                          " not found</P></body></html>");
  }
}

TEST_F(Pages, RequestTextsNeverReachAPageAsMarkup) {
  // A host carrying a quote and markup, with no port of its own, and a script name carrying a tag.
  const std::map<std::string, std::string> env{
      {"HTTP_HOST", "evil.example\"><script>x()</script>"}, {"SCRIPT_NAME", "/k<b>x"}};
  for (const auto& [path, query] : std::vector<std::pair<std::string, std::string>>{
           {"/", ""}, {"/", "intf=KX_Marca&types=1"}, {"/wsdl", ""}}) {
    SCOPED_TRACE(path + "?" + query);
    const std::string page = Get(path, query, env).body;
    // The first 600 characters are printed on failure to show where the markup ended up.
    EXPECT_FALSE(Contains(page, "<script>")) << page.substr(0, 600);
    EXPECT_FALSE(Contains(page, "<b>"));
    // The escaped base still gains the default ":8080", because the host has no port.
    EXPECT_TRUE(Contains(page, "evil.example&quot;&gt;&lt;script&gt;x()&lt;/script&gt;:8080/k&lt;b&gt;x/wsdl/KX_Marca"));
  }
  // The XML documents stay well-formed and carry the text as it came.
  XPath wsdl(Get("/wsdl/KX_Marca", "", env).body);
  // The XML parser unescapes attribute values, so the raw text read back here shows the document
  // carried it as escaped, well-formed XML.
  EXPECT_EQ(wsdl.One("//soap:address/@location"),
            "http://evil.example\"><script>x()</script>:8080/k<b>x/soap/KX_Marca");
  XPath wsil(Get("/inspection.wsil", "", env).body);
  // Every port type still yields one description, so the odd host broke none of the entries.
  EXPECT_EQ(wsil.Strings("//wsil:description/@location").size(), kPortTypes.size());
}

TEST_F(Pages, InspectionDocumentPointsAtEveryWsdl) {
  const CgiAnswer a = Get("/inspection.wsil");
  EXPECT_EQ(a.status, "200 OK");
  // The inspection document is XML, unlike the HTML pages above.
  EXPECT_EQ(a.contentType, "text/xml");
  XPath wsil(a.body);
  // Names and locations must match `kPortTypes` element by element, order included.
  EXPECT_EQ(wsil.Strings("/wsil:inspection/wsil:service/wsil:name"), kPortTypes);
  std::vector<std::string> locations;
  for (const std::string& p : kPortTypes) locations.push_back(kBase + "/wsdl/" + p);
  EXPECT_EQ(wsil.Strings("/wsil:inspection/wsil:service/wsil:description/@location"), locations);
  // Every description must declare the WSDL namespace as its referenced namespace.
  EXPECT_EQ(wsil.Strings("//wsil:description[@referencedNamespace='http://schemas.xmlsoap.org/wsdl/']").size(),
            kPortTypes.size());
}

// An error while an answer is produced becomes the HTML error page with the message and the
// error's class name. The port override source is the one collaborator that can fail, so the
// publisher is driven in-process with one that does.
TEST(PublisherErrors, AreAnsweredWithTheErrorPage) {
  struct Case {
    // Given to the publisher as its port override source; each case makes it throw.
    std::function<std::vector<soap::PortAddress>(std::string_view)> source;
    std::string message, className;
  };
  // The first message carries markup, which must come out escaped. For a standard exception the
  // page names the class with its "std::" qualifier.
  const std::vector<Case> cases = {
      {[](std::string_view) -> std::vector<soap::PortAddress> { throw EInOutError("disco <cheio>"); },
       "disco &lt;cheio&gt;", "EInOutError"},
      {[](std::string_view) -> std::vector<soap::PortAddress> { throw std::runtime_error("falhou"); },
       "falhou", "std::runtime_error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.className);
    // Built in-process from the registered port types and a config holding the service name and
    // the throwing source.
    soap::Publisher publisher(PortTypesRegistrados(), {"ecommerce_kx", c.source});
    web::CgiRequest request;
    request.method = "GET";
    request.pathInfo = "/wsdl/KX_Marca";
    request.host = "127.0.0.1:8080";
    request.serverPort = "8080";
    web::CgiResponse response;
    // Preset to a value no handler writes, so the check below proves `HandleWsdl` set the HTML
    // type itself.
    response.contentType = "unset";
    publisher.HandleWsdl(request, response);
    const std::string body = response.body.ToString();
    // The error page is sent with status 200, not an error status.
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.contentType, kHtml);
    Positions(body, {"Error: " + c.message, c.className});
    // No WSDL markup is left in the body alongside the error page.
    EXPECT_FALSE(Contains(body, "definitions"));
  }
}

}  // namespace
}  // namespace kx
