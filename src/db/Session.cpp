/*
 * Chooses the database backend from the server text. A case-insensitive "sqlite:" prefix, after
 * trimming, opens a SQLite sandbox session; every other server raises EDatabaseError.
 */
#include "db/Session.h"

#include "base/Text.h"
#include "db/sqlite/SqliteSession.h"

namespace kx::db {

std::unique_ptr<Session> Session::Open(std::string_view server, std::string_view user,
                                       std::string_view password, std::string_view baseDir) {
  constexpr std::string_view kSqlitePrefix = "sqlite:";
  const std::string_view s = TrimView(server);
  if (s.size() >= kSqlitePrefix.size() &&
      IEquals(s.substr(0, kSqlitePrefix.size()), kSqlitePrefix)) {
    std::string path(TrimView(s.substr(kSqlitePrefix.size())));
    if (path.empty())
      throw EDatabaseError("the server '" + std::string(server) + "' names no sandbox file");
    // Relative paths are joined to baseDir, or to "." when it is empty. For example, server "
    // sqlite: erp.db " with baseDir "/opt/kx" opens "/opt/kx/erp.db".
    if (path[0] != '/') {
      std::string base(baseDir.empty() ? "." : baseDir);
      if (base.back() != '/') base += '/';
      path = base + path;
    }
    return std::make_unique<sqlite::SqliteSession>(path, user, password);
  }
  // This build has no Oracle client: any other server is unreachable.
  throw EDatabaseError("Oracle client not available in this build; cannot connect to '" +
                       std::string(server) + "'");
}

}  // namespace kx::db
