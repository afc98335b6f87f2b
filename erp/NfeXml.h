// The NF-e (Brazilian electronic invoice) document the sandbox ERP keeps for an invoice: its
// 44-digit access key and an authorised nfeProc XML built from the invoice data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kx::erp {

struct NfeParte {
  std::string documento;  // CNPJ or CPF, any punctuation
  std::string nome;
  std::string ie;
  std::string logradouro;
  std::string numero;
  std::string bairro;
  std::string municipio;
  std::string uf;
  std::string cep;
};

struct NfeItem {
  int64_t codprod = 0;
  std::string ean;
  std::string descricao;
  std::string unidade;
  double quantidade = 0;
  double valorUnitario = 0;
};

struct Nfe {
  std::string chave;
  int64_t numero = 0;
  std::string serie;
  std::string protocolo;
  NfeParte emitente;
  NfeParte destinatario;
  std::vector<NfeItem> itens;
  double frete = 0;
  double total = 0;
};

// Access key: state, year and month of issue, issuer's CNPJ, model 55, series, number, issue
// type 1, numeric code, check digit (modulo 11).
std::string ChaveNfe(const std::string& uf, const std::string& cnpj, const std::string& serie,
                     int64_t numero, int64_t codigoNumerico);
std::string NfeXml(const Nfe& nfe);

}  // namespace kx::erp
