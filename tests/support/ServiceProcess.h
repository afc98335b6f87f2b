// ServiceProcess: the real ecommerce_kx executable installed into a fresh temporary directory
// (with its own Arquivo_Dados_Banco.ini and spool folder) and run as a CGI program, one process
// per request, as the web server runs it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kx::test {

struct CgiAnswer {
  int exitCode = -1;
  std::string status;       // "200 OK"
  std::string contentType;  // "text/xml; charset=utf-8"
  long contentLength = -1;
  std::string body;
};

class ServiceProcess {
 public:
  ServiceProcess();
  ~ServiceProcess();
  ServiceProcess(const ServiceProcess&) = delete;
  ServiceProcess& operator=(const ServiceProcess&) = delete;

  const std::string& Dir() const { return dir_; }
  const std::string& Executable() const { return exe_; }
  // The ERP installation folder handed to the process (DirInstalacao); its Spool/ exists.
  std::string InstallDir() const { return dir_ + "/vantrel/"; }
  std::string SpoolDir() const { return dir_ + "/vantrel/Spool/"; }

  void WriteIni(std::string_view content) const;
  // INI pointing at a sandbox file with the given credentials.
  void WriteIniFor(const std::string& sandboxPath, const std::string& user,
                   const std::string& password) const;
  void RemoveIni() const;

  // Runs one request. `env` adds or overrides CGI variables.
  CgiAnswer Run(const std::string& method, const std::string& pathInfo, const std::string& body,
                const std::map<std::string, std::string>& env = {},
                const std::string& queryString = "") const;
  // POST /soap/<port> with SOAPAction <ns>#<operation> and an envelope around the operation
  // element holding `parametersXml`.
  CgiAnswer Call(const std::string& port, const std::string& unit, const std::string& operation,
                 const std::string& parametersXml) const;

  static std::string Envelope(const std::string& operation, const std::string& ns,
                              const std::string& parametersXml);

 private:
  std::string dir_, exe_;
};

}  // namespace kx::test
