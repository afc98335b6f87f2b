/*
 * Starts a private lighttpd child process and tears it down again. The constructor asks the kernel
 * for a free loopback port, writes a config for that port, forks and execs lighttpd in the
 * foreground, and polls until the port accepts a connection. If the child exits first, because the
 * port was taken between the probe and lighttpd's own bind, it retries with a new port, up to five
 * times. `pid_` is the only shared state: -1 whenever no child is running, which makes `Stop` a
 * no-op and lets the destructor run after any failed start.
 */
#include "publisher/WebServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "publisher/Program.h"

namespace kx::test {

namespace {

using Clock = std::chrono::steady_clock;

sockaddr_in Loopback(int port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return a;
}

// A port that was free a moment ago (the kernel's choice for port 0).
int FreePort() {
  // Binds to port 0 and reads back the kernel's choice with getsockname, then closes the socket so
  // lighttpd can bind the port. Nothing reserves it in the meantime, hence the retry loop in the
  // constructor.
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a = Loopback(0);
  socklen_t len = sizeof a;
  int port = 0;
  if (s >= 0 && ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0)
    port = ntohs(a.sin_port);
  if (s >= 0) ::close(s);
  // Any failed socket, bind or getsockname leaves `port` at 0, which is never a usable answer.
  if (port == 0) throw std::runtime_error("no free loopback port");
  return port;
}

// A successful connect is the readiness signal: lighttpd has bound the port and is listening. The
// socket is closed at once without sending a request.
bool Accepts(int port) {
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  if (s < 0) return false;
  sockaddr_in a = Loopback(port);
  bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  ::close(s);
  return ok;
}

// A file that cannot be opened streams no characters, so the result is an empty string. This lets
// `ErrorLog` run before either log exists.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

WebServer::WebServer(const std::string& dir, const std::string& executable,
                     const std::string& installDir)
    : dir_(dir), executable_(executable), installDir_(installDir) {
  // The document root must exist before lighttpd starts, or lighttpd refuses the config.
  std::filesystem::create_directories(dir_ + "/www");
  // Another process may take the chosen port between the choice and the bind: try again.
  for (int attempt = 0; attempt < 5; ++attempt)
    if (Start(FreePort())) return;
  // Reached only after five starts each failed, by early exit or by timeout. The logs go into the
  // exception so the cause shows in the test output.
  throw std::runtime_error("lighttpd did not start; its log:\n" + ErrorLog());
}

WebServer::~WebServer() { Stop(); }

std::string WebServer::BaseUrl() const {
  // `port_` is the port of the last successful `Start`.
  return "http://127.0.0.1:" + std::to_string(port_) + "/ecommerce_kx";
}

std::string WebServer::ErrorLog() const {
  // Combines lighttpd's own error log with the stdout/stderr that the child redirects into
  // lighttpd.out.
  return ReadFile(dir_ + "/lighttpd-error.log") + ReadFile(dir_ + "/lighttpd.out");
}

bool WebServer::Start(int port) {
  // The first listed path that `FindExecutable` finds is used; an empty result means none exist.
  const std::string lighttpd = FindExecutable({"/usr/sbin/lighttpd", "/usr/bin/lighttpd"});
  if (lighttpd.empty()) throw std::runtime_error("lighttpd is not installed (scripts/install-deps)");
  const std::string conf = dir_ + "/lighttpd.conf";
  // Rewritten on every attempt, since only the port changes. cgi.assign with an empty handler runs
  // the aliased executable directly, so the service gets the rest of the URL after /ecommerce_kx.
  // setenv passes the installation folder to it.
  std::ofstream(conf, std::ios::binary)
      << "server.modules = (\"mod_alias\", \"mod_cgi\", \"mod_setenv\")\n"
      << "server.bind = \"127.0.0.1\"\n"
      << "server.port = " << port << "\n"
      << "server.document-root = \"" << dir_ << "/www\"\n"
      << "server.errorlog = \"" << dir_ << "/lighttpd-error.log\"\n"
      << "server.max-request-size = 2048\n"
      << "alias.url = (\"/ecommerce_kx\" => \"" << executable_ << "\")\n"
      << "cgi.assign = (\"/ecommerce_kx\" => \"\")\n"
      << "cgi.execute-x-only = \"enable\"\n"
      << "setenv.add-environment = (\"DirInstalacao\" => \"" << installDir_ << "\")\n";
  // The child branch below only redirects output and execs. `_exit(127)` runs if exec fails,
  // skipping the parent's atexit handlers and stream flushes.
  pid_ = ::fork();
  if (pid_ == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);  // never outlive a test that died
    // Appends, so output from earlier retries in the same directory is kept. If open fails, the
    // child keeps the parent's stdout and stderr.
    int log = ::open((dir_ + "/lighttpd.out").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (log >= 0) {
      ::dup2(log, 1);
      ::dup2(log, 2);
    }
    ::execl(lighttpd.c_str(), "lighttpd", "-D", "-f", conf.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // `port_` is set only after a successful fork, so `BaseUrl` reflects the attempt in progress.
  if (pid_ < 0) throw std::runtime_error("fork failed");
  port_ = port;
  // Polls every 50 ms for up to 10 seconds, checking first whether the child has already died and
  // then whether it accepts connections.
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  while (Clock::now() < deadline) {
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {  // it gave up, the port was likely taken
      // The child has been reaped by that waitpid, so `pid_` is cleared to keep `Stop` from
      // signalling a recycled pid.
      pid_ = -1;
      return false;
    }
    if (Accepts(port)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // On timeout, the still-running child is killed and reaped before reporting failure, so it
  // cannot hold the port while the next attempt starts.
  Stop();
  return false;
}

void WebServer::Stop() {
  // Covers both "never started" and "already stopped", so calling it twice, as `Start`'s timeout
  // path and then the destructor do, is harmless.
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  int status = 0;
  // WNOHANG returns 0 while the child still runs. A pid or -1 ends the loop. After 5 seconds
  // SIGTERM is escalated to SIGKILL and a blocking wait.
  while (::waitpid(pid_, &status, WNOHANG) == 0) {
    if (Clock::now() >= deadline) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Cleared on every path so the destructor does not signal again.
  pid_ = -1;
}

}  // namespace kx::test
