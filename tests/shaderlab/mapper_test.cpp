// The ShaderLab name mapper: the built-in table, registration and lookups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shaderlab/ShaderLabMapper.h"

namespace {

using shaderengine::CShaderLabMapper;

struct SMapRow {
  const char* name;
  bool known;
  const char* cgName;
};

TEST(ShaderLabMapper, MapsEveryBuiltinName) {
  const std::vector<SMapRow> rows = {
      {"zorTexture", true, "UNITY_SAMPLE_TEX2D"},
      {"zorTextureCube", true, "UNITY_SAMPLE_TEXCUBE"},
      {"zorTextureCubeLOD", true, "UNITY_SAMPLE_TEXCUBE_LOD"},
      {"zorTextureRaw", true, "UNITY_SAMPLE_TEX2D"},
      {"zorTextureCubeRaw", true, "UNITY_SAMPLE_TEXCUBE"},
      {"zorTextureCubeLODRaw", true, "UNITY_SAMPLE_TEXCUBE_LOD"},
      {"vec2", true, "float2"},
      {"vec3", true, "float3"},
      {"vec4", true, "float4"},
      {"ivec2", true, "int2"},
      {"mat2", true, "float2x2"},
      {"mat3", true, "float3x3"},
      {"mat4", true, "float4x4"},
      {"inversesqrt", true, "rsqrt"},
      {"fract", true, "frac"},
      {"mod", true, "zorMod"},
      {"atan", true, "atan2"},
      {"dFdx", true, "ddx"},
      {"dFdy", true, "ddy"},
      {"mix", true, "lerp"},
      {"smoothstep", true, "smoothstep"},
      {"zorCalcSkinMatrix", true, "zorCalcSkinMatrix"},
      {"defined", true, "defined"},
      {"transpose", true, "transpose"},
      {"ivec3", false, ""},
      {"ivec4", false, ""},
      {"bvec2", false, ""},
      {"zorMod", false, ""},
      {"zorUpdateMatrix", false, ""},
      {"texture", false, ""},
      // Cg has no matrix inverse.
      {"inverse", false, ""},
  };
  CShaderLabMapper mapper;
  EXPECT_EQ(mapper.GetBuiltinFunctionCount(), 64u);
  for (const SMapRow& row : rows) {
    std::string result = "untouched";
    EXPECT_EQ(mapper.MapFunction(row.name, result), row.known) << row.name;
    EXPECT_EQ(result, row.known ? std::string(row.cgName) : std::string("untouched")) << row.name;
  }
}

TEST(ShaderLabMapper, UserFunctionsKeepTheirFirstRegistration) {
  CShaderLabMapper mapper;
  std::string result;
  EXPECT_FALSE(mapper.MapFunction("zorCalcUVTransform", result));
  mapper.AddUserFunction("zorCalcUVTransform", "vec2");
  mapper.AddUserFunction("zorCalcUVTransform", "float");
  ASSERT_TRUE(mapper.MapFunction("zorCalcUVTransform", result));
  EXPECT_EQ(result, "zorCalcUVTransform");
  EXPECT_EQ(mapper.GetUserFunctionType("zorCalcUVTransform"), "vec2");
  EXPECT_EQ(mapper.GetUserFunctionType("normalize"), "");
  EXPECT_EQ(mapper.GetUserFunctionType("neverRegistered"), "");
  EXPECT_EQ(mapper.MapIdentifier("anything"), "anything");
}

TEST(ShaderLabMapper, BuiltinNameWinsOverUserDefinition) {
  CShaderLabMapper mapper;
  mapper.AddUserFunction("mix", "vec3");
  std::string result;
  ASSERT_TRUE(mapper.MapFunction("mix", result));
  EXPECT_EQ(result, "lerp");
  EXPECT_EQ(mapper.GetUserFunctionType("mix"), "vec3");
}

TEST(ShaderLabMapper, ClearingForgetsUserNamesOnly) {
  CShaderLabMapper mapper;
  mapper.AddUserFunction("helper", "float");
  mapper.ClearUserFunctions();
  std::string result;
  EXPECT_FALSE(mapper.MapFunction("helper", result));
  EXPECT_EQ(mapper.GetUserFunctionType("helper"), "");
  EXPECT_TRUE(mapper.MapFunction("mix", result));
}

TEST(ShaderLabMapper, InverseIsCallableOnlyAsAUserFunction) {
  CShaderLabMapper mapper;
  std::string result;
  EXPECT_FALSE(mapper.MapFunction("inverse", result));
  EXPECT_EQ(mapper.DescribeUnknownCall("inverse"), "Function inverse is not available in Cg.\n");
  EXPECT_EQ(mapper.DescribeUnknownCall("helper"), "Undefined function helper found.\n");
  mapper.AddUserFunction("inverse", "mat4");
  ASSERT_TRUE(mapper.MapFunction("inverse", result));
  EXPECT_EQ(result, "inverse");
}

TEST(ShaderLabMapper, TellsTheCallsWrittenUnderAnotherName) {
  CShaderLabMapper mapper;
  for (const char* renamed : {"mix", "fract", "mod", "atan", "dFdx", "inversesqrt", "zorTexture", "zorTextureRaw"}) {
    EXPECT_TRUE(mapper.RenamesCall(renamed)) << renamed;
  }
  mapper.AddUserFunction("helper", "float");
  for (const char* kept : {"pow", "transpose", "zorCalcLightMapUV", "defined", "helper", "inverse"}) {
    EXPECT_FALSE(mapper.RenamesCall(kept)) << kept;
  }
}

TEST(ShaderLabMapper, ArcTangentByArgumentCount) {
  CShaderLabMapper mapper;
  std::string result;
  ASSERT_TRUE(mapper.MapCall("atan", 1, result));
  EXPECT_EQ(result, "atan");
  ASSERT_TRUE(mapper.MapCall("atan", 2, result));
  EXPECT_EQ(result, "atan2");
  ASSERT_TRUE(mapper.MapCall("mix", 3, result));
  EXPECT_EQ(result, "lerp");
  EXPECT_FALSE(mapper.MapCall("ivec3", 1, result));
}

}  // namespace
