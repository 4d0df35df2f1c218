// Golden files: every NAME.lumo under tests/golden/shaderlab (with the host
// libraries NAME.GIVEN.lumolib beside it, given the name GIVEN) and every
// shader of examples/ is generated and compared byte for byte with the
// expected ShaderLab text (NAME.shader beside the input; for an example,
// tests/golden/shaderlab/examples/STEM.shader).
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "support/Golden.h"
#include "support/ShaderLabTestSupport.h"

namespace {

struct SGoldenCase {
  std::string input;     // the shader source file
  std::string expected;  // the expected ShaderLab text
};

std::vector<SGoldenCase> CollectCases() {
  std::vector<SGoldenCase> cases;
  const std::string goldenDir = lumotest::SourcePath("tests/golden/shaderlab");
  for (const std::string& input : lumotest::ListFiles(goldenDir, ".lumo")) {
    const std::filesystem::path path(input);
    cases.push_back({input, (path.parent_path() / path.stem()).string() + ".shader"});
  }
  for (const std::string& input : lumotest::ListFiles(lumotest::SourcePath("examples"), ".lumo")) {
    const std::filesystem::path path(input);
    cases.push_back({input, goldenDir + "/examples/" + path.stem().string() + ".shader"});
  }
  return cases;
}

void PrintTo(const SGoldenCase& goldenCase, std::ostream* os) { *os << goldenCase.input; }

class ShaderLabGolden : public ::testing::TestWithParam<SGoldenCase> {};

TEST_P(ShaderLabGolden, MatchesExpectedText) {
  const SGoldenCase& goldenCase = GetParam();
  const std::string source = lumotest::ReadFileText(goldenCase.input);
  const std::string shaderName = std::filesystem::path(goldenCase.input).filename().string();
  const lumotest::SShaderLabRun run =
      lumotest::RunShaderLab(source, lumotest::GoldenLibraries(goldenCase.input), shaderName);
  ASSERT_TRUE(run.compiled) << run.compileMessage;
  ASSERT_TRUE(run.generated) << run.entryMessage;
  lumotest::ExpectMatchesGolden(run.text, goldenCase.expected);
}

std::string CaseName(const ::testing::TestParamInfo<SGoldenCase>& info) {
  const std::filesystem::path path(info.param.input);
  std::string name = path.parent_path().filename().string() + "_" + path.stem().string();
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Files, ShaderLabGolden, ::testing::ValuesIn(CollectCases()), CaseName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ShaderLabGolden);

}  // namespace
