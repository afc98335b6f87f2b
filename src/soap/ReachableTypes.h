// The wire types that port types use, found by walking every operation's parameters and result
// (class members, array items) in the order first met: port types in registration order,
// operations in catalogue order, parameters before the result. Built-in scalars are included.
#pragma once

#include <string_view>
#include <vector>

#include "soap/PortType.h"

namespace kx::soap {

std::vector<const TypeInfo*> ReachableTypes(const PortTypeInfo& port);
std::vector<const TypeInfo*> ReachableTypes(const std::vector<const PortTypeInfo*>& ports);

// The name a type has in the port-type catalogue: Integer, string, Double, Boolean, TDateTime for
// the built-ins, the class, array or enumeration name otherwise.
std::string_view CatalogueName(const TypeInfo& type);

}  // namespace kx::soap
