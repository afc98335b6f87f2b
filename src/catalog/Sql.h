// Helpers for building a statement line by line: a block of fixed lines, and the optional
// conditions, whose line and bind are added only when the filter is set (a code other than 0, a
// non-empty text). Values always travel as binds.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "db/Query.h"

namespace kx {

inline void AdicionarLinhas(db::Query& q, std::initializer_list<std::string_view> linhas) {
  for (std::string_view l : linhas) q.Add(l);
}

inline void FiltrarInteiro(db::Query& q, int32_t codigo, std::string_view linha,
                           std::string_view variavel) {
  if (codigo == 0) return;
  q.Add(linha);
  q.SetInteger(variavel, codigo);
}

inline void FiltrarReal(db::Query& q, double valor, std::string_view linha,
                        std::string_view variavel) {
  if (valor == 0.0) return;
  q.Add(linha);
  q.SetFloat(variavel, valor);
}

inline void FiltrarTexto(db::Query& q, const std::string& texto, std::string_view linha,
                         std::string_view variavel) {
  if (texto.empty()) return;
  q.Add(linha);
  q.SetString(variavel, texto);
}

// A text contained anywhere in the column: binds "%" + texto + "%". The text is not escaped, so a
// "%" or "_" typed by the caller acts as a wildcard.
inline void FiltrarTrecho(db::Query& q, const std::string& texto, std::string_view linha,
                          std::string_view variavel) {
  if (texto.empty()) return;
  q.Add(linha);
  q.SetString(variavel, "%" + texto + "%");
}

}  // namespace kx
