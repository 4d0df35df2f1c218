// Every golden input of both back ends and every example shader on the real
// drivers: each "#version 430 core" pass links on Mesa; each WebGL 1 class
// pass links in Chromium's WebGL 1 where that target accepts the shader (and
// where it does not, it refuses with an allowed message); each ShaderLab
// pass's Cg of the ShaderLab golden inputs and the examples is accepted by
// the HLSL front end with the engine stub. The "#version 430 core" golden
// stage files also link on Mesa as they are stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ValidityTestSupport.h"
#include "glsl/GLSLGoldenFiles.h"
#include "support/GoldenInputs.h"
#include "support/TestDirectory.h"

namespace {

using namespace validitytest;

// The golden inputs of both back ends (support/GoldenInputs.h) with their
// libraries and options; the examples, which both share, once.
std::vector<SProgramInput> GoldenInputs() {
  std::vector<SProgramInput> inputs;
  std::vector<SProgramInput> examples;
  for (const char* backEnd : {"glsl", "shaderlab"}) {
    for (const lumotest::SGoldenInput& golden : lumotest::GoldenInputs(backEnd)) {
      EXPECT_EQ(golden.problem, "") << golden.label;
      if (golden.example && std::string(backEnd) != "glsl") continue;
      SProgramInput input;
      input.name = golden.example ? golden.label : "golden/" + std::string(backEnd) + "/" + golden.label;
      input.source = golden.source;
      input.libraries = golden.libraries;
      input.variantSelection = golden.variants;
      input.textureLod = golden.textureLod;
      (golden.example ? examples : inputs).push_back(input);
    }
  }
  inputs.insert(inputs.end(), examples.begin(), examples.end());
  return inputs;
}

TEST(ValidityGoldens, EveryPassLinksOnMesaAndInWebGL) {
  VALIDITY_REQUIRE_GLSLANG();
  std::string problem;
  VALIDITY_REQUIRE(MesaAvailable(problem), problem);
  VALIDITY_REQUIRE(ChromiumAvailable(problem), problem);
  const std::vector<SProgramInput> inputs = GoldenInputs();
  ASSERT_GE(inputs.size(), 20u);
  std::vector<STargetVerdict> core;
  std::vector<STargetVerdict> webGL;
  for (const SProgramInput& input : inputs) {
    core.push_back(CheckTarget(input, ETarget::Glsl430));
    webGL.push_back(CheckTarget(input, ETarget::Glsl120));
  }
  std::vector<STargetVerdict*> pointers;
  for (STargetVerdict& verdict : core) pointers.push_back(&verdict);
  for (STargetVerdict& verdict : webGL) pointers.push_back(&verdict);
  ASSERT_TRUE(LinkAcceptedPasses(pointers, true, true, problem)) << problem;
  for (size_t i = 0; i < inputs.size(); ++i) {
    EXPECT_EQ(core[i].verdict, EVerdict::Accepted) << inputs[i].name << "\n" << DescribeVerdict(core[i], false);
    EXPECT_FALSE(IsFault(webGL[i].verdict)) << inputs[i].name << "\n" << DescribeVerdict(webGL[i], false);
  }
}

// The driver program reads the "#version 430 core" golden stage files
// themselves: every pair links on Mesa as it is stored.
TEST(ValidityGoldens, TheCoreStageFilesLinkOnMesaAsStored) {
  std::string problem;
  VALIDITY_REQUIRE(MesaAvailable(problem), problem);
#ifdef LUMO_MESA_LINK_PROGRAM
  std::string command = "'" LUMO_MESA_LINK_PROGRAM "'";
  std::string pairs;  // "N: VERTEX FRAGMENT" lines, N as mesa_link counts
  size_t count = 0;
  for (const lumotest::SGoldenInput& input : lumotest::GoldenInputs("glsl")) {
    const std::filesystem::path stem(input.goldenStem);
    for (const glsltest::SPassFiles& pass :
         glsltest::GoldenPassFiles(stem.parent_path().string(), stem.filename().string() + ".glsl430")) {
      command += " '" + pass.vertex + "' '" + pass.fragment + "'";
      pairs += std::to_string(count++) + ": " + pass.vertex + " " + pass.fragment + "\n";
    }
  }
  ASSERT_GE(count, 15u);
  const lumotest::CTestDirectory directory{"validity_golden_stage_files"};
  const lumotest::SCommandResult result = directory.Run(command);
  EXPECT_EQ(result.status, 0) << pairs << result.out << result.err;
#endif
}

TEST(ValidityGoldens, EveryShaderLabPassIsAcceptedAsCg) {
  VALIDITY_REQUIRE_GLSLANG();
  for (const SProgramInput& input : GoldenInputs()) {
    // The GLSL golden inputs include stages that only the GLSL back end
    // takes (a pass without an output block).
    if (input.name.rfind("golden/glsl/", 0) == 0) continue;
    const STargetVerdict verdict = CheckTarget(input, ETarget::ShaderLab);
    EXPECT_EQ(verdict.verdict, EVerdict::Accepted) << input.name << "\n" << DescribeVerdict(verdict, false);
  }
}

}  // namespace
