#include "support/Golden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace lumotest {

std::string ReadFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ADD_FAILURE() << "cannot read " << path;
    return std::string();
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool WriteFileText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

bool UpdatingGoldenFiles() {
  const char* flag = std::getenv("LUMO_UPDATE_GOLDEN");
  return flag != nullptr && std::string(flag) == "1";
}

void ExpectMatchesGolden(const std::string& actual, const std::string& goldenPath) {
  if (UpdatingGoldenFiles()) {
    EXPECT_TRUE(WriteFileText(goldenPath, actual)) << "cannot write " << goldenPath;
    return;
  }
  if (!std::filesystem::exists(goldenPath)) {
    ADD_FAILURE() << "missing golden file " << goldenPath
                  << " (run the test command with --update-golden to create it)";
    return;
  }
  const std::string expected = ReadFileText(goldenPath);
  if (expected == actual) return;
  std::istringstream a(actual), e(expected);
  std::string lineA, lineE;
  int lineNumber = 1;
  while (true) {
    const bool hasA = static_cast<bool>(std::getline(a, lineA));
    const bool hasE = static_cast<bool>(std::getline(e, lineE));
    if (!hasA && !hasE) break;
    if (!hasA || !hasE || lineA != lineE) {
      ADD_FAILURE() << goldenPath << ": first difference at line " << lineNumber
                    << "\n  expected: " << (hasE ? lineE : "<end of file>")
                    << "\n  actual:   " << (hasA ? lineA : "<end of file>");
      return;
    }
    ++lineNumber;
  }
  ADD_FAILURE() << goldenPath << ": texts differ only in line ends";
}

void ExpectMatchesGoldenFiles(const std::string& dir, const std::string& prefix,
                              const std::vector<std::pair<std::string, std::string>>& files) {
  if (UpdatingGoldenFiles()) std::filesystem::create_directories(dir);
  std::set<std::string> expected;
  for (const auto& [name, text] : files) {
    expected.insert(name);
    ExpectMatchesGolden(text, dir + "/" + name);
  }
  std::vector<std::filesystem::path> leftOver;
  std::error_code missingDirectory;  // its files are reported missing above
  for (const auto& entry : std::filesystem::directory_iterator(dir, missingDirectory)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) == 0 && expected.count(name) == 0) leftOver.push_back(entry.path());
  }
  for (const std::filesystem::path& path : leftOver) {
    if (UpdatingGoldenFiles()) {
      EXPECT_TRUE(std::filesystem::remove(path)) << "cannot remove " << path.string();
    } else {
      ADD_FAILURE() << "golden file " << path.string() << " is no longer generated"
                    << " (run the test command with --update-golden to remove it)";
    }
  }
}

std::vector<std::string> ListFiles(const std::string& dir, const std::string& extension) {
  std::vector<std::string> files;
  if (!std::filesystem::exists(dir)) return files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) {
      files.push_back(entry.path().string());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string SourcePath(const std::string& relative) {
  return std::string(LUMO_SOURCE_DIR) + "/" + relative;
}

}  // namespace lumotest
