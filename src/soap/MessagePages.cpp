// The fixed pages: administration forbidden, unknown interface, error.
#include "soap/ServicePages.h"
#include "soap/XmlText.h"

namespace kx::soap {

// Publisher::HandleWsdl sends this with status 403 for admin paths; it declares no charset.
const std::string_view kForbiddenPage =
    "<html><head></head><body><h1>Forbidden (403)</h1><P>Access Forbidden</P></body></html>";

// The interface name comes from the request path and is escaped before it enters the page.
std::string InterfaceNotFoundPage(std::string_view name) {
  return "<html><head></head><body><h1>Error Encountered</h1><P>Interface " + Escaped(name) +
         " not found</P></body></html>";
}

// Publisher's guard uses this page; it shows the message and class name of the error that
// interrupted a page, both escaped.
std::string ErrorPage(std::string_view message, std::string_view className) {
  return "<html><head><meta charset=\"utf-8\"><title>Error</title></head><body>"
         "<h1>Error Encountered</h1><P>Error: " + Escaped(message) + "</P><P>Class: " +
         Escaped(className) + "</P></body></html>";
}

}  // namespace kx::soap
