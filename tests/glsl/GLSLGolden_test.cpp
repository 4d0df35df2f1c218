// Golden files of the GLSL back end: for every golden input and example
// shader, the whole output description (each stage's code and its lists)
// for both kinds of device, or the message chain where an input says that a
// target refuses it, compared byte for byte.
#include <gtest/gtest.h>

#include <filesystem>

#include "GLSLInputs.h"

namespace {

using namespace glsltest;

TEST(GLSLGoldenTest, EveryInputMatchesItsGoldenFiles) {
  const std::vector<SGoldenInput> inputs = GoldenInputs();
  ASSERT_GE(inputs.size(), 7u);
  for (const SGoldenInput& input : inputs) {
    SCOPED_TRACE(input.label);
    if (lumotest::UpdatingGoldenFiles()) {
      std::filesystem::create_directories(std::filesystem::path(input.goldenStem).parent_path());
    }
    const SGeneration core = GenerateInput(input, false);
    const SGeneration webGL1 = GenerateInput(input, true);
    EXPECT_EQ(core.succeeded, input.Accepted(false)) << ::testing::PrintToString(core.messages);
    EXPECT_EQ(webGL1.succeeded, input.Accepted(true)) << ::testing::PrintToString(webGL1.messages);
    lumotest::ExpectMatchesGolden(Describe(core), input.goldenStem + ".glsl430.txt");
    lumotest::ExpectMatchesGolden(Describe(webGL1), input.goldenStem + ".glsl120.txt");
  }
}

}  // namespace
