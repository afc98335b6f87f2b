// Registration of the sandbox ERP with the SQLite backend of the database layer.
#include <mutex>

#include "db/sqlite/Extensions.h"
#include "erp/Sandbox.h"

namespace kx::erp {

void InstallSandboxHooks() {
  static std::once_flag once;
  std::call_once(once, [] {
    db::sqlite::AddFunctionInstaller(&InstallSandboxFunctions);
    db::sqlite::AddRoutine("importarvendas.importar_pedido_web", &ImportarPedidoWeb);
    db::sqlite::AddRoutine("P_KX_CACELA_NF", &CancelarNotaFiscal);
  });
}

}  // namespace kx::erp
