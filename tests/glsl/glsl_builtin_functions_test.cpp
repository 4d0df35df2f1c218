// The prelude of built-in shader functions: which pieces a stage receives,
// in which order, and the device- and colour-space-dependent lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "device/Graph.h"
#include "glsl/GLSLBuiltinFunctions.h"

namespace {

using namespace shaderengine;

// The functions defined by a prelude text, in the order of their headers.
std::vector<std::string> DefinedFunctions(const std::string& text) {
  static const char* const kHeaders[] = {
      "vec4 zorGammatoLinear(vec4 SrcCol)",
      "vec4 zorLineartoGamma(vec4 SrcCol)",
      "vec4 zorTexture(sampler2D tex, vec2 uv)",
      "vec4 zorTextureCube(samplerCube tex, vec3 dir)",
      "vec4 zorTextureCubeLOD(samplerCube tex, vec3 dir, float lod)",
      "vec2 zorCalcLightMapUV(vec2 SrcUV, vec4 TexST)",
      "vec4 zorCalcShadowCoord(vec3 worldPos)",
      "highp vec4 zorFetchElement(int vec4_idx)",
      "float zorFetchScalarNo16BytesAligned(int scalar_idx)",
      "mat4 zorFetchMat4(int vec4_idx)",
      "mat4 zorCalcInstanceWorldMatrix(float InstanceID)",
      "vec4 zorCalcInstanceUVScaleOffset(float InstanceID)",
      "vec4 zorCalcInstanceDiffuseColor(float InstanceID)",
      "mat4 zorGetMatrixFromDualQuaternion(int Index)",
      "mat4 zorCalcSkinMatrix(vec4 Index, vec4 Weight)",
      "float zorCalcShadowAttenuation(vec4 shadowCoord, vec3 worldPos)",
  };
  std::vector<std::pair<size_t, std::string>> found;
  for (const char* header : kHeaders) {
    const std::string text_header = header;
    const size_t at = text.find(text_header);
    if (at == std::string::npos) continue;
    EXPECT_EQ(text.find(text_header, at + 1), std::string::npos) << "defined twice: " << header;
    const size_t open = text_header.find('(');
    const size_t space = text_header.rfind(' ', open);
    found.emplace_back(at, text_header.substr(space + 1, open - space - 1));
  }
  std::sort(found.begin(), found.end());
  std::vector<std::string> names;
  for (const auto& entry : found) names.push_back(entry.second);
  return names;
}

struct SPreludeCase {
  const char* label;
  bool webGL1;
  uint32 shaderType;
  bool shadow;
  int32 shadowKind;
  bool instancing;
  bool skinning;
  std::vector<std::string> functions;
};

class PreludeCompositionTest : public ::testing::TestWithParam<SPreludeCase> {};

TEST_P(PreludeCompositionTest, StageReceivesItsPiecesInOrder) {
  const SPreludeCase& row = GetParam();
  graphgl::CGraph graph(row.webGL1, 1);
  std::string text;
  AppendGLSLBuiltinFunctions(text, &graph, row.shadow, row.shaderType, row.shadowKind,
                             row.instancing, row.skinning, ZOR_COLOR_SPACE_LINEAR);
  EXPECT_EQ(DefinedFunctions(text), row.functions);
  // Every fixed piece leaves a line of one tab for the next piece to end.
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\t');
}

const std::vector<std::string> kVertexBase = {"zorGammatoLinear", "zorLineartoGamma", "zorTexture",
                                              "zorCalcLightMapUV"};
const std::vector<std::string> kFragmentBase = {"zorGammatoLinear", "zorLineartoGamma",
                                                "zorTexture", "zorTextureCube",
                                                "zorTextureCubeLOD", "zorCalcLightMapUV"};

std::vector<std::string> With(std::vector<std::string> base, const std::vector<std::string>& more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

const std::vector<std::string> kInstancing = {"zorFetchElement", "zorFetchScalarNo16BytesAligned",
                                              "zorFetchMat4", "zorCalcInstanceWorldMatrix",
                                              "zorCalcInstanceUVScaleOffset",
                                              "zorCalcInstanceDiffuseColor"};
const std::vector<std::string> kSkinning = {"zorGetMatrixFromDualQuaternion", "zorCalcSkinMatrix"};

INSTANTIATE_TEST_SUITE_P(
    Flags, PreludeCompositionTest,
    ::testing::Values(
        SPreludeCase{"VertexPlain", false, 0, false, -1, false, false, kVertexBase},
        SPreludeCase{"FragmentPlain", false, 1, false, -1, false, false, kFragmentBase},
        SPreludeCase{"VertexShadow", false, 0, true, 1, false, false,
                     With(kVertexBase, {"zorCalcShadowCoord"})},
        SPreludeCase{"FragmentShadow", true, 1, true, 1, false, false,
                     With(kFragmentBase, {"zorCalcShadowAttenuation"})},
        SPreludeCase{"VertexEverything", false, 0, true, 2, true, true,
                     With(With(With(kVertexBase, {"zorCalcShadowCoord"}), kInstancing), kSkinning)},
        SPreludeCase{"VertexEverythingWebGL1", true, 0, true, 1, true, true,
                     With(With(With(kVertexBase, {"zorCalcShadowCoord"}), kInstancing), kSkinning)},
        // Instancing and skinning add nothing to a fragment stage.
        SPreludeCase{"FragmentInstancingSkinning", false, 1, false, -1, true, true, kFragmentBase}),
    [](const ::testing::TestParamInfo<SPreludeCase>& info) { return std::string(info.param.label); });

TEST(PreludeTest, ShadowKindLineOpensThePrelude) {
  graphgl::CGraph graph;
  const auto prelude = [&graph](bool shadow, int32 kind) {
    std::string text;
    AppendGLSLBuiltinFunctions(text, &graph, shadow, 1, kind, false, false, 0);
    return text;
  };
  EXPECT_EQ(prelude(true, 1).rfind("\n#define LUMO_SHADOW_NORMAL\n\n\tvec4 zorGammatoLinear", 0), 0u);
  EXPECT_EQ(prelude(true, 2).rfind("\n#define LUMO_SHADOW_VARIANCE\n\n\tvec4 zorGammatoLinear", 0), 0u);
  // A shadow without a known kind writes no macro, and the attenuation then
  // takes its last branch.
  EXPECT_EQ(prelude(true, 7).rfind("\n\tvec4 zorGammatoLinear", 0), 0u);
  EXPECT_NE(prelude(true, 7).find("#else // shadow map off\n\treturn 1.0;\n#endif\n"), std::string::npos);
  EXPECT_EQ(prelude(false, 1).find("LUMO_SHADOW"), std::string::npos);
}

TEST(PreludeTest, ShadowAttenuationLookupFollowsTheDevice) {
  graphgl::CGraph core(false, 1);
  graphgl::CGraph webGL1(true, 1);
  std::string coreText;
  std::string webText;
  AppendGLSLBuiltinFunctions(coreText, &core, true, 1, 1, false, false, 0);
  AppendGLSLBuiltinFunctions(webText, &webGL1, true, 1, 1, false, false, 0);
  EXPECT_NE(coreText.find("textureProj(ZOR_SHADOWMAP, shadowCoord)"), std::string::npos);
  EXPECT_EQ(coreText.find("texture2DProj"), std::string::npos);
  EXPECT_NE(webText.find("texture2DProj(ZOR_SHADOWMAP, shadowCoord)"), std::string::npos);
}

TEST(PreludeTest, ElementFetchFormFollowsTheDevice) {
  graphgl::CGraph core(false, 1);
  graphgl::CGraph webGL1(true, 1);
  std::string coreText;
  std::string webText;
  AppendGLSLBuiltinFunctions(coreText, &core, false, 0, -1, true, false, 0);
  AppendGLSLBuiltinFunctions(webText, &webGL1, false, 0, -1, true, false, 0);
  EXPECT_NE(coreText.find("return texelFetch(ZOR_INSTANCE_DATA_MAP, texel, 0);"), std::string::npos);
  EXPECT_NE(webText.find("return texture2D(ZOR_INSTANCE_DATA_MAP, vec2(u, v));"), std::string::npos);
}

// The texture functions in full, for the devices and colour spaces that
// change them.
TEST(TextureFunctionsTest, VertexStageReadsWithItsDevicesFetch) {
  graphgl::CGraph core(false, 1);
  graphgl::CGraph webGL1(true, 1);
  EXPECT_EQ(BuildGLSLTextureFunctions(&core, 0, 0),
            "vec4 zorTexture(sampler2D tex, vec2 uv)\n{\n"
            "\tvec4 col = texture(tex, uv);\n"
            "\tcol.r = pow(col.r, 2.2);\n\tcol.g = pow(col.g, 2.2);\n\tcol.b = pow(col.b, 2.2);\n"
            "\treturn col;\n}\n");
  EXPECT_EQ(BuildGLSLTextureFunctions(&webGL1, 0, 1),
            "vec4 zorTexture(sampler2D tex, vec2 uv)\n{\n"
            "\tvec4 col = texture2D(tex, uv);\n"
            "\treturn col;\n}\n");
}

TEST(TextureFunctionsTest, FragmentCubeLodFetchFollowsTheLodSupport) {
  const std::string gammaTail =
      "vec4 zorTextureCubeLOD(samplerCube tex, vec3 dir, float lod)\n{\n";
  struct SRow {
    bool webGL1;
    int32 lod;
    const char* cube;
    const char* cubeLod;
  };
  for (const SRow& row : {SRow{false, 1, "texture(tex, dir)", "textureLod(tex, dir, lod)"},
                          SRow{true, 1, "textureCube(tex, dir)", "textureCubeLodEXT(tex, dir, lod)"},
                          SRow{true, 0, "textureCube(tex, dir)", "textureCube(tex, dir, lod)"},
                          SRow{true, 3, "textureCube(tex, dir)", "textureCube(tex, dir, lod)"}}) {
    graphgl::CGraph graph(row.webGL1, row.lod);
    EXPECT_EQ(BuildGLSLTextureFunctions(&graph, 1, 1),
              std::string("vec4 zorTexture(sampler2D tex, vec2 uv)\n{\n"
                          "\tvec4 col = texture(tex, uv);\n"
                          "\treturn col;\n}\n"
                          "vec4 zorTextureCube(samplerCube tex, vec3 dir)\n{\n"
                          "\tvec4 col = ") +
                  row.cube + ";\n\treturn col;\n}\n" + gammaTail + "\tvec4 col = " + row.cubeLod +
                  ";\n\treturn col;\n}\n")
        << row.webGL1 << " " << row.lod;
  }
}

}  // namespace
