// TResultadoHierarquia<Nivel>: the result record of a lookup over one level of the product
// hierarchy (department, section, category, sub-category): the status envelope and the rows of
// the level's table that match the codes and the description given, in the level's order. One
// design for the four levels; the level description Nivel supplies what differs:
//   Entidade                              the wire entity of a row
//   kTipoResultado, kUnidadeResultado     XML name and namespace unit of the result record
//   kNumeroCodigos                        the number of code parameters (before the description)
//   kSelect                               select list, FROM and "WHERE 1=1"
//   kEcommerce                            the condition of the e-commerce form
//   kCodigos                              the code conditions, in statement order
//   kDescricao                            the description condition
//   kOrdem                                the ORDER BY lines
//   kColunas                              the row mapping
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "catalog/Mapeamento.h"
#include "catalog/ResultadoConsulta.h"
#include "catalog/Sql.h"

namespace kx {

// A condition on one of the level's codes, added when that code is not 0.
struct TCondicaoCodigo {
  std::string_view linha;
  std::string_view variavel;
  std::size_t parametro;  // which of the operation's codes it takes (from 0)
};

// The condition on the description, added when the description is not empty.
struct TCondicaoDescricao {
  std::string_view linha;
  std::string_view variavel;
  bool trecho;  // true: contained anywhere in the name; false: the whole name
};

template <class Nivel>
class TResultadoHierarquia : public TResultadoConsulta<typename Nivel::Entidade> {
 public:
  using Entidade = typename Nivel::Entidade;
  using Codigos = std::array<int32_t, Nivel::kNumeroCodigos>;
  using TResultadoConsulta<Entidade>::TResultadoConsulta;

  void Pesquisar(const Codigos& codigos, const std::string& descricao) {
    Buscar(false, codigos, descricao);
  }
  // Only the rows whose own ENVIAECOMMERCE is 'S' or NULL; the parent levels are not consulted.
  void PesquisarEcommerce(const Codigos& codigos, const std::string& descricao) {
    Buscar(true, codigos, descricao);
  }

  static const soap::TypeInfo& WireType() {
    static const soap::TypeInfo t =
        TipoResultado<TResultadoHierarquia>(Nivel::kTipoResultado, Nivel::kUnidadeResultado);
    return t;
  }

 private:
  void Buscar(bool ecommerce, const Codigos& codigos, const std::string& descricao) {
    auto q = this->Conexao().CriarQuery();
    for (std::string_view linha : Nivel::kSelect) q->Add(linha);
    if (ecommerce) q->Add(Nivel::kEcommerce);
    for (const TCondicaoCodigo& c : Nivel::kCodigos)
      FiltrarInteiro(*q, codigos[c.parametro], c.linha, c.variavel);
    const TCondicaoDescricao& d = Nivel::kDescricao;
    if (d.trecho) {
      FiltrarTrecho(*q, descricao, d.linha, d.variavel);
    } else {
      FiltrarTexto(*q, descricao, d.linha, d.variavel);
    }
    for (std::string_view linha : Nivel::kOrdem) q->Add(linha);
    AbrirECarregar<Entidade>(*q, Nivel::kColunas, this->Dados);
  }
};

}  // namespace kx
