// The ERP's order flow after import, as far as the storefront can see it: invoicing (with the
// NF-e document), dispatch, delivery and the return of an invoice. Each step is one write
// transaction and raises a database error when the order is not in a state that allows it.
#include <string>
#include <vector>

#include "erp/NfeXml.h"
#include "erp/Sandbox.h"
#include "erp/Statement.h"

namespace kx::erp {

namespace {

// SQL text for today's local date at midnight, in the form 'YYYY-MM-DD 00:00:00'. It is pasted
// into statements as an expression, not bound as a value, so SQLite evaluates it when each
// statement runs.
constexpr const char* kHoje = "date('now', 'localtime') || ' 00:00:00'";

// Every refusal in this file is raised with the same ORA-20010 prefix. Throwing here skips the
// caller's tx.Commit().
[[noreturn]] void Refuse(const std::string& message) {
  throw db::EDatabaseError("ORA-20010: " + message);
}

// Current value of an ERP counter column of KXCONSUM, advanced by one. `column` is one of the
// fixed counter names below, never a value from outside.
int64_t NextCounter(sqlite3* db, const char* column) {
  // Only the first KXCONSUM row is read, and a NULL counter counts as 1. For example, a stored 7
  // is returned and 8 is written back; a NULL is returned as 1 and 2 is written back.
  Statement read(db, std::string("SELECT IFNULL(") + column + ", 1) FROM KXCONSUM LIMIT 1");
  if (!read.Step()) Refuse(std::string("contador KXCONSUM.") + column + " não encontrado");
  const int64_t value = read.Int(0);
  // The UPDATE has no WHERE clause, so every KXCONSUM row gets the advanced value.
  Statement advance(db, std::string("UPDATE KXCONSUM SET ") + column + " = ?");
  advance.Bind(1, value + 1).Run();
  return value;
}

// An unknown branch returns a default-constructed NfeParte. The fifth field, which Destinatario
// fills with the street number, is left empty because KXFILIAL has no such column here.
NfeParte Emitente(sqlite3* db, const std::string& codfilial) {
  Statement q(db,
              "SELECT CGC, RAZAOSOCIAL, IE, ENDERECO, BAIRRO, CIDADE, UF, CEP FROM KXFILIAL"
              " WHERE CODIGO = ?");
  q.Bind(1, codfilial);
  NfeParte p;
  if (q.Step()) {
    p = {q.Text(0), q.Text(1), q.Text(2), q.Text(3), "", q.Text(4), q.Text(5), q.Text(6),
         q.Text(7)};
  }
  return p;
}

NfeParte Destinatario(sqlite3* db, int64_t codcli) {
  // Each address column falls back to the commercial value on its own. A partly filled delivery
  // address can therefore be mixed with commercial parts.
  Statement q(db,
              "SELECT CGCENT, CLIENTE, IEENT, IFNULL(ENDERENT, ENDERCOM),"
              " IFNULL(NUMEROENT, NUMEROCOM), IFNULL(BAIRROENT, BAIRROCOM),"
              " IFNULL(MUNICENT, MUNICCOM), IFNULL(ESTENT, ESTCOM), IFNULL(CEPENT, CEPCOM)"
              " FROM KXCLIENT WHERE CODCLI = ?");
  q.Bind(1, codcli);
  NfeParte p;
  if (q.Step()) {
    p = {q.Text(0), q.Text(1), q.Text(2), q.Text(3), q.Text(4), q.Text(5), q.Text(6), q.Text(7),
         q.Text(8)};
  }
  return p;
}

}  // namespace

int64_t FaturarPedido(sqlite3* db, int64_t numped) {
  WriteTransaction tx(db);
  Statement pedido(db,
                   "SELECT POSICAO, CODCLI, CODFILIAL, IFNULL(VLTOTAL, 0), IFNULL(VLFRETE, 0)"
                   " FROM KXPEDC WHERE NUMPED = ?");
  pedido.Bind(1, numped);
  if (!pedido.Step()) Refuse("pedido " + std::to_string(numped) + " não encontrado");
  const std::string posicao = pedido.Text(0);
  // Only cancelled ('C') and already invoiced ('F') orders are refused; any other position, such
  // as 'L' after import, may be invoiced.
  if (posicao == "C" || posicao == "F") {
    Refuse("pedido " + std::to_string(numped) + " não pode ser faturado (posição " + posicao + ")");
  }
  const int64_t codcli = pedido.Int(1);
  const std::string codfilial = pedido.Text(2);

  // The transaction number is drawn before the invoice number, and both come from the shared
  // KXCONSUM counters. RegistrarDevolucao also takes PROXNUMNOTA, so entry notes and sale invoices
  // share one number sequence.
  const int64_t numTransVenda = NextCounter(db, "PROXNUMTRANSVENDA");
  Nfe nfe;
  nfe.numero = NextCounter(db, "PROXNUMNOTA");
  nfe.serie = "1";
  nfe.emitente = Emitente(db, codfilial);
  nfe.destinatario = Destinatario(db, codcli);
  // The order row read above is still current while the other statements run, so its values are
  // read here after the counters were advanced.
  nfe.frete = pedido.Float(4);
  nfe.total = pedido.Float(3);
  nfe.chave = ChaveNfe(nfe.emitente.uf, nfe.emitente.documento, nfe.serie, nfe.numero,
                       numTransVenda);
  // The protocol is built from the key and the transaction. With numTransVenda 42 it becomes "1",
  // then the key's first two characters, then "0000", then "100000042".
  nfe.protocolo = "1" + nfe.chave.substr(0, 2) + "0000" + std::to_string(100000000 + numTransVenda);

  // The LEFT JOIN keeps items whose product row is missing, using 'PRODUTO <code>' and 'UN' in its
  // place. The item's own auxiliary code wins over the product's; if both are NULL, the NF-e item
  // gets an empty string.
  Statement itens(db,
                  "SELECT I.NUMSEQ, I.CODPROD, IFNULL(I.CODAUXILIAR, P.CODAUXILIAR),"
                  " IFNULL(P.DESCRICAO, 'PRODUTO ' || I.CODPROD), IFNULL(P.UNIDADE, 'UN'),"
                  " I.QT, I.PVENDA"
                  " FROM KXPEDI I LEFT JOIN KXPRODUT P ON P.CODPROD = I.CODPROD"
                  " WHERE I.NUMPED = ? ORDER BY I.NUMSEQ");
  itens.Bind(1, numped);
  Statement movimento(
      db,
      "INSERT INTO KXMOV (NUMTRANSVENDA, NUMPED, NUMNOTA, NUMSEQ, CODPROD, CODFILIAL, CODOPER,"
      " CODCLI, DTMOV, QT, QTCONT, QTDEVOL, PUNIT)"
      " VALUES (?, ?, ?, ?, ?, ?, 'S', ?, date('now', 'localtime') || ' 00:00:00', ?, ?, 0, ?)");
  // Each item gives one NF-e line and one KXMOV row. QT and QTCONT both get the item quantity, and
  // QTDEVOL starts at 0 until RegistrarDevolucao sets it. Reset is needed before the statement is
  // bound again for the next item.
  while (itens.Step()) {
    nfe.itens.push_back({itens.Int(1), itens.IsNull(2) ? "" : std::to_string(itens.Int(2)),
                         itens.Text(3), itens.Text(4), itens.Float(5), itens.Float(6)});
    movimento.Reset();
    movimento.BindAll(numTransVenda, numped, nfe.numero, itens.Int(0), itens.Int(1), codfilial,
                      codcli, itens.Float(5), itens.Float(5), itens.Float(6))
        .Run();
  }

  // The invoice copies its values from the order row; CODFILIALNF falls back to CODFILIAL. UF is
  // the customer's delivery state, else the commercial state. The numbered parameters let ?5, the
  // order number, stay separate from the invoice values.
  Statement nota(
      db,
      "INSERT INTO KXNFSAID (NUMTRANSVENDA, NUMNOTA, SERIE, ESPECIE, CHAVENFE, SITUACAONFE,"
      " NUMPED, CODCLI, CODCLINF, CODUSUR, CODFILIAL, CODFILIALNF, CONDVENDA, TIPOVENDA,"
      " VLTOTAL, VLTOTGER, VLFRETE, TOTPESO, UF, DTSAIDA)"
      " SELECT ?1, ?2, ?3, 'NE', ?4, 100, P.NUMPED, P.CODCLI, P.CODCLI, P.CODUSUR, P.CODFILIAL,"
      " IFNULL(P.CODFILIALNF, P.CODFILIAL), P.CONDVENDA, 'VV', P.VLTOTAL, P.VLTOTAL, P.VLFRETE,"
      " P.TOTPESO, (SELECT IFNULL(C.ESTENT, C.ESTCOM) FROM KXCLIENT C WHERE C.CODCLI = P.CODCLI),"
      " date('now', 'localtime') || ' 00:00:00'"
      " FROM KXPEDC P WHERE P.NUMPED = ?5");
  nota.BindAll(numTransVenda, nfe.numero, nfe.serie, nfe.chave, numped).Run();

  Statement documento(db,
                      "INSERT INTO KXDOCELETRONICO (NUMTRANSACAO, MOVIMENTO, CHAVE, XMLNFE,"
                      " DTGERACAO) VALUES (?, 'S', ?, ?, datetime('now', 'localtime'))");
  // The stored XML is generated from the same Nfe that supplied the key, so CHAVE and the document
  // agree.
  documento.BindAll(numTransVenda, nfe.chave, NfeXml(nfe)).Run();

  // The order and all its items move to 'F' and point at numTransVenda. numTransVenda is the link
  // shared by KXMOV, KXNFSAID and KXDOCELETRONICO, and it is what RegistrarDevolucao expects.
  Statement faturado(db, std::string("UPDATE KXPEDC SET POSICAO = 'F', NUMTRANSVENDA = ?,"
                                     " DTFAT = ") + kHoje + " WHERE NUMPED = ?");
  faturado.BindAll(numTransVenda, numped).Run();
  Statement itensFaturados(db, "UPDATE KXPEDI SET POSICAO = 'F' WHERE NUMPED = ?");
  itensFaturados.Bind(1, numped).Run();
  tx.Commit();
  return numTransVenda;
}

void DespacharPedido(sqlite3* db, int64_t numped, const std::string& codPostagem,
                     bool comCarregamento) {
  WriteTransaction tx(db);
  Statement pedido(db,
                   "SELECT P.POSICAO, P.TOTPESO, P.VLTOTAL, C.MUNICCOM || ' - ' || C.ESTCOM"
                   " FROM KXPEDC P LEFT JOIN KXCLIENT C ON C.CODCLI = P.CODCLI"
                   " WHERE P.NUMPED = ?");
  pedido.Bind(1, numped);
  // A missing order and an order not in position 'F' give the same refusal.
  if (!pedido.Step() || pedido.Text(0) != "F") {
    Refuse("pedido " + std::to_string(numped) + " não está faturado");
  }
  // Without a load, only the posting code is written. With a load, each call draws a new
  // PROXNUMCAR and inserts a new KXCARREG row with the fixed driver and plate.
  if (comCarregamento) {
    const int64_t numcar = NextCounter(db, "PROXNUMCAR");
    Statement carga(db,
                    std::string("INSERT INTO KXCARREG (NUMCAR, DESTINO, DTSAIDA, CODMOTORISTA,"
                                " NOMEMOTORISTA, PLACA, TOTPESO, VLTOTAL)"
                                " VALUES (?, ?, ") + kHoje + ", 7, 'JOSÉ ROBERTO LIMA',"
                                " 'FRT4B21', ?, ?)");
    // DESTINO is NULL when the customer is missing or the city or state is NULL, because SQLite's
    // || yields NULL on a NULL operand.
    carga.Bind(1, numcar).Bind(2, pedido.Text(3)).Bind(3, pedido.Column(1));
    carga.Bind(4, pedido.Column(2)).Run();
    Statement noPedido(db, "UPDATE KXPEDC SET NUMCAR = ?1 WHERE NUMPED = ?2");
    noPedido.BindAll(numcar, numped).Run();
    // Only invoices without DTCANCEL get the load number.
    Statement naNota(db, "UPDATE KXNFSAID SET NUMCAR = ?1 WHERE NUMPED = ?2 AND DTCANCEL IS NULL");
    naNota.BindAll(numcar, numped).Run();
  }
  Statement postagem(db, "UPDATE KXPEDC SET CODPOSTAGEM = ? WHERE NUMPED = ?");
  postagem.BindAll(codPostagem, numped).Run();
  tx.Commit();
}

void RegistrarEntrega(sqlite3* db, int64_t numped) {
  WriteTransaction tx(db);
  // The POSICAO = 'F' filter does the state check inside the UPDATE itself. sqlite3_changes then
  // gives 0 for a missing or uninvoiced order. A repeated call succeeds and overwrites the
  // delivery date.
  Statement pedido(db, std::string("UPDATE KXPEDC SET DTENTREGA = ") + kHoje +
                           " WHERE NUMPED = ? AND POSICAO = 'F'");
  pedido.Bind(1, numped).Run();
  if (sqlite3_changes(db) != 1) Refuse("pedido " + std::to_string(numped) + " não está faturado");
  Statement nota(db, std::string("UPDATE KXNFSAID SET DTENTREGA = ") + kHoje +
                         " WHERE NUMPED = ? AND DTCANCEL IS NULL");
  nota.Bind(1, numped).Run();
  tx.Commit();
}

int64_t RegistrarDevolucao(sqlite3* db, int64_t numTransVenda, int64_t codDevol) {
  WriteTransaction tx(db);
  // The return is keyed by the sale transaction, not the order number, and it is refused when the
  // invoice is missing or has DTCANCEL set.
  Statement nota(db,
                 "SELECT CODFILIAL, CODCLI, VLTOTAL, DTCANCEL FROM KXNFSAID"
                 " WHERE NUMTRANSVENDA = ?");
  nota.Bind(1, numTransVenda);
  if (!nota.Step() || !nota.IsNull(3)) {
    Refuse("nota da transação " + std::to_string(numTransVenda) + " não encontrada ou cancelada");
  }
  const int64_t numTransEnt = NextCounter(db, "PROXNUMTRANSENT");
  const int64_t numNota = NextCounter(db, "PROXNUMNOTA");
  Statement entrada(db,
                    std::string("INSERT INTO KXNFENT (NUMTRANSENT, NUMNOTA, SERIE, ESPECIE,"
                                " DTEMISSAO, DTENT, CODDEVOL, CODFILIAL, CODFORNEC,"
                                " TIPODESCARGA, VLTOTAL, OBS) VALUES (?, ?, '1', 'NE', ") +
                        kHoje + ", " + kHoje + ", ?, ?, ?, '6', ?, 'DEVOLUÇÃO DE VENDA')");
  // CODFORNEC gets the customer code of the invoice. VLTOTAL and the reversal value take the
  // invoice total as read, so the return always covers the whole invoice.
  entrada.Bind(1, numTransEnt).Bind(2, numNota).Bind(3, codDevol).Bind(4, nota.Text(0));
  entrada.Bind(5, nota.Int(1)).Bind(6, nota.Column(2)).Run();
  Statement estorno(db, std::string("INSERT INTO KXESTCOM (NUMTRANSVENDA, NUMTRANSENT,"
                                    " DTESTORNO, VLESTORNO) VALUES (?, ?, ") + kHoje + ", ?)");
  estorno.Bind(1, numTransVenda).Bind(2, numTransEnt).Bind(3, nota.Column(2)).Run();
  // Every movement of the sale is marked fully returned (QTDEVOL = QT) and linked to the entry
  // transaction. The order's POSICAO is left unchanged.
  Statement movimentos(db, "UPDATE KXMOV SET QTDEVOL = QT, NUMTRANSENT = ? WHERE NUMTRANSVENDA = ?");
  movimentos.BindAll(numTransEnt, numTransVenda).Run();
  tx.Commit();
  return numTransEnt;
}

}  // namespace kx::erp
