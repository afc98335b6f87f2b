// IConfigurarConexoes: what result records, business objects and data-access objects use of the
// request's database session: new queries and the ERP toolkit. Holders share the session through
// std::shared_ptr; the last one to let go closes it.
#pragma once

#include <memory>

#include "db/Query.h"

namespace kx {

class TKXFerramentas;

class IConfigurarConexoes {
 public:
  virtual ~IConfigurarConexoes() = default;
  // A new query on the session, closed, with an empty statement; the caller owns it, and
  // destroying it hands it back.
  virtual std::unique_ptr<db::Query> CriarQuery() = 0;
  // The session's ERP toolkit, created on the first call; owned by the session.
  virtual TKXFerramentas& GetFerramenta() = 0;
  // Closes the query and clears its statement and binds for reuse.
  virtual void ConfiguraQuery(db::Query& query) = 0;
};

using ConexaoPtr = std::shared_ptr<IConfigurarConexoes>;

}  // namespace kx
