// TwmEcommerce_KX: the web module. It routes each request once by path: "/" and unmatched paths
// to the service information page, POST /soap* to the SOAP dispatcher, /wsdl* to the WSDL
// publisher, /inspection.wsil to the WS-Inspection document.
#pragma once

#include "web/CgiRequest.h"
#include "web/CgiResponse.h"

namespace kx {

class TwmEcommerce_KX {
 public:
  void Dispatch(const web::CgiRequest& request, web::CgiResponse& response) const;
};

}  // namespace kx
