// The address under which the service is published, as the client reached it: "http://", the
// request's Host, ":" and the server port when that port is not 80 and Host carries none, then the
// script name. The scheme stays http even for a request that came in over TLS.
#pragma once

#include <string>

#include "web/CgiRequest.h"

namespace kx::soap {

std::string BaseAddress(const web::CgiRequest& request);

}  // namespace kx::soap
