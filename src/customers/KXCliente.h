// TKX_Cliente: implementation of the port type KX_Cliente (unit uKXClienteIntf): customer search,
// count and registration. The operations are declared with their wire signatures; their use cases
// are not built yet, so each one runs its frame up to the login and then answers -99
// "not implemented yet".
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/TiposGlobais.h"
#include "customers/ResultadoCliente.h"
#include "service/Requisicao.h"
#include "soap/PortType.h"

namespace kx {

class TKX_Cliente {
 public:
  std::unique_ptr<TResultadoCliente> ObterTotalClientes(bool pSomente_Ativos);
  std::unique_ptr<TResultadoCliente> Pesquisar(int32_t Codigo_Cliente,
                                               const std::string& Nome_Cliente,
                                               bool Somente_Ativos,
                                               int32_t Codigo_Cliente_ECommerce,
                                               const std::string& Cpf_Cnpj);
  std::unique_ptr<TResultadoCliente> PesquisarPaginacao(int32_t Codigo_Cliente, int32_t pDe,
                                                        int32_t pAte,
                                                        const std::string& Nome_Cliente,
                                                        bool Somente_Ativos);
  std::unique_ptr<TRequisicao> Inserir(
      double codigo_cliente_web, const std::string& email, const std::string& nome,
      const std::string& fantasia, ENumTipoPessoa tipo_pessoa, const std::string& cpf_cnpj,
      const std::string& inscricao_municipal, const std::string& inscricao_estadual,
      TDateTime data_nascimento, const std::string& telefone_pessoal,
      const std::string& telefone_celular, const std::string& telefone_comercial,
      const std::string& rg, const std::string& orgao_emissor_rg, const std::string& endereco,
      const std::string& numero, const std::string& complemento, const std::string& bairro,
      const std::string& cep, const std::string& municipio, const std::string& uf,
      int32_t codigo_pais);

  static const soap::PortTypeInfo& PortType();
};

}  // namespace kx
