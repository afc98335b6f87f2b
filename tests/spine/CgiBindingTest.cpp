// The executable as a CGI program: routing, binding to a port type, and bad input, which is always
// answered with a complete response (a SOAP fault with HTTP status 200) and exit status 0.
#include <gtest/gtest.h>

#include "support/ServiceProcess.h"
#include "support/Xml.h"

namespace kx {
namespace {

using test::CgiAnswer;
using test::ServiceProcess;

// Namespace of the KX_Marca port. The SOAPAction header sent below is this plus "#Pesquisar".
const std::string kMarcaNs = "urn:uKXMarcaIntf-KX_Marca";

// Used where the whole fault text must match exactly, not just a piece of it.
std::string Faultstring(const CgiAnswer& a) { return test::Xml(a.body).Text("faultstring"); }

// gtest builds a new fixture for each test, so every test gets its own ServiceProcess. That
// process is run once per case through Run with a method, path, body and extra CGI environment.
class Cgi : public ::testing::Test {
 protected:
  ServiceProcess service;
};

TEST_F(Cgi, BadInputIsAnsweredWithAFault) {
  const std::string ok = ServiceProcess::Envelope("Pesquisar", kMarcaNs, "");
  // Opens 5000 nested <a> elements and never closes them, so the document is both very deep and
  // incomplete. It is expected to be reported as "Invalid XML".
  std::string deep = "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><Pesquisar>";
  for (int i = 0; i < 5000; ++i) deep += "<a>";
  struct Case {
    std::string name, body, expected;  // expected: a piece of the fault string
    // Extra environment variables for this case only. The loop adds the SOAPAction header to a
    // copy of them.
    std::map<std::string, std::string> env = {};
  };
  // The last three cases send the valid envelope ok and fail it only through the environment. One
  // sets a 64-byte request limit. Another sets a CONTENT_LENGTH ten bytes longer than the body,
  // with a 2-second timeout so the wait for bytes that never arrive ends quickly. The last sets a
  // CONTENT_LENGTH that is not a number.
  const std::vector<Case> cases = {
      {"malformed XML", "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>", "Invalid XML"},
      {"not XML", "hello, world", "Invalid XML"},
      {"empty body", "", "Invalid SOAP request"},
      {"not an envelope", "<Envelope/>", "Invalid SOAP request"},
      {"two bodies",
       "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><Pesquisar/></s:Body>"
       "<s:Body><Pesquisar/></s:Body></s:Envelope>",
       "Multiple body elements not supported"},
      {"body without operation",
       "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body> </s:Body></s:Envelope>",
       "Invalid SOAP request"},
      {"unknown operation", ServiceProcess::Envelope("Apagar", kMarcaNs, ""),
       "No method named 'Apagar' is supported by interface 'KX_Marca'"},
      {"integer abc", ServiceProcess::Envelope("Pesquisar", kMarcaNs, "<Codigo_Marca>abc</Codigo_Marca>"),
       "'abc' is not a valid integer value"},
      {"integer 1e999", ServiceProcess::Envelope("Pesquisar", kMarcaNs, "<Codigo_Marca>1e999</Codigo_Marca>"),
       "'1e999' is not a valid integer value"},
      {"integer 12.5", ServiceProcess::Envelope("Pesquisar", kMarcaNs, "<Codigo_Marca>12.5</Codigo_Marca>"),
       "'12.5' is not a valid integer value"},
      {"element content for a scalar",
       ServiceProcess::Envelope("Pesquisar", kMarcaNs, "<Codigo_Marca><x>1</x></Codigo_Marca>"),
       "Type mismatch in parameter Codigo_Marca"},
      {"entity declarations",
       "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\"><!ENTITY lol2 \"&lol;&lol;&lol;\">]>"
       "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><Pesquisar>"
       "<Codigo_Marca>&lol2;</Codigo_Marca></Pesquisar></s:Body></s:Envelope>",
       "document type declaration is not allowed"},
      {"nesting thousands deep", deep, "Invalid XML"},
      {"undefined entity", ServiceProcess::Envelope("Pesquisar", kMarcaNs, "<Codigo_Marca>&nada;</Codigo_Marca>"),
       "invalid reference '&nada;'"},
      {"reference without semicolon", ServiceProcess::Envelope("Pesquisar", kMarcaNs, "<Codigo_Marca>1&amp 2</Codigo_Marca>"),
       "invalid reference"},
      {"NUL character reference", ServiceProcess::Envelope("Pesquisar", kMarcaNs, "<Codigo_Marca>1&#0;2</Codigo_Marca>"),
       "invalid reference '&#0;'"},
      {"two document elements", ok + "<extra/>", "more than one document element"},
      {"body over the bound", ok, "exceeds the limit", {{"KX_MAX_REQUEST_BYTES", "64"}}},
      {"CONTENT_LENGTH longer than the body", ok, "shorter than its CONTENT_LENGTH",
       {{"CONTENT_LENGTH", std::to_string(ok.size() + 10)}, {"KX_REQUEST_TIMEOUT_SECONDS", "2"}}},
      {"CONTENT_LENGTH not a number", ok, "Invalid CONTENT_LENGTH", {{"CONTENT_LENGTH", "12x"}}},
  };
  for (const auto& c : cases) {
    // Copied so the header can be added. emplace leaves in place any HTTP_SOAPACTION a case has
    // already set.
    auto env = c.env;
    env.emplace("HTTP_SOAPACTION", "\"" + kMarcaNs + "#Pesquisar\"");
    CgiAnswer a = service.Run("POST", "/soap/KX_Marca", c.body, env);
    // Every kind of bad input must still produce a complete answer. That means exit 0, status 200,
    // the XML content type and a Content-Length equal to the body size. The body must be a Server
    // fault whose faultstring contains the expected piece and which has a faultactor.
    EXPECT_EQ(a.exitCode, 0) << c.name;
    EXPECT_EQ(a.status, "200 OK") << c.name;
    EXPECT_EQ(a.contentType, "text/xml; charset=utf-8") << c.name;
    EXPECT_EQ(a.contentLength, static_cast<long>(a.body.size())) << c.name;
    test::Xml xml(a.body);
    EXPECT_EQ(xml.Text("faultcode"), "SOAP-ENV:Server") << c.name;
    EXPECT_NE(xml.Text("faultstring").find(c.expected), std::string::npos)
        << c.name << ": " << xml.Text("faultstring");
    EXPECT_TRUE(xml.Has("faultactor")) << c.name;
  }
}

// A request that cannot be bound to a port gets one fixed fault text, compared whole here; the
// double space in "interface  registered" is part of that text. Three requests miss: path /soap
// with an empty action, an unknown port path with no header, and a known path whose action names
// an unknown interface. The third is reported by its action, not its path.
TEST_F(Cgi, UnknownPortTypesGetTheFixedBindingFault) {
  struct Case {
    std::string path;
    std::optional<std::string> action;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"/soap", "", "No interface  registered for URL '/soap'"},
      {"/soap/KX_Nada", std::nullopt, "No interface  registered for URL '/soap/KX_Nada'"},
      {"/soap/KX_Marca", "\"urn:uKXNadaIntf-KX_Nada#Pesquisar\"",
       "No interface  registered for soap action '\"urn:uKXNadaIntf-KX_Nada#Pesquisar\"'"},
  };
  for (const auto& c : cases) {
    std::map<std::string, std::string> env;
    if (c.action) env["HTTP_SOAPACTION"] = *c.action;
    CgiAnswer a = service.Run("POST", c.path, ServiceProcess::Envelope("Pesquisar", kMarcaNs, ""), env);
    EXPECT_EQ(a.exitCode, 0);
    EXPECT_EQ(a.status, "200 OK");
    EXPECT_EQ(Faultstring(a), c.expected);
    EXPECT_FALSE(test::Xml(a.body).Has("faultactor")) << "the fixed text has no faultactor";
    EXPECT_EQ(a.body.find("xmlns:xsd"), std::string::npos);
  }
}

// A request is bound either from the SOAPAction's interface part or from the path. The action
// works even on path /soap and with an unknown name after "#". An empty quoted action, no header
// or an unquoted action without "#" also reach the port. The path's port name matches without
// regard to case. The operation and argument names are lower case, in an unrelated namespace, and
// the value has blanks around it, yet the request still decodes.
TEST_F(Cgi, BindingByActionOrPathReachesTheOperation) {
  // No configuration file: the operation runs its frame and answers code 1, which shows that the
  // request was bound and decoded.
  struct Case {
    std::string path;
    std::optional<std::string> action;
  };
  const std::vector<Case> cases = {
      {"/soap", "\"urn:uKXMarcaIntf-KX_Marca#Anything\""},
      {"/soap/kx_marca", "\"\""},
      {"/soap/KX_MARCA", std::nullopt},
      {"/SOAP/KX_Marca", "urn:uKXMarcaIntf-KX_Marca"},
  };
  for (const auto& c : cases) {
    std::map<std::string, std::string> env;
    if (c.action) env["HTTP_SOAPACTION"] = *c.action;
    CgiAnswer a = service.Run(
        "POST", c.path,
        ServiceProcess::Envelope("pesquisar", "urn:whatever", "<codigo_marca> 12 </codigo_marca>"), env);
    test::Xml xml(a.body);
    ASSERT_TRUE(xml.Has("PesquisarResponse")) << c.path << "\n" << a.body;
    EXPECT_EQ(xml.Text("Codigo"), "1");
    EXPECT_EQ(xml.Text("Mensagem"), "O arquivo de inicialização não existe.");
    EXPECT_FALSE(xml.Has("Dados"));
  }
}

// GET requests to any path, and a POST to a path outside /soap, get an HTML page naming the
// KX_Marca port instead of a fault.
TEST_F(Cgi, PagesAnswerOtherRoutes) {
  struct Case {
    std::string method, path;
  };
  const std::vector<Case> cases = {{"GET", "/"}, {"GET", "/soap/KX_Marca"}, {"GET", "/qualquer"}, {"POST", "/x"}};
  for (const auto& c : cases) {
    CgiAnswer a = service.Run(c.method, c.path, "");
    EXPECT_EQ(a.exitCode, 0);
    EXPECT_EQ(a.status, "200 OK") << c.path;
    EXPECT_EQ(a.contentType, "text/html; charset=utf-8") << c.path;
    EXPECT_NE(a.body.find("KX_Marca"), std::string::npos) << c.path;
  }
}

}  // namespace
}  // namespace kx
