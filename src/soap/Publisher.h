// Publisher: answers the requests through which the service describes itself: the service
// information page, /wsdl (listing), /wsdl/<PortType> (WSDL document), /wsdl/admin* (forbidden)
// and /inspection.wsil. Everything is generated per request from the port-type registry. An error
// while producing an answer becomes the HTML error page.
// The publisher reads the port list and the settings it is given; it owns neither the registry
// nor the override source.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "soap/PortType.h"
#include "soap/WsdlDocument.h"
#include "web/CgiRequest.h"
#include "web/CgiResponse.h"

namespace kx::soap {

// What the hosting module tells the publisher about the service.
struct PublisherSettings {
  std::string title;  // the executable's file name without directory and extension
  // The ports that replace the default port in the WSDL of a port type (empty: the default one).
  // Asked only when a WSDL document is produced; may be left empty.
  std::function<std::vector<PortAddress>(std::string_view portType)> portOverrides;
};

class Publisher {
 public:
  Publisher(const std::vector<const PortTypeInfo*>& ports, PublisherSettings settings)
      : ports_(ports), settings_(std::move(settings)) {}

  // "/" and every path no other route takes.
  void ServiceInfoPage(const web::CgiRequest& request, web::CgiResponse& response) const;
  // Every path under /wsdl.
  void HandleWsdl(const web::CgiRequest& request, web::CgiResponse& response) const;
  // /inspection.wsil
  void Inspection(const web::CgiRequest& request, web::CgiResponse& response) const;

 private:
  const std::vector<const PortTypeInfo*>& ports_;
  PublisherSettings settings_;
};

}  // namespace kx::soap
