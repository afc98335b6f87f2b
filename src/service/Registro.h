// The port types this service publishes, in registration order.
#pragma once

#include <vector>

#include "soap/PortType.h"

namespace kx {

const std::vector<const soap::PortTypeInfo*>& PortTypesRegistrados();

}  // namespace kx
