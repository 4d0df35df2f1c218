// Golden-file comparison: an expected output stored beside its input.
// With LUMO_UPDATE_GOLDEN=1 in the environment the files are rewritten
// from the actual output instead of compared.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace lumotest {

// The whole contents of a file; fails the current test when it cannot be read.
std::string ReadFileText(const std::string& path);
bool WriteFileText(const std::string& path, const std::string& text);

// Compares actual with the contents of goldenPath byte for byte (or rewrites
// the file in update mode). Adds a test failure that names the first
// differing line.
void ExpectMatchesGolden(const std::string& actual, const std::string& goldenPath);

// The expected files of one output, (file name, text) each, in dir: each is
// compared as above, and every other file of dir whose name starts with
// prefix fails the test as left over (in update mode it is removed), so that
// a part no longer generated leaves no golden file behind.
void ExpectMatchesGoldenFiles(const std::string& dir, const std::string& prefix,
                              const std::vector<std::pair<std::string, std::string>>& files);

bool UpdatingGoldenFiles();

// The paths of the files with the given extension in dir, sorted.
std::vector<std::string> ListFiles(const std::string& dir, const std::string& extension);

// The absolute path of a file of the source tree.
std::string SourcePath(const std::string& relative);

}  // namespace lumotest
