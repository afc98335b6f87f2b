// Writes the rpc response of one operation in literal form: the <Operation>Response element in the
// port type's namespace, "return" carrying the result, objects and arrays laid out member by
// member in wire order, no xsi:type, empty texts, absent objects and empty arrays left out. Each
// namespace is declared once, as a prefix on the response element.
#pragma once

#include "base/OutputBuffer.h"
#include "soap/PortType.h"

namespace kx::soap {

void EncodeResponse(OutputBuffer& out, const PortTypeInfo& port, const OperationInfo& op,
                    const void* result);

// The text of one scalar value (Integer, Double, Boolean, DateTime, Enumeration or String).
std::string ScalarText(const TypeInfo& type, const void* value);

}  // namespace kx::soap
