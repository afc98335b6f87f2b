/*
 * Writes the CGI answer: a Status line, Content-Type, Content-Length from the body size, then the
 * body. Statuses without a known reason phrase get "Unknown". The body is skipped if writing the
 * header fails.
 */
#include "web/CgiResponse.h"

#include <unistd.h>

namespace kx::web {

namespace {
const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Unknown";
  }
}
}  // namespace

bool CgiResponse::WriteTo(int fd) const {
  OutputBuffer head;
  head += "Status: " + std::to_string(status) + " " + Reason(status) + "\r\n";
  head += "Content-Type: " + contentType + "\r\n";
  head += "Content-Length: " + std::to_string(body.Size()) + "\r\n\r\n";
  return head.WriteTo(fd) && body.WriteTo(fd);
}

}  // namespace kx::web
