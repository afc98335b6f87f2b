/*
 * Works out the program's location from the /proc/self/exe link.
 */
#include "core/Executavel.h"

#include <unistd.h>

#include <climits>

namespace kx {

std::string CaminhoExecutavel() {
  char buf[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  // readlink adds no terminator, so exactly n bytes are taken; a failure gives the empty string,
  // and DiretorioExecutavel then answers ".".
  return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

std::string DiretorioExecutavel() {
  std::string p = CaminhoExecutavel();
  std::size_t slash = p.rfind('/');
  return slash == std::string::npos ? std::string(".") : p.substr(0, slash);
}

std::string NomeExecutavel() {
  std::string p = CaminhoExecutavel();
  std::size_t slash = p.rfind('/');
  std::string name = slash == std::string::npos ? p : p.substr(slash + 1);
  std::size_t dot = name.rfind('.');
  // A leading dot is not treated as an extension: "/opt/kx/servico.bin" gives servico, while ".kx"
  // stays .kx.
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

}  // namespace kx
