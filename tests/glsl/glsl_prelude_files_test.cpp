// The prelude's fixed pieces (src/glsl/prelude/*.glsl) checked as shader
// text by glslangValidator: each piece, or the pieces the prelude writes
// together, in the smallest stage that compiles it: a #version line, the
// uniforms and defines it names, an empty main. The "#version 430 core"
// pieces are checked as such; the WebGL 1 class pieces as GLSL ES 1.00
// ("#version 100"), the form a WebGL host loads, where precision qualifiers
// are part of the language.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/Golden.h"
#include "support/TestDirectory.h"
#include "support/ValidatorBatch.h"

namespace {

const std::string kPreludeDirectory = std::string(LUMO_SOURCE_DIR) + "/src/glsl/prelude/";

std::string ReadPiece(const std::string& name) { return lumotest::ReadFileText(kPreludeDirectory + name); }

const char* const kCore = "#version 430 core\n";
const char* const kWebGL1Vertex = "#version 100\n";
const char* const kWebGL1Fragment = "#version 100\nprecision mediump float;\n";

const char* const kShadowCoordUniforms = "uniform mat4 ZOR_MATRIX_SHADOW_VP;\n";
const char* const kInstancingUniforms =
    "uniform vec4 ZOR_INSTANCE_DATA_PARAM_0;\n"
    "uniform vec4 ZOR_INSTANCE_DATA_PARAM_1;\n"
    "uniform sampler2D ZOR_INSTANCE_DATA_MAP;\n";
const char* const kSkinningUniforms = "uniform vec4 g_ZOR_Matrix4x3Array_vertex[154 * 3];\n";
const char* const kShadowUniforms =
    "uniform vec4 ZOR_SHADOW_PARAM_0;\n"
    "uniform vec4 ZOR_SHADOW_PARAM_1;\n"
    "uniform sampler2D ZOR_SHADOWMAP;\n";
// The prelude's shadow attenuation has one branch per shadow kind.
const char* const kShadowNormal = "#define LUMO_SHADOW_NORMAL\n";
const char* const kShadowVariance = "#define LUMO_SHADOW_VARIANCE\n";

struct SPreludeStage {
  std::string label;
  std::string version;  // the #version line, with the default precision
  std::string frame;    // the uniforms and defines the pieces name
  std::vector<std::string> pieces;
  bool fragment;
};

const std::vector<SPreludeStage> kStages = {
    {"gamma, core", kCore, "", {"GammaConversions.glsl"}, false},
    {"gamma, WebGL 1", kWebGL1Fragment, "", {"GammaConversions.glsl"}, true},
    {"light map, core", kCore, "", {"LightMapFunction.glsl"}, false},
    {"light map, WebGL 1", kWebGL1Vertex, "", {"LightMapFunction.glsl"}, false},
    {"shadow coordinate, core", kCore, kShadowCoordUniforms, {"ShadowCoordFunction.glsl"}, false},
    {"shadow coordinate, WebGL 1", kWebGL1Vertex, kShadowCoordUniforms, {"ShadowCoordFunction.glsl"}, false},
    {"instancing, core", kCore, kInstancingUniforms, {"ElementFetchTexel.glsl", "InstancingFunctions.glsl"}, false},
    {"instancing, WebGL 1", kWebGL1Vertex, kInstancingUniforms,
     {"ElementFetchSampling.glsl", "InstancingFunctions.glsl"}, false},
    {"skinning, core", kCore, kSkinningUniforms, {"SkinningFunctions.glsl"}, false},
    {"skinning, WebGL 1", kWebGL1Vertex, kSkinningUniforms, {"SkinningFunctions.glsl"}, false},
    {"shadow attenuation, core, normal", kCore, std::string(kShadowNormal) + kShadowUniforms,
     {"ShadowAttenuation.glsl"}, true},
    {"shadow attenuation, core, variance", kCore, std::string(kShadowVariance) + kShadowUniforms,
     {"ShadowAttenuation.glsl"}, true},
    {"shadow attenuation, core, off", kCore, kShadowUniforms, {"ShadowAttenuation.glsl"}, true},
    {"shadow attenuation, WebGL 1, normal", kWebGL1Fragment, std::string(kShadowNormal) + kShadowUniforms,
     {"ShadowAttenuationWebGL1.glsl"}, true},
    {"shadow attenuation, WebGL 1, variance", kWebGL1Fragment, std::string(kShadowVariance) + kShadowUniforms,
     {"ShadowAttenuationWebGL1.glsl"}, true},
    {"shadow attenuation, WebGL 1, off", kWebGL1Fragment, kShadowUniforms, {"ShadowAttenuationWebGL1.glsl"}, true},
};

TEST(GLSLPreludeFiles, CompileInTheSmallestStageThatHoldsThem) {
  LUMO_REQUIRE_VALIDATOR();
  const lumotest::CTestDirectory directory{"glsl_prelude_files"};
  int counter = 0;
  for (const SPreludeStage& stage : kStages) {
    std::string text = stage.version + stage.frame;
    for (const std::string& piece : stage.pieces) text += ReadPiece(piece);
    text += "\nvoid main() {}\n";
    const std::string file = "stage" + std::to_string(counter++) + (stage.fragment ? ".frag" : ".vert");
    directory.Write(file, text);
    const lumotest::SCommandResult result = directory.Run("glslangValidator " + file + " 2>&1");
    EXPECT_EQ(result.status, 0) << stage.label << ":\n" << result.out << "\n" << text;
  }
}

// A piece added to the folder is checked too: every file is in a stage above.
TEST(GLSLPreludeFiles, EveryFileIsChecked) {
  std::set<std::string> checked;
  for (const SPreludeStage& stage : kStages) checked.insert(stage.pieces.begin(), stage.pieces.end());
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(kPreludeDirectory)) {
    files.insert(entry.path().filename().string());
  }
  EXPECT_EQ(files, checked);
}

// The two shadow attenuations are one text but for the projective lookup,
// which GLSL ES 1.00 (and desktop 1.20) spells texture2DProj.
TEST(GLSLPreludeFiles, ShadowAttenuationFormsDifferOnlyInTheProjectiveLookup) {
  std::string webGL1 = ReadPiece("ShadowAttenuationWebGL1.glsl");
  const std::string core = ReadPiece("ShadowAttenuation.glsl");
  const size_t lookup = webGL1.find("texture2DProj(");
  ASSERT_NE(lookup, std::string::npos);
  EXPECT_EQ(webGL1.find("texture2DProj(", lookup + 1), std::string::npos);
  webGL1.replace(lookup, 13, "textureProj");
  EXPECT_EQ(webGL1, core);
}

}  // namespace
