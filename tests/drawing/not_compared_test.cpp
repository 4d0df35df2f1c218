// The engine mechanisms that the drawing leaves out are recognised in the
// passes that use them, and only there.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "drawing/BackEndSources.h"
#include "drawing/NotCompared.h"
#include "drawing/Scene.h"
#include "support/Golden.h"
#include "support/ShaderLabTestSupport.h"

namespace {

using namespace drawing;

struct SMechanismCase {
  const char* label;
  std::string source;
  std::vector<std::string> mechanisms;
};

void PrintTo(const SMechanismCase& mechanismCase, std::ostream* os) { *os << mechanismCase.label; }

std::string Golden(const std::string& name) {
  return lumotest::ReadFileText(lumotest::SourcePath("tests/golden/glsl/" + name + ".lumo"));
}

// One pass whose vertex program computes `vertex` into its position and
// whose fragment program writes `fragment` into its colour.
std::string PassWith(const std::string& items, const std::string& vertex, const std::string& fragment) {
  lumotest::SPassText pass;
  pass.vertexProgram = items + "void main()\n{\n\tpos = " + vertex + ";\n}\n";
  pass.fragmentProgram = "#include \"LUMOCore/Lighting\"\nvoid main()\n{\n\tcolor = " + fragment + ";\n}\n";
  return lumotest::MakeShaderSource({pass});
}

std::vector<SMechanismCase> Cases() {
  const std::string position = "vec4(position, 1.0)";
  return {
      {"instancing", Golden("instancing"), {"instancing"}},
      {"skinning", Golden("skinning"), {"skinning"}},
      {"shadow", Golden("shadow"), {"shadow maps"}},
      {"conversions", PassWith("", position, "zorGammatoLinear(vec4(0.5)) + zorLineartoGamma(vec4(0.25))"),
       {"colour-space conversions"}},
      // The library's conversions stand in groups for linear colour space.
      {"lighting library", PassWith("", position, "vec4(zorComputeIBLLight(vec3(0.0, 0.0, 1.0), vec3(0.0), "
                                                  "vec3(1.0), vec3(0.5), 0.5, 0.0), 1.0)"),
       {}},
      {"light map of the engine", PassWith("", "vec4(zorCalcLightMapUV(position.xy, ZOR_LIGHTMAP_ST), 0.0, 1.0)",
                                           "vec4(1.0)"),
       {}},
      {"light map of another scale", PassWith("", "vec4(zorCalcLightMapUV(position.xy, vec4(1.0, 0.5, 0.0, 0.0)), 0.0, 1.0)",
                                              "vec4(1.0)"),
       {"light-map coordinates"}},
      {"example", lumotest::ReadFileText(lumotest::SourcePath("examples/lit.lumo")), {}},
  };
}

class MechanismsOfAPass : public ::testing::TestWithParam<SMechanismCase> {};

TEST_P(MechanismsOfAPass, AreTheOnesItUses) {
  std::vector<SPassSources> passes;
  std::string error;
  ASSERT_TRUE(GenerateBothBackEnds(GetParam().source, {}, {}, passes, error)) << error;
  ASSERT_EQ(passes.size(), 1u);
  EXPECT_EQ(MechanismsUsedBy(passes[0]), GetParam().mechanisms);
}

std::string CaseName(const ::testing::TestParamInfo<SMechanismCase>& info) {
  std::string name = info.param.label;
  for (char& c : name) {
    if (c == ' ') c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, MechanismsOfAPass, ::testing::ValuesIn(Cases()), CaseName);

TEST(EngineLightMap, HasTheScaleAndOffsetWhereBothConventionsAgree) {
  const Vec4& scaleOffset = TheScene().lightmapScaleOffset;
  EXPECT_FLOAT_EQ(scaleOffset[3], (1.0f - scaleOffset[1]) / 2.0f);
}

}  // namespace
