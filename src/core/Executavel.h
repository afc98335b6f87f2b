// Where this program lies: the executable's full path and directory (from /proc/self/exe), and its
// file name without directory and extension.
#pragma once

#include <string>

namespace kx {

std::string CaminhoExecutavel();
std::string DiretorioExecutavel();
std::string NomeExecutavel();

}  // namespace kx
