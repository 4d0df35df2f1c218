// The shaders kept in tests/validity/cases: each found a fault of some
// target once (a generated program, or a hand-reduced one), and each must
// now be sound for every target.
#include <gtest/gtest.h>

#include "ValidityCases.h"
#include "ValidityTestSupport.h"

namespace {

using namespace validitytest;

TEST(ValidityCases, EveryKeptShaderIsSoundForEveryTarget) {
  VALIDITY_REQUIRE_GLSLANG();
  const std::vector<std::string> files = CaseFiles(std::string(LUMO_TESTS_DIR) + "/validity/cases");
  ASSERT_FALSE(files.empty());
  for (const std::string& file : files) {
    SProgramInput input;
    ASSERT_TRUE(LoadCase(file, input)) << file;
    ExpectSound(input);
  }
}

}  // namespace
