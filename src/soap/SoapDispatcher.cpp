/*
 * Answers one POST with a SOAP response. Bind chooses the port type; Handle then parses the
 * envelope, collects the raw text of each declared parameter by name, invokes the operation and
 * encodes its result. The status is set to 200 before anything else, so faults are returned with
 * status 200. A binding failure gets its own fault envelope, and every later failure becomes a
 * regular fault.
 */
#include "soap/SoapDispatcher.h"

#include "base/Text.h"
#include "soap/Fault.h"
#include "soap/RequestEnvelope.h"
#include "soap/ResponseEncoder.h"

namespace kx::soap {

const PortTypeInfo& SoapDispatcher::Bind(const web::CgiRequest& request) const {
  std::string action = request.soapAction.value_or("");
  // An absent SOAPAction, or a quoted empty one, falls back to the path. Otherwise the surrounding
  // quotes are dropped and the text before '#' must equal a namespace exactly: "N#Op" binds the
  // port type whose namespace is N.
  if (!action.empty() && action != "\"\"") {
    std::string_view a = action;
    if (!a.empty() && a.front() == '"') a.remove_prefix(1);
    if (!a.empty() && a.back() == '"') a.remove_suffix(1);
    std::string_view ns = a.substr(0, a.find('#'));
    for (const PortTypeInfo* p : ports_)
      if (p->Namespace() == ns) return *p;
    throw BindingFault("No interface  registered for soap action '" + action + "'");
  }
  std::string_view path = request.pathInfo;
  // Only the text after the last '/' is compared, case-insensitively, so a path ending in /imarca
  // binds IMarca.
  std::string_view last = path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1);
  for (const PortTypeInfo* p : ports_)
    if (IEquals(p->name, last)) return *p;
  throw BindingFault("No interface  registered for URL '" + request.pathInfo + "'");
}

void SoapDispatcher::Handle(const web::CgiRequest& request, web::CgiResponse& response) const {
  response.status = 200;
  response.contentType = "text/xml; charset=utf-8";
  const PortTypeInfo* port;
  try {
    port = &Bind(request);
  } catch (const BindingFault& e) {
    response.SetBody(BindingFaultEnvelope(e.Message()));
    return;
  }
  CallResult result;
  try {
    // A failure while reading the body becomes a fault before any parsing.
    if (!request.bodyError.empty()) throw SoapFault(request.bodyError);
    RequestEnvelope envelope = RequestEnvelope::Parse(request.body);
    const OperationInfo* op = port->FindOperation(envelope.OperationName());
    if (!op)
      throw SoapFault("No method named '" + envelope.OperationName() +
                      "' is supported by interface '" + std::string(port->name) + "'");
    std::vector<RawArgument> args;
    args.reserve(op->parameters.size());
    // Arguments follow the declared parameter order; a missing or nil parameter is passed as
    // nullopt.
    for (const ParameterInfo& p : op->parameters) args.push_back(envelope.Argument(p.name));
    result = op->invoke(*op, args);
    OutputBuffer body;
    EncodeResponse(body, *port, *op, result.value);
    response.body = std::move(body);
  } catch (const std::exception& e) {
    response.SetBody(RegularFaultEnvelope(e.what()));
  } catch (...) {
    response.SetBody(RegularFaultEnvelope("Unknown error"));
  }
  // The result goes after its response is written; releasing it closes the call's session.
  result.owner.reset();
}

}  // namespace kx::soap
