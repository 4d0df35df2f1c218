// Calls that a target or a stage cannot take as written: functions and
// forms GLSL ES 1.00 lacks (transpose, inverse, array initialisers, the
// fetches of its vertex stage) and shader functions that a stage's prelude
// does not define.
#include <gtest/gtest.h>

#include "GLSLTestSupport.h"
#include "glsl/GLSLBuiltinFunctions.h"

namespace {

using namespace glsltest;

// kVertex and kFragment are the do-nothing half of a program whose other half is under test. As
// std::string objects they can stand on either side of a +, next to the text from VertexMain or
// FragmentMain.
const std::string kVertex = kEmptyVertex;
const std::string kFragment = kEmptyFragment;
// The message that closes the chain in each row of the table below. The specific reason comes
// before it, so the expected lists run from the innermost failure outwards.
const std::string kProgramLine = "Failed to generate Program code.\n";

// Wraps statements in a vertex shader block. The body needs no newline of its own at the end,
// because one is added before the brace. The functions text is put straight before "void main()"
// with nothing between them, so it must be complete and end in its own newline.
std::string VertexMain(const std::string& body, const std::string& functions = "") {
  return "shader vertex {\n" + functions + "void main() {\n" + body + "\n}\n}\n";
}

// The fragment counterpart, without uniform or output blocks: a body can use its own locals and
// the engine's names, and nothing else is declared for it.
std::string FragmentMain(const std::string& body) {
  return "shader fragment {\nvoid main() {\n" + body + "\n}\n}\n";
}

// The fixture is empty because a row carries all that a case needs. The TEST cases further down
// use the same suite name without clashing, since gtest puts the instantiation prefix "Cases/"
// before the name of the parameterised suite.
class GLSLTargetCallTest : public ::testing::TestWithParam<SFailureCase> {};

TEST_P(GLSLTargetCallTest, FailsWithTheWholeChain) { ExpectFailsWithTheWholeChain(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, GLSLTargetCallTest,
    ::testing::Values(
        SFailureCase{"InverseOnWebGL1", VertexMain("mat4 m = inverse(ZOR_MATRIX_W);") + kFragment, kWebGL1,
                  {"Function inverse is not available in WebGL1.\n", kProgramLine}},
        SFailureCase{"ArrayInitialiserOnWebGL1", kVertex + FragmentMain("float w[3] = float[3](1.0, 2.0, 3.0);"),
                  kWebGL1, {"WebGL1 does not support array initialisers.\n", kProgramLine}},
        SFailureCase{"DerivativeInTheVertexStage", VertexMain("float d = dFdx(1.0);") + kFragment, kCore430,
                  {"Function dFdx is not available in the vertex stage.\n", kProgramLine}},
        SFailureCase{"DerivativeWithoutTheExtension", kVertex + FragmentMain("float d = dFdy(1.0);"), SDevice{true, 0},
                  {"Function dFdy is not available in WebGL1 without the standard derivatives extension.\n",
                   kProgramLine}},
        SFailureCase{"CubeFetchInTheCoreVertexStage",
                  VertexMain("vec4 c = zorTextureCube(ZOR_REFLECTION_CUBE, vec3(1.0));") + kFragment, kCore430,
                  {"Function zorTextureCube is not available in the vertex stage.\n", kProgramLine}},
        SFailureCase{"CubeLevelFetchInTheWebGL1VertexStage",
                  VertexMain("vec4 c = zorTextureCubeLOD(ZOR_REFLECTION_CUBE, vec3(1.0), 2.0);") + kFragment,
                  kWebGL1, {"Function zorTextureCubeLOD is not available in the vertex stage.\n", kProgramLine}},
        SFailureCase{"SkinningInTheFragmentStage",
                  kVertex + FragmentMain("mat4 m = zorCalcSkinMatrix(vec4(0.0), vec4(1.0));"), kCore430,
                  {"Function zorCalcSkinMatrix is not available in the fragment stage.\n", kProgramLine}},
        SFailureCase{"ShadowCoordinateInTheFragmentStage",
                  "#pragma lumo_enabled_extension normal_shadowmap\n" + kVertex +
                      FragmentMain("vec4 s = zorCalcShadowCoord(vec3(0.0));"),
                  kCore430, {"Function zorCalcShadowCoord is not available in the fragment stage.\n", kProgramLine}},
        SFailureCase{"ShadowWithoutTheExtension",
                  kVertex + FragmentMain("float s = zorCalcShadowAttenuation(vec4(1.0), vec3(0.0));"), kWebGL1,
                  {"Function zorCalcShadowAttenuation is not available without #pragma lumo_enabled_extension "
                   "normal_shadowmap.\n",
                   kProgramLine}},
        SFailureCase{"InstancingWithoutTheExtension",
                  VertexMain("mat4 w = zorCalcInstanceWorldMatrix(0.0);") + kFragment, kCore430,
                  {"Function zorCalcInstanceWorldMatrix is not available without #pragma "
                   "lumo_enabled_extension instance_data_map.\n",
                   kProgramLine}},
        SFailureCase{"SkinningWithoutTheExtension", VertexMain("mat4 m = zorCalcSkinMatrix(vec4(0.0), vec4(1.0));") + kFragment,
                  kCore430,
                  {"Function zorCalcSkinMatrix is not available without #pragma lumo_enabled_extension "
                   "skinmesh_animation.\n",
                   kProgramLine}}),
    FailureCaseName);

TEST(GLSLTargetCallTest, ExtensionsBringTheirFunctions) {
  const SGeneration result = Generate(
      OnePass("#pragma lumo_enabled_extension normal_shadowmap\n"
              "#pragma lumo_enabled_extension instance_data_map\n"
              "#pragma lumo_enabled_extension skinmesh_animation\n" +
              VertexMain("vec4 s = zorCalcShadowCoord(vec3(0.0));\nmat4 w = zorCalcInstanceWorldMatrix(0.0);\n"
                         "mat4 m = zorCalcSkinMatrix(vec4(0.0), vec4(1.0));") +
              FragmentMain("float a = zorCalcShadowAttenuation(vec4(1.0), vec3(0.0));\n"
                           "vec4 c = zorTextureCube(ZOR_REFLECTION_CUBE, vec3(1.0));")),
      kCore430);
  // The messages are streamed into the assertion so that a failing run shows the generator's own
  // reason.
  EXPECT_TRUE(result.succeeded) << ::testing::PrintToString(result.messages);
}

// Takes the calls that the WebGL 1 rows see rejected or rewritten and checks that the 430 form
// passes them through unchanged, apart from the stage suffix on the engine matrix.
TEST(GLSLTargetCallTest, CoreFormKeepsInverseTransposeAndArrayInitialisers) {
  const SGeneration result =
      Generate(OnePass(VertexMain("mat4 m = transpose(inverse(ZOR_MATRIX_W));") +
                       FragmentMain("float w[3] = float[3](1.0, 2.0, 3.0);")),
               kCore430);
  ASSERT_TRUE(result.succeeded) << ::testing::PrintToString(result.messages);
  // Code takes the pass first and then the stage, 0 for vertex and 1 for fragment. The leading tab
  // and the closing brace in the pattern make this the last whole statement of main, not a
  // fragment of a longer one.
  EXPECT_NE(result.Code(0, 0).find("\tmat4 m = transpose(inverse(ZOR_MATRIX_W_vertex));\n}"), std::string::npos);
  // GLSL 4.30 has transpose built in, so neither the helper nor a call to it may appear.
  EXPECT_EQ(result.Code(0, 0).find("zorTranspose"), std::string::npos);
  EXPECT_NE(result.Code(0, 1).find("\tfloat w[3] = float[3](1.0, 2.0, 3.0);\n}"), std::string::npos);
}

// The raw fetches follow the stage: the WebGL 1 fragment header defines
// texture as texture2D, its vertex stage has no such define, and only the
// vertex stage has the level-of-detail cube fetch without the extension.
TEST(GLSLTargetCallTest, RawFetchesOfTheWebGL1VertexStage) {
  // Both stages get the same statements, so any difference in the output comes from the stage and
  // not from the source.
  const std::string fetches =
      "vec4 a = zorTextureRaw(ZOR_LIGHTMAP, vec2(0.5));\n"
      "vec4 b = zorTextureCubeRaw(ZOR_REFLECTION_CUBE, vec3(1.0));\n"
      "vec4 c = zorTextureCubeLODRaw(ZOR_REFLECTION_CUBE, vec3(1.0), 2.0);";
  const SGeneration result = Generate(OnePass(VertexMain(fetches) + FragmentMain(fetches)), kWebGL1);
  ASSERT_TRUE(result.succeeded) << ::testing::PrintToString(result.messages);
  // The first fetch must already read texture2D here, and the level-of-detail fetch takes the
  // plain Lod name. The engine samplers carry the suffix of the stage that uses them.
  EXPECT_NE(result.Code(0, 0).find("void main(){\n"
                                   "\tvec4 a = texture2D(ZOR_LIGHTMAP_vertex, vec2(0.5));\n"
                                   "\tvec4 b = textureCube(ZOR_REFLECTION_CUBE_vertex, vec3(1.0));\n"
                                   "\tvec4 c = textureCubeLod(ZOR_REFLECTION_CUBE_vertex, vec3(1.0), 2.0);\n}"),
            std::string::npos);
  // Here the first fetch stays texture, which the header's define turns into texture2D, and the
  // level-of-detail fetch needs the name with EXT.
  EXPECT_NE(result.Code(0, 1).find("void main(){\n"
                                   "\tvec4 a = texture(ZOR_LIGHTMAP_fragment, vec2(0.5));\n"
                                   "\tvec4 b = textureCube(ZOR_REFLECTION_CUBE_fragment, vec3(1.0));\n"
                                   "\tvec4 c = textureCubeLodEXT(ZOR_REFLECTION_CUBE_fragment, vec3(1.0), 2.0);\n}"),
            std::string::npos);
}

// GLSL ES 1.00 has no transpose: the prelude ends with one overload of its
// own per matrix size that the stage names, and the calls go to it.
TEST(GLSLTransposeTest, TheWebGL1PreludeDefinesTheSizesTheStageNames) {
  // The vertex body names mat3 and the fragment body mat2, so the two preludes must differ. Which
  // overloads appear depends on the matrix types in the stage, not on the arguments of the calls:
  // the vertex stage gets a mat4 overload that no call here uses.
  const SGeneration result = Generate(
      OnePass(VertexMain("mat3 r = transpose(mat3(ZOR_MATRIX_W));") +
              FragmentMain("mat2 r = transpose(mat2(1.0));\nfloat k = 1.0;")),
      kWebGL1);
  ASSERT_TRUE(result.succeeded) << ::testing::PrintToString(result.messages);
  // Every vertex stage holds the mat4 engine matrices.
  EXPECT_NE(result.Code(0, 0).find("\t\treturn DstUV;\n\t\t}\n\t"
                                   "\n\t\tmat3 zorTranspose(mat3 SrcMat)\n\t\t{\n"
                                   "\t\t\treturn mat3(SrcMat[0][0], SrcMat[1][0], SrcMat[2][0], "
                                   "SrcMat[0][1], SrcMat[1][1], SrcMat[2][1], "
                                   "SrcMat[0][2], SrcMat[1][2], SrcMat[2][2]);\n\t\t}\n\t"
                                   "\n\t\tmat4 zorTranspose(mat4 SrcMat)\n\t\t{\n"
                                   "\t\t\treturn mat4(SrcMat[0][0], SrcMat[1][0], SrcMat[2][0], SrcMat[3][0], "
                                   "SrcMat[0][1], SrcMat[1][1], SrcMat[2][1], SrcMat[3][1], "
                                   "SrcMat[0][2], SrcMat[1][2], SrcMat[2][2], SrcMat[3][2], "
                                   "SrcMat[0][3], SrcMat[1][3], SrcMat[2][3], SrcMat[3][3]);\n\t\t}\n\t"
                                   "void main(){\n\tmat3 r = zorTranspose(mat3(ZOR_MATRIX_W_vertex));\n}"),
            std::string::npos);
  // The pattern starts at the end of the prelude's last function and runs into main, which pins
  // the helpers' place. GLSL matrices are indexed and filled by column, so listing SrcMat[0][0],
  // SrcMat[1][0] first turns the first row into the first column. With the columns (1,2) and (3,4)
  // the call is mat2(1, 3, 2, 4), whose columns are (1,3) and (2,4).
  EXPECT_NE(result.Code(0, 1).find("\t\treturn DstUV;\n\t\t}\n\t"
                                   "\n\t\tmat2 zorTranspose(mat2 SrcMat)\n\t\t{\n"
                                   "\t\t\treturn mat2(SrcMat[0][0], SrcMat[1][0], SrcMat[0][1], SrcMat[1][1]);"
                                   "\n\t\t}\n\t"
                                   "void main(){\n\tmat2 r = zorTranspose(mat2(1.0));\n"),
            std::string::npos);
}

// Naming a matrix type is not enough to get an overload: the stages here hold mat4 and mat3 values
// but never call transpose, so both preludes stay without the helper.
TEST(GLSLTransposeTest, StagesThatDoNotCallItGetNoHelper) {
  const SGeneration result =
      Generate(OnePass(VertexMain("mat4 m = ZOR_MATRIX_W;") + FragmentMain("mat3 r = mat3(1.0);")), kWebGL1);
  ASSERT_TRUE(result.succeeded) << ::testing::PrintToString(result.messages);
  EXPECT_EQ(result.Code(0, 0).find("zorTranspose"), std::string::npos);
  EXPECT_EQ(result.Code(0, 1).find("zorTranspose"), std::string::npos);
  // With all three flags off the builder returns an empty string, with no stray blank line or tab
  // that would change the prelude.
  EXPECT_EQ(BuildGLSLTransposeFunctions(false, false, false), "");
}

}  // namespace
