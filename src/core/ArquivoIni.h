// Reading of INI files with the semantics of Windows profile files: section and key names are
// case-insensitive, blanks around names and values are removed, a value enclosed in matching
// quotes loses them, a missing key reads as the default, and at most 2047 characters are read.
#pragma once

#include <map>
#include <utility>
#include <vector>
#include <optional>
#include <string>
#include <string_view>

namespace kx {

class ArquivoIni {
 public:
  // Loads the file; an unreadable file gives an empty one.
  explicit ArquivoIni(const std::string& path);
  std::string Ler(std::string_view secao, std::string_view chave, std::string_view padrao = {}) const;
  bool TemSecao(std::string_view secao) const;
  // Keys and values of one section, in file order.
  std::vector<std::pair<std::string, std::string>> Secao(std::string_view secao) const;

 private:
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries;
  };
  const Section* Find(std::string_view secao) const;
  std::vector<Section> sections_;
};

}  // namespace kx
