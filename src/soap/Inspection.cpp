#include "soap/Inspection.h"

#include "soap/XmlText.h"

namespace kx::soap {

std::string InspectionDocument(const std::vector<const PortTypeInfo*>& ports,
                               std::string_view baseAddress) {
  std::string out =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<inspection xmlns=\"http://schemas.xmlsoap.org/ws/2001/10/inspection/\">";
  for (const PortTypeInfo* p : ports) {
    out += "<service><name>";
    AppendEscaped(out, p->name);
    out += "</name><description referencedNamespace=\"http://schemas.xmlsoap.org/wsdl/\" location=\"";
    AppendEscaped(out, std::string(baseAddress) + "/wsdl/" + std::string(p->name));
    out += "\"/></service>";
  }
  out += "</inspection>";
  return out;
}

}  // namespace kx::soap
