// Golden files of the ShaderLab back end: every golden input
// (support/GoldenInputs.h) is generated and compared byte for byte with the
// expected ShaderLab text, NAME.shader.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/Golden.h"
#include "support/GoldenInputs.h"
#include "support/ShaderLabTestSupport.h"

namespace {

class ShaderLabGolden : public ::testing::TestWithParam<lumotest::SGoldenInput> {};

TEST_P(ShaderLabGolden, MatchesExpectedText) {
  const lumotest::SGoldenInput& input = GetParam();
  ASSERT_EQ(input.problem, "");
  const std::string shaderName = std::filesystem::path(input.sourcePath).filename().string();
  const lumotest::SShaderLabRun run = lumotest::RunShaderLab(input.source, input.libraries, shaderName);
  ASSERT_TRUE(run.compiled) << run.compileMessage;
  ASSERT_TRUE(run.generated) << run.entryMessage;
  lumotest::ExpectMatchesGolden(run.text, input.goldenStem + ".shader");
}

INSTANTIATE_TEST_SUITE_P(Files, ShaderLabGolden, ::testing::ValuesIn(lumotest::GoldenInputs("shaderlab")),
                         lumotest::GoldenTestName);

}  // namespace
