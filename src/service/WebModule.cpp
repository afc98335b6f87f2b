#include "service/WebModule.h"

#include "core/ArquivoIni.h"
#include "core/Executavel.h"
#include "service/Registro.h"
#include "soap/Publisher.h"
#include "soap/SoapDispatcher.h"
#include "web/Dispatcher.h"

namespace kx {

namespace {

// The ports that "<executable path without extension>_WSDLADMIN.INI", beside the executable, names
// in the section of the port type (port name = address), read when a WSDL document is produced.
std::vector<soap::PortAddress> PortasConfiguradas(std::string_view portType) {
  ArquivoIni ini(DiretorioExecutavel() + "/" + NomeExecutavel() + "_WSDLADMIN.INI");
  std::vector<soap::PortAddress> ports;
  for (auto& [name, address] : ini.Secao(portType)) ports.push_back({name, address});
  return ports;
}

}  // namespace

void TwmEcommerce_KX::Dispatch(const web::CgiRequest& request, web::CgiResponse& response) const {
  const auto& ports = PortTypesRegistrados();
  soap::SoapDispatcher soap(ports);
  soap::Publisher publisher(ports, {NomeExecutavel(), &PortasConfiguradas});
  using web::CgiRequest;
  using web::CgiResponse;
  auto info = [&](const CgiRequest& rq, CgiResponse& rs) { publisher.ServiceInfoPage(rq, rs); };
  web::Dispatcher d;
  d.Add("/", "", info);
  d.Add("/soap*", "POST", [&](const CgiRequest& rq, CgiResponse& rs) { soap.Handle(rq, rs); });
  d.Add("/wsdl*", "", [&](const CgiRequest& rq, CgiResponse& rs) { publisher.HandleWsdl(rq, rs); });
  d.Add("/inspection.wsil", "",
        [&](const CgiRequest& rq, CgiResponse& rs) { publisher.Inspection(rq, rs); });
  d.SetDefault(info);
  d.Dispatch(request, response);
}

}  // namespace kx
