// Every example shader and every golden input (tests/golden/**), each pass
// drawn through both back ends and compared (see DrawingSupport.h and
// NotCompared.h for what is left out).
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "drawing/DrawingSupport.h"
#include "glsl/GLSLInputs.h"
#include "support/Golden.h"
#include "support/GoldenInputs.h"
#include "support/ShaderLabTestSupport.h"

namespace {


struct SInput {
  std::string label;
  std::string path;
  std::map<std::string, bool> variants;  // the GLSL golden inputs' variant selection
};

void PrintTo(const SInput& input, std::ostream* os) { *os << input.label; }

// Inputs that one back end refuses by design, with the whole message.
const std::map<std::string, std::string> kRefusedInputs = {
    // A vertex stage needs attribute and output blocks in the ShaderLab text.
    {"empty_stages", "ShaderLab: [ShaderGenerateError] shader: test =>Failed to generate SubShader code.\n\n"},
};

std::vector<SInput> AllInputs() {
  std::vector<SInput> inputs;
  // The GLSL golden inputs and the examples, with their options.
  for (const glsltest::SGoldenInput& input : glsltest::GoldenInputs()) {
    inputs.push_back({input.label, input.sourcePath, input.variants});
  }
  for (const lumotest::SGoldenInput& input : lumotest::GoldenInputs("shaderlab")) {
    if (!input.example) inputs.push_back({"shaderlab/" + input.label, input.sourcePath, input.variants});
  }
  return inputs;
}

std::string InputName(const ::testing::TestParamInfo<SInput>& info) { return lumotest::TestNameOf(info.param.label); }

class DrawnInputs : public drawing::CDrawingTest, public ::testing::WithParamInterface<SInput> {};

TEST_P(DrawnInputs, EveryPassDrawsTheSameInBothBackEnds) {
  const SInput& input = GetParam();
  std::vector<drawing::SPassSources> passes;
  std::string error;
  const bool generated = drawing::GenerateBothBackEnds(lumotest::ReadFileText(input.path),
                                                       lumotest::GoldenLibraries(input.path), input.variants, passes,
                                                       error);
  const auto refused = kRefusedInputs.find(input.label);
  if (refused != kRefusedInputs.end()) {
    EXPECT_FALSE(generated);
    EXPECT_EQ(error, refused->second);
    return;
  }
  ASSERT_TRUE(generated) << error;
  std::vector<double> coverage;
  ExpectPassesDrawEqual(passes, coverage);
}

INSTANTIATE_TEST_SUITE_P(Files, DrawnInputs, ::testing::ValuesIn(AllInputs()), InputName);

}  // namespace
