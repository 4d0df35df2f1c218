// The stage frame of the GLSL generator: passes and stages, the version,
// extension, IN/OUT, header, define and variant sections, the libraries, the
// failure chains and what survives a failure.
#include <gtest/gtest.h>

#include "GLSLTestSupport.h"

namespace {

using namespace glsltest;

const std::string kSimplePass = std::string(kEmptyVertex) + kEmptyFragment;

TEST(GLSLFrameTest, ShaderWithoutPassesGivesItsNameAndNoPasses) {
  const SGeneration result = Generate("#version 1\nlumo \"Nothing\"\n{\n}\n", kCore430);
  ASSERT_TRUE(result.succeeded);
  EXPECT_EQ(result.descriptor->name, "Nothing");
  EXPECT_TRUE(result.descriptor->passes.empty());
}

TEST(GLSLFrameTest, CoreStagesStartWithVersionMacrosAndHeader) {
  const SGeneration result = Generate(OnePass(kSimplePass), kCore430);
  ASSERT_TRUE(result.succeeded);
  EXPECT_EQ(result.Code(0, 0).rfind("#version 430 core\n#define IN in\n#define OUT out\n"
                                    "#define LUMO_PLATFORM_ZORAVANT\n#define LUMO_COLOR_SPACE_IS_LINEAR\n"
                                    "layout(std140) uniform ConstantBuffer0 {\n",
                                    0),
            0u);
  EXPECT_EQ(result.Code(0, 1).rfind("#version 430 core\n#define IN in\n#define textureCube texture\n"
                                    "#define OUT out\n#define LUMO_PLATFORM_ZORAVANT\n"
                                    "#define LUMO_COLOR_SPACE_IS_LINEAR\n"
                                    "layout(std140) uniform ConstantBuffer2 {\n",
                                    0),
            0u);
  // The stage record keeps its default type; the stage is keyed by it.
  EXPECT_EQ(result.Stage(0, 0).type, -1);
  EXPECT_EQ(result.Pass(0).passType, static_cast<uint32>(Geometry_Opaque));
}

TEST(GLSLFrameTest, TextureLodExtensionsOnlyInWebGL1FragmentStagesWithLodSupport) {
  const std::string source = OnePass(kSimplePass);
  const std::string extensions =
      "#extension GL_EXT_shader_texture_lod : enable\n#extension GL_OES_standard_derivatives: enable\n";
  const SGeneration lod1 = Generate(source, SDevice{true, 1});
  ASSERT_TRUE(lod1.succeeded);
  EXPECT_EQ(lod1.Code(0, 1).rfind("#version 120\n" + extensions +
                                      "#define IN varying\n#define texture texture2D\n",
                                  0),
            0u);
  EXPECT_EQ(lod1.Code(0, 0).rfind("#version 120\n#define IN attribute\n#define OUT varying\n", 0), 0u);
  for (int32 lod : {0, 2}) {
    const SGeneration other = Generate(source, SDevice{true, lod});
    ASSERT_TRUE(other.succeeded);
    EXPECT_EQ(other.Code(0, 1).rfind("#version 120\n#define IN varying\n#define texture texture2D\n", 0), 0u);
  }
  EXPECT_EQ(Generate(source, kCore430).Code(0, 1).find("#extension"), std::string::npos);
}

TEST(GLSLFrameTest, ShadowHeaderDefinesTheStageUniformsAndDeclaresThem) {
  const SGeneration result =
      Generate(OnePass("#pragma lumo_enabled_extension normal_shadowmap\n" + kSimplePass), kCore430);
  ASSERT_TRUE(result.succeeded);
  EXPECT_NE(result.Code(0, 0).find("#define OUT out\n"
                                   "#define ZOR_MATRIX_SHADOW_VP ZOR_MATRIX_SHADOW_VP_vertex\n"
                                   "#define LUMO_PLATFORM_ZORAVANT\n"),
            std::string::npos);
  EXPECT_NE(result.Code(0, 1).find("#define OUT out\n"
                                   "#define ZOR_SHADOWMAP ZOR_SHADOWMAP_fragment\n"
                                   "#define ZOR_SHADOW_PARAM_0 ZOR_SHADOW_PARAM_0_fragment\n"
                                   "#define ZOR_SHADOW_PARAM_1 ZOR_SHADOW_PARAM_1_fragment\n"
                                   "#define LUMO_PLATFORM_ZORAVANT\n"),
            std::string::npos);
  // Declared although no program names them.
  const SCustomShaderStage& fragment = result.Stage(0, 1);
  ASSERT_EQ(fragment.samplers.size(), 1u);
  EXPECT_EQ(fragment.samplers[0]->name, "ZOR_SHADOWMAP_fragment");
  ASSERT_EQ(fragment.uniforms.size(), 2u);
  EXPECT_EQ(fragment.uniforms[0]->name, "ZOR_SHADOW_PARAM_0_fragment");
  EXPECT_EQ(fragment.uniforms[1]->name, "ZOR_SHADOW_PARAM_1_fragment");
}

TEST(GLSLFrameTest, InstancingHeaderOnlyInTheVertexStage) {
  const SGeneration result =
      Generate(OnePass("#pragma lumo_enabled_extension instance_data_map\n" + kSimplePass), kCore430);
  ASSERT_TRUE(result.succeeded);
  EXPECT_NE(result.Code(0, 0).find("#define ZOR_INSTANCE_DATA_MAP ZOR_INSTANCE_DATA_MAP_vertex\n"
                                   "#define ZOR_INSTANCE_DATA_PARAM_0 ZOR_INSTANCE_DATA_PARAM_0_vertex\n"
                                   "#define ZOR_INSTANCE_DATA_PARAM_1 ZOR_INSTANCE_DATA_PARAM_1_vertex\n"
                                   "#define LUMO_PLATFORM_ZORAVANT\n"),
            std::string::npos);
  EXPECT_EQ(result.Code(0, 1).find("ZOR_INSTANCE_DATA"), std::string::npos);
}

TEST(GLSLFrameTest, ColourSpaceLineFollowsTheRenderParameter) {
  const auto header = [](const std::string& renderParam) {
    const SGeneration result = Generate(OnePass(renderParam + kSimplePass), kCore430);
    EXPECT_TRUE(result.succeeded);
    return Section(result.Code(0, 1), "#define LUMO_PLATFORM_ZORAVANT", "layout");
  };
  EXPECT_EQ(header(""), "#define LUMO_PLATFORM_ZORAVANT\n#define LUMO_COLOR_SPACE_IS_LINEAR\n");
  EXPECT_EQ(header("renderparam { int zor_color_space = ZOR_COLOR_SPACE_GAMMA; }\n"),
            "#define LUMO_PLATFORM_ZORAVANT\n#define LUMO_COLOR_SPACE_IS_GAMMA\n");
  EXPECT_EQ(header("renderparam { int zor_color_space = 2; }\n"), "#define LUMO_PLATFORM_ZORAVANT\n");
}

TEST(GLSLFrameTest, VariantsAreEnabledExactlyWhenSelected) {
  const std::string source = OnePass("variant { int FANCY = 1; int PLAIN = 0; int OTHER = 1; }\n" + kSimplePass);
  const SGeneration none = Generate(source, kCore430);
  ASSERT_TRUE(none.succeeded);
  EXPECT_EQ(none.Variants(0), (std::map<std::string, bool>{{"FANCY", false}, {"OTHER", false}, {"PLAIN", false}}));
  EXPECT_EQ(none.Code(0, 0).find("#define FANCY"), std::string::npos);

  // The value stored under a selected name is not read.
  const SGeneration some = Generate(source, kCore430, {{"PLAIN", false}, {"OTHER", true}, {"NOT_A_VARIANT", true}});
  ASSERT_TRUE(some.succeeded);
  EXPECT_EQ(some.Variants(0), (std::map<std::string, bool>{{"FANCY", false}, {"OTHER", true}, {"PLAIN", true}}));
  for (int32 stage : {0, 1}) {
    EXPECT_NE(some.Code(0, stage).find("#define LUMO_COLOR_SPACE_IS_LINEAR\n#define OTHER\n#define PLAIN\n"),
              std::string::npos);
    EXPECT_EQ(some.Code(0, stage).find("NOT_A_VARIANT"), std::string::npos);
  }
}

TEST(GLSLFrameTest, ValuelessDefinesAreRepeatedAndValuedOnesAreNot) {
  const SGeneration result = Generate(
      OnePass(kEmptyVertex + std::string("shader fragment {\n#define USE_FOG\n#define SCALE 2.0\n"
                                         "#define ALPHA_TEST\nvoid main() {}\n}\n")),
      kCore430);
  ASSERT_TRUE(result.succeeded);
  EXPECT_NE(result.Code(0, 1).find("#define LUMO_COLOR_SPACE_IS_LINEAR\n#define ALPHA_TEST\n#define USE_FOG\n"
                                   "layout(std140)"),
            std::string::npos);
  EXPECT_EQ(result.Code(0, 1).find("SCALE"), std::string::npos);
}

TEST(GLSLFrameTest, IncludedLibrariesAreWrittenInEachStageThatNamesThem) {
  const std::string source = OnePass(
      "shader vertex {\n#include \"LUMOCore/Texture\"\n#include \"No/Such\"\nvoid main() {}\n}\n"
      "shader fragment {\n#include \"LUMOCore/Texture\"\n#include \"LUMOCore/Texture\"\nvoid main() {}\n}\n");
  const SGeneration result = Generate(source, kCore430);
  ASSERT_TRUE(result.succeeded) << ::testing::PrintToString(result.messages);
  for (int32 stage : {0, 1}) {
    const std::string& code = result.Code(0, stage);
    const std::string header = "vec2 zorCalcUVTransform(vec2 SrcUV, vec4 TexST)";
    const size_t at = code.find(header);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(code.find(header, at + 1), std::string::npos);
    // After the prelude, before the program.
    EXPECT_LT(code.find("vec2 zorCalcLightMapUV"), at);
    EXPECT_LT(at, code.find("void main()"));
  }
}

TEST(GLSLFrameTest, NamesOfOneStageAreNotCallableInAnother) {
  const SGeneration result = Generate(
      OnePass("shader vertex { float helper() { return 1.0; } void main() { helper(); } }\n"
              "shader fragment { void main() { helper(); } }\n"),
      kCore430);
  EXPECT_FALSE(result.succeeded);
  EXPECT_EQ(result.messages, (std::vector<std::string>{"Undefined function helper found.\n",
                                                       "Failed to generate Program code.\n"}));
}

TEST(GLSLFrameTest, LibraryNamesAreCallableOnlyInStagesThatIncludeIt) {
  const std::string source = OnePass(
      "shader vertex {\n#include \"LUMOCore/Texture\"\nvoid main() { vec2 a = zorCalcUVTransform(vec2(0.0), vec4(1.0)); }\n}\n"
      "shader fragment { void main() { vec2 a = zorCalcUVTransform(vec2(0.0), vec4(1.0)); } }\n");
  const SGeneration result = Generate(source, kCore430);
  EXPECT_FALSE(result.succeeded);
  EXPECT_EQ(result.messages, (std::vector<std::string>{"Undefined function zorCalcUVTransform found.\n",
                                                       "Failed to generate Program code.\n"}));
}

TEST(GLSLFrameTest, MissingStageProgramFailsAndKeepsEarlierPasses) {
  const std::string source =
      "#version 1\nlumo \"test\"\n{\n"
      "pass Geometry_Opaque { " + kSimplePass + " }\n"
      "pass Geometry_AlphaBlending { " + std::string(kEmptyVertex) + " }\n}\n";
  const SGeneration result = Generate(source, kCore430);
  EXPECT_FALSE(result.succeeded);
  EXPECT_EQ(result.messages,
            (std::vector<std::string>{"Shader fragment has no main function.\n", "Failed to generate Program code.\n"}));
  ASSERT_EQ(result.descriptor->passes.size(), 1u);
  EXPECT_EQ(result.Pass(0).passType, static_cast<uint32>(Geometry_Opaque));
  EXPECT_EQ(result.descriptor->name, "test");
}

TEST(GLSLFrameTest, RenderParameterAndVariantFailuresEndTheGeneration) {
  const SGeneration renderParam =
      Generate(OnePass("renderparam { int zor_cull_mode = NOT_A_CONSTANT; }\n" + kSimplePass), kCore430);
  EXPECT_FALSE(renderParam.succeeded);
  EXPECT_EQ(renderParam.messages, (std::vector<std::string>{"Invalid const variable: NOT_A_CONSTANT",
                                                            "Failed to generate RenderParam code.\n"}));
  const SGeneration variant = Generate(OnePass("variant { float V = SOMETHING; }\n" + kSimplePass), kCore430);
  EXPECT_FALSE(variant.succeeded);
  EXPECT_EQ(variant.messages, (std::vector<std::string>{"Invalid const variable: SOMETHING",
                                                        "Failed to generate ShaderVariant code.\n"}));
  EXPECT_TRUE(variant.descriptor->passes.empty());
}

TEST(GLSLFrameTest, HandMadeStagesOfUnknownTypeFail) {
  const SCompileOutcome compiled = Compile(OnePass(kSimplePass));
  ASSERT_TRUE(compiled.shader != nullptr);
  auto pass = std::get<1>(compiled.shader->passes.at(0));
  pass->shaders[-1] = pass->shaders[0];
  SGeneration unknown = Generate(compiled, kCore430);
  EXPECT_FALSE(unknown.succeeded);
  EXPECT_EQ(unknown.messages, (std::vector<std::string>{"Invalid shader type\n"}));

  pass->shaders.erase(-1);
  pass->shaders[2] = pass->shaders[1];
  SGeneration other = Generate(compiled, kCore430);
  EXPECT_FALSE(other.succeeded);
  EXPECT_EQ(other.messages, (std::vector<std::string>{"Failed to generate InOutDefine code.\n"}));
}

TEST(GLSLFrameTest, MissingInputsFailWithAMessage) {
  graphgl::CGraph graph;
  CGLSLGenerator generator(&graph);
  EXPECT_FALSE(generator.Generate(nullptr, {}, {}, {}));
  CGLSLGenerator withoutDevice(nullptr);
  EXPECT_FALSE(withoutDevice.Generate(std::make_shared<SAstLUMODescriptor>(), {}, {}, {}));
  EXPECT_EQ(generator.GetCompileStatus()->messages,
            (std::vector<std::string>{"The shader descriptor is missing.\n"}));
  EXPECT_EQ(withoutDevice.GetCompileStatus()->messages,
            (std::vector<std::string>{"The graphics-device description is missing.\n"}));
}

TEST(GLSLFrameTest, GeneratingTwiceAppendsPassesAndCountsPaddingsOn) {
  const SCompileOutcome compiled = Compile(OnePass(kSimplePass));
  graphgl::CGraph graph;
  CGLSLGenerator generator(&graph);
  ASSERT_TRUE(generator.Generate(compiled.shader, compiled.primitiveAttributes, compiled.libraryMap, {}));
  EXPECT_EQ(generator.GetPaddingCount(), 76u + 120u);
  ASSERT_TRUE(generator.Generate(compiled.shader, compiled.primitiveAttributes, compiled.libraryMap, {}));
  EXPECT_EQ(generator.GetPaddingCount(), 2 * (76u + 120u));
  const auto& passes = generator.GetCustomShaderDescriptor()->passes;
  ASSERT_EQ(passes.size(), 2u);
  const std::string& secondVertex = std::get<0>(passes[1]).stages.at(0)->code;
  EXPECT_NE(secondVertex.find("\tfloat ZOR_PADDING196;\n"), std::string::npos);
  EXPECT_EQ(secondVertex.find("\tfloat ZOR_PADDING195;\n"), std::string::npos);
}

TEST(GLSLFrameTest, TextBeyondTheLimitFails) {
  const SCompileOutcome compiled = Compile(OnePass(kSimplePass));
  graphgl::CGraph graph;
  CGLSLGenerator unlimited(&graph);
  ASSERT_TRUE(unlimited.Generate(compiled.shader, compiled.primitiveAttributes, compiled.libraryMap, {}));
  const auto& stages = std::get<0>(unlimited.GetCustomShaderDescriptor()->passes.at(0)).stages;
  const size_t runBytes = stages.at(0)->code.size() + stages.at(1)->code.size();

  // The whole run counts: one byte less than both stages fails the second.
  CGLSLGenerator justTooSmall(&graph);
  justTooSmall.SetTextLimitForTesting(runBytes - 1);
  EXPECT_FALSE(justTooSmall.Generate(compiled.shader, compiled.primitiveAttributes, compiled.libraryMap, {}));
  EXPECT_EQ(justTooSmall.GetCompileStatus()->messages,
            (std::vector<std::string>{"Generated GLSL text is too large: it would exceed 64 MiB.\n"}));
  EXPECT_TRUE(justTooSmall.GetCustomShaderDescriptor()->passes.empty());

  CGLSLGenerator exact(&graph);
  exact.SetTextLimitForTesting(runBytes);
  EXPECT_TRUE(exact.Generate(compiled.shader, compiled.primitiveAttributes, compiled.libraryMap, {}));

  // A program that would pass the limit stops while it is written.
  CGLSLGenerator tiny(&graph);
  tiny.SetTextLimitForTesting(100);
  EXPECT_FALSE(tiny.Generate(compiled.shader, compiled.primitiveAttributes, compiled.libraryMap, {}));
  EXPECT_EQ(tiny.GetCompileStatus()->messages,
            (std::vector<std::string>{"Generated GLSL text is too large: it would exceed 64 MiB.\n",
                                      "Failed to generate Program code.\n"}));
  EXPECT_EQ(tiny.GetIndentLevel(), 0);
}

TEST(GLSLFrameTest, EveryRunOfOneGeneratorStartsWithinTheLimitAgain) {
  const SCompileOutcome compiled = Compile(OnePass(kSimplePass));
  graphgl::CGraph graph;
  // The padding names of a later run have more digits: its text is measured
  // (the runs after the first one are of one size).
  CGLSLGenerator unlimited(&graph);
  ASSERT_TRUE(unlimited.Generate(compiled.shader, compiled.primitiveAttributes, compiled.libraryMap, {}));
  ASSERT_TRUE(unlimited.Generate(compiled.shader, compiled.primitiveAttributes, compiled.libraryMap, {}));
  const auto& stages = std::get<0>(unlimited.GetCustomShaderDescriptor()->passes.at(1)).stages;
  const size_t runBytes = stages.at(0)->code.size() + stages.at(1)->code.size();

  // The stages of the first run do not count in the second.
  CGLSLGenerator generator(&graph);
  generator.SetTextLimitForTesting(runBytes);
  ASSERT_TRUE(generator.Generate(compiled.shader, compiled.primitiveAttributes, compiled.libraryMap, {}));
  EXPECT_TRUE(generator.Generate(compiled.shader, compiled.primitiveAttributes, compiled.libraryMap, {}));

  // A refused run leaves neither its overflow nor its text to the next one.
  generator.SetTextLimitForTesting(100);
  EXPECT_FALSE(generator.Generate(compiled.shader, compiled.primitiveAttributes, compiled.libraryMap, {}));
  generator.SetTextLimitForTesting(runBytes);
  EXPECT_TRUE(generator.Generate(compiled.shader, compiled.primitiveAttributes, compiled.libraryMap, {}));
  EXPECT_EQ(generator.GetCompileStatus()->messages,
            (std::vector<std::string>{"Generated GLSL text is too large: it would exceed 64 MiB.\n",
                                      "Failed to generate Program code.\n"}));
  EXPECT_EQ(generator.GetCustomShaderDescriptor()->passes.size(), 3u);
}

}  // namespace
