// CgiResponse: what the process answers on standard output: a CGI Status line, Content-Type,
// Content-Length and the body.
#pragma once

#include <string>
#include <string_view>

#include "base/OutputBuffer.h"

namespace kx::web {

struct CgiResponse {
  int status = 200;
  std::string contentType = "text/html; charset=utf-8";
  OutputBuffer body;

  void SetBody(std::string_view text) {
    body = OutputBuffer();
    body.Append(text);
  }
  // Writes headers and body; false when standard output fails.
  bool WriteTo(int fd) const;
};

}  // namespace kx::web
