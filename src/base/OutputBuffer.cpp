/*
 * Stores appended bytes in 1 MiB chunks and fills the last chunk before allocating another. size_
 * tracks the total; ToString and WriteTo read each full chunk whole and only lastUsed_ bytes of
 * the last.
 */
#include "base/OutputBuffer.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kx {

void OutputBuffer::Append(std::string_view s) {
  size_ += s.size();
  while (!s.empty()) {
    // lastUsed_ starts at kChunkSize, so the first non-empty Append allocates the first chunk, and
    // an empty buffer holds none.
    if (lastUsed_ == kChunkSize) {
      chunks_.push_back(std::make_unique_for_overwrite<char[]>(kChunkSize));
      lastUsed_ = 0;
    }
    std::size_t n = std::min(s.size(), kChunkSize - lastUsed_);
    std::memcpy(chunks_.back().get() + lastUsed_, s.data(), n);
    lastUsed_ += n;
    s.remove_prefix(n);
  }
}

std::string OutputBuffer::ToString() const {
  std::string out;
  out.reserve(size_);
  for (std::size_t i = 0; i < chunks_.size(); ++i)
    out.append(chunks_[i].get(), i + 1 == chunks_.size() ? lastUsed_ : kChunkSize);
  return out;
}

bool OutputBuffer::WriteTo(int fd) const {
  for (std::size_t i = 0; i < chunks_.size(); ++i) {
    const char* p = chunks_[i].get();
    std::size_t left = i + 1 == chunks_.size() ? lastUsed_ : kChunkSize;
    while (left > 0) {
      ssize_t n = ::write(fd, p, left);
      // Retries on EINTR and carries on after partial writes; a zero return counts as failure.
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      p += n;
      left -= static_cast<std::size_t>(n);
    }
  }
  return true;
}

}  // namespace kx
