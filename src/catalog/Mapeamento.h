// Row mapping: which column of a statement fills which member of a wire entity, declared once per
// entity as a table of TColuna, and the loop that turns the rows of an opened query into entities.
// Columns are found by name once per statement. A NULL column gives 0, empty text or false.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Text.h"
#include "db/Query.h"
#include "service/ExceptionTratada.h"
#include "soap/WireType.h"

namespace kx {

// One column of a row mapping: its name in the statement and how it is read into the entity.
template <class E>
struct TColuna {
  std::string_view nome;
  void (*ler)(const db::Value& valor, E& entidade);
};

// A column read into a member as the ERP's client reads it: integers as 32-bit integers, numbers
// as doubles, texts as text; a boolean is true when the column holds 'S'.
template <class V>
V LerValor(const db::Value& v) {
  if constexpr (std::is_same_v<V, int32_t>) {
    return static_cast<int32_t>(v.AsInteger());
  } else if constexpr (std::is_same_v<V, double>) {
    return v.AsFloat();
  } else if constexpr (std::is_same_v<V, bool>) {
    return v.AsString() == "S";
  } else {
    static_assert(std::is_same_v<V, std::string>, "no column conversion for this member type");
    return v.AsString();
  }
}

template <auto M>
constexpr auto Coluna(std::string_view nome) {
  using E = typename soap::MemberTraits<M>::Owner;
  using V = typename soap::MemberTraits<M>::Value;
  return TColuna<E>{nome, [](const db::Value& v, E& e) { e.*M = LerValor<V>(v); }};
}

// Position of each column in the opened query; an unknown name raises the database's error.
inline std::vector<int> PosicoesColunas(const db::Query& q,
                                        std::span<const std::string_view> nomes) {
  std::vector<int> posicoes;
  posicoes.reserve(nomes.size());
  const int n = q.FieldCount();
  for (std::string_view nome : nomes) {
    int achou = -1;
    for (int i = 0; i < n && achou < 0; ++i)
      if (IEquals(q.FieldName(i), nome)) achou = i;
    if (achou < 0) q.FieldByName(nome);  // raises: no such field
    posicoes.push_back(achou);
  }
  return posicoes;
}

// Appends one E per remaining row of the opened query to dados, in fetch order. An error stops the
// loop; what was appended stays.
template <class E>
void CarregarLinhas(db::Query& q, std::span<const TColuna<E>> colunas, soap::TArray<E>& dados) {
  std::vector<std::string_view> nomes;
  for (const auto& c : colunas) nomes.push_back(c.nome);
  const std::vector<int> posicoes = PosicoesColunas(q, nomes);
  for (; !q.Eof(); q.Next()) {
    auto e = std::make_unique<E>();
    for (std::size_t i = 0; i < colunas.size(); ++i) colunas[i].ler(q.Field(posicoes[i]), *e);
    dados.push_back(std::move(e));
  }
}

// Opens the statement; no row raises ERequisicaoSemDados, otherwise every row becomes an E.
template <class E>
void AbrirECarregar(db::Query& q, std::span<const TColuna<E>> colunas, soap::TArray<E>& dados) {
  q.Open();
  if (q.IsEmpty()) throw ERequisicaoSemDados();
  CarregarLinhas(q, colunas, dados);
}

}  // namespace kx
