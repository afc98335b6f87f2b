// Dispatcher: the web module's action table. Entries are tried in order; each has a wildcard path
// mask matched case-insensitively against the path info and an optional method restriction. The
// default handler answers whatever no entry took.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "web/CgiRequest.h"
#include "web/CgiResponse.h"

namespace kx::web {

using Handler = std::function<void(const CgiRequest&, CgiResponse&)>;

class Dispatcher {
 public:
  // `method` empty means any method.
  void Add(std::string mask, std::string method, Handler handler);
  void SetDefault(Handler handler) { default_ = std::move(handler); }
  void Dispatch(const CgiRequest& request, CgiResponse& response) const;

 private:
  struct Entry {
    std::string mask, method;
    Handler handler;
  };
  std::vector<Entry> entries_;
  Handler default_;
};

}  // namespace kx::web
