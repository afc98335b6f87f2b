// XPath over a parsed XML document, for assertions on attributes and structure (the WSDL's
// SOAPActions, message names, port addresses). Prefixes wsdl, soap, xs, soapenc and wsil are
// bound to their usual namespaces.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kx::test {

class XPath {
 public:
  explicit XPath(const std::string& document);  // throws std::runtime_error when not well-formed
  ~XPath();
  // String values of every node the expression selects, in document order.
  std::vector<std::string> Strings(const std::string& expression) const;
  // The single value selected; "<none>" when nothing is, "<many>" when several are.
  std::string One(const std::string& expression) const;
  // For attributes holding a QName ("ns1:TMarca", "xs:int[]"): "{namespace}local" per selected
  // attribute, the prefix resolved where the attribute stands and a trailing "[]" dropped.
  std::vector<std::string> QNames(const std::string& attributeExpression) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kx::test
