/*
 * Gives the port type's namespace, and a lookup that ignores case and returns the first matching
 * operation or nullptr.
 */
#include "soap/PortType.h"

#include "base/Text.h"

namespace kx::soap {

std::string PortTypeInfo::Namespace() const {
  return "urn:" + std::string(unit) + "-" + std::string(name);
}

const OperationInfo* PortTypeInfo::FindOperation(std::string_view opName) const {
  for (const OperationInfo& op : operations)
    if (IEquals(op.name, opName)) return &op;
  return nullptr;
}

}  // namespace kx::soap
