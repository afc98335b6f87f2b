// The sandbox ERP: an SQLite file that stands in for the distribution ERP's Oracle database. It
// holds the ERP tables the service reads and writes, the parameter functions of PARAMFILIAL, the
// two order routines, the database user (salted hash only) and, on request, demo and bulk data.
// This header is the whole public face of the sandbox; the caller owns every sqlite3* it passes.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

#include "db/Value.h"

namespace kx::erp {

struct SandboxOptions {
  std::string user;      // database user that the service logs in with
  std::string password;  // stored only as a salted hash
  bool demo = false;     // load the demo data set (DemoData.h names its notable rows)
  int64_t products = 0;  // bulk products added on top, with prices and stock
  int64_t customers = 0; // bulk customers added on top
  bool overwrite = false;  // replace an existing file instead of refusing
};

// Creates a sandbox file at path: schema, user, then the data asked for, in one transaction.
// The file is built beside the target and renamed into place, so a failure leaves no file
// behind. Raises kx::Exception when the file exists and overwrite is off, or on any error.
void CreateSandboxFile(const std::string& path, const SandboxOptions& options);

// The pieces, for callers that manage the connection and the transaction themselves.
// Schema: every table and index, plus the ERP's install rows (DUAL, the KXCONSUM counter row,
// the import return-code catalogue).
void CreateSchema(sqlite3* db);
void LoadDemoData(sqlite3* db);
void AddBulkProducts(sqlite3* db, int64_t count);
void AddBulkCustomers(sqlite3* db, int64_t count);

// Registers the sandbox with the SQLite backend of the database layer: the PARAMFILIAL functions
// for every new connection and the two routines. Safe to call more than once.
void InstallSandboxHooks();
// Installs PARAMFILIAL__OBTERCOMONUMBER and PARAMFILIAL__OBTERCOMOVARCHAR2 on one connection.
void InstallSandboxFunctions(sqlite3* db);

// The ERP routines as the backend calls them (argument values in call order).
// importarvendas.importar_pedido_web(NUMPEDWEB, INTEGRADORA, CODUSUR)
void ImportarPedidoWeb(sqlite3* db, std::vector<db::Value>& args);
// P_KX_CACELA_NF(PNCODIGOFUNCIONARIO, PNNUMTRANSVENDA, PVC2MOTIVOCANCEL, PVC2MENSSAGEM in/out)
void CancelarNotaFiscal(sqlite3* db, std::vector<db::Value>& args);

// Steps of the ERP's own order flow after import, which the service never performs; the demo
// data and the tests use them to bring an order into the later states.
// Invoices an imported order: outgoing invoice, stock movements, NF-e document, POSICAO 'F'.
// Returns the sale transaction number (NUMTRANSVENDA).
int64_t FaturarPedido(sqlite3* db, int64_t numped);
// Puts an invoiced order on a load with a carrier's posting code (either may be empty/0).
void DespacharPedido(sqlite3* db, int64_t numped, const std::string& codPostagem,
                     bool comCarregamento);
// Records the delivery date (today) of an invoiced order.
void RegistrarEntrega(sqlite3* db, int64_t numped);
// Records the full return of an invoice with the given return reason (KXTABDEV.CODDEVOL).
// Returns the entry transaction number (NUMTRANSENT).
int64_t RegistrarDevolucao(sqlite3* db, int64_t numTransVenda, int64_t codDevol);

}  // namespace kx::erp
