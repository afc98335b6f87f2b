// What the publisher tests expect of every answer: the port types of the catalogue in
// registration order, and the base address ServiceProcess's default CGI variables give.
#pragma once

#include <string>
#include <vector>

namespace kx::test {

inline const std::vector<std::string> kPortTypes = {
    "KX_Produto", "KX_Departamento", "KX_Categoria", "KX_SubCategoria", "KX_Secao", "KX_Cliente",
    "KX_Marca",   "KX_Estoque",      "KX_Preco",     "KX_Filial",       "KX_Pedido"};

inline const std::string kDefaultBase = "http://127.0.0.1:8080/ecommerce_kx";

}  // namespace kx::test
