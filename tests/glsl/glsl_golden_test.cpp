// Golden files of the GLSL back end: every golden input
// (support/GoldenInputs.h) is generated for both forms, "#version 430 core"
// and the WebGL 1 class "#version 120", and each form's lists and stages
// (GLSLGoldenFiles.h) are compared byte for byte; where an input's options
// say that a form refuses it, that form's lists hold the message chain.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GLSLGoldenFiles.h"
#include "GLSLInputs.h"
#include "support/Golden.h"
#include "support/GoldenInputs.h"

namespace {

using namespace glsltest;

class GlslGolden : public ::testing::TestWithParam<lumotest::SGoldenInput> {};

TEST_P(GlslGolden, MatchesItsGoldenFiles) {
  const lumotest::SGoldenInput& input = GetParam();
  ASSERT_EQ(input.problem, "");
  const std::filesystem::path stem(input.goldenStem);
  for (const bool webGL1 : {false, true}) {
    const std::string form = webGL1 ? "glsl120" : "glsl430";
    SCOPED_TRACE(form);
    const SGeneration generation = GenerateInput(input, webGL1);
    EXPECT_EQ(generation.succeeded, !input.Refuses(form)) << ::testing::PrintToString(generation.messages);
    const std::string formStem = stem.filename().string() + "." + form;
    lumotest::ExpectMatchesGoldenFiles(stem.parent_path().string(), formStem + ".", GoldenFiles(generation, formStem));
  }
}

INSTANTIATE_TEST_SUITE_P(Files, GlslGolden, ::testing::ValuesIn(lumotest::GoldenInputs("glsl")),
                         lumotest::GoldenTestName);

}  // namespace
