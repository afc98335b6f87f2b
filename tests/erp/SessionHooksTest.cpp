// The sandbox as the service reaches it: through a database session, with the ERP's own
// Oracle texts for the parameter package and the two routine calls.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "db/Session.h"
#include "erp/DemoData.h"
#include "tests/erp/OrderRows.h"

namespace kx::test {
namespace {

// Opens a session on the sandbox's server string with the fixed user and password from Sandbox, as
// the service itself would connect.
std::unique_ptr<db::Session> Login(const Sandbox& sb) {
  return db::Session::Open(sb.Server(), Sandbox::kUser, Sandbox::kPassword, "");
}

// FAIL is reached only if Open returns; a refused login must raise db::EDatabaseError whose text
// contains the Oracle-style INVALID USERNAME/PASSWORD message.
TEST(SessionHooksTest, LogsInOnlyWithTheSandboxUsersPassword) {
  Sandbox sb;
  EXPECT_TRUE(Login(sb)->Connected());
  try {
    db::Session::Open(sb.Server(), Sandbox::kUser, "errada", "");
    FAIL() << "logged in with a wrong password";
  } catch (const db::EDatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("INVALID USERNAME/PASSWORD"), std::string::npos);
  }
}

// The demo content answers PARAMFILIAL lookups: a known name returns the demo's number, and an
// unknown name returns one row holding NULL rather than raising an error. The same query object is
// reused after Clear.
TEST(SessionHooksTest, ParameterPackageAnswersFromDual) {
  Sandbox sb(Sandbox::Content::Demo);
  auto session = Login(sb);
  auto q = session->CreateQuery();
  q->Add("SELECT PARAMFILIAL.OBTERCOMONUMBER('USUARIOECOMMERCE', '99')");
  q->Add("  FROM DUAL");
  q->Open();
  ASSERT_FALSE(q->Eof());
  EXPECT_EQ(q->Field(0).AsInteger(), erp::demo::kUsuarioEcommerce);
  q->Clear();
  q->Add("SELECT PARAMFILIAL.OBTERCOMOVARCHAR2('NAO_EXISTE', '99')");
  q->Add("  FROM DUAL");
  q->Open();
  ASSERT_FALSE(q->Eof());
  EXPECT_TRUE(q->Field(0).IsNull());
}

// The block is sent in the form the service uses, comment line included. Importing staged order
// 7001 for integrator 19 must create the KXPEDC header with NUMPED 500 and set IMPORTADO to 'S' on
// the staged header.
TEST(SessionHooksTest, ImportBlockImportsTheStagedOrder) {
  Sandbox sb;
  InsertRegisters(sb);
  StageOrder(sb, 7001, {{1001, 2, 10.00}});
  auto session = Login(sb);
  auto q = session->CreateQuery();
  q->Add("begin ");
  q->Add("-- Call the procedure ");
  q->Add("  importarvendas.importar_pedido_web(:NUMPEDWEB, :INTEGRADORA , :CODUSUR ); ");
  q->Add("end; ");
  q->SetFloat("NUMPEDWEB", 7001);
  q->SetFloat("INTEGRADORA", 19);
  q->SetInteger("CODUSUR", kUsuario);
  q->Execute();
  EXPECT_EQ(sb.Scalar("SELECT NUMPED FROM KXPEDC WHERE NUMPEDWEB = 7001 AND INTEGRADORA = 19")
                .AsInteger(), 500);
  EXPECT_EQ(sb.Scalar("SELECT IMPORTADO FROM KXPEDCTEMP").AsString(), "S");
}

// The same transaction is cancelled twice: the first answer must contain OK and the second the
// already-cancelled text. The message parameter is marked InputOutput so that the routine's answer
// can be read back, and afterwards POSICAO must be 'C'.
TEST(SessionHooksTest, InvoiceCancellationAnswersInItsMessageVariable) {
  Sandbox sb(Sandbox::Content::Demo);
  const int64_t transaction = sb.Scalar("SELECT NUMTRANSVENDA FROM KXPEDC WHERE NUMPEDWEB = ?",
                                        {erp::demo::kPedidoFaturado}).AsInteger();
  auto session = Login(sb);
  auto q = session->CreateQuery();
  for (const char* expected : {"OK", "já está cancelada"}) {
    q->Clear();
    q->Add("-- Cancelar nota fiscal");
    q->Add("BEGIN ");
    q->Add("  P_KX_CACELA_NF( :PNCODIGOFUNCIONARIO , :PNNUMTRANSVENDA , :PVC2MOTIVOCANCEL , :PVC2MENSSAGEM ); ");
    q->Add("END; ");
    q->SetString("PNCODIGOFUNCIONARIO", "SUPERVISOR");
    q->SetFloat("PNNUMTRANSVENDA", static_cast<double>(transaction));
    q->SetString("PVC2MOTIVOCANCEL", "Cliente desistiu");
    q->SetString("PVC2MENSSAGEM", "TEMP");
    q->SetDirection("PVC2MENSSAGEM", db::ParamDirection::InputOutput);
    q->Execute();
    EXPECT_NE(q->Param("PVC2MENSSAGEM").AsString().find(expected), std::string::npos)
        << q->Param("PVC2MENSSAGEM").AsString();
  }
  EXPECT_EQ(sb.Scalar("SELECT POSICAO FROM KXPEDC WHERE NUMTRANSVENDA = ?", {transaction})
                .AsString(), "C");
}

}  // namespace
}  // namespace kx::test
