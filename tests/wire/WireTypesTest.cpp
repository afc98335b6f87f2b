// The customer and order wire types read back from the registry: XML names, namespaces, members
// in wire order with their types, enumeration identifiers, and the values a fresh object sends.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/TiposGlobais.h"
#include "customers/ResultadoCliente.h"
#include "orders/ResultadoDocEletroncio.h"
#include "orders/ResultadoRetornoImportarVendas.h"
#include "orders/ResultadoRetornoMotivoCancelamento.h"
#include "orders/ResultadoRetornoPostagem.h"
#include "orders/ResultadoSituacaoPedido.h"
#include "soap/ArgumentDecoder.h"
#include "soap/ResponseEncoder.h"

namespace kx {
namespace {

// "name:type name:type ..." in wire order.
std::string Layout(const soap::TypeInfo& t) {
  // Builds the member list as one string, e.g. "StatusRetorno:TRequisicao Dados:TArrayCliente". A
  // space goes only between entries, so a type with no members gives "", and the order is exactly
  // the registry's member order.
  std::string s;
  for (const auto& m : t.members) {
    if (!s.empty()) s += ' ';
    s += m.name;
    s += ':';
    s += m.type()->name;
  }
  return s;
}

// Expected registry entry for one class. type is the accessor that returns the entry and is called
// inside the test, and members is the Layout string the entry must match.
struct ClassCase {
  const soap::TypeInfo& (*type)();
  const char* name;
  const char* ns;
  const char* members;
};

// Lets googletest print a failing parameter by its type name instead of as raw bytes.
void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.name; }

class ClassLayout : public ::testing::TestWithParam<ClassCase> {};

// Kind, name, namespace and Layout are checked separately, so a failure says which part of the
// wire description drifted.
TEST_P(ClassLayout, NameNamespaceAndMembersInWireOrder) {
  const ClassCase& c = GetParam();
  const soap::TypeInfo& t = c.type();
  EXPECT_EQ(t.kind, soap::Kind::Class);
  EXPECT_EQ(t.name, c.name);
  EXPECT_EQ(t.Namespace(), c.ns);
  EXPECT_EQ(Layout(t), c.members);
}

// The generator names each instance after its type, e.g. ".../TCliente". Namespaces are listed one
// by one because they do not always follow the type name, as with TRetornoDocEletroncio in
// "urn:uRetornoNFE". The member strings also pin exact types, such as data_nascimento as string on
// TCliente but data as dateTime on TSituacaoPedido.
INSTANTIATE_TEST_SUITE_P(
    CustomersAndOrders, ClassLayout,
    ::testing::Values(
        ClassCase{&TCliente::WireType, "TCliente", "urn:uCliente",
                  "codigo_cliente_vantrel:int codigo_cliente_ecommerce:double email:string "
                  "nome:string fantasia:string tipo_pessoa:ENumTipoPessoa cpf_cnpj:string "
                  "inscricao_municipal:string inscricao_estadual:string "
                  "data_nascimento:string telefone_pessoal:string telefone_celular:string "
                  "telefone_comercial:string rg:string orgao_emissor_rg:string "
                  "endereco:string numero:string complemento:string bairro:string cep:string "
                  "municipio:string codigo_municipio_ibge:int uf:string codigo_pais:int "
                  "bloqueado:boolean excluido:boolean totalClientes:int data_exclusao:string "
                  "numero_regiao:int codigo_atividade:int codigo_cobranca:string "
                  "codigo_plano_pagamento:int perc_acrescimo_desconto:double"},
        ClassCase{&TResultadoCliente::WireType, "TResultadoCliente", "urn:uResultadoCliente",
                  "StatusRetorno:TRequisicao Dados:TArrayCliente"},
        ClassCase{&TSituacaoPedido::WireType, "TSituacaoPedido", "urn:uSituacaoPedido",
                  "numero_pedido_ecommerce:double numero_pedido:double numero_nota:double "
                  "serie:string codigo_cliente:int status:ENumStatusPedido mensagem:string "
                  "data:dateTime"},
        ClassCase{&TResultadoSituacaoPedido::WireType, "TResultadoSituacaoPedido",
                  "urn:uResultadoSituacaoPedido", "StatusRetorno:TRequisicao Dados:TSituacaoPedido"},
        ClassCase{&TRetornoPostagem::WireType, "TRetornoPostagem", "urn:uRetornoPostagem",
                  "numero_pedido_vantrel:double numero_pedido_cliente:double "
                  "codigo_postagem:string"},
        ClassCase{&TResultadoRetornoPostagem::WireType, "TResultadoRetornoPostagem",
                  "urn:uResultadoRetornoPostagem",
                  "StatusRetorno:TRequisicao Dados:TRetornoPostagem"},
        ClassCase{&TRetornoImportarVendas::WireType, "TRetornoImportarVendas",
                  "urn:uRetornoImportarVendas",
                  "importado:boolean tipo_retorno:ENumTipoRetorno numero_pedido_ecommerce:double "
                  "codigo_produto:int codigo_retorno:int mensagem:string"},
        ClassCase{&TResultadoRetornoImportarVendas::WireType, "TResultadoRetornoImportarVendas",
                  "urn:uResultadoRetornoImportarVendas",
                  "StatusRetorno:TRequisicao Dados:TArrayRetornoImportarVendas"},
        ClassCase{&TRetornoMotivoCancelamento::WireType, "TRetornoMotivoCancelamento",
                  "urn:uRetornoMotivoCancelamento",
                  "tipo_retorno:ENumTipoRetorno numero_pedido_ecommerce:double "
                  "numero_pedido_vantrel:double codigo_produto:int mensagem:string "
                  "data_cancelamento:dateTime"},
        ClassCase{&TResultadoRetornoMotivoCancelamento::WireType,
                  "TResultadoRetornoMotivoCancelamento", "urn:uResultadoRetornoMotivoCancelamento",
                  "StatusRetorno:TRequisicao Dados:TArrayRetornoMotivoCancelamento"},
        ClassCase{&TRetornoDocEletroncio::WireType, "TRetornoDocEletroncio", "urn:uRetornoNFE",
                  "numero_pedido_ecommerce:double numero_pedido_vantrel:double "
                  "numero_nota:double serie:string xml_nfe:string"},
        ClassCase{&TResultadoRetornoDocEletronico::WireType, "TResultadoRetornoDocEletronico",
                  "urn:uResultadoDocEletroncio",
                  "StatusRetorno:TRequisicao Dados:TRetornoDocEletroncio"}),
    [](const ::testing::TestParamInfo<ClassCase>& info) { return std::string(info.param.name); });

// Each member must be bound to the field that carries it, not to a neighbour of the same type:
// with every text set to its own member name and every other field to a distinct value, each
// text member reads its name and the other members read back as listed.
std::string NonTextValues(const soap::TypeInfo& t, const void* object) {
  // Walks the members in wire order through their address accessors. A text member must hold its
  // own name, and every other member is rendered as "name=value " with a trailing space. The
  // expected strings therefore end in a space, and text members leave no entry.
  std::string s;
  for (const auto& m : t.members) {
    const soap::TypeInfo& mt = *m.type();
    const void* v = m.address(object);
    if (mt.kind == soap::Kind::String) {
      // EXPECT rather than ASSERT, so every misbound text member is reported in one run.
      EXPECT_EQ(*static_cast<const std::string*>(v), m.name) << t.name;
      continue;
    }
    // A date-time is rendered through its underlying double, so the expected string shows the raw
    // number, e.g. data=5.25, and not a formatted date.
    std::string text = mt.kind == soap::Kind::DateTime
                           ? soap::ScalarText(soap::DoubleType(),
                                              &static_cast<const TDateTime*>(v)->value)
                           : soap::ScalarText(mt, v);
    s += std::string(m.name) + "=" + text + " ";
  }
  return s;
}

TEST(WireBinding, ClienteMembersReadTheirOwnFields) {
  // Every text member is set to its own name. Those checks happen inside NonTextValues, so only
  // the other members appear in the expected string.
  TCliente c;
  c.email = "email";
  c.nome = "nome";
  c.fantasia = "fantasia";
  c.cpf_cnpj = "cpf_cnpj";
  c.inscricao_municipal = "inscricao_municipal";
  c.inscricao_estadual = "inscricao_estadual";
  c.data_nascimento = "data_nascimento";
  c.telefone_pessoal = "telefone_pessoal";
  c.telefone_celular = "telefone_celular";
  c.telefone_comercial = "telefone_comercial";
  c.rg = "rg";
  c.orgao_emissor_rg = "orgao_emissor_rg";
  c.endereco = "endereco";
  c.numero = "numero";
  c.complemento = "complemento";
  c.bairro = "bairro";
  c.cep = "cep";
  c.municipio = "municipio";
  c.uf = "uf";
  c.data_exclusao = "data_exclusao";
  c.codigo_cobranca = "codigo_cobranca";
  // The values are chosen so that neighbours cannot be mistaken for each other. excluido keeps its
  // default, so "excluido=false" next to "bloqueado=true" shows the two booleans are not bound to
  // one field. 2.5 and -9.5 would not survive a binding to an int. PessoaJuridica is not the first
  // identifier, so a member read as zero would not pass.
  c.codigo_cliente_vantrel = 1;
  c.codigo_cliente_ecommerce = 2.5;
  c.tipo_pessoa = ENumTipoPessoa::PessoaJuridica;
  c.codigo_municipio_ibge = 3;
  c.codigo_pais = 4;
  c.bloqueado = true;
  c.totalClientes = 5;
  c.numero_regiao = 6;
  c.codigo_atividade = 7;
  c.codigo_plano_pagamento = 8;
  c.perc_acrescimo_desconto = -9.5;
  EXPECT_EQ(NonTextValues(TCliente::WireType(), &c),
            "codigo_cliente_vantrel=1 codigo_cliente_ecommerce=2.5 tipo_pessoa=PessoaJuridica "
            "codigo_municipio_ibge=3 codigo_pais=4 bloqueado=true excluido=false "
            "totalClientes=5 numero_regiao=6 codigo_atividade=7 codigo_plano_pagamento=8 "
            "perc_acrescimo_desconto=-9.5 ");
}

TEST(WireBinding, OrderMembersReadTheirOwnFields) {
  TSituacaoPedido s;
  s.numero_pedido_ecommerce = 1;
  s.numero_pedido = 2;
  s.numero_nota = 3;
  s.serie = "serie";
  s.codigo_cliente = 4;
  // Entrega_Efetuada is the sixth status identifier, so it cannot come from a member read at
  // ordinal 0.
  s.status = ENumStatusPedido::Entrega_Efetuada;
  s.mensagem = "mensagem";
  // Only the double inside the date-time is set, and it comes back as data=5.25 through the
  // raw-number rendering.
  s.data.value = 5.25;
  EXPECT_EQ(NonTextValues(TSituacaoPedido::WireType(), &s),
            "numero_pedido_ecommerce=1 numero_pedido=2 numero_nota=3 codigo_cliente=4 "
            "status=Entrega_Efetuada data=5.25 ");

  // There are only two non-text members, so the expected string is short; codigo_postagem is
  // checked as text inside NonTextValues.
  TRetornoPostagem p;
  p.numero_pedido_vantrel = 1;
  p.numero_pedido_cliente = 2;
  p.codigo_postagem = "codigo_postagem";
  EXPECT_EQ(NonTextValues(TRetornoPostagem::WireType(), &p),
            "numero_pedido_vantrel=1 numero_pedido_cliente=2 ");

  TRetornoImportarVendas i;
  i.importado = true;
  // Item is the second identifier of ENumTipoRetorno, so a member stuck at ordinal 0 would read
  // Cabecalho instead.
  i.tipo_retorno = ENumTipoRetorno::Item;
  i.numero_pedido_ecommerce = 1;
  i.codigo_produto = 2;
  i.codigo_retorno = 3;
  i.mensagem = "mensagem";
  EXPECT_EQ(NonTextValues(TRetornoImportarVendas::WireType(), &i),
            "importado=true tipo_retorno=Item numero_pedido_ecommerce=1 codigo_produto=2 "
            "codigo_retorno=3 ");

  TRetornoMotivoCancelamento m;
  m.tipo_retorno = ENumTipoRetorno::Item;
  m.numero_pedido_ecommerce = 1;
  m.numero_pedido_vantrel = 2;
  m.codigo_produto = 3;
  m.mensagem = "mensagem";
  m.data_cancelamento.value = 4.5;
  EXPECT_EQ(NonTextValues(TRetornoMotivoCancelamento::WireType(), &m),
            "tipo_retorno=Item numero_pedido_ecommerce=1 numero_pedido_vantrel=2 "
            "codigo_produto=3 data_cancelamento=4.5 ");

  // serie and xml_nfe are both text, so binding either to the other's field would fail the name
  // check.
  TRetornoDocEletroncio d;
  d.numero_pedido_ecommerce = 1;
  d.numero_pedido_vantrel = 2;
  d.numero_nota = 3;
  d.serie = "serie";
  d.xml_nfe = "xml_nfe";
  EXPECT_EQ(NonTextValues(TRetornoDocEletroncio::WireType(), &d),
            "numero_pedido_ecommerce=1 numero_pedido_vantrel=2 numero_nota=3 ");
}

// Expected array entry; item is the name of the element type the array holds.
struct ArrayCase {
  const soap::TypeInfo& (*type)();
  const char* name;
  const char* ns;
  const char* item;
};

void PrintTo(const ArrayCase& c, std::ostream* os) { *os << c.name; }

class ArrayLayout : public ::testing::TestWithParam<ArrayCase> {};

// Each array listed sits in the same namespace as its item type, e.g. TArrayCliente in
// "urn:uCliente", and the item is compared by name.
TEST_P(ArrayLayout, NamedByItemInItsNamespace) {
  const ArrayCase& c = GetParam();
  const soap::TypeInfo& t = c.type();
  EXPECT_EQ(t.kind, soap::Kind::Array);
  EXPECT_EQ(t.name, c.name);
  EXPECT_EQ(t.Namespace(), c.ns);
  EXPECT_EQ(t.item()->name, c.item);
}

// These three arrays are the Dados members of the customer, import and cancellation results in the
// class table above.
INSTANTIATE_TEST_SUITE_P(
    CustomersAndOrders, ArrayLayout,
    ::testing::Values(
        ArrayCase{&soap::ArrayType<TCliente>, "TArrayCliente", "urn:uCliente", "TCliente"},
        ArrayCase{&soap::ArrayType<TRetornoImportarVendas>, "TArrayRetornoImportarVendas",
                  "urn:uRetornoImportarVendas", "TRetornoImportarVendas"},
        ArrayCase{&soap::ArrayType<TRetornoMotivoCancelamento>,
                  "TArrayRetornoMotivoCancelamento", "urn:uRetornoMotivoCancelamento",
                  "TRetornoMotivoCancelamento"}),
    [](const ::testing::TestParamInfo<ArrayCase>& info) { return std::string(info.param.name); });

// Identifiers are compared as a whole ordered vector, so position i must be the identifier of
// ordinal i. Reordering or renaming an enumerator fails the test. All three enumerations share the
// one urn:uTiposGlobais namespace.
TEST(EnumerationWireTypes, IdentifiersInOrdinalOrderInTiposGlobais) {
  struct Case {
    const soap::TypeInfo& type;
    const char* name;
    std::vector<std::string_view> identifiers;
  };
  const Case cases[] = {
      {WireTypeOf(ENumTipoPessoa{}), "ENumTipoPessoa", {"Nenhum", "PessoaFisica", "PessoaJuridica"}},
      {WireTypeOf(ENumStatusPedido{}),
       "ENumStatusPedido",
       {"Aguardando_Importacao", "Erro_Importacao", "Aguardando_Faturamento", "Faturado",
        "Despachado", "Entrega_Efetuada", "Cancelado", "Devolvido"}},
      {WireTypeOf(ENumTipoRetorno{}), "ENumTipoRetorno", {"Cabecalho", "Item"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.type.kind, soap::Kind::Enumeration) << c.name;
    EXPECT_EQ(c.type.name, c.name);
    EXPECT_EQ(c.type.Namespace(), "urn:uTiposGlobais") << c.name;
    EXPECT_EQ(c.type.identifiers, c.identifiers) << c.name;
  }
}

// Encoding goes through the C++ value, so a value must yield its own identifier.
template <class E>
std::string Encoded(E value) {
  // value is taken by copy, so its address can be handed to ScalarText together with the type
  // entry for E.
  return soap::ScalarText(soap::TypeOf<E>(), &value);
}

// Covers every identifier listed for the three enumerations, so each value maps back to its own
// identifier and not just the first or the last.
TEST(EnumerationWireTypes, EncodeByIdentifier) {
  EXPECT_EQ(Encoded(ENumTipoPessoa::Nenhum), "Nenhum");
  EXPECT_EQ(Encoded(ENumTipoPessoa::PessoaFisica), "PessoaFisica");
  EXPECT_EQ(Encoded(ENumTipoPessoa::PessoaJuridica), "PessoaJuridica");
  EXPECT_EQ(Encoded(ENumStatusPedido::Aguardando_Importacao), "Aguardando_Importacao");
  EXPECT_EQ(Encoded(ENumStatusPedido::Erro_Importacao), "Erro_Importacao");
  EXPECT_EQ(Encoded(ENumStatusPedido::Aguardando_Faturamento), "Aguardando_Faturamento");
  EXPECT_EQ(Encoded(ENumStatusPedido::Faturado), "Faturado");
  EXPECT_EQ(Encoded(ENumStatusPedido::Despachado), "Despachado");
  EXPECT_EQ(Encoded(ENumStatusPedido::Entrega_Efetuada), "Entrega_Efetuada");
  EXPECT_EQ(Encoded(ENumStatusPedido::Cancelado), "Cancelado");
  EXPECT_EQ(Encoded(ENumStatusPedido::Devolvido), "Devolvido");
  EXPECT_EQ(Encoded(ENumTipoRetorno::Cabecalho), "Cabecalho");
  EXPECT_EQ(Encoded(ENumTipoRetorno::Item), "Item");
}

TEST(EnumerationWireTypes, DecodeByIdentifier) {
  using soap::DecodeArgument;
  // Surrounding spaces are trimmed before the identifier is matched.
  EXPECT_EQ(DecodeArgument<ENumTipoPessoa>(std::string(" PessoaJuridica "), "tipo_pessoa"),
            ENumTipoPessoa::PessoaJuridica);
  // An absent argument (nullopt) decodes to the first identifier, Nenhum.
  EXPECT_EQ(DecodeArgument<ENumTipoPessoa>(std::nullopt, "tipo_pessoa"), ENumTipoPessoa::Nenhum);
  EXPECT_EQ(DecodeArgument<ENumStatusPedido>(std::string("Devolvido"), "status"),
            ENumStatusPedido::Devolvido);
  // A numeric ordinal is not accepted in place of an identifier: "1" raises a fault rather than
  // giving PessoaFisica.
  EXPECT_THROW(DecodeArgument<ENumTipoPessoa>(std::string("1"), "tipo_pessoa"), soap::SoapFault);
}

// What a freshly built object sends: every number 0, every text empty, every boolean false,
// every enumeration at its first identifier and every date-time at 0.
void ExpectZeroValues(const soap::TypeInfo& t, const void* object) {
  // Reads each member through its address with the C++ type that matches its kind: int32_t for
  // integers, the double inside a date-time, and the ordinal for an enumeration. It therefore
  // suits only flat records; a class or array member falls to the default branch and fails.
  for (const auto& m : t.members) {
    const soap::TypeInfo& mt = *m.type();
    const void* v = m.address(object);
    switch (mt.kind) {
      case soap::Kind::Integer: EXPECT_EQ(*static_cast<const int32_t*>(v), 0) << m.name; break;
      case soap::Kind::Double: EXPECT_EQ(*static_cast<const double*>(v), 0.0) << m.name; break;
      case soap::Kind::Boolean: EXPECT_FALSE(*static_cast<const bool*>(v)) << m.name; break;
      case soap::Kind::String:
        EXPECT_TRUE(static_cast<const std::string*>(v)->empty()) << m.name;
        break;
      case soap::Kind::DateTime:
        EXPECT_EQ(static_cast<const TDateTime*>(v)->value, 0.0) << m.name;
        break;
      case soap::Kind::Enumeration: EXPECT_EQ(mt.ordinal(v), 0) << m.name; break;
      default: ADD_FAILURE() << t.name << "." << m.name << " is not a scalar";
    }
  }
}

TEST(WireObjects, EntitiesStartAtZeroValues) {
  // Garbage in the storage shows up when a member is left without an initialiser.
  alignas(std::max_align_t) unsigned char storage[4096];
  // The pointer argument only carries the type C into the generic lambda. Each call refills the
  // storage with a non-zero byte pattern before building, so a leftover from the previous type
  // cannot pass for a zero.
  auto check = [&]<class C>(C*) {
    // A compile-time guard that each type fits the 4096-byte buffer; the alignas keeps placement
    // valid for every one of them.
    static_assert(sizeof(C) <= sizeof storage);
    std::memset(storage, 0x5A, sizeof storage);
    C* object = new (storage) C;  // default-initialised: no zero-fill first
    ExpectZeroValues(C::WireType(), object);
    // Placement new needs an explicit destructor call before the next type reuses the storage.
    object->~C();
  };
  // Only the flat records are checked here; a result type holds a class member and would fail the
  // scalar switch.
  check(static_cast<TCliente*>(nullptr));
  check(static_cast<TSituacaoPedido*>(nullptr));
  check(static_cast<TRetornoPostagem*>(nullptr));
  check(static_cast<TRetornoImportarVendas*>(nullptr));
  check(static_cast<TRetornoMotivoCancelamento*>(nullptr));
  check(static_cast<TRetornoDocEletroncio*>(nullptr));
}

// These members are not in TCliente's wire layout, so ExpectZeroValues never reaches them and they
// are checked here directly.
TEST(WireObjects, ClienteWorkingValuesStartAtZero) {
  TCliente c;
  EXPECT_EQ(c.codigo_usuario, 0);
  EXPECT_EQ(c.codigo_praca, 0);
  EXPECT_EQ(c.limite_credito, 0.0);
  EXPECT_FALSE(c.consumidor_final);
  EXPECT_FALSE(c.contribuinte);
  EXPECT_EQ(c.codigo_cidade, 0);
}

// A result record starts with the envelope 0 / "OK" and nothing in Dados, which the encoder
// then leaves out.
template <class R>
void ExpectFreshResult() {
  // Built with a null argument. The registry must then give two members, envelope first and Dados
  // second, and the ASSERT guards the two indexed reads below.
  R r(nullptr);
  const soap::TypeInfo& t = R::WireType();
  ASSERT_EQ(t.members.size(), 2u);
  // The first member's address is read as the envelope record, which must start at code 0 and
  // "OK".
  const auto* envelope = static_cast<const TRequisicao*>(t.members[0].address(&r));
  ASSERT_NE(envelope, nullptr) << t.name;
  EXPECT_EQ(envelope->Codigo, 0) << t.name;
  EXPECT_EQ(envelope->Mensagem, "OK") << t.name;
  const soap::TypeInfo& dados = *t.members[1].type();
  const void* value = t.members[1].address(&r);
  // Dados is either an array, which must hold no items, or a single record, whose address must be
  // null, meaning no object is attached yet.
  if (dados.kind == soap::Kind::Array)
    EXPECT_EQ(dados.count(value), 0u) << t.name;
  else
    EXPECT_EQ(value, nullptr) << t.name;
}

// Of the six results, Cliente, ImportarVendas and MotivoCancelamento carry arrays and the other
// three carry a single record, so both branches of the Dados check run.
TEST(WireObjects, ResultsStartWithOkAndNoData) {
  ExpectFreshResult<TResultadoCliente>();
  ExpectFreshResult<TResultadoSituacaoPedido>();
  ExpectFreshResult<TResultadoRetornoPostagem>();
  ExpectFreshResult<TResultadoRetornoImportarVendas>();
  ExpectFreshResult<TResultadoRetornoMotivoCancelamento>();
  ExpectFreshResult<TResultadoRetornoDocEletronico>();
}

}  // namespace
}  // namespace kx
