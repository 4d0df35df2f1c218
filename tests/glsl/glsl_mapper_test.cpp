// The GLSL name mapper: the fixed table, its device-dependent renamings and
// the user names of the stage being written.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "device/Graph.h"
#include "glsl/GLSLMapper.h"

namespace {

using shaderengine::CGLSLMapper;
using shaderengine::SHADER_TYPE_FRAGMENT;
using shaderengine::SHADER_TYPE_VERTEX;
using shaderengine::uint32;

// One device and the GLSL names that the three raw fetches must map to on it. The first two fields
// go unchanged into the CGraph constructor.
struct SRenamingCase {
  bool webGL1;
  int textureLod;
  const char* textureRaw;
  const char* cubeRaw;
  const char* cubeLodRaw;
};

class GLSLMapperRenamingTest : public ::testing::TestWithParam<SRenamingCase> {};

// The entry count is the same for each device, so a renaming replaces the value of an entry and
// neither adds nor removes one. MapFunction is given no stage, so these are the table's names and
// not the vertex stage's.
TEST_P(GLSLMapperRenamingTest, RawFetchesFollowTheDevice) {
  const SRenamingCase& row = GetParam();
  graphgl::CGraph graph(row.webGL1, row.textureLod);
  CGLSLMapper mapper(&graph);
  std::string name;
  ASSERT_TRUE(mapper.MapFunction("zorTextureRaw", name));
  EXPECT_EQ(name, row.textureRaw);
  ASSERT_TRUE(mapper.MapFunction("zorTextureCubeRaw", name));
  EXPECT_EQ(name, row.cubeRaw);
  ASSERT_TRUE(mapper.MapFunction("zorTextureCubeLODRaw", name));
  EXPECT_EQ(name, row.cubeLodRaw);
  EXPECT_EQ(mapper.GetFunctionCount(), 68u);
}

// Without WebGL 1 the textureLod setting changes nothing. With it, only the value 1 yields
// textureCubeLodEXT: 0 and 2 both fall back to textureCube, which takes no explicit level.
INSTANTIATE_TEST_SUITE_P(
    Devices, GLSLMapperRenamingTest,
    ::testing::Values(SRenamingCase{false, 1, "texture", "texture", "textureLod"},
                      SRenamingCase{false, 0, "texture", "texture", "textureLod"},
                      SRenamingCase{true, 1, "texture", "textureCube", "textureCubeLodEXT"},
                      SRenamingCase{true, 0, "texture", "textureCube", "textureCube"},
                      SRenamingCase{true, 2, "texture", "textureCube", "textureCube"}));

// The lookup goes by the table's keys, not by its values: "texture" is what zorTextureRaw maps to,
// yet it is not callable under that name itself.
TEST(GLSLMapperTest, OnlyTableNamesAreCallableWithoutRegistration) {
  graphgl::CGraph graph;
  CGLSLMapper mapper(&graph);
  for (const char* known : {"bvec3", "atan", "zorTexture", "zorCalcSkinMatrix", "defined", "mat4",
                            "smoothstep", "zorLineartoGamma"}) {
    // The name is reset for each lookup, so a result left from the previous entry cannot satisfy
    // the comparison.
    std::string name = "unchanged";
    EXPECT_TRUE(mapper.MapFunction(known, name)) << known;
    EXPECT_EQ(name, known);
  }
  for (const char* unknown : {"ivec3", "ivec4", "texture2D", "textureCube", "texture",
                              "zorFetchElement", "zorFetchScalarNo16BytesAligned", "zorFetchMat4",
                              "zorGetMatrixFromDualQuaternion", "Light"}) {
    std::string name = "unchanged";
    // A failed lookup must leave the output string as it was, so callers have to test the return
    // value rather than the string.
    EXPECT_FALSE(mapper.MapFunction(unknown, name)) << unknown;
    EXPECT_EQ(name, "unchanged");
  }
}

// Registering a name twice is harmless, and a single clear removes it. Where a name is both a
// table key and a user function, the table's value wins.
TEST(GLSLMapperTest, UserNamesLastUntilTheStageEnds) {
  graphgl::CGraph graph;
  CGLSLMapper mapper(&graph);
  mapper.AddUserFunction("Light");
  mapper.AddUserFunction("Light");
  std::string name;
  EXPECT_TRUE(mapper.MapFunction("Light", name));
  EXPECT_EQ(name, "Light");
  // A user function with a table name is written under the table's value.
  mapper.AddUserFunction("zorTextureRaw");
  EXPECT_TRUE(mapper.MapFunction("zorTextureRaw", name));
  EXPECT_EQ(name, "texture");

  // Clearing drops the user names alone. Light was known only as a user name and is gone, while
  // zorTextureRaw is still found through its table entry.
  mapper.ClearUserFunctions();
  EXPECT_FALSE(mapper.MapFunction("Light", name));
  EXPECT_TRUE(mapper.MapFunction("zorTextureRaw", name));
}

TEST(GLSLMapperTest, WebGL1FormCallsWhatGLSLES100Has) {
  // The mappers are given the addresses of these graphs, so the graphs are declared first and
  // outlive them.
  graphgl::CGraph webGL1(true, 1);
  graphgl::CGraph core(false, 1);
  CGLSLMapper webGL1Mapper(&webGL1);
  CGLSLMapper coreMapper(&core);
  std::string name;
  ASSERT_TRUE(webGL1Mapper.MapFunction("transpose", name));
  EXPECT_EQ(name, "zorTranspose");
  ASSERT_TRUE(coreMapper.MapFunction("transpose", name));
  EXPECT_EQ(name, "transpose");

  // An empty reason means that the function can be called. transpose has none on WebGL 1 because
  // it is renamed to zorTranspose, whereas inverse is reported.
  EXPECT_EQ(webGL1Mapper.UnavailableReason("inverse", SHADER_TYPE_FRAGMENT),
            "Function inverse is not available in WebGL1.\n");
  EXPECT_EQ(webGL1Mapper.UnavailableReason("transpose", SHADER_TYPE_FRAGMENT), "");
  EXPECT_EQ(coreMapper.UnavailableReason("inverse", SHADER_TYPE_VERTEX), "");

  // The vertex stage's raw fetches; the fragment stage keeps the table's.
  const std::vector<std::pair<const char*, const char*>> vertexNames = {
      {"zorTextureRaw", "texture2D"}, {"zorTextureCubeRaw", "textureCube"}, {"zorTextureCubeLODRaw", "textureCubeLod"}};
  // Only the pair of WebGL 1 and vertex stage departs from the table. With textureLod 1,
  // zorTextureCubeLODRaw becomes textureCubeLod in the vertex stage but stays textureCubeLodEXT in
  // the fragment stage, and the core mapper gives textureLod in both.
  for (const auto& [lumoName, glslName] : vertexNames) {
    ASSERT_TRUE(webGL1Mapper.MapStageFunction(lumoName, SHADER_TYPE_VERTEX, name)) << lumoName;
    EXPECT_EQ(name, glslName);
    std::string tableName;
    ASSERT_TRUE(webGL1Mapper.MapFunction(lumoName, tableName));
    ASSERT_TRUE(webGL1Mapper.MapStageFunction(lumoName, SHADER_TYPE_FRAGMENT, name));
    EXPECT_EQ(name, tableName);
    ASSERT_TRUE(coreMapper.MapFunction(lumoName, tableName));
    ASSERT_TRUE(coreMapper.MapStageFunction(lumoName, SHADER_TYPE_VERTEX, name));
    EXPECT_EQ(name, tableName);
  }
  // The stage lookup keeps the same contract as MapFunction: a GLSL name that it can produce is
  // not thereby a name it accepts, and a miss leaves the output alone.
  name = "unchanged";
  EXPECT_FALSE(webGL1Mapper.MapStageFunction("texture2D", SHADER_TYPE_VERTEX, name));
  EXPECT_EQ(name, "unchanged");
}

// Derivatives exist in fragment stages only; a WebGL 1 class fragment stage
// has them where it enables GL_OES_standard_derivatives, which it does
// together with the texture-LOD extension.
TEST(GLSLMapperTest, DerivativesNeedAFragmentStageThatHasThem) {
  struct SDerivativeCase {
    bool webGL1;
    int textureLod;
    uint32 shaderType;
    const char* reason;
  };
  // In the vertex stage the reason names the stage on both kinds of device, even where the
  // extension setting is on. The extension decides only for a WebGL 1 fragment stage.
  const SDerivativeCase cases[] = {
      {false, 1, SHADER_TYPE_FRAGMENT, ""},
      {false, 1, SHADER_TYPE_VERTEX, "Function dFdy is not available in the vertex stage.\n"},
      {true, 1, SHADER_TYPE_FRAGMENT, ""},
      {true, 1, SHADER_TYPE_VERTEX, "Function dFdy is not available in the vertex stage.\n"},
      {true, 0, SHADER_TYPE_FRAGMENT,
       "Function dFdy is not available in WebGL1 without the standard derivatives extension.\n"},
  };
  for (const SDerivativeCase& row : cases) {
    graphgl::CGraph graph(row.webGL1, row.textureLod);
    CGLSLMapper mapper(&graph);
    EXPECT_EQ(mapper.UnavailableReason("dFdy", row.shaderType), row.reason)
        << row.webGL1 << " " << row.textureLod << " " << row.shaderType;
  }
}

// The stage suffix that engine uniforms carry in a written program, as in ZOR_TIME_vertex, is not
// added by MapIdentifier.
TEST(GLSLMapperTest, IdentifiersPassUnchanged) {
  graphgl::CGraph graph;
  CGLSLMapper mapper(&graph);
  EXPECT_EQ(mapper.MapIdentifier("ZOR_TIME"), "ZOR_TIME");
  EXPECT_EQ(mapper.MapIdentifier("uv"), "uv");
}

}  // namespace
