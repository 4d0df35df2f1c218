#include "support/ShellCommand.h"

#include <cstdlib>
#include <filesystem>

#ifndef _WIN32
#include <sys/wait.h>
#endif

#include "support/Golden.h"

namespace lumotest {

SCommandResult RunShellCommand(const std::string& command, const std::string& directory,
                               const std::string& outputFile) {
  namespace fs = std::filesystem;
  const fs::path out = fs::path(directory) / "captured-stdout.txt";
  const fs::path err = fs::path(directory) / "captured-stderr.txt";
  const std::string line = "cd '" + directory + "' && { " + command + "; } 2>'" + err.string() + "' >'" +
                           (outputFile.empty() ? out.string() : outputFile) + "'";
  SCommandResult result;
  const int status = std::system(line.c_str());
#ifndef _WIN32
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#else
  result.status = status;
#endif
  if (outputFile.empty()) result.out = ReadFileText(out.string());
  result.err = ReadFileText(err.string());
  fs::remove(out);
  fs::remove(err);
  return result;
}

}  // namespace lumotest
