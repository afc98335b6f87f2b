#include "soap/BaseAddress.h"

namespace kx::soap {

namespace {
// True when the Host value names a port: a colon after the host, outside an IPv6 literal.
bool HostCarriesPort(const std::string& host) {
  std::size_t bracket = host.rfind(']');
  std::size_t colon = host.rfind(':');
  return colon != std::string::npos && (bracket == std::string::npos || colon > bracket);
}
}  // namespace

std::string BaseAddress(const web::CgiRequest& request) {
  std::string address = "http://" + request.host;
  if (!request.serverPort.empty() && request.serverPort != "80" && !HostCarriesPort(request.host))
    address += ":" + request.serverPort;
  return address + request.scriptName;
}

}  // namespace kx::soap
