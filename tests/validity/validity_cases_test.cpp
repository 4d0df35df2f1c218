// The shaders kept in tests/validity/cases: each found a fault of some
// target once (a generated program, or a hand-reduced one), and each must
// be sound for every target: accepted by the target's compiler and real
// driver, or refused with a message that names the construct.
#include <gtest/gtest.h>

#include <filesystem>

#include "ValidityCases.h"
#include "ValidityTestSupport.h"

namespace {

using namespace validitytest;

std::vector<std::string> KeptCases(bool outside) {
  std::vector<std::string> names;
  for (const std::string& file : CaseFiles(std::string(LUMO_TESTS_DIR) + "/validity/cases")) {
    const std::string name = std::filesystem::path(file).stem().string();
    if (IsOutsideCase(name) == outside) names.push_back(name);
  }
  return names;
}

std::string CaseName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

void CheckCase(const std::string& name) {
  SProgramInput input;
  ASSERT_TRUE(LoadCase(std::string(LUMO_TESTS_DIR) + "/validity/cases/" + name + ".lumo", input)) << name;
  ExpectSound(input, "lumo_validity --cases tests/validity/cases");
}

class KeptCase : public ::testing::TestWithParam<std::string> {};

TEST_P(KeptCase, IsSoundForEveryTarget) {
  VALIDITY_REQUIRE_GLSLANG();
  CheckCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Validity, KeptCase, ::testing::ValuesIn(KeptCases(false)), CaseName);

// The kept cases of the faults that OutsideFaults lists: run by hand
// (--gtest_also_run_disabled_tests) until they are mended.
class KeptOutsideCase : public ::testing::TestWithParam<std::string> {};

TEST_P(KeptOutsideCase, DISABLED_IsSoundForEveryTarget) {
  VALIDITY_REQUIRE_GLSLANG();
  CheckCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Validity, KeptOutsideCase, ::testing::ValuesIn(KeptCases(true)), CaseName);
// While OutsideFaults lists nothing, there is no such case.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(KeptOutsideCase);

TEST(ValidityCases, EveryOutsideFaultHasItsKeptCase) {
  const std::vector<std::string> outside = KeptCases(true);
  for (const SOutsideFault& row : OutsideFaults()) {
    EXPECT_NE(std::find(outside.begin(), outside.end(), row.keptCase), outside.end()) << row.keptCase;
  }
}

}  // namespace
