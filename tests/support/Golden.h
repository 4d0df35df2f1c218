// Golden-file comparison: an expected output stored beside its input.
// With LUMO_UPDATE_GOLDEN=1 in the environment the files are rewritten
// from the actual output instead of compared.
#pragma once

#include <string>
#include <vector>

namespace lumotest {

// The whole contents of a file; fails the current test when it cannot be read.
std::string ReadFileText(const std::string& path);
bool WriteFileText(const std::string& path, const std::string& text);

// Compares actual with the contents of goldenPath byte for byte (or rewrites
// the file in update mode). Adds a test failure that names the first
// differing line.
void ExpectMatchesGolden(const std::string& actual, const std::string& goldenPath);

bool UpdatingGoldenFiles();

// The paths of the files with the given extension in dir, sorted.
std::vector<std::string> ListFiles(const std::string& dir, const std::string& extension);

// The absolute path of a file of the source tree.
std::string SourcePath(const std::string& relative);

}  // namespace lumotest
