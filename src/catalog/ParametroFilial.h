// Reading a branch parameter of the ERP (table KXPARAMFILIAL) straight from SQL, as the lookups
// check that the ERP created it before they search.
#pragma once

#include <optional>
#include <string_view>

#include "core/IConfigurarConexoes.h"
#include "db/Value.h"

namespace kx {

// VALOR of the first row whose NOME is matched by `nome` (LIKE, any branch), under the alias given;
// nullopt when the parameter was never created for any branch.
std::optional<db::Value> PrimeiroValorParametro(IConfigurarConexoes& conexao,
                                                std::string_view alias, std::string_view nome);

}  // namespace kx
