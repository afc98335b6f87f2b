// Program entry: one CGI request per process. Reads the request, dispatches it once through the
// web module, writes the response and exits with status 0.
#include <unistd.h>

#include <cstdlib>
#include <exception>

#include "base/Text.h"
#include "erp/Sandbox.h"
#include "service/WebModule.h"
#include "soap/Fault.h"
#include "web/CgiRequest.h"
#include "web/CgiResponse.h"

namespace {

std::size_t SettingBytes(const char* name, std::size_t fallback) {
  const char* v = std::getenv(name);
  if (!v) return fallback;
  auto n = kx::ParseInt64(kx::Trim(v));
  return n && *n > 0 ? static_cast<std::size_t>(*n) : fallback;
}

}  // namespace

int main() {
  kx::erp::InstallSandboxHooks();
  kx::web::CgiResponse response;
  try {
    auto request = kx::web::CgiRequest::FromEnvironment(
        STDIN_FILENO, SettingBytes("KX_MAX_REQUEST_BYTES", 1 << 20),
        static_cast<int>(SettingBytes("KX_REQUEST_TIMEOUT_SECONDS", 30)));
    kx::TwmEcommerce_KX().Dispatch(request, response);
  } catch (const std::exception& e) {
    response = kx::web::CgiResponse();
    response.contentType = "text/xml; charset=utf-8";
    response.SetBody(kx::soap::RegularFaultEnvelope(e.what()));
  }
  response.WriteTo(STDOUT_FILENO);
  return 0;
}
