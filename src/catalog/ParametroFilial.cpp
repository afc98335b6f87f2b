#include "catalog/ParametroFilial.h"

#include <string>

namespace kx {

std::optional<db::Value> PrimeiroValorParametro(IConfigurarConexoes& conexao,
                                                std::string_view alias, std::string_view nome) {
  // Alias and name are constants of the caller, never outside input.
  const std::string a(alias);
  auto q = conexao.CriarQuery();
  q->Add("SELECT " + a + ".VALOR ");
  q->Add("FROM KXPARAMFILIAL " + a + " ");
  q->Add("WHERE 1=1 ");
  q->Add("  AND " + a + ".NOME LIKE '" + std::string(nome) + "' ");
  q->Open();
  if (q->IsEmpty()) return std::nullopt;
  return q->FieldByName("VALOR");
}

}  // namespace kx
