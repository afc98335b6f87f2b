// The four levels of the product hierarchy and their port types: department (KXDEPTO), section
// (KXSECAO), category (KXCATEGORIA) and sub-category (KXSUBCATEGORIA). Each level description
// holds what tells its lookup from the others (see ResultadoHierarquia.h and KXHierarquia.h);
// TResultado<Level> and TKX_<Level> are the shared design applied to it.
#pragma once

#include <cstddef>
#include <string_view>

#include "catalog/Categoria.h"
#include "catalog/Departamento.h"
#include "catalog/KXHierarquia.h"
#include "catalog/Mapeamento.h"
#include "catalog/ResultadoHierarquia.h"
#include "catalog/Secao.h"
#include "catalog/SubCategoria.h"

namespace kx {

// Department level: one code plus a description, with no parent code.
struct TNivelDepartamento {
  using Entidade = TDepartamento;
  static constexpr std::string_view kPortType = "KX_Departamento";
  static constexpr std::string_view kUnidadePortType = "uKXDepartamentoIntf";
  static constexpr std::string_view kClasse = "TKX_Departamento";
  static constexpr std::string_view kTipoResultado = "TResultadoDepartamento";
  static constexpr std::string_view kUnidadeResultado = "uResultadoDepartamento";
  // Counts the code arguments, which come first in kParametros. In every level the description
  // argument follows them last, so kParametros has kNumeroCodigos + 1 entries.
  static constexpr std::size_t kNumeroCodigos = 1;
  static constexpr std::string_view kParametros[] = {
      "Codigo_Departamento",
      "Descricao_Departamento",
  };

  // "WHERE 1=1" is always true, so each optional condition can follow as an "AND ..." clause
  // without a first-clause case.
  static constexpr std::string_view kSelect[] = {
      "SELECT KXDEPTO.CODEPTO ",
      "      ,KXDEPTO.DESCRICAO ",
      "FROM KXDEPTO ",
      "WHERE 1=1",
  };
  // NVL treats rows with no ENVIAECOMMERCE value as 'S', so only rows explicitly set to another
  // value are left out.
  static constexpr std::string_view kEcommerce = "AND NVL(KXDEPTO.ENVIAECOMMERCE,'S') = 'S'";
  // Each entry holds the SQL clause, the bind name used in it, and the position in kParametros of
  // the code it filters on.
  static constexpr TCondicaoCodigo kCodigos[] = {{"AND KXDEPTO.CODEPTO = :CODEPTO", "CODEPTO", 0}};
  // A case-insensitive LIKE, so the argument may carry SQL wildcards. The flag is true for the
  // LIKE levels and false only where '=' is used.
  static constexpr TCondicaoDescricao kDescricao = {
      "AND UPPER( KXDEPTO.DESCRICAO ) LIKE UPPER( :DESCRICAO )", "DESCRICAO", true};
  static constexpr std::string_view kOrdem[] = {
      "ORDER BY KXDEPTO.CODEPTO",
  };
  // Maps result columns, by name, onto TDepartamento members.
  static constexpr TColuna<TDepartamento> kColunas[] = {
      Coluna<&TDepartamento::codigo_departamento>("CODEPTO"),
      Coluna<&TDepartamento::descricao>("DESCRICAO")};
};

// Section level: filtered by its parent department code and its own code.
struct TNivelSecao {
  using Entidade = TSecao;
  static constexpr std::string_view kPortType = "KX_Secao";
  static constexpr std::string_view kUnidadePortType = "uKXSecaoIntf";
  static constexpr std::string_view kClasse = "TKX_Secao";
  static constexpr std::string_view kTipoResultado = "TResultadoSecao";
  static constexpr std::string_view kUnidadeResultado = "uResultadoSecao";
  static constexpr std::size_t kNumeroCodigos = 2;
  static constexpr std::string_view kParametros[] = {
      "Codigo_Departamento",
      "Codigo_Secao",
      "Descricao_Secao",
  };

  static constexpr std::string_view kSelect[] = {
      "SELECT KXSECAO.CODSEC ",
      "      ,KXSECAO.DESCRICAO ",
      "      ,KXSECAO.CODEPTO ",
      "FROM KXSECAO ",
      "WHERE 1=1",
  };
  static constexpr std::string_view kEcommerce = "AND NVL(KXSECAO.ENVIAECOMMERCE,'S') = 'S'";
  // Parent before child, as in kParametros: index 0 is Codigo_Departamento and index 1 is
  // Codigo_Secao.
  static constexpr TCondicaoCodigo kCodigos[] = {{"AND KXSECAO.CODEPTO = :CODEPTO", "CODEPTO", 0},
                                                 {"AND KXSECAO.CODSEC = :CODSEC", "CODSEC", 1}};
  static constexpr TCondicaoDescricao kDescricao = {
      "AND UPPER( KXSECAO.DESCRICAO ) LIKE UPPER( :DESCRICAO )", "DESCRICAO", true};
  // Sections come grouped by department, then ordered by code.
  static constexpr std::string_view kOrdem[] = {
      "ORDER BY KXSECAO.CODEPTO ",
      "        ,KXSECAO.CODSEC",
  };
  static constexpr TColuna<TSecao> kColunas[] = {Coluna<&TSecao::codigo_departamento>("CODEPTO"),
                                                 Coluna<&TSecao::codigo_secao>("CODSEC"),
                                                 Coluna<&TSecao::descricao>("DESCRICAO")};
};

// Category level: a child of a section, filtered by section code and category code.
struct TNivelCategoria {
  using Entidade = TCategoria;
  static constexpr std::string_view kPortType = "KX_Categoria";
  static constexpr std::string_view kUnidadePortType = "uKXCategoriaIntf";
  static constexpr std::string_view kClasse = "TKX_Categoria";
  static constexpr std::string_view kTipoResultado = "TResultadoCategoria";
  static constexpr std::string_view kUnidadeResultado = "uResultadoCategoria";
  static constexpr std::size_t kNumeroCodigos = 2;
  static constexpr std::string_view kParametros[] = {
      "Codigo_Secao",
      "Codigo_Categoria",
      "Descricao_Categoria",
  };

  static constexpr std::string_view kSelect[] = {
      "SELECT KXCATEGORIA.CODSEC ",
      "      ,KXCATEGORIA.CODCATEGORIA ",
      "      ,KXCATEGORIA.CATEGORIA ",
      "FROM KXCATEGORIA ",
      "WHERE 1=1",
  };
  static constexpr std::string_view kEcommerce = "AND NVL(KXCATEGORIA.ENVIAECOMMERCE,'S')='S'";
  // Listed category first, unlike kParametros; the third field still ties CODCATEGORIA to index 1
  // (Codigo_Categoria) and CODSEC to index 0.
  static constexpr TCondicaoCodigo kCodigos[] = {
      {"AND KXCATEGORIA.CODCATEGORIA = :CODCATEGORIA", "CODCATEGORIA", 1},
      {"AND KXCATEGORIA.CODSEC = :CODSEC", "CODSEC", 0}};
  // The name column here is CATEGORIA rather than DESCRICAO, and it is both the bind name and the
  // column in kColunas.
  static constexpr TCondicaoDescricao kDescricao = {
      "AND UPPER( KXCATEGORIA.CATEGORIA ) LIKE UPPER( :CATEGORIA )", "CATEGORIA", true};
  static constexpr std::string_view kOrdem[] = {
      "ORDER BY KXCATEGORIA.CODSEC ",
      "        ,KXCATEGORIA.CODCATEGORIA",
  };
  static constexpr TColuna<TCategoria> kColunas[] = {
      Coluna<&TCategoria::codigo_categoria>("CODCATEGORIA"),
      Coluna<&TCategoria::codigo_secao>("CODSEC"), Coluna<&TCategoria::descricao>("CATEGORIA")};
};

// The sub-category name is matched whole (apart from case), without wildcards.
struct TNivelSubCategoria {
  using Entidade = TSubCategoria;
  static constexpr std::string_view kPortType = "KX_SubCategoria";
  static constexpr std::string_view kUnidadePortType = "uKXSubCategoriaIntf";
  static constexpr std::string_view kClasse = "TKX_SubCategoria";
  static constexpr std::string_view kTipoResultado = "TResultadoSubCategoria";
  static constexpr std::string_view kUnidadeResultado = "uResultadoSubCategoria";
  // Three codes: section, category and sub-category, with no department code, as in the category
  // level.
  static constexpr std::size_t kNumeroCodigos = 3;
  static constexpr std::string_view kParametros[] = {
      "Codigo_Secao",
      "Codigo_Categoria",
      "Codigo_SubCategoria",
      "Descricao_SubCategoria",
  };

  static constexpr std::string_view kSelect[] = {
      "SELECT KXSUBCATEGORIA.CODSEC ",
      "      ,KXSUBCATEGORIA.CODCATEGORIA ",
      "      ,KXSUBCATEGORIA.CODSUBCATEGORIA ",
      "      ,KXSUBCATEGORIA.SUBCATEGORIA ",
      "FROM KXSUBCATEGORIA ",
      "WHERE 1=1",
  };
  static constexpr std::string_view kEcommerce = "AND NVL(KXSUBCATEGORIA.ENVIAECOMMERCE,'S')='S'";
  static constexpr TCondicaoCodigo kCodigos[] = {
      {"AND KXSUBCATEGORIA.CODSEC = :CODSEC", "CODSEC", 0},
      {"AND KXSUBCATEGORIA.CODCATEGORIA = :CODCATEGORIA", "CODCATEGORIA", 1},
      {"AND KXSUBCATEGORIA.CODSUBCATEGORIA = :CODSUBCATEGORIA", "CODSUBCATEGORIA", 2}};
  // UPPER on both sides still ignores case, but with '=' the characters '%' and '_' in the
  // argument are matched literally.
  static constexpr TCondicaoDescricao kDescricao = {
      "AND UPPER( KXSUBCATEGORIA.SUBCATEGORIA ) = UPPER( :SUBCATEGORIA )", "SUBCATEGORIA", false};
  // Sorted from the outermost code inward: section, category, sub-category.
  static constexpr std::string_view kOrdem[] = {
      "ORDER BY KXSUBCATEGORIA.CODSEC ",
      "        ,KXSUBCATEGORIA.CODCATEGORIA ",
      "        ,KXSUBCATEGORIA.CODSUBCATEGORIA",
  };
  // The name column SUBCATEGORIA fills descricao.
  static constexpr TColuna<TSubCategoria> kColunas[] = {
      Coluna<&TSubCategoria::codigo_subcategoria>("CODSUBCATEGORIA"),
      Coluna<&TSubCategoria::codigo_categoria>("CODCATEGORIA"),
      Coluna<&TSubCategoria::codigo_secao>("CODSEC"),
      Coluna<&TSubCategoria::descricao>("SUBCATEGORIA")};
};

using TResultadoDepartamento = TResultadoHierarquia<TNivelDepartamento>;
using TResultadoSecao = TResultadoHierarquia<TNivelSecao>;
using TResultadoCategoria = TResultadoHierarquia<TNivelCategoria>;
using TResultadoSubCategoria = TResultadoHierarquia<TNivelSubCategoria>;

using TKX_Departamento = TKX_Hierarquia<TNivelDepartamento>;
using TKX_Secao = TKX_Hierarquia<TNivelSecao>;
using TKX_Categoria = TKX_Hierarquia<TNivelCategoria>;
using TKX_SubCategoria = TKX_Hierarquia<TNivelSubCategoria>;

// Built once, in Hierarquia.cpp.
extern template class TResultadoHierarquia<TNivelDepartamento>;
extern template class TResultadoHierarquia<TNivelSecao>;
extern template class TResultadoHierarquia<TNivelCategoria>;
extern template class TResultadoHierarquia<TNivelSubCategoria>;
// Each extern line here needs a matching explicit instantiation in Hierarquia.cpp, so a new level
// needs both.
extern template class TKX_Hierarquia<TNivelDepartamento>;
extern template class TKX_Hierarquia<TNivelSecao>;
extern template class TKX_Hierarquia<TNivelCategoria>;
extern template class TKX_Hierarquia<TNivelSubCategoria>;

}  // namespace kx
