/*
 * Runs the real ecommerce_kx executable as a CGI program from a private temporary directory. The
 * constructor puts a hard link to the built executable there, or a copy when linking fails, and
 * creates the Spool folder. The INI helpers write the database configuration file beside that
 * executable. Run builds a CGI environment, forks and execs the program, writes the body to its
 * stdin while reading its stdout, waits for it, and parses the CGI header lines into a CgiAnswer.
 * Call wraps the parameters in a SOAP envelope and adds a matching SOAPAction before calling Run.
 */
#include "support/ServiceProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace kx::test {

ServiceProcess::ServiceProcess() {
  char tmpl[] = "/tmp/kx-service-XXXXXX";
  if (!::mkdtemp(tmpl)) throw std::runtime_error("mkdtemp failed");
  dir_ = tmpl;
  exe_ = dir_ + "/ecommerce_kx";
  std::string built = std::string(KX_BUILD_DIR) + "/ecommerce_kx";
  if (::link(built.c_str(), exe_.c_str()) != 0) fs::copy_file(built, exe_);
  fs::create_directories(SpoolDir());
}

ServiceProcess::~ServiceProcess() {
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

void ServiceProcess::WriteIni(std::string_view content) const {
  // Binary mode writes the content byte for byte, so CR LF line ends arrive as given.
  std::ofstream(dir_ + "/Arquivo_Dados_Banco.ini", std::ios::binary) << content;
}

void ServiceProcess::WriteIniFor(const std::string& sandboxPath, const std::string& user,
                                 const std::string& password) const {
  WriteIni("[BANCO]\r\nSERVIDOR=sqlite:" + sandboxPath + "\r\nUSUARIO=" + user +
           "\r\nSENHA=" + password + "\r\n");
}

void ServiceProcess::RemoveIni() const { fs::remove(dir_ + "/Arquivo_Dados_Banco.ini"); }

CgiAnswer ServiceProcess::Run(const std::string& method, const std::string& pathInfo,
                              const std::string& body,
                              const std::map<std::string, std::string>& env,
                              const std::string& queryString) const {
  // The defaults form the request a web server would hand over, with CONTENT_LENGTH taken from the
  // body size.
  std::map<std::string, std::string> vars{
      {"GATEWAY_INTERFACE", "CGI/1.1"},
      {"REQUEST_METHOD", method},
      {"PATH_INFO", pathInfo},
      {"SCRIPT_NAME", "/ecommerce_kx"},
      {"QUERY_STRING", queryString},
      {"SERVER_NAME", "127.0.0.1"},
      {"SERVER_PORT", "8080"},
      {"HTTP_HOST", "127.0.0.1:8080"},
      {"SERVER_PROTOCOL", "HTTP/1.1"},
      {"CONTENT_TYPE", "text/xml; charset=utf-8"},
      {"CONTENT_LENGTH", std::to_string(body.size())},
      {"DirInstalacao", InstallDir()},
      {"PATH", "/usr/bin:/bin"},
      {"TZ", std::getenv("TZ") ? std::getenv("TZ") : ""},
  };
  // TZ is passed through only when the test process has a non-empty TZ.
  if (vars["TZ"].empty()) vars.erase("TZ");
  // Entries in `env` replace defaults; the value "\x01unset" removes the variable instead, so
  // {"PATH_INFO", "\x01unset"} runs the program without PATH_INFO.
  for (const auto& [k, v] : env) {
    if (v == "\x01unset") vars.erase(k);
    else vars[k] = v;
  }
  std::vector<std::string> envStrings;
  for (const auto& [k, v] : vars) envStrings.push_back(k + "=" + v);
  std::vector<char*> envp;
  // envp points into envStrings, which stays alive in this scope until execve has run.
  for (auto& s : envStrings) envp.push_back(s.data());
  envp.push_back(nullptr);

  int in[2], out[2];
  if (::pipe(in) != 0 || ::pipe(out) != 0) throw std::runtime_error("pipe failed");
  pid_t pid = ::fork();
  // In the child, stdin reads from the in pipe and stdout writes to the out pipe, and every
  // original pipe end is closed; a failed execve exits with 127.
  if (pid == 0) {
    ::dup2(in[0], 0);
    ::dup2(out[1], 1);
    ::close(in[0]);
    ::close(in[1]);
    ::close(out[0]);
    ::close(out[1]);
    char* argv[] = {const_cast<char*>(exe_.c_str()), nullptr};
    ::execve(exe_.c_str(), argv, envp.data());
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  // Feed the body and read the answer together, so that neither side blocks the other.
  ::fcntl(in[1], F_SETFL, O_NONBLOCK);
  std::size_t sent = 0;
  std::string raw;
  bool inOpen = true;
  // With no body, stdin is closed at once so the program reads end of file immediately.
  if (body.empty()) {
    ::close(in[1]);
    inOpen = false;
  }
  char buf[65536];
  for (;;) {
    // Once input is closed its descriptor is -1, which poll ignores.
    pollfd fds[2] = {{out[0], POLLIN, 0}, {inOpen ? in[1] : -1, POLLOUT, 0}};
    // The loop also stops when 120000 ms pass with no event or poll fails; output read up to then
    // is kept.
    if (::poll(fds, 2, 120000) <= 0) break;
    if (inOpen && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
      ssize_t n = ::write(in[1], body.data() + sent, body.size() - sent);
      if (n > 0) sent += static_cast<std::size_t>(n);
      // Closing after the last byte, or after a write error, gives the child end of file on stdin.
      if (n < 0 || sent == body.size()) {
        ::close(in[1]);
        inOpen = false;
      }
    }
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
      ssize_t n = ::read(out[0], buf, sizeof buf);
      // A read of 0 means the child closed its stdout, which ends the exchange.
      if (n <= 0) break;
      raw.append(buf, static_cast<std::size_t>(n));
    }
  }
  if (inOpen) ::close(in[1]);
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);

  CgiAnswer a;
  // A program killed by a signal reports 128 plus the signal number, so SIGKILL (9) gives 137.
  a.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  // Headers and body split at the first blank line; when there is none, the whole output is
  // treated as headers and the body stays empty.
  std::size_t end = raw.find("\r\n\r\n");
  std::string head = raw.substr(0, end);
  a.body = end == std::string::npos ? std::string() : raw.substr(end + 4);
  std::size_t pos = 0;
  while (pos < head.size()) {
    std::size_t eol = head.find("\r\n", pos);
    std::string line = head.substr(pos, eol == std::string::npos ? std::string::npos : eol - pos);
    pos = eol == std::string::npos ? head.size() : eol + 2;
    // Only lines with ": " count, and keys match exactly and case-sensitively.
    std::size_t colon = line.find(": ");
    if (colon == std::string::npos) continue;
    std::string key = line.substr(0, colon), value = line.substr(colon + 2);
    if (key == "Status") a.status = value;
    if (key == "Content-Type") a.contentType = value;
    // atol yields 0 for a value that is not a number.
    if (key == "Content-Length") a.contentLength = std::atol(value.c_str());
  }
  return a;
}

std::string ServiceProcess::Envelope(const std::string& operation, const std::string& ns,
                                     const std::string& parametersXml) {
  // The operation element takes the prefix m and the given namespace.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
         "<soap:Body><m:" + operation + " xmlns:m=\"" + ns + "\">" + parametersXml + "</m:" +
         operation + "></soap:Body></soap:Envelope>";
}

CgiAnswer ServiceProcess::Call(const std::string& port, const std::string& unit,
                               const std::string& operation,
                               const std::string& parametersXml) const {
  // For unit "uKXClienteIntf" and port "KX_Cliente" the namespace is
  // "urn:uKXClienteIntf-KX_Cliente", and SOAPAction becomes that namespace, '#' and the operation,
  // in double quotes.
  std::string ns = "urn:" + unit + "-" + port;
  return Run("POST", "/soap/" + port, Envelope(operation, ns, parametersXml),
             {{"HTTP_SOAPACTION", "\"" + ns + "#" + operation + "\""}});
}

}  // namespace kx::test
