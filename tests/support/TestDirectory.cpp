#include "support/TestDirectory.h"

#include <gtest/gtest.h>

#include <fstream>

#include <unistd.h>

#include "support/Golden.h"

namespace lumotest {

CTestDirectory::CTestDirectory(const std::string& prefix) {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  path = std::filesystem::temp_directory_path() /
         (prefix + "_" + std::to_string(::getpid()) + "_" + (test != nullptr ? test->name() : "none"));
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
}

CTestDirectory::~CTestDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

std::string CTestDirectory::Write(const std::string& name, const std::string& text) const {
  const std::filesystem::path file = path / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
  return file.string();
}

std::string CTestDirectory::Read(const std::string& name) const { return ReadFileText((path / name).string()); }

SCommandResult CTestDirectory::Run(const std::string& command, const std::string& outputFile) const {
  return RunShellCommand(command, path.string(), outputFile);
}

}  // namespace lumotest
