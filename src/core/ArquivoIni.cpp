/*
 * Parses the whole file in the constructor into sections of key/value pairs, kept in file order,
 * and answers every lookup from that copy without reading the file again.
 */
#include "core/ArquivoIni.h"

#include <fstream>

#include "base/Text.h"

namespace kx {

namespace {
constexpr std::size_t kMaxValue = 2047;

std::string Unquoted(std::string v) {
  // Only a value that starts and ends with the same quote loses both: 'abc' gives abc, while "abc'
  // stays as written.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  if (v.size() > kMaxValue) v.resize(kMaxValue);
  return v;
}
}  // namespace

ArquivoIni::ArquivoIni(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string line;
  Section* current = nullptr;
  bool first = true;
  while (std::getline(in, line)) {
    // Only the first line is checked for the mark; the same bytes on later lines are kept.
    if (first && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);  // UTF-8 byte-order mark
    first = false;
    std::string_view l = TrimView(line);
    if (l.empty() || l.front() == ';') continue;
    if (l.front() == '[') {
      std::size_t close = l.find(']');
      // A header with no ']' takes the rest of the line as its name, so "[Geral" names the section
      // Geral.
      sections_.push_back({Trim(l.substr(1, close == std::string_view::npos ? l.size() - 1 : close - 1)), {}});
      current = &sections_.back();
      continue;
    }
    std::size_t eq = l.find('=');
    // Entries before the first header and lines with no '=' are dropped; because the split is at
    // the first '=', a value may contain more '=' signs.
    if (!current || eq == std::string_view::npos) continue;
    current->entries.emplace_back(Trim(l.substr(0, eq)), Unquoted(Trim(l.substr(eq + 1))));
  }
}

const ArquivoIni::Section* ArquivoIni::Find(std::string_view secao) const {
  std::string_view s = TrimView(secao);
  // When a section name appears more than once, the first section with that name is returned, so
  // Secao and TemSecao see only that one.
  for (const Section& sec : sections_)
    if (IEquals(sec.name, s)) return &sec;
  return nullptr;
}

bool ArquivoIni::TemSecao(std::string_view secao) const { return Find(secao) != nullptr; }

std::string ArquivoIni::Ler(std::string_view secao, std::string_view chave,
                            std::string_view padrao) const {
  std::string_view k = TrimView(chave);
  // Windows looks through every section of that name, the first holding the key wins.
  std::string_view s = TrimView(secao);
  for (const Section& sec : sections_) {
    if (!IEquals(sec.name, s)) continue;
    for (const auto& [key, value] : sec.entries)
      if (IEquals(key, k)) return value;
  }
  return std::string(padrao);
}

std::vector<std::pair<std::string, std::string>> ArquivoIni::Secao(std::string_view secao) const {
  const Section* s = Find(secao);
  return s ? s->entries : std::vector<std::pair<std::string, std::string>>{};
}

}  // namespace kx
