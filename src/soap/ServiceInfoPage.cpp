// The service information page: every port type with its operations, one port type in detail
// (query field "intf"), the registered types (query field "types" = 1), the WS-Inspection link.
#include "base/Text.h"
#include "soap/HtmlPage.h"
#include "soap/ReachableTypes.h"
#include "soap/ServicePages.h"
#include "soap/XmlText.h"

namespace kx::soap {

namespace {

// The port name is appended to the base address as given: base B and port IMarca give
// B/wsdl/IMarca.
std::string WsdlAddress(const ServiceListing& s, std::string_view port) {
  return std::string(s.baseAddress) + "/wsdl/" + std::string(port);
}

void AllPortTypes(std::string& html, const ServiceListing& s) {
  html += "<h2>Port types</h2><dl>";
  for (const PortTypeInfo* p : s.ports) {
    // Each name links back to this page with intf set, which ServiceInfoPage matches
    // case-insensitively to show that port type alone.
    html += "<dt>" + HtmlLink("?intf=" + std::string(p->name), p->name) + " [" +
            HtmlLink(WsdlAddress(s, p->name), "WSDL") + "]</dt><dd><ul>";
    for (const OperationInfo& op : p->operations) html += "<li>" + Escaped(op.name) + "</li>";
    html += "</ul></dd>";
  }
  html += "</dl>";
}

void OnePortType(std::string& html, const ServiceListing& s, const PortTypeInfo& p) {
  html += "<h2>" + Escaped(p.name) + "</h2><p>Namespace: " + Escaped(p.Namespace()) + "</p><p>" +
          HtmlLink(WsdlAddress(s, p.name), "WSDL") + " | " + HtmlLink("?", "All port types") +
          "</p><table><tr><th>Operation</th><th>Parameters</th><th>Result</th></tr>";
  for (const OperationInfo& op : p.operations) {
    html += "<tr><td>" + Escaped(op.name) + "</td><td>";
    for (std::size_t i = 0; i < op.parameters.size(); ++i) {
      if (i > 0) html += ", ";
      // Parameter and result types appear by their catalogue names, so an int parameter reads as
      // Integer.
      html += Escaped(op.parameters[i].name) + ": " + Escaped(CatalogueName(*op.parameters[i].type()));
    }
    html += "</td><td>" + Escaped(CatalogueName(*op.result())) + "</td></tr>";
  }
  html += "</table>";
}

std::string_view KindText(const TypeInfo& t) {
  switch (t.kind) {
    case Kind::Class: return "class";
    case Kind::Array: return "dynamic array";
    case Kind::Enumeration: return "enumeration";
    default: return "scalar";
  }
}

void RegisteredTypes(std::string& html, const ServiceListing& s) {
  html += "<h2>Registered Types</h2><table><tr><th>Type</th><th>XML name</th><th>Namespace</th>"
          "<th>Class</th></tr>";
  // Lists each type used by any operation once, in first-met order, built-ins included; a class no
  // operation reaches does not appear.
  for (const TypeInfo* t : ReachableTypes(s.ports)) {
    html += "<tr><td>" + Escaped(KindText(*t)) + "</td><td>" + Escaped(t->name) + "</td><td>" +
            Escaped(t->Namespace()) + "</td><td>" + Escaped(CatalogueName(*t)) + "</td></tr>";
  }
  html += "</table>";
}

}  // namespace

std::string ServiceInfoPage(const ServiceListing& s, std::string_view intf, bool withTypes) {
  std::string html = HtmlPageStart(std::string(s.title) + " - Service Info Page");
  const PortTypeInfo* one = nullptr;
  // When several names match, the last one wins. An empty intf never matches, so the full listing
  // is shown.
  for (const PortTypeInfo* p : s.ports)
    if (!intf.empty() && IEquals(p->name, intf)) one = p;
  if (one) OnePortType(html, s, *one);
  else AllPortTypes(html, s);
  if (withTypes) RegisteredTypes(html, s);
  html += "<hr><p>" +
          HtmlLink(std::string(s.baseAddress) + "/inspection.wsil", "WS-Inspection document") +
          "</p>";
  html += kHtmlPageEnd;
  return html;
}

}  // namespace kx::soap
