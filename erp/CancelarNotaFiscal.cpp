// P_KX_CACELA_NF: the ERP's cancellation of an outgoing invoice, by sale transaction number.
//
// Answers in the fourth argument: "OK" when the invoice was cancelled, otherwise the reason of
// the refusal (no reason or employee given, unknown transaction, invoice already cancelled,
// invoice with a return). On "OK":
//  - KXNFSAID: DTCANCEL (today), who and why; KXMOV of the transaction: DTCANCEL;
//  - KXNFCAN: one row for the invoice (order data from KXPEDC, reason, today's date and time);
//    KXNFCANITEM: one row per invoiced movement;
//  - KXPEDC of the invoice's order: POSICAO 'C'.
// All in one write transaction; a database error (a reason longer than KXNFCAN.MOTIVO, say)
// undoes everything and is raised to the caller.
#include <cmath>
#include <string>
#include <vector>

#include "base/Text.h"
#include "erp/Sandbox.h"
#include "erp/Statement.h"

namespace kx::erp {

namespace {

constexpr const char* kDescricao = "Cancelamento de nota fiscal.";

// Returns the refusal text, or "" when the invoice may be cancelled.
std::string Recusa(sqlite3* db, const std::string& funcionario, int64_t numTransVenda,
                   const std::string& motivo) {
  if (Trim(funcionario).empty()) return "Funcionário não informado.";
  if (Trim(motivo).empty()) return "Motivo do cancelamento não informado.";
  Statement nota(db, "SELECT NUMNOTA, SERIE, DTCANCEL FROM KXNFSAID WHERE NUMTRANSVENDA = ?");
  nota.Bind(1, numTransVenda);
  if (!nota.Step()) {
    return "Transação de venda " + std::to_string(numTransVenda) + " não encontrada.";
  }
  const std::string numero = std::to_string(nota.Int(0)) + " série " + nota.Text(1);
  if (!nota.IsNull(2)) return "Nota fiscal " + numero + " já está cancelada.";
  Statement devolucao(db, "SELECT 1 FROM KXESTCOM WHERE NUMTRANSVENDA = ?");
  devolucao.Bind(1, numTransVenda);
  if (devolucao.Step()) {
    return "Nota fiscal " + numero + " possui devolução e não pode ser cancelada.";
  }
  return "";
}

void Cancelar(sqlite3* db, const std::string& funcionario, int64_t numTransVenda,
              const std::string& motivo) {
  // A numeric employee identification is also kept as the cancelling employee's code.
  const auto matricula = ParseInt64(Trim(funcionario));
  Statement nota(db,
                 "UPDATE KXNFSAID SET DTCANCEL = date('now', 'localtime') || ' 00:00:00',"
                 " CODFUNCCANC = ?, FUNCCANC = ?, MOTIVOCANC = ? WHERE NUMTRANSVENDA = ?");
  if (matricula) nota.Bind(1, *matricula);
  nota.Bind(2, funcionario).Bind(3, motivo).Bind(4, numTransVenda).Run();

  Statement movimentos(db,
                       "UPDATE KXMOV SET DTCANCEL = date('now', 'localtime') || ' 00:00:00'"
                       " WHERE NUMTRANSVENDA = ?");
  movimentos.Bind(1, numTransVenda).Run();

  Statement cabecalho(
      db,
      "INSERT INTO KXNFCAN (NUMPED, NUMPEDRCA, NUMPEDCLI, NUMTRANSVENDA, NUMNOTA, DATAEMISSAO,"
      " DATACANC, HORACANC, CODFUNCCANC, MOTIVO, DESCRICAO, VLTOTAL, CODCLI, CODUSUR,"
      " CODFILIAL, CODPLPAG, CODCOB, ORIGEMPED, CONDVENDA, NUMCAR, NUMORCA, NUMORCAFILIAL,"
      " TOTPESO, TOTVOLUME)"
      " SELECT N.NUMPED, P.NUMPEDRCA, P.NUMPEDCLI, N.NUMTRANSVENDA, N.NUMNOTA, N.DTSAIDA,"
      " date('now', 'localtime') || ' 00:00:00', datetime('now', 'localtime'), ?1, ?2, ?3,"
      " N.VLTOTAL, N.CODCLI, N.CODUSUR, IFNULL(P.CODFILIAL, N.CODFILIAL), P.CODPLPAG,"
      " P.CODCOB, P.ORIGEMPED, N.CONDVENDA, N.NUMCAR, P.NUMORCA, P.NUMORCAFILIAL,"
      " IFNULL(P.TOTPESO, N.TOTPESO), P.TOTVOLUME"
      " FROM KXNFSAID N LEFT JOIN KXPEDC P ON P.NUMPED = N.NUMPED"
      " WHERE N.NUMTRANSVENDA = ?4");
  if (matricula) cabecalho.Bind(1, *matricula);
  cabecalho.Bind(2, motivo).Bind(3, kDescricao).Bind(4, numTransVenda).Run();

  Statement itens(
      db,
      "INSERT INTO KXNFCANITEM (NUMPED, NUMSEQ, CODPROD, QT, PVENDA, CODCLI, NUMCAR,"
      " DATAEMISSAO, DATACANC, HORACANC, CODFUNCCANC, MOTIVO, DESCRICAO)"
      " SELECT N.NUMPED, M.NUMSEQ, M.CODPROD, M.QT, M.PUNIT, N.CODCLI, N.NUMCAR, N.DTSAIDA,"
      " date('now', 'localtime') || ' 00:00:00', datetime('now', 'localtime'), ?1, ?2, ?3"
      " FROM KXNFSAID N JOIN KXMOV M ON M.NUMTRANSVENDA = N.NUMTRANSVENDA"
      " WHERE N.NUMTRANSVENDA = ?4 ORDER BY M.NUMSEQ");
  if (matricula) itens.Bind(1, *matricula);
  itens.Bind(2, motivo).Bind(3, kDescricao).Bind(4, numTransVenda).Run();

  Statement pedido(db,
                   "UPDATE KXPEDC SET POSICAO = 'C'"
                   " WHERE NUMPED = (SELECT NUMPED FROM KXNFSAID WHERE NUMTRANSVENDA = ?)");
  pedido.Bind(1, numTransVenda).Run();
}

}  // namespace

void CancelarNotaFiscal(sqlite3* db, std::vector<db::Value>& args) {
  if (args.size() != 4) {
    throw db::EDatabaseError(
        "PLS-00306: wrong number or types of arguments in call to 'P_KX_CACELA_NF'");
  }
  const std::string funcionario = args[0].AsString();
  const auto numTransVenda = static_cast<int64_t>(std::trunc(args[1].AsFloat()));
  const std::string motivo = args[2].AsString();

  WriteTransaction tx(db);
  const std::string recusa = Recusa(db, funcionario, numTransVenda, motivo);
  if (!recusa.empty()) {
    args[3] = db::Value::Text(recusa);
    return;  // nothing written; the transaction is undone on the way out
  }
  Cancelar(db, funcionario, numTransVenda, motivo);
  tx.Commit();
  args[3] = db::Value::Text("OK");
}

}  // namespace kx::erp
