// ExceptionTratada: the handled errors. Each class has a fixed code and a fixed Portuguese text
// (some complete the text with the value given to the constructor); the operation frame turns
// them into the status envelope. ExceptionTratada itself is never raised.
#pragma once

#include <cstdint>
#include <string>

#include "base/Exception.h"

namespace kx {

// Adds an int32 code to Exception's message. In every class the macros below define, both are set
// during construction and not changed afterwards.
class ExceptionTratada : public Exception {
 public:
  // Returns the code given by the class. Unlike the message, it needs no virtual call, so it is
  // already valid inside the base constructor.
  int32_t Codigo() const { return codigo_; }
  // Pure virtual, so ExceptionTratada is abstract. Each macro class overrides it, and the text is
  // built anew as a std::string on every call.
  virtual std::string TextoMensagem() const = 0;

 protected:
  // The base Exception gets an empty message because TextoMensagem cannot dispatch to the derived
  // class while this constructor runs. Calling it here would reach the pure virtual, so the text
  // is set afterwards by FixarMensagem.
  explicit ExceptionTratada(int32_t codigo) : Exception(std::string()), codigo_(codigo) {}
  // Called by each class's constructor once its own value is stored.
  void FixarMensagem() { SetMessage(TextoMensagem()); }

 private:
  // Set only by the constructor; the class has no setter.
  int32_t codigo_;
};

// The value with its first letter in upper case and the rest in lower case (letters A-Z only).
inline std::string NomeCapitalizado(std::string s) {
  // Works on bytes, so a UTF-8 accented letter is left as it is. An empty string comes back empty
  // because the loop never runs.
  for (std::size_t i = 0; i < s.size(); ++i) {
    char& c = s[i];
    // For example, with "cLIENTE", i = 0 turns 'c' into 'C' and each later upper-case letter is
    // lowered, giving "Cliente". An upper-case first letter and later lower-case letters pass
    // unchanged.
    if (i == 0 && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (i > 0 && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

// Expands to a whole class whose default constructor passes Code to the base and then sets the
// message. #Name turns the class name into the string ClassName returns, for example
// "ESituacaoPedidoInvalida".
#define KX_EXCEPTION_TRATADA(Name, Code, Text)                         \
  class Name : public ExceptionTratada {                               \
   public:                                                             \
    Name() : ExceptionTratada(Code) { FixarMensagem(); }               \
    std::string TextoMensagem() const override { return Text; }        \
    const char* ClassName() const override { return #Name; }           \
  }

// Classes that complete their text with the constructor's value, held in `valor_`.
#define KX_EXCEPTION_TRATADA_VALOR(Name, Code, TextExpr)                                  \
  class Name : public ExceptionTratada {                                                  \
   public:                                                                                \
    explicit Name(std::string valor) : ExceptionTratada(Code), valor_(std::move(valor)) { \
      FixarMensagem();                                                                    \
    }                                                                                     \
    std::string TextoMensagem() const override { return TextExpr; }                      \
    const char* ClassName() const override { return #Name; }                              \
                                                                                          \
   private:                                                                               \
    std::string valor_;                                                                   \
  }

// Each use ends with a semicolon because the macro body stops at the class's closing brace.
KX_EXCEPTION_TRATADA(EArquivoInicializacaoNaoExiste, 1,
                     "O arquivo de inicialização não existe.");
KX_EXCEPTION_TRATADA(EArquivoInicializacaoForaPadrao, 2,
                     "O arquivo de inicialização esta fora do padrão.");
KX_EXCEPTION_TRATADA(EServidorBancoNaoInformado, 3, "O servidor não foi informado.");
KX_EXCEPTION_TRATADA(EUsuarioBancoNaoInformado, 4, "O usuário do banco não foi informado.");
KX_EXCEPTION_TRATADA(ESenhaBancoNaoInformada, 5, "A senha do banco não foi informada.");
KX_EXCEPTION_TRATADA(EErroAuteticacaoBancoDadosInvalidos, 6,
                     "Login incorreto no banco de dados! Motivo: Usuario/senha inválida.");
KX_EXCEPTION_TRATADA(ERequisicaoSemDados, 7, "A requisição não possui dados para o filtro.");
KX_EXCEPTION_TRATADA(EFiltroFilialNaoInformada, 8,
                     "O filtro de filial não foi informado(Filtro obrigatório).");
KX_EXCEPTION_TRATADA(EFiltroMaisDeUmPedidoRetornado, 9,
                     "Foi retornado mais de um pedido. O número do pedido deverá ser único.");
KX_EXCEPTION_TRATADA(EParametroRegiaoECommerceNaoCriado, 10,
                     "O parâmetro \"2832 - REGIAOECOMMERCE\" que informa a região do "
                     "e-commmerce não foi criado. Por favor executar a criação de parâmetros da "
                     "rotina 132 na rotina 560.");
KX_EXCEPTION_TRATADA(EParametroRegiaoECommerceNaoInformado, 11,
                     "Parâmetro obrigatório \"2832 - REGIAOECOMMERCE\" não foi informado na "
                     "rotina 132.");
KX_EXCEPTION_TRATADA(EParametroFilialECommerceNaoCriado, -12,
                     "O parâmetro \"2831 - ECOMMERCE\" que informa se a filial é um e-commmerce "
                     "não foi criado. Por favor executar a criação de parâmetros da rotina 132 na "
                     "rotina 560.");
KX_EXCEPTION_TRATADA(EFiltroUmParametroEntradaObrigatorio, 13,
                     "É obrigatório a informação de um dos parâmetros de entrada.");
KX_EXCEPTION_TRATADA(EPostagemNaoInformada, 14,
                     "O código da postagem não foi informado para este pedido.");
KX_EXCEPTION_TRATADA(EParametroPercQtDispECommerceNaoCriada, 15,
                     "O parâmetro \"2829 - PERCQUANTDISPONIVELECOMMERCE\" que informa o "
                     "percentual da quantidade disponível para o e-commmerce não foi criado. Por "
                     "favor executar a criação de parâmetros da rotina 132 na rotina 560.");
// The _VALOR classes move their argument into valor_ in the member initialiser, before the
// constructor body calls FixarMensagem, so TextExpr can already read it. The message is the fixed
// text joined with the value.
KX_EXCEPTION_TRATADA_VALOR(ECodigoRetornoNaoCadastrado, 16,
                           "O código de retorno da package de importação de pedidos não foi "
                           "cadastrado. O código é: " + valor_);
KX_EXCEPTION_TRATADA(ECodigoCobrancaPadraoNaoInformado, 17,
                     "Os parâmetros \"1254 - CODCOBINICIALPF\" e \"2444 - CODCOBINICIALPF\" que "
                     "representam o código de cobrança incial não foi informado.");
// For example, ECampoObrigatorio("Codigo_Filial") carries code 19 and the message É obrigatório
// informar o parâmetro "Codigo_Filial".
KX_EXCEPTION_TRATADA_VALOR(ECampoObrigatorio, 19,
                           "É obrigatório informar o parâmetro \"" + valor_ + "\".");
KX_EXCEPTION_TRATADA(EParametroUsuarioECommerceNaoCriada, 20,
                     "O parâmetro \"2836 - USUARIOECOMMERCE\" que representa o usuário(RCA) do "
                     "e-commerce não foi criado.");
KX_EXCEPTION_TRATADA(ESituacaoPedidoInvalida, 21, "Pedido em situação inválida para a operação.");
KX_EXCEPTION_TRATADA_VALOR(ERetornoPackageCancelamento, 22,
                           "A operação de cancelamento não foi realizada. Motivos: " + valor_);
KX_EXCEPTION_TRATADA_VALOR(EOperacaoJaFoiRealizada, 23,
                           "Esta operação \"" + valor_ + "\" foi realizada anteriormente.");
// The value passes through NomeCapitalizado first, so ENaoCadastrado("PRODUTO") gives "Produto não
// cadastrado(a)." with code 24.
KX_EXCEPTION_TRATADA_VALOR(ENaoCadastrado, 24, NomeCapitalizado(valor_) + " não cadastrado(a).");
KX_EXCEPTION_TRATADA(ECabecalhoPedidoNaoCriado, 25,
                     "O cabeçalho do pedido temporário não foi criado.");
KX_EXCEPTION_TRATADA(EPedidoNaoPossuiItemVinculado, 26, "O pedido não possui item vinculado.");
KX_EXCEPTION_TRATADA_VALOR(ECampoClienteNaoInformado, 27,
                           "O campo \"" + valor_ + "\" não foi informado, ele é obrigatório.");
KX_EXCEPTION_TRATADA(EPedidoSemDocEletronico, 28,
                     "Não foi gerado documento eletronico para este pedido.");

}  // namespace kx
