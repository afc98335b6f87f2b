// erp_sandbox: creates a sandbox ERP file for the service, a storefront team or a benchmark.
//
//   erp_sandbox create FILE --user NAME --password-file F [--demo] [--products N]
//                           [--customers N] [--force]
//
// The password is read from the first line of a file, never from the command line, and is
// stored only as a salted hash. Exit codes: 0 done, 1 creation failed, 2 usage error.
#include <cctype>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "erp/Sandbox.h"

namespace {

// Returned when creating the file throws.
constexpr int kFailure = 1;
// Returned for any UsageError, after the message and the usage text.
constexpr int kUsage = 2;

constexpr const char* kUsageText =
    "usage: erp_sandbox create FILE --user NAME --password-file F [--demo]\n"
    "                          [--products N] [--customers N] [--force]\n"
    "\n"
    "Creates a sandbox ERP (SQLite) file with the ERP schema, its parameter functions and\n"
    "order routines, and the database user NAME whose password is the first line of F.\n"
    "  --demo          load the demo data set\n"
    "  --products N    add N bulk products (with prices and stock)\n"
    "  --customers N   add N bulk customers\n"
    "  --force         replace FILE if it exists\n";

// Thrown by Parse, Count and ReadPassword; main reports it with the usage text and exit code 2. It
// does not derive from std::exception, so only a catch that names it handles it.
struct UsageError {
  std::string message;
};

struct Arguments {
  std::string file;
  std::string passwordFile;
  kx::erp::SandboxOptions options;
};

// Accepts only a whole text of decimal digits: "12x" leaves trailing text, "" and "+5" fail to
// parse, "-3" parses but is below zero, and a value past int64_t range reports out of range; each
// throws a UsageError naming the option.
int64_t Count(std::string_view option, std::string_view text) {
  int64_t value = -1;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 0) {
    throw UsageError{std::string(option) + " needs a whole number of 0 or more, not '" +
                     std::string(text) + "'"};
  }
  return value;
}

bool ValidUserName(const std::string& name) {
  // Requires a letter first and at most 30 characters; the unsigned char casts keep isalpha and
  // isalnum defined for bytes above 127, which the default locale treats as neither.
  if (name.empty() || name.size() > 30 || !std::isalpha(static_cast<unsigned char>(name[0]))) {
    return false;
  }
  for (char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '$' && c != '#') {
      return false;
    }
  }
  return true;
}

Arguments Parse(const std::vector<std::string_view>& args) {
  if (args.empty()) throw UsageError{"no command given"};
  if (args[0] != "create") throw UsageError{"unknown command '" + std::string(args[0]) + "'"};
  Arguments a;
  bool haveUser = false;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // Advances i past the value it returns, so an option's value is never reread as an option; an
    // option given last with no value throws.
    auto value = [&]() -> std::string_view {
      if (i + 1 >= args.size()) throw UsageError{std::string(arg) + " needs a value"};
      return args[++i];
    };
    // Options may come in any order and a repeated one keeps its last value, so --products 5
    // --products 7 gives 7.
    if (arg == "--user") {
      a.options.user = std::string(value());
      haveUser = true;
    } else if (arg == "--password-file") {
      a.passwordFile = std::string(value());
    } else if (arg == "--demo") {
      a.options.demo = true;
    } else if (arg == "--products") {
      a.options.products = Count(arg, value());
    } else if (arg == "--customers") {
      a.options.customers = Count(arg, value());
    } else if (arg == "--force") {
      a.options.overwrite = true;
    } else if (arg == "--password" || arg.starts_with("--password=")) {
      throw UsageError{"passwords are not taken on the command line; use --password-file"};
    } else if (arg.starts_with("-")) {
      throw UsageError{"unknown option '" + std::string(arg) + "'"};
    } else if (a.file.empty()) {
      a.file = std::string(arg);
    } else {
      throw UsageError{"more than one FILE given ('" + a.file + "', '" + std::string(arg) + "')"};
    }
  }
  // Required values are checked after the loop, in this order; --user with an empty value sets
  // haveUser and then fails ValidUserName.
  if (a.file.empty()) throw UsageError{"no FILE given"};
  if (!haveUser) throw UsageError{"--user is required"};
  if (!ValidUserName(a.options.user)) {
    throw UsageError{"'" + a.options.user +
                     "' is not a database user name (a letter, then letters, digits, _ $ #; "
                     "at most 30)"};
  }
  if (a.passwordFile.empty()) throw UsageError{"--password-file is required"};
  return a;
}

// First line of the file, trimmed of blanks and control characters.
std::string ReadPassword(const std::string& path) {
  // Only the first line is read, and blanks and control bytes at both ends are dropped, so a
  // trailing carriage return is removed while inner spaces are kept. A missing file or an empty
  // first line is a usage error.
  std::ifstream in(path);
  if (!in) throw UsageError{"cannot read the password file '" + path + "'"};
  std::string line;
  std::getline(in, line);
  const auto blank = [](unsigned char c) { return c <= ' ' || c == 0x7f; };
  size_t begin = 0, end = line.size();
  while (begin < end && blank(static_cast<unsigned char>(line[begin]))) ++begin;
  while (end > begin && blank(static_cast<unsigned char>(line[end - 1]))) --end;
  if (begin == end) throw UsageError{"the password file '" + path + "' has an empty first line"};
  return line.substr(begin, end - begin);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  // Help is recognized only as the sole argument; "create --help" reaches Parse and fails as an
  // unknown option.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
    std::cout << kUsageText;
    return 0;
  }
  Arguments a;
  try {
    // Parse and ReadPassword share one try, so both kinds of bad input exit with kUsage before any
    // file is touched.
    a = Parse(args);
    a.options.password = ReadPassword(a.passwordFile);
  } catch (const UsageError& e) {
    std::cerr << "erp_sandbox: " << e.message << "\n\n" << kUsageText;
    return kUsage;
  }
  try {
    kx::erp::CreateSandboxFile(a.file, a.options);
  } catch (const std::exception& e) {
    std::cerr << "erp_sandbox: " << e.what() << "\n";
    return kFailure;
  }
  std::cout << "created " << a.file << (a.options.demo ? " with demo data" : "");
  // Zero counts are left out of the summary.
  if (a.options.products) std::cout << ", " << a.options.products << " bulk products";
  if (a.options.customers) std::cout << ", " << a.options.customers << " bulk customers";
  std::cout << "\n";
  return 0;
}
