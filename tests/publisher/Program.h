// Runs a program to completion with a bounded wait, capturing its standard output and error.
#pragma once

#include <string>
#include <vector>

namespace kx::test {

struct ProgramResult {
  int exitCode = -1;  // 128 + signal when killed
  bool timedOut = false;
  std::string out, err;
};

// argv[0] is the program's path. A program still running after `timeoutSeconds` is killed.
ProgramResult RunProgram(const std::vector<std::string>& argv, int timeoutSeconds);

// The first of `candidates` that exists and is executable; empty when none is.
std::string FindExecutable(const std::vector<std::string>& candidates);

}  // namespace kx::test
