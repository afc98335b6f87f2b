// SOAP clients that nobody here wrote, PHP's SoapClient and Python's zeep, generate their client
// from our WSDL through a real web server (lighttpd) and call the service over the demo sandbox.
// Each client prints what it decoded, value by value with its type (clients/*); both must read
// the same typed values, and those must be the sandbox's.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "erp/DemoData.h"
#include "erp/Sandbox.h"
#include "publisher/Program.h"
#include "publisher/WebServer.h"
#include "support/ServiceProcess.h"

namespace kx {
namespace {

using test::ProgramResult;
using test::ServiceProcess;
using test::WebServer;

// Directory of the client scripts inside the source tree; each client call gets at most
// kClientTimeoutSeconds.
const std::string kClients = std::string(KX_SOURCE_DIR) + "/tests/publisher/clients/";
constexpr int kClientTimeoutSeconds = 90;

struct Client {
  std::string name;
  std::vector<std::string> command;  // interpreter and script; WSDL, operation, arguments follow
};

// FindExecutable yields an empty interpreter path when it is not installed, and each test asserts
// on that before calling.
std::vector<Client> Clients() {
  return {{"php", {test::FindExecutable({"/usr/bin/php"}), kClients + "php_client.php"}},
          {"zeep", {test::FindExecutable({"/usr/bin/python3"}), kClients + "zeep_client.py"}}};
}

// getline stops at the final newline, so output ending in a newline gives no empty last element.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// One service behind lighttpd for the whole suite, over a demo sandbox.
class RealClients : public ::testing::Test {
 protected:
  // Runs once for the suite: creates the demo sandbox file in the service directory with its own
  // user and password, writes the service's ini for it, then starts the web server on the
  // service's executable. The tests check server_ before using it.
  static void SetUpTestSuite() {
    service_ = new ServiceProcess();
    const std::string sandbox = service_->Dir() + "/erp-sandbox.db";
    erp::SandboxOptions options;
    options.user = "ECOMMERCE";
    options.password = "senha-dos-clientes";
    options.demo = true;
    erp::CreateSandboxFile(sandbox, options);
    service_->WriteIniFor(sandbox, options.user, options.password);
    server_ = new WebServer(service_->Dir() + "/http", service_->Executable(), service_->InstallDir());
  }
  // The web server is deleted first, then the service whose directory and executable it was given.
  static void TearDownTestSuite() {
    delete server_;  // stops lighttpd
    delete service_;
    server_ = nullptr;
    service_ = nullptr;
  }

  // Runs the client on the port type's WSDL; its printed lines, or a failure with what it said.
  static std::vector<std::string> Call(const Client& client, const std::string& port,
                                       const std::string& operation, const std::string& arguments) {
    // The client receives its interpreter and script, then the WSDL URL of the port type, the
    // operation and the JSON arguments.
    std::vector<std::string> argv = client.command;
    argv.push_back(server_->BaseUrl() + "/wsdl/" + port);
    argv.push_back(operation);
    argv.push_back(arguments);
    const ProgramResult r = test::RunProgram(argv, kClientTimeoutSeconds);
    EXPECT_FALSE(r.timedOut) << client.name;
    // On failure the report shows the client's standard error, its standard output and the web
    // server's error log, and the lines are still returned so the comparisons run.
    EXPECT_EQ(r.exitCode, 0) << client.name << " said:\n" << r.err << r.out
                             << "\nweb server log:\n" << server_->ErrorLog();
    return Lines(r.out);
  }

  static ServiceProcess* service_;
  static WebServer* server_;
};

ServiceProcess* RealClients::service_ = nullptr;
WebServer* RealClients::server_ = nullptr;

struct CallCase {
  std::string name, port, operation, arguments;  // arguments: a JSON array, in parameter order
  std::vector<std::string> expected;  // lines every client prints, in this order
  bool complete;                      // `expected` is everything the clients print
};

std::ostream& operator<<(std::ostream& os, const CallCase& c) { return os << c.name; }

// One tab-separated line of path, type and value: the format the client scripts are expected to
// print.
std::string L(const std::string& path, const std::string& type, const std::string& value) {
  return path + "\t" + type + "\t" + value;
}

// Lines for one array element; the marca line is left out when the name is empty, as for the demo
// brand without a name.
std::string Brand(int i, int64_t code, const std::string& name, bool active) {
  const std::string item = "Dados[" + std::to_string(i) + "].";
  std::string lines = L(item + "codigo_marca", "int", std::to_string(code)) + "\n";
  if (!name.empty()) lines += L(item + "marca", "string", name) + "\n";
  return lines + L(item + "ativo", "boolean", active ? "true" : "false");
}

std::vector<std::string> Split(const std::vector<std::string>& blocks) {
  std::vector<std::string> lines;
  for (const std::string& b : blocks)
    for (const std::string& l : Lines(b)) lines.push_back(l);
  return lines;
}

// The success envelope: code 0 with message OK.
const std::string kOk = L("StatusRetorno.Codigo", "int", "0") + "\n" +
                        L("StatusRetorno.Mensagem", "string", "OK");

// Complete cases compare the entire output; the others only require the listed lines to appear in
// that order. Brand 999 must return status 7 and no Dados at all.
const std::vector<CallCase> kCalls = {
    {"EveryBrand", "KX_Marca", "Pesquisar", "[0]",
     Split({kOk, L("Dados", "array", "6"), Brand(0, erp::demo::kMarcaAtiva, "NESTLÉ", true),
            Brand(1, 2, "YPÊ", true), Brand(2, erp::demo::kMarcaAtivoNulo, "TRAMONTINA", true),
            Brand(3, erp::demo::kMarcaInativa, "LINHA CASA DESCONTINUADA", false),
            Brand(4, erp::demo::kMarcaSemNome, "", true), Brand(5, 6, "3M", true)}),
     true},
    {"UnknownBrandAnswersTheStatusEnvelope", "KX_Marca", "Pesquisar", "[999]",
     {L("StatusRetorno.Codigo", "int", "7"),
      L("StatusRetorno.Mensagem", "string", "A requisição não possui dados para o filtro.")},
     true},
    {"OneProduct", "KX_Produto", "Pesquisar",
     "[" + std::to_string(erp::demo::kProdutoAchocolatado) + ", \"\", 0, 0, 0, 0, 0, false]",
     Split({kOk, L("Dados", "array", "1"), L("Dados[0].codigo_departamento", "int", "1"),
            L("Dados[0].codigo_secao", "int", "10"), L("Dados[0].codigo_produto", "int", "1001"),
            L("Dados[0].codigo_fabrica", "string", "12458963"),
            L("Dados[0].tipo_codigo_barra_1", "int", "13"),
            L("Dados[0].codigo_barra_1", "double", "7891000100103"),
            L("Dados[0].codigo_barra_2", "double", "17891000100100"),
            L("Dados[0].descricao", "string", "ACHOCOLATADO EM PÓ NESCAU 400G"),
            L("Dados[0].unidade_por_embalagem", "int", "24"),
            L("Dados[0].peso_bruto", "double", "0.45"), L("Dados[0].peso_liquido", "double", "0.4"),
            L("Dados[0].codigo_marca", "int", "1"), L("Dados[0].PesoBruto", "double", "0.45")}),
     false},
    {"OnePageOfProductsInCodeOrder", "KX_Produto", "PesquisarPaginacao",
     "[0, \"\", 0, 0, 0, 0, 0, 1, 3, false]",
     Split({kOk, L("Dados", "array", "3"), L("Dados[0].codigo_produto", "int", "1001"),
            L("Dados[1].codigo_produto", "int", "1002"),
            L("Dados[2].codigo_produto", "int", "1003")}),
     false},
};

class RealClientCall : public RealClients, public ::testing::WithParamInterface<CallCase> {};

TEST_P(RealClientCall, EveryClientReadsTheSameTypedValues) {
  ASSERT_NE(server_, nullptr) << "the web server did not start";
  const CallCase& c = GetParam();
  std::vector<std::vector<std::string>> outputs;
  for (const Client& client : Clients()) {
    SCOPED_TRACE(client.name);
    ASSERT_FALSE(client.command.front().empty()) << "interpreter missing (scripts/install-deps)";
    const auto lines = Call(client, c.port, c.operation, c.arguments);
    if (c.complete) {
      EXPECT_EQ(lines, c.expected);
    } else {
      auto at = lines.begin();
      for (const std::string& e : c.expected) {
        // Each search starts at the previous match, so every expected line must come after the one
        // before it.
        at = std::find(at, lines.end(), e);
        EXPECT_NE(at, lines.end()) << "missing or out of order: " << e;
        if (at == lines.end()) break;
      }
    }
    outputs.push_back(lines);
  }
  // Apart from matching the expected lines, every client's output must equal the first client's
  // line for line.
  for (std::size_t i = 1; i < outputs.size(); ++i)
    EXPECT_EQ(outputs[i], outputs[0]) << Clients()[i].name << " differs from " << Clients()[0].name;
}

// Test names come from each case's name field.
INSTANTIATE_TEST_SUITE_P(Demo, RealClientCall, ::testing::ValuesIn(kCalls),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kx
