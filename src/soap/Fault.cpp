/*
 * Builds the two SOAP 1.1 fault documents as literal text around the escaped message; both carry
 * faultcode SOAP-ENV:Server.
 */
#include "soap/Fault.h"

#include "soap/XmlText.h"

namespace kx::soap {

std::string RegularFaultEnvelope(std::string_view message) {
  // Unlike the binding envelope, this one also declares the xsd, xsi and SOAP-ENC namespaces and
  // ends its fault with an empty faultactor.
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
      "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
      "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
      "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">"
      "<SOAP-ENV:Body><SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>";
  // Escaping keeps a message containing < or & from breaking the XML.
  AppendEscaped(out, message);
  out += "</faultstring><faultactor/></SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>";
  return out;
}

std::string BindingFaultEnvelope(std::string_view message) {
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
      "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
      "<SOAP-ENV:Body><SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>";
  AppendEscaped(out, message);
  out += "</faultstring></SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>";
  return out;
}

}  // namespace kx::soap
