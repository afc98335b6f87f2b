// A parsed XML answer for assertions: elements found by local name, with their namespace and text.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kx::test {

struct XmlElement {
  std::string name, ns, text;  // text: concatenated text of the element's own text children
  std::vector<std::string> childNames;
};

class Xml {
 public:
  explicit Xml(const std::string& document);  // throws std::runtime_error when not well-formed
  ~Xml();
  // Every element with that local name, in document order.
  std::vector<XmlElement> All(const std::string& localName) const;
  // Text of the first element with that local name; "<absent>" when there is none.
  std::string Text(const std::string& localName) const;
  bool Has(const std::string& localName) const { return !All(localName).empty(); }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kx::test
