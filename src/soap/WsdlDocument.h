// The WSDL 1.1 document of one port type, generated from the registry: one XML schema per
// wire-type namespace the port type uses, a request and a response message per operation
// (<Operation><index>Request/Response), the port type, its rpc binding over SOAP 1.1 HTTP with each
// operation's SOAPAction and "encoded" bodies in the port type's namespace, and the service with
// its port(s).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "soap/PortType.h"

namespace kx::soap {

// One port of a service: its name and its address.
struct PortAddress {
  std::string name, location;
};

// The target namespace of every WSDL document (a placeholder, as no client looks at it).
inline constexpr std::string_view kWsdlTargetNamespace = "http://tempuri.org/";

// `ports` empty gives the default port <PortType>Port at baseAddress + "/soap/" + <PortType>.
std::string WsdlDocument(const PortTypeInfo& port, std::string_view baseAddress,
                         const std::vector<PortAddress>& ports);

}  // namespace kx::soap
