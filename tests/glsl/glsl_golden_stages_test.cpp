// glslangValidator reads the "#version 430 core" golden stage files
// (GLSLGoldenFiles.h) as they are: the two stages of every pass compile and
// link into one program.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GLSLGoldenFiles.h"
#include "support/GoldenInputs.h"
#include "support/TestDirectory.h"
#include "support/ValidatorBatch.h"

namespace {

using namespace glsltest;

class GlslGoldenStages : public ::testing::TestWithParam<lumotest::SGoldenInput> {};

TEST_P(GlslGoldenStages, EveryCorePassCompilesAndLinks) {
  LUMO_REQUIRE_VALIDATOR();
  // The stem is split into its directory and its file name plus ".glsl430", the two arguments
  // GoldenPassFiles takes.
  const lumotest::SGoldenInput& input = GetParam();
  const std::filesystem::path stem(input.goldenStem);
  const std::vector<SPassFiles> passes =
      GoldenPassFiles(stem.parent_path().string(), stem.filename().string() + ".glsl430");
  // An input that glsl430 refuses must have no stage files at all. For every other input an empty
  // list is a failure, since the loop below would then pass without checking anything.
  if (input.Refuses("glsl430")) {
    EXPECT_TRUE(passes.empty());
    return;
  }
  ASSERT_FALSE(passes.empty());
  const lumotest::CTestDirectory directory{"glsl_golden_stages"};
  for (const SPassFiles& pass : passes) {
    ASSERT_FALSE(pass.vertex.empty() || pass.fragment.empty()) << pass.vertex << pass.fragment;
    // The -l option links the files of one command, so an interface mismatch between the stages
    // fails here even when each stage compiles alone.
    const lumotest::SCommandResult result =
        directory.Run("glslangValidator -l '" + pass.vertex + "' '" + pass.fragment + "'");
    EXPECT_EQ(result.status, 0) << pass.vertex << "\n" << result.out << result.err;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, GlslGoldenStages, ::testing::ValuesIn(lumotest::GoldenInputs("glsl")),
                         lumotest::GoldenTestName);

}  // namespace
