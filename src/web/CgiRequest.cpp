/*
 * Builds a CgiRequest from the CGI environment and reads the body from the given descriptor,
 * bounded by maxBody and a per-read timeout. Missing variables become empty strings. SOAPAction is
 * the exception: it stays absent, so an empty header can be told apart from none. QueryField scans
 * the raw query string on each call.
 */
#include "web/CgiRequest.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "base/Text.h"

namespace kx::web {

namespace {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// '+' becomes a space, and '%' followed by two hex digits becomes that byte: "%41" gives 'A'. A
// '%' without two valid digits after it is kept as is.
std::string UrlDecode(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      out += ' ';
    } else if (s[i] == '%' && i + 2 < s.size() && HexValue(s[i + 1]) >= 0 &&
               HexValue(s[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(s[i + 1]) * 16 + HexValue(s[i + 2]));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

// Reads exactly `length` bytes, waiting at most `timeoutSeconds` for each piece to arrive.
bool ReadExactly(int fd, std::size_t length, int timeoutSeconds, std::string& out) {
  // The timeout applies to each wait, not to the whole read. A timeout, an error or end of input
  // stops reading, keeps what arrived and returns false. EINTR from poll or read is retried.
  out.resize(length);
  std::size_t got = 0;
  while (got < length) {
    pollfd p{fd, POLLIN, 0};
    int r = ::poll(&p, 1, timeoutSeconds * 1000);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    ssize_t n = ::read(fd, out.data() + got, length - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  out.resize(got);
  return got == length;
}

}  // namespace

CgiRequest CgiRequest::FromEnvironment(int stdinFd, std::size_t maxBody, int readTimeoutSeconds) {
  CgiRequest r;
  r.method = Env("REQUEST_METHOD");
  r.pathInfo = Env("PATH_INFO");
  r.scriptName = Env("SCRIPT_NAME");
  r.queryString = Env("QUERY_STRING");
  r.contentType = Env("CONTENT_TYPE");
  r.host = Env("HTTP_HOST");
  r.serverPort = Env("SERVER_PORT");
  r.https = Env("HTTPS");
  if (const char* a = std::getenv("HTTP_SOAPACTION")) r.soapAction = a;

  // An absent or blank CONTENT_LENGTH means no body and no error.
  std::string lengthText = Trim(Env("CONTENT_LENGTH"));
  if (lengthText.empty()) return r;
  auto length = ParseInt64(lengthText);
  // An unparsable or negative length sets bodyError and reads nothing.
  if (!length || *length < 0) {
    r.bodyError = "Invalid CONTENT_LENGTH '" + lengthText + "'";
  } else if (static_cast<std::size_t>(*length) > maxBody) {
    r.bodyError = "Request body of " + lengthText + " bytes exceeds the limit of " +
                  std::to_string(maxBody) + " bytes";
  } else if (!ReadExactly(stdinFd, static_cast<std::size_t>(*length), readTimeoutSeconds,
                          r.body)) {
    r.bodyError = "Request body shorter than its CONTENT_LENGTH of " + lengthText + " bytes";
    // A short body is cleared, so a partial body is never handed on.
    r.body.clear();
  }
  return r;
}

// Pairs are split on '&' and names are decoded before comparison with IEquals; the first match
// wins. A field without '=' gives an empty string, the same as an absent field. For example,
// "a=1&intf=X+Y" with "intf" gives "X Y".
std::string CgiRequest::QueryField(std::string_view name) const {
  std::string_view q = queryString;
  while (!q.empty()) {
    std::size_t amp = q.find('&');
    std::string_view pair = q.substr(0, amp);
    std::size_t eq = pair.find('=');
    if (IEquals(UrlDecode(pair.substr(0, eq)), name))
      return eq == std::string_view::npos ? std::string() : UrlDecode(pair.substr(eq + 1));
    if (amp == std::string_view::npos) break;
    q.remove_prefix(amp + 1);
  }
  return {};
}

}  // namespace kx::web
