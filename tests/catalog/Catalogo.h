// Catalogo: the fixture of the catalogue tests: a fresh sandbox ERP with the schema only (each
// test adds the few rows that show its case) and the real executable configured for it, called
// as the web server calls it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "catalog/Resposta.h"
#include "support/Sandbox.h"
#include "support/ServiceProcess.h"

namespace kx::test {

struct Porta {
  const char* nome;
  const char* unidade;
};

inline constexpr Porta kProduto{"KX_Produto", "uKXProdutoIntf"};
inline constexpr Porta kDepartamento{"KX_Departamento", "uKXDepartamentoIntf"};
inline constexpr Porta kSecao{"KX_Secao", "uKXSecaoIntf"};
inline constexpr Porta kCategoria{"KX_Categoria", "uKXCategoriaIntf"};
inline constexpr Porta kSubCategoria{"KX_SubCategoria", "uKXSubCategoriaIntf"};
inline constexpr Porta kMarca{"KX_Marca", "uKXMarcaIntf"};
inline constexpr Porta kFilial{"KX_Filial", "uKXFilialIntf"};
inline constexpr Porta kPreco{"KX_Preco", "uKXPrecoIntf"};
inline constexpr Porta kEstoque{"KX_Estoque", "uKXEstoqueIntf"};

inline constexpr const char* kSemDados = "A requisição não possui dados para o filtro.";

// One parameter element: <nome>valor</nome>.
std::string P(const std::string& nome, const std::string& valor);
std::string P(const std::string& nome, long long valor);

class Catalogo : public ::testing::Test {
 protected:
  Catalogo();

  // Calls the operation and reads the answer; a transport failure fails the test.
  Resposta Chamar(const Porta& porta, const std::string& operacao,
                  const std::string& parametros = "");

  Sandbox sandbox;
  ServiceProcess servico;
};

}  // namespace kx::test
