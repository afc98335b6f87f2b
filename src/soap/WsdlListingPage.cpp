// The WSDL listing ("WebService Listing"): every port type with the link to its WSDL document and
// its operation names.
#include "soap/HtmlPage.h"
#include "soap/ServicePages.h"
#include "soap/XmlText.h"

namespace kx::soap {

std::string WsdlListingPage(const ServiceListing& s) {
  std::string html = HtmlPageStart(std::string(s.title) + " - WebService Listing");
  html += "<table><tr><th>Port type</th><th>Operations</th></tr>";
  for (const PortTypeInfo* p : s.ports) {
    html += "<tr><td>" + HtmlLink(std::string(s.baseAddress) + "/wsdl/" + std::string(p->name), p->name) +
            "</td><td><ul>";
    for (const OperationInfo& op : p->operations) html += "<li>" + Escaped(op.name) + "</li>";
    html += "</ul></td></tr>";
  }
  html += "</table>";
  html += kHtmlPageEnd;
  return html;
}

}  // namespace kx::soap
