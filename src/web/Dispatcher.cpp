/*
 * Hands the request to the first added entry whose method and mask both match, so narrower masks
 * must be added before broader ones. An empty path info is matched as "/". With no match and no
 * default handler, the response stays untouched.
 */
#include "web/Dispatcher.h"

#include "base/Text.h"

namespace kx::web {

void Dispatcher::Add(std::string mask, std::string method, Handler handler) {
  entries_.push_back({std::move(mask), std::move(method), std::move(handler)});
}

void Dispatcher::Dispatch(const CgiRequest& request, CgiResponse& response) const {
  std::string path = request.pathInfo.empty() ? "/" : request.pathInfo;
  for (const Entry& e : entries_) {
    if (!e.method.empty() && !IEquals(e.method, request.method)) continue;
    if (!MatchesMask(path, e.mask)) continue;
    e.handler(request, response);
    return;
  }
  if (default_) default_(request, response);
}

}  // namespace kx::web
