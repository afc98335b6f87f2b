// TFilial: the registration data of one ERP branch on the wire; TArrayFilial travels as Dados.
// The tax number and postal code travel without punctuation.
#pragma once

#include <string>

#include "soap/WireType.h"

namespace kx {

class TFilial : public soap::TRemotable {
 public:
  static constexpr std::string_view kArrayName = "TArrayFilial";
  std::string codigo;
  std::string razao_social;
  std::string fantasia;
  std::string cgc;
  std::string endereco;
  std::string cidade;
  std::string uf;
  std::string cep;

  static const soap::TypeInfo& WireType();
};

using TArrayFilial = soap::TArray<TFilial>;

}  // namespace kx
