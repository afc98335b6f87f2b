// CgiRequest: the HTTP request handed to this process by the web server through the CGI
// environment (method, path info, script name, query string, headers as HTTP_* variables) and
// standard input (exactly CONTENT_LENGTH bytes of body, never more than the configured bound).
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kx::web {

class CgiRequest {
 public:
  // Reads the environment and the body. A body over `maxBody` or one shorter than its
  // CONTENT_LENGTH is not read (BodyError() says why).
  static CgiRequest FromEnvironment(int stdinFd, std::size_t maxBody, int readTimeoutSeconds);

  std::string method, pathInfo, scriptName, queryString, contentType;
  std::string host, serverPort, https;
  std::optional<std::string> soapAction;  // header SOAPAction, absent when not sent
  std::string body;
  std::string bodyError;  // non-empty when the body could not be taken as sent

  // Value of a query field ("intf" in "?intf=KX_Marca"), URL-decoded; empty when absent.
  std::string QueryField(std::string_view name) const;
};

}  // namespace kx::web
