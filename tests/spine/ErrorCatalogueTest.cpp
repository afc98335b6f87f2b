// The error catalogue and the mapping of errors into the status envelope.
#include <gtest/gtest.h>

#include <functional>

#include "db/Query.h"
#include "service/ExceptionTratada.h"
#include "service/GerenciadorExecaoBase.h"

namespace kx {
namespace {

// One catalogue entry: a thrower for the class, plus the code and text it must leave in the status
// envelope.
struct CatalogueCase {
  std::function<void()> raise;
  int32_t code;
  std::string text;
};

// Each exception is caught and passed to TratarExecao as an exception_ptr, which writes the code
// and message into the envelope given to TGerenciadorExecaoBase. The codes run 1 to 28, with no
// entry for 18 and with -12 negative. Classes that take an argument embed it in their text.
TEST(ErrorCatalogue, EveryClassHasItsCodeAndText) {
  // ENaoCadastrado makes the first letter upper case and the rest lower case. So "FILIAL" and
  // "filial" both give "Filial", and "cLIENTE éX" gives "Cliente éx". An empty name leaves the
  // text starting with a space.
  const std::vector<CatalogueCase> cases = {
      {[] { throw EArquivoInicializacaoNaoExiste(); }, 1, "O arquivo de inicialização não existe."},
      {[] { throw EArquivoInicializacaoForaPadrao(); }, 2, "O arquivo de inicialização esta fora do padrão."},
      {[] { throw EServidorBancoNaoInformado(); }, 3, "O servidor não foi informado."},
      {[] { throw EUsuarioBancoNaoInformado(); }, 4, "O usuário do banco não foi informado."},
      {[] { throw ESenhaBancoNaoInformada(); }, 5, "A senha do banco não foi informada."},
      {[] { throw EErroAuteticacaoBancoDadosInvalidos(); }, 6, "Login incorreto no banco de dados! Motivo: Usuario/senha inválida."},
      {[] { throw ERequisicaoSemDados(); }, 7, "A requisição não possui dados para o filtro."},
      {[] { throw EFiltroFilialNaoInformada(); }, 8, "O filtro de filial não foi informado(Filtro obrigatório)."},
      {[] { throw EFiltroMaisDeUmPedidoRetornado(); }, 9, "Foi retornado mais de um pedido. O número do pedido deverá ser único."},
      {[] { throw EParametroRegiaoECommerceNaoCriado(); }, 10, "O parâmetro \"2832 - REGIAOECOMMERCE\" que informa a região do e-commmerce não foi criado. Por favor executar a criação de parâmetros da rotina 132 na rotina 560."},
      {[] { throw EParametroRegiaoECommerceNaoInformado(); }, 11, "Parâmetro obrigatório \"2832 - REGIAOECOMMERCE\" não foi informado na rotina 132."},
      {[] { throw EParametroFilialECommerceNaoCriado(); }, -12, "O parâmetro \"2831 - ECOMMERCE\" que informa se a filial é um e-commmerce não foi criado. Por favor executar a criação de parâmetros da rotina 132 na rotina 560."},
      {[] { throw EFiltroUmParametroEntradaObrigatorio(); }, 13, "É obrigatório a informação de um dos parâmetros de entrada."},
      {[] { throw EPostagemNaoInformada(); }, 14, "O código da postagem não foi informado para este pedido."},
      {[] { throw EParametroPercQtDispECommerceNaoCriada(); }, 15, "O parâmetro \"2829 - PERCQUANTDISPONIVELECOMMERCE\" que informa o percentual da quantidade disponível para o e-commmerce não foi criado. Por favor executar a criação de parâmetros da rotina 132 na rotina 560."},
      {[] { throw ECodigoRetornoNaoCadastrado("42"); }, 16, "O código de retorno da package de importação de pedidos não foi cadastrado. O código é: 42"},
      {[] { throw ECodigoCobrancaPadraoNaoInformado(); }, 17, "Os parâmetros \"1254 - CODCOBINICIALPF\" e \"2444 - CODCOBINICIALPF\" que representam o código de cobrança incial não foi informado."},
      {[] { throw ECampoObrigatorio("Codigo_Filial"); }, 19, "É obrigatório informar o parâmetro \"Codigo_Filial\"."},
      {[] { throw EParametroUsuarioECommerceNaoCriada(); }, 20, "O parâmetro \"2836 - USUARIOECOMMERCE\" que representa o usuário(RCA) do e-commerce não foi criado."},
      {[] { throw ESituacaoPedidoInvalida(); }, 21, "Pedido em situação inválida para a operação."},
      {[] { throw ERetornoPackageCancelamento("NF já cancelada"); }, 22, "A operação de cancelamento não foi realizada. Motivos: NF já cancelada"},
      {[] { throw EOperacaoJaFoiRealizada("Confirmar"); }, 23, "Esta operação \"Confirmar\" foi realizada anteriormente."},
      {[] { throw ENaoCadastrado("FILIAL"); }, 24, "Filial não cadastrado(a)."},
      {[] { throw ENaoCadastrado("filial"); }, 24, "Filial não cadastrado(a)."},
      {[] { throw ENaoCadastrado("cLIENTE éX"); }, 24, "Cliente éx não cadastrado(a)."},
      {[] { throw ENaoCadastrado(""); }, 24, " não cadastrado(a)."},
      {[] { throw ECabecalhoPedidoNaoCriado(); }, 25, "O cabeçalho do pedido temporário não foi criado."},
      {[] { throw EPedidoNaoPossuiItemVinculado(); }, 26, "O pedido não possui item vinculado."},
      {[] { throw ECampoClienteNaoInformado("cep"); }, 27, "O campo \"cep\" não foi informado, ele é obrigatório."},
      {[] { throw EPedidoSemDocEletronico(); }, 28, "Não foi gerado documento eletronico para este pedido."},
  };
  for (const auto& c : cases) {
    TRequisicao envelope;
    try {
      c.raise();
      // Reached only if the thrower returns normally; every case must raise.
      FAIL() << "nothing raised";
    } catch (...) {
      // The handler is a temporary for each case, while the envelope outlives it and is read
      // afterwards.
      TGerenciadorExecaoBase(envelope).TratarExecao(std::current_exception());
    }
    EXPECT_EQ(envelope.Codigo, c.code) << c.text;
    EXPECT_EQ(envelope.Mensagem, c.text);
  }
}

// Anything outside the catalogue gives -99 with a text of the form "Motivo do erro: <message>
// (Classe tipo: <class>) \rStackTrace: ", ending right there. When a nested cause is attached, the
// innermost exception's message and class are the ones reported.
TEST(ErrorCatalogue, OtherErrorsGiveMinus99WithTheInnermostCause) {
  struct Case {
    std::function<void()> raise;
    std::string text;
  };
  const std::vector<Case> cases = {
      {[] { throw Exception("falhou"); },
       "O erro não foi tratado. Motivo do erro: falhou (Classe tipo: Exception) \rStackTrace: "},
      {[] { throw db::EDatabaseError("ORA-00942: table or view does not exist"); },
       "O erro não foi tratado. Motivo do erro: ORA-00942: table or view does not exist "
       "(Classe tipo: EDatabaseError) \rStackTrace: "},
      {[] {
         try {
           throw EConvertError("'x' is not a valid integer value");
         } catch (...) {
           // The cause passed here is the EConvertError, so the expected text names it and not
           // "outer".
           throw Exception("outer", std::current_exception());
         }
       },
       "O erro não foi tratado. Motivo do erro: 'x' is not a valid integer value "
       "(Classe tipo: EConvertError) \rStackTrace: "},
  };
  for (const auto& c : cases) {
    TRequisicao envelope;
    try {
      c.raise();
    } catch (...) {
      TGerenciadorExecaoBase(envelope).TratarExecao(std::current_exception());
    }
    EXPECT_EQ(envelope.Codigo, -99);
    EXPECT_EQ(envelope.Mensagem, c.text);
  }
}

// A new envelope already reads as success, so an operation that raises nothing reports code 0 and
// "OK".
TEST(ErrorCatalogue, EnvelopeStartsAsSuccess) {
  TRequisicao r;
  EXPECT_EQ(r.Codigo, 0);
  EXPECT_EQ(r.Mensagem, "OK");
}

}  // namespace
}  // namespace kx
