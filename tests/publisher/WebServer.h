// WebServer: a lighttpd instance of the test's own, on a free loopback port, serving one
// installed ecommerce_kx executable as CGI under /ecommerce_kx (what follows reaches it as
// PATH_INFO). The constructor starts it and waits until it accepts connections; the destructor
// stops it. Its configuration and logs live in the given directory.
#pragma once

#include <sys/types.h>

#include <string>

namespace kx::test {

class WebServer {
 public:
  // `installDir` is the ERP installation folder handed to the service (DirInstalacao).
  WebServer(const std::string& dir, const std::string& executable, const std::string& installDir);
  ~WebServer();
  WebServer(const WebServer&) = delete;
  WebServer& operator=(const WebServer&) = delete;

  // http://127.0.0.1:<port>/ecommerce_kx
  std::string BaseUrl() const;
  std::string ErrorLog() const;

 private:
  bool Start(int port);
  void Stop();

  std::string dir_, executable_, installDir_;
  int port_ = 0;
  pid_t pid_ = -1;
};

}  // namespace kx::test
