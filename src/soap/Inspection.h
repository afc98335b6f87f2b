// The WS-Inspection document: one service entry per port type, in registration order, whose WSDL
// description lies at baseAddress + "/wsdl/" + the port type's name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "soap/PortType.h"

namespace kx::soap {

std::string InspectionDocument(const std::vector<const PortTypeInfo*>& ports,
                               std::string_view baseAddress);

}  // namespace kx::soap
