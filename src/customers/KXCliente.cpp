/*
 * Implements the KX_Cliente operations as stubs and publishes their descriptions. Every operation
 * discards its arguments and passes NaoImplementado to the frame helper. The three queries go
 * through ExecutarConsulta, typed to return TResultadoCliente, and Inserir goes through
 * ExecutarComando, which yields a plain TRequisicao. PortType ties each method pointer to its wire
 * operation name and its parameter names.
 */
#include "customers/KXCliente.h"

#include "service/Frame.h"

namespace kx {

// Not built yet: the arguments are ignored until the searches and registration exist.

std::unique_ptr<TResultadoCliente> TKX_Cliente::ObterTotalClientes(bool) {
  // Unnamed parameters keep the wire signature intact while nothing reads them.
  return ExecutarConsulta<TResultadoCliente>(NaoImplementado{});
}

std::unique_ptr<TResultadoCliente> TKX_Cliente::Pesquisar(int32_t, const std::string&, bool,
                                                          int32_t, const std::string&) {
  return ExecutarConsulta<TResultadoCliente>(NaoImplementado{});
}

std::unique_ptr<TResultadoCliente> TKX_Cliente::PesquisarPaginacao(int32_t, int32_t, int32_t,
                                                                   const std::string&, bool) {
  return ExecutarConsulta<TResultadoCliente>(NaoImplementado{});
}

std::unique_ptr<TRequisicao> TKX_Cliente::Inserir(
    double, const std::string&, const std::string&, const std::string&, ENumTipoPessoa,
    const std::string&, const std::string&, const std::string&, TDateTime, const std::string&,
    const std::string&, const std::string&, const std::string&, const std::string&,
    const std::string&, const std::string&, const std::string&, const std::string&,
    const std::string&, const std::string&, const std::string&, int32_t) {
  // Registration answers with the bare request envelope rather than a customer result.
  return ExecutarComando(NaoImplementado{});
}

const soap::PortTypeInfo& TKX_Cliente::PortType() {
  using K = TKX_Cliente;
  // The name lists pair with the parameters by position: Inserir's 22 names follow its 22
  // parameters in order. Adding, removing or reordering a parameter needs the same edit here. Like
  // the type descriptions, this is built once and shared.
  static const soap::PortTypeInfo p{
      "KX_Cliente",
      "uKXClienteIntf",
      "TKX_Cliente",
      {soap::Operation<&K::ObterTotalClientes>("ObterTotalClientes", {"pSomente_Ativos"}),
       soap::Operation<&K::Pesquisar>("Pesquisar",
                                      {"Codigo_Cliente", "Nome_Cliente", "Somente_Ativos",
                                       "Codigo_Cliente_ECommerce", "Cpf_Cnpj"}),
       soap::Operation<&K::PesquisarPaginacao>(
           "PesquisarPaginacao",
           {"Codigo_Cliente", "pDe", "pAte", "Nome_Cliente", "Somente_Ativos"}),
       soap::Operation<&K::Inserir>(
           "Inserir",
           {"codigo_cliente_web", "email", "nome", "fantasia", "tipo_pessoa", "cpf_cnpj",
            "inscricao_municipal", "inscricao_estadual", "data_nascimento", "telefone_pessoal",
            "telefone_celular", "telefone_comercial", "rg", "orgao_emissor_rg", "endereco",
            "numero", "complemento", "bairro", "cep", "municipio", "uf", "codigo_pais"})}};
  return p;
}

}  // namespace kx
