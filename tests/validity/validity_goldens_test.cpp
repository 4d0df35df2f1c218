// Every golden input (tests/golden/**/*.lumo, with the libraries beside
// them) and every example shader on the real drivers: each "#version 430
// core" pass links on Mesa; each WebGL 1 class pass links in Chromium's
// WebGL 1 where that target accepts the shader (and where it does not, it
// refuses with an allowed message); each ShaderLab pass's Cg of the
// ShaderLab golden inputs and the examples is accepted by the HLSL front
// end with the engine stub.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ValidityCases.h"
#include "ValidityTestSupport.h"

namespace {

using namespace validitytest;

std::vector<SProgramInput> GoldenInputs() {
  std::vector<SProgramInput> inputs;
  for (const char* directory : {"/golden/glsl", "/golden/shaderlab"}) {
    for (const std::string& file : CaseFiles(std::string(LUMO_TESTS_DIR) + directory)) {
      SProgramInput input;
      EXPECT_TRUE(LoadCase(file, input)) << file;
      input.name = std::string(directory + 1) + "/" + input.name;
      inputs.push_back(input);
    }
  }
  for (const std::string& file : CaseFiles(std::string(LUMO_SOURCE_DIR) + "/examples")) {
    SProgramInput input;
    EXPECT_TRUE(LoadCase(file, input)) << file;
    input.name = "examples/" + input.name;
    inputs.push_back(input);
  }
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
