// SoapDispatcher: answers a POST carrying a SOAP envelope. It binds the request to a port type
// (by SOAPAction, else by the last segment of the path), decodes the operation and its arguments,
// creates the implementation object, calls the operation and writes the literal rpc response, or
// a SOAP fault (HTTP status 200) when binding, decoding, calling or encoding fails.
#pragma once

#include <vector>

#include "soap/PortType.h"
#include "web/CgiRequest.h"
#include "web/CgiResponse.h"

namespace kx::soap {

class SoapDispatcher {
 public:
  explicit SoapDispatcher(const std::vector<const PortTypeInfo*>& ports) : ports_(ports) {}
  void Handle(const web::CgiRequest& request, web::CgiResponse& response) const;

  // The port type a request binds to; raises BindingFault with the wire's message when none.
  const PortTypeInfo& Bind(const web::CgiRequest& request) const;

 private:
  const std::vector<const PortTypeInfo*>& ports_;
};

}  // namespace kx::soap
