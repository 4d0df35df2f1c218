// Runs glslangValidator over many small stages at once, for the tests that
// check the back ends' word tables against it: one process per batch of
// files, each file's verdict read from the validator's report.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace lumotest {

// Whether glslangValidator can be run. The tests that need it skip when it
// is missing, except in CI (CI=true), where they fail.
bool ValidatorAvailable();
bool RunningInCI();

// In a test's body or SetUp: skips the test without glslangValidator, or
// fails it in CI.
#define LUMO_REQUIRE_VALIDATOR()                                                            \
  do {                                                                                      \
    if (!::lumotest::ValidatorAvailable()) {                                                \
      if (::lumotest::RunningInCI()) FAIL() << "glslangValidator is missing (install glslang-tools)"; \
      GTEST_SKIP() << "glslangValidator is not installed";                                  \
    }                                                                                       \
  } while (false)

class CValidatorBatch {
 public:
  // flags: the validator's options before the file names (for HLSL:
  // "-V -D -e main -S frag -o /dev/null"). extension: the files' extension,
  // which tells the validator the stage (".frag", ".vert", ".hlsl").
  CValidatorBatch(std::string flags, std::string extension);
  ~CValidatorBatch();
  CValidatorBatch(const CValidatorBatch&) = delete;
  CValidatorBatch& operator=(const CValidatorBatch&) = delete;

  // For each text, in order, whether the validator reports an error for it.
  std::vector<bool> Rejected(const std::vector<std::string>& texts);
  // The names of the built-in functions and variables the validator knows
  // for a stage of the given text (its built-in symbol table).
  std::set<std::string> BuiltinNames(const std::string& text);

 private:
  std::string Run(const std::vector<std::filesystem::path>& files, const std::string& extraFlags);

  std::string flags;
  std::string extension;
  std::filesystem::path directory;
  int counter = 0;
};

}  // namespace lumotest
