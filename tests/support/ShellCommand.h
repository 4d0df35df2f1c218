// Runs a shell command with its standard output and error captured, for the
// tests of the programs and scripts.
#pragma once

#include <string>

namespace lumotest {

struct SCommandResult {
  int status = -1;  // the exit status; -1 when the command did not exit
  std::string out;
  std::string err;
};

// Runs command with sh in directory (which must exist and be writable: the
// captured streams pass through two files there). outputFile, when given,
// receives standard output instead, and out stays empty.
SCommandResult RunShellCommand(const std::string& command, const std::string& directory,
                               const std::string& outputFile = "");

}  // namespace lumotest
