/*
 * Escapes text for XML one character at a time. Markup characters become entity references and a
 * carriage return becomes a character reference. Other control characters, and each byte that does
 * not start a valid UTF-8 sequence, become '?'. Valid multibyte sequences are copied whole. The
 * template serves both string and OutputBuffer outputs. Escaped reserves the input size because
 * every input byte yields at least one output byte.
 */
#include "soap/XmlText.h"

namespace kx::soap {

namespace {
// Length of the valid UTF-8 sequence starting at s[i], or 0 when it is malformed.
std::size_t Utf8Length(std::string_view s, std::size_t i) {
  // Rejects overlong forms (cp below min), values above 0x10FFFF, surrogates, and 0xFFFE and
  // 0xFFFF. For example, bytes C0 80 decode to 0, which is below min 0x80, so the result is 0.
  unsigned char c = static_cast<unsigned char>(s[i]);
  std::size_t n;
  unsigned min;
  unsigned cp;
  if (c < 0x80) return 1;
  if ((c & 0xE0) == 0xC0) { n = 2; cp = c & 0x1F; min = 0x80; }
  else if ((c & 0xF0) == 0xE0) { n = 3; cp = c & 0x0F; min = 0x800; }
  else if ((c & 0xF8) == 0xF0) { n = 4; cp = c & 0x07; min = 0x10000; }
  else return 0;
  // A sequence cut off by the end of the text is malformed.
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    unsigned char d = static_cast<unsigned char>(s[i + k]);
    if ((d & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (d & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) || cp == 0xFFFE || cp == 0xFFFF)
    return 0;
  return n;
}
}  // namespace

template <class Out>
void AppendEscapedTo(Out& out, std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    char c = text[i];
    switch (c) {
      case '&': out += "&amp;"; ++i; continue;
      case '<': out += "&lt;"; ++i; continue;
      case '>': out += "&gt;"; ++i; continue;
      case '"': out += "&quot;"; ++i; continue;
      case '\r': out += "&#13;"; ++i; continue;
      case '\t': case '\n': out += c; ++i; continue;
      default: break;
    }
    if (static_cast<unsigned char>(c) < 0x20) {
      out += '?';
      ++i;
      continue;
    }
    std::size_t n = Utf8Length(text, i);
    // Only the lead byte is replaced and scanning resumes at the next byte, so each bad byte
    // becomes its own '?'.
    if (n == 0) {
      out += '?';
      ++i;
    } else {
      out += text.substr(i, n);
      i += n;
    }
  }
}

void AppendEscaped(std::string& out, std::string_view text) { AppendEscapedTo(out, text); }
void AppendEscaped(OutputBuffer& out, std::string_view text) { AppendEscapedTo(out, text); }

std::string Escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendEscaped(out, text);
  return out;
}

}  // namespace kx::soap
