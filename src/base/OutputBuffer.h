// OutputBuffer: an append-only byte buffer kept in fixed-size chunks, so that a large response
// grows without reallocating and copying what is already written.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

class OutputBuffer {
 public:
  static constexpr std::size_t kChunkSize = 1 << 20;

  void Append(std::string_view s);
  void Append(char c) { Append(std::string_view(&c, 1)); }
  OutputBuffer& operator+=(std::string_view s) { Append(s); return *this; }
  OutputBuffer& operator+=(char c) { Append(c); return *this; }
  std::size_t Size() const { return size_; }
  std::string ToString() const;
  // Writes every byte to the file descriptor; false when the write fails.
  bool WriteTo(int fd) const;

 private:
  std::vector<std::unique_ptr<char[]>> chunks_;
  std::size_t lastUsed_ = kChunkSize;  // bytes used in the last chunk
  std::size_t size_ = 0;
};

}  // namespace kx
