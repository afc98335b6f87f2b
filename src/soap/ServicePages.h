// The HTML pages through which the service describes itself: the service information page, the
// WSDL listing and the fixed answers (403, unknown interface, error). Pages are UTF-8; every text
// that may come from the request (names, Host, script name) is HTML-escaped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "soap/PortType.h"

namespace kx::soap {

// What every listing page shows: the service's title, its base address and its port types in
// registration order. The page functions only read it.
struct ServiceListing {
  std::string_view title;        // the executable's file name without extension
  std::string_view baseAddress;  // see BaseAddress.h
  const std::vector<const PortTypeInfo*>& ports;
};

// `intf` naming a registered port type (case-insensitively) shows that port type alone with its
// namespace, parameters and result types; any other value shows every port type. `withTypes`
// appends the table of registered types. The page ends with the link to the WS-Inspection document.
std::string ServiceInfoPage(const ServiceListing& service, std::string_view intf, bool withTypes);

// "WebService Listing": every port type with the link to its WSDL and its operation names.
std::string WsdlListingPage(const ServiceListing& service);

// Publishing administration is disabled: the answer (status 403) to /wsdl/admin*.
extern const std::string_view kForbiddenPage;

// The answer (status 200) to /wsdl/<name> when no port type has that name.
std::string InterfaceNotFoundPage(std::string_view name);

// The answer to an error raised while a page or document was produced.
std::string ErrorPage(std::string_view message, std::string_view className);

}  // namespace kx::soap
