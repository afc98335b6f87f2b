/*
 * Answers the publisher's requests: the service information page, the WSDL listing or document,
 * and WS-Inspection. Each runs inside Guarded, so a failure becomes an HTML error page with status
 * 200 instead of propagating. Every address derives from the request's BaseAddress.
 */
#include "soap/Publisher.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

#include "base/Exception.h"
#include "base/Text.h"
#include "soap/BaseAddress.h"
#include "soap/Inspection.h"
#include "soap/ServicePages.h"

namespace kx::soap {

namespace {

constexpr std::string_view kHtml = "text/html; charset=utf-8";
constexpr std::string_view kXml = "text/xml";

void Answer(web::CgiResponse& response, int status, std::string_view contentType,
            std::string_view body) {
  response.status = status;
  response.contentType = std::string(contentType);
  response.SetBody(body);
}

// Prefers the class name a kx Exception carries; other exceptions give their demangled dynamic
// type.
std::string ClassNameOf(const std::exception& e) {
  if (const auto* k = dynamic_cast<const Exception*>(&e)) return k->ClassName();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(typeid(e).name());
}

// Runs `produce`; an error it raises is answered with the error page.
template <class Produce>
void Guarded(web::CgiResponse& response, Produce produce) {
  try {
    produce();
  } catch (const std::exception& e) {
    Answer(response, 200, kHtml, ErrorPage(e.what(), ClassNameOf(e)));
  } catch (...) {
    Answer(response, 200, kHtml, ErrorPage("Unknown error", "Exception"));
  }
}

// True when `path` starts with `prefix`, ASCII case-insensitively.
bool StartsWithI(std::string_view path, std::string_view prefix) {
  // The size check stops a path shorter than the prefix, such as "adm", from matching.
  return path.size() >= prefix.size() && IEquals(path.substr(0, prefix.size()), prefix);
}

}  // namespace

void Publisher::ServiceInfoPage(const web::CgiRequest& request, web::CgiResponse& response) const {
  Guarded(response, [&] {
    const std::string base = BaseAddress(request);
    const ServiceListing service{settings_.title, base, ports_};
    Answer(response, 200, kHtml,
           soap::ServiceInfoPage(service, request.QueryField("intf"),
                                 request.QueryField("types") == "1"));
  });
}

void Publisher::HandleWsdl(const web::CgiRequest& request, web::CgiResponse& response) const {
  Guarded(response, [&] {
    const std::string base = BaseAddress(request);
    std::string_view rest = request.pathInfo;
    // Drops five characters without checking them, on the assumption that the path starts with
    // /wsdl, as the web module's route ensures. For example, "/WSDL/KX_Marca" leaves "/KX_Marca",
    // and "/wsdlx" leaves "x".
    rest.remove_prefix(std::min<std::size_t>(rest.size(), 5));  // "/wsdl", in any letter case
    // An empty name, a bare slash, or text not starting with a slash gets the listing page.
    if (rest.empty() || rest == "/" || rest.front() != '/') {
      Answer(response, 200, kHtml, WsdlListingPage({settings_.title, base, ports_}));
      return;
    }
    std::string_view name = rest.substr(1);
    // "admin" and anything under it, in any letter case, is refused with 403 before the port-type
    // search.
    if (IEquals(name, "admin") || StartsWithI(name, "admin/")) {
      Answer(response, 403, kHtml, kForbiddenPage);
      return;
    }
    for (const PortTypeInfo* p : ports_) {
      if (!IEquals(p->name, name)) continue;
      // settings_.portOverrides supplies the port addresses for this port type; the list stays
      // empty when no provider is set.
      std::vector<PortAddress> overrides;
      if (settings_.portOverrides) overrides = settings_.portOverrides(p->name);
      Answer(response, 200, kXml, WsdlDocument(*p, base, overrides));
      return;
    }
    // An unknown name still gets status 200, with an HTML page that names it.
    Answer(response, 200, kHtml, InterfaceNotFoundPage(name));
  });
}

void Publisher::Inspection(const web::CgiRequest& request, web::CgiResponse& response) const {
  Guarded(response, [&] {
    Answer(response, 200, kXml, InspectionDocument(ports_, BaseAddress(request)));
  });
}

}  // namespace kx::soap
