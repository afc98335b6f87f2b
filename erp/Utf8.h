// UTF-8 text helpers of the sandbox ERP (column sizes count characters, not bytes).
#pragma once

#include <string>

namespace kx::erp {

// The first `max` characters of a UTF-8 text.
inline std::string TruncateUtf8(const std::string& s, size_t max) {
  size_t chars = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && chars++ == max) return s.substr(0, i);
  }
  return s;
}

}  // namespace kx::erp
