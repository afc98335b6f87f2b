// SoapFault: an error that the SOAP layer answers with a SOAP fault instead of a normal response
// (routing, XML and argument-conversion failures).
#pragma once

#include <string>
#include <string_view>

#include "base/Exception.h"

namespace kx::soap {

// Raised while decoding, calling or encoding: answered in the regular fault envelope.
KX_DECLARE_ERROR_CLASS(SoapFault);
// Raised while binding a request to a port type: answered with the fixed fault text.
KX_DECLARE_ERROR_CLASS(BindingFault);

// The two fault documents (UTF-8, sent with HTTP status 200).
std::string RegularFaultEnvelope(std::string_view message);
std::string BindingFaultEnvelope(std::string_view message);

}  // namespace kx::soap
