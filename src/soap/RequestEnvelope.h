// RequestEnvelope: a SOAP 1.1 or 1.2 request parsed with pugixml (no document type declaration,
// no entity expansion, no network, bounded nesting). It yields the operation element of the body
// and the raw text of each parameter element, looked up by local name case-insensitively.
// Malformed input raises SoapFault.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kx::soap {

class RequestEnvelope {
 public:
  // Deepest element nesting accepted in a request.
  static constexpr unsigned kMaxDepth = 256;

  static RequestEnvelope Parse(std::string_view body);
  RequestEnvelope(RequestEnvelope&&) noexcept;
  ~RequestEnvelope();

  // Local name of the operation element (the first element child of Body).
  const std::string& OperationName() const { return operation_; }
  // Text of the first child element of the operation element whose local name equals `name`
  // (case-insensitive); nullopt when there is none, or when it is marked xsi:nil.
  std::optional<std::string> Argument(std::string_view name) const;

 private:
  struct Doc;
  explicit RequestEnvelope(std::unique_ptr<Doc> doc);
  std::unique_ptr<Doc> doc_;
  std::string operation_;
};

}  // namespace kx::soap
