// A fresh folder for one test, removed with it: the files a test writes for
// a program or script to read, and the commands it runs there.
#pragma once

#include <filesystem>
#include <string>

#include "support/ShellCommand.h"

namespace lumotest {

class CTestDirectory {
 public:
  // TEMP/PREFIX_PID_TESTNAME, empty; the process id keeps parallel runs of
  // the same test apart.
  explicit CTestDirectory(const std::string& prefix);
  ~CTestDirectory();
  CTestDirectory(const CTestDirectory&) = delete;
  CTestDirectory& operator=(const CTestDirectory&) = delete;

  const std::filesystem::path& Path() const { return path; }
  // Writes a file (folders made as needed); gives its path.
  std::string Write(const std::string& name, const std::string& text) const;
  std::string Read(const std::string& name) const;
  // Runs a shell command in the folder (RunShellCommand).
  SCommandResult Run(const std::string& command, const std::string& outputFile = "") const;

 private:
  std::filesystem::path path;
};

}  // namespace lumotest
