// The CGPROGRAM block's choice of built-in functions by the pass's
// extension flags.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "device/Graph.h"
#include "export/CompileRequest.h"
#include "shaderlab/ShaderLabGenerator.h"
#include "support/ShaderLabTestSupport.h"

namespace {

using lumotest::SPassText;

TEST(ShaderLabProgramBlock, VarianceShadowFlagSelectsTheShadowFunctions) {
  // No source sets the variance flag; set it on the compiled pass.
  shaderengine::SCompileRequest request;
  request.shaderName = "variance.lumo";
  request.source = lumotest::MakeShaderSource({SPassText()});
  request.printLibraryFailureLine = false;
  shaderengine::SCompileOutcome compiled;
  ASSERT_TRUE(shaderengine::RunCompileRoad(request, compiled)) << compiled.message;
  std::get<1>(compiled.shader->passes[0])->flags.varianceShadowMap = true;
  graphgl::CGraph graph;
  shaderengine::CShaderLabGenerator generator(&graph);
  ASSERT_TRUE(generator.Generate(compiled.shader, compiled.primitiveAttributes, compiled.libraryMap, {}));
  const std::string text = generator.GetResult();
  EXPECT_NE(text.find("zorCalcShadowAttenuation"), std::string::npos);
  // Only the normal shadow map adds the forward-base lines and the UsePass.
  EXPECT_EQ(text.find("AutoLight.cginc"), std::string::npos);
  EXPECT_EQ(text.find("UsePass"), std::string::npos);
}

}  // namespace
