// The language tables: lookups by name, reverse lookups by id (with the
// shared sampler id resolving to the key that sorts first) and walk orders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/CommonCompileParam.h"

namespace shaderengine {
namespace {

class CompileParamTest : public ::testing::Test {
 protected:
  CCommonCompileParam param;
};

struct STypeRow {
  std::string word;
  uint32 id;
  size_t size;
};

TEST_F(CompileParamTest, TypeWordsGiveTheirIdAndSize) {
  const std::vector<STypeRow> rows = {
      {"void", TYPE_VOID, 0},         {"int", TYPE_INT, 4},
      {"ivec2", TYPE_IVEC2, 8},       {"ivec3", TYPE_IVEC3, 12},
      {"ivec4", TYPE_IVEC4, 16},      {"float", TYPE_FLOAT, 4},
      {"vec2", TYPE_VEC2, 8},         {"vec3", TYPE_VEC3, 12},
      {"vec4", TYPE_VEC4, 16},        {"mat2", TYPE_MAT2, 16},
      {"mat3", TYPE_MAT3, 36},        {"mat4", TYPE_MAT4, 64},
      {"bool", TYPE_BOOL, 4},         {"Texture2D", TYPE_SAMPLER2D, 0},
      {"sampler2D", TYPE_SAMPLER2D, 0}, {"samplerCube", TYPE_SAMPLERCUBE, 0},
  };
  for (const STypeRow& row : rows) {
    EXPECT_EQ(param.GetTypeId(row.word), row.id) << row.word;
    EXPECT_EQ(param.GetTypeSize(row.id), row.size) << row.word;
    EXPECT_EQ(std::get<1>(param.GetTypeTable().at(row.word)), row.size) << row.word;
  }
  EXPECT_EQ(param.GetTypeTable().size(), 16u);
}

TEST_F(CompileParamTest, UnknownTypeWordsAreNotFound) {
  for (const std::string word : {"MyStruct", "VEC4", "Vec4", "texture2D", "", "vec"}) {
    EXPECT_EQ(param.GetTypeId(word), uint32{TYPE_UNKNOWN}) << word;
  }
}

TEST_F(CompileParamTest, SamplerIdResolvesToTexture2D) {
  EXPECT_EQ(param.GetTypeName(TYPE_SAMPLER2D), "Texture2D");
  EXPECT_EQ(param.GetTypeSize(TYPE_SAMPLER2D), 0u);
  EXPECT_EQ(param.GetTypeName(TYPE_BOOL), "bool");
  EXPECT_EQ(param.GetTypeName(TYPE_SAMPLERCUBE), "samplerCube");
  EXPECT_EQ(param.GetTypeName(TYPE_VOID), "void");
  EXPECT_EQ(param.GetTypeName(15), "");
  EXPECT_EQ(param.GetTypeName(TYPE_UNKNOWN), "");
  EXPECT_EQ(param.GetTypeSize(15), 0u);
  EXPECT_EQ(param.GetTypeSize(TYPE_UNKNOWN), 0u);
}

TEST_F(CompileParamTest, TypeTableWalksInByteOrder) {
  std::vector<std::string> keys;
  for (const auto& entry : param.GetTypeTable()) {
    keys.push_back(entry.first);
  }
  const std::vector<std::string> expected = {
      "Texture2D", "bool", "float", "int",       "ivec2",       "ivec3", "ivec4", "mat2",
      "mat3",      "mat4", "sampler2D", "samplerCube", "vec2", "vec3", "vec4",  "void"};
  EXPECT_EQ(keys, expected);
}

TEST_F(CompileParamTest, ShaderTypes) {
  EXPECT_EQ(param.GetShaderType("vertex"), uint32{SHADER_TYPE_VERTEX});
  EXPECT_EQ(param.GetShaderType("fragment"), uint32{SHADER_TYPE_FRAGMENT});
  EXPECT_EQ(param.GetShaderType("Vertex"), uint32{SHADER_TYPE_UNKNOWN});
  EXPECT_EQ(param.GetShaderType("geometry"), uint32{SHADER_TYPE_UNKNOWN});
  EXPECT_EQ(param.GetShaderTypeName(0), "vertex");
  EXPECT_EQ(param.GetShaderTypeName(1), "fragment");
  EXPECT_EQ(param.GetShaderTypeName(2), "");
  EXPECT_EQ(param.GetShaderTypeTable().size(), 2u);
}

TEST_F(CompileParamTest, PassNames) {
  const std::vector<std::string> names = {
      "Background_Opaque",      "Background_AlphaBlending",   "Geometry_Opaque",
      "Geometry_AlphaBlending", "GeometryEdge_Opaque",        "GeometryEdge_AlphaBlending",
      "Geometry_ShadowMap",     "PostGeometry_Opaque",        "PostGeometry_AlphaBlending",
      "Foreground_Opaque",      "Foreground_AlphaBlending"};
  for (size_t i = 0; i < names.size(); ++i) {
    uint32 passType = 99;
    EXPECT_TRUE(param.FindShaderPassType(passType, names[i])) << names[i];
    EXPECT_EQ(passType, i) << names[i];
  }
  uint32 untouched = 99;
  EXPECT_FALSE(param.FindShaderPassType(untouched, "geometry_shadowmap"));
  EXPECT_FALSE(param.FindShaderPassType(untouched, "Geometry_Opaqe"));
  EXPECT_EQ(untouched, 99u);
}

TEST_F(CompileParamTest, SemanticsRoundTrip) {
  EXPECT_EQ(param.GetSemanticTable().size(), 31u);
  for (const auto& entry : param.GetSemanticTable()) {
    EXPECT_EQ(param.GetSemantic(entry.first), entry.second);
    EXPECT_EQ(param.GetSemanticName(entry.second), entry.first);
  }
  EXPECT_EQ(param.GetSemantic("VS_MORPHPOS7"), uint32{VS_MORPHPOS7});
  EXPECT_EQ(param.GetSemantic("FS_COLOR9"), 29u);
  EXPECT_EQ(param.GetSemantic("FS_DEPTH"), 30u);
  EXPECT_EQ(param.GetSemantic("vs_position"), uint32{SEMANTIC_NONE});
  EXPECT_EQ(param.GetSemanticName(31), "");
}

// The lookups search rows of their own; they must answer as the maps the
// accessors hand out, key for key, and walk the types in the map's order.
TEST_F(CompileParamTest, LookupsAgreeWithTheMaps) {
  std::vector<std::string> walked;
  param.ForEachTypeEntry([&walked](const CCommonCompileParam::STypeEntry& entry) { walked.emplace_back(entry.word); });
  std::vector<std::string> keys;
  for (const auto& entry : param.GetTypeTable()) {
    keys.push_back(entry.first);
    uint32 type = 99;
    size_t size = 99;
    ASSERT_TRUE(param.FindType(entry.first, type, size)) << entry.first;
    EXPECT_EQ(type, std::get<0>(entry.second)) << entry.first;
    EXPECT_EQ(size, std::get<1>(entry.second)) << entry.first;
  }
  EXPECT_EQ(walked, keys);
  for (const auto& entry : param.GetSemanticTable()) {
    uint32 semantic = 99;
    ASSERT_TRUE(param.FindSemantic(entry.first, semantic)) << entry.first;
    EXPECT_EQ(semantic, entry.second) << entry.first;
  }
  uint32 type = 99;
  size_t size = 99;
  uint32 semantic = 99;
  for (const std::string word : {"", "A", "Texture2", "Texture2DX", "voie", "zzz", "\xff"}) {
    EXPECT_FALSE(param.FindType(word, type, size)) << word;
    EXPECT_FALSE(param.FindSemantic(word, semantic)) << word;
  }
  EXPECT_EQ(type, 99u);
  EXPECT_EQ(size, 99u);
  EXPECT_EQ(semantic, 99u);
}

TEST_F(CompileParamTest, SemanticInfoOnlyForVertexInputs) {
  EXPECT_EQ(param.GetSemanticInfoTable().size(), 19u);
  SSemanticInfo info(77, 77, "x", "y");
  for (uint32 semantic : {uint32{VS_OUT_POSITION}, uint32{FS_COLOR}, uint32{FS_DEPTH},
                          uint32{SEMANTIC_NONE}}) {
    EXPECT_FALSE(param.FindSemanticInfo(semantic, info)) << semantic;
    EXPECT_EQ(param.GetSemanticAttributeName(semantic), "") << semantic;
  }
  EXPECT_EQ(info, SSemanticInfo(77, 77, "x", "y"));

  ASSERT_TRUE(param.FindSemanticInfo(VS_MORPHPOS0, info));
  EXPECT_EQ(info, SSemanticInfo(12, TYPE_VEC3, "MORPHPOS0", "ZOR_MorphPos0"));
  ASSERT_TRUE(param.FindSemanticInfo(VS_INSTANCEID, info));
  EXPECT_EQ(info, SSemanticInfo(0, TYPE_FLOAT, "INSTANCEID", "ZOR_InstanceId"));
  ASSERT_TRUE(param.FindSemanticInfo(VS_COLOR2, info));
  EXPECT_EQ(info, SSemanticInfo(5, TYPE_VEC4, "COLOR2", "ZOR_Color1"));
  ASSERT_TRUE(param.FindSemanticInfo(VS_MORPHPOS7, info));
  EXPECT_EQ(info, SSemanticInfo(19, TYPE_VEC3, "MORPHPOS7", "ZOR_MorphPos7"));
  EXPECT_EQ(param.GetSemanticAttributeName(VS_UV2), "UV2");

  for (const auto& entry : param.GetSemanticInfoTable()) {
    EXPECT_NE(std::get<0>(entry.second), 11u) << "no semantic takes attribute bit 11";
  }
}

TEST_F(CompileParamTest, BuiltinUniformsInFixedOrder) {
  const std::vector<SBuiltinUniform> expected = {
      {"ZOR_MATRIX_W", TYPE_MAT4, "unity_ObjectToWorld"},
      {"ZOR_MATRIX_V", TYPE_MAT4, "UNITY_MATRIX_V"},
      {"ZOR_MATRIX_P", TYPE_MAT4, "UNITY_MATRIX_P"},
      {"ZOR_MATRIX_INV_W", TYPE_MAT4, "unity_WorldToObject"},
      {"ZOR_MATRIX_INV_V", TYPE_MAT4, "unity_CameraToWorld"},
      {"ZOR_MATRIX_INV_P", TYPE_MAT4, "unity_CameraInvProjection"},
      {"ZOR_MATRIX_SHADOW_VP", TYPE_MAT4, "unity_WorldToShadow[0]"},
      {"ZOR_CAMERA_POS", TYPE_VEC4, "_WorldSpaceCameraPos"},
      {"ZOR_LIGHT_COLOR", TYPE_VEC4, "_LightColor0"},
      {"ZOR_LIGHT_DIR", TYPE_VEC4, "_WorldSpaceLightPos0"},
      {"ZOR_TIME", TYPE_FLOAT, "_Time.y"},
      {"ZOR_REFLECTION_CUBE", TYPE_SAMPLERCUBE, "unity_SpecCube0"},
      {"ZOR_REFLECTIONCUBE_MIPCOUNT", TYPE_FLOAT, "UNITY_SPECCUBE_LOD_STEPS"},
      {"ZOR_LIGHTMAP", TYPE_SAMPLER2D, "unity_Lightmap"},
      {"ZOR_LIGHTMAP_ST", TYPE_VEC4, "unity_LightmapST"},
      {"ZOR_SHADOWMAP", TYPE_SAMPLER2D, ""},
      {"ZOR_SHADOW_PARAM_0", TYPE_VEC4, ""},
      {"ZOR_SHADOW_PARAM_1", TYPE_VEC4, ""},
      {"ZOR_INSTANCE_DATA_MAP", TYPE_SAMPLER2D, ""},
      {"ZOR_INSTANCE_DATA_PARAM_0", TYPE_VEC4, ""},
      {"ZOR_INSTANCE_DATA_PARAM_1", TYPE_VEC4, ""},
      {"ZOR_IBL_DIFFUSE_MAP", TYPE_SAMPLERCUBE, "unity_SpecCube0"},
      {"ZOR_IBL_SPECULAR_MAP", TYPE_SAMPLERCUBE, "unity_SpecCube0"},
      {"ZOR_IBL_SPECULAR_MIPCOUNT", TYPE_FLOAT, "UNITY_SPECCUBE_LOD_STEPS"},
  };
  EXPECT_EQ(param.GetBuiltinUniforms(), expected);
  ASSERT_EQ(expected.size(), CCommonCompileParam::kBuiltinUniformCount);
  for (size_t i = 0; i < expected.size(); ++i) {
    const CCommonCompileParam::SBuiltinUniformEntry& entry = param.GetBuiltinUniformEntry(i);
    EXPECT_EQ(SBuiltinUniform(entry.name, entry.type, entry.unityName), expected[i]) << i;
  }
}

TEST_F(CompileParamTest, BuiltinUniformTypeByExactName) {
  uint32 type = 99;
  EXPECT_TRUE(param.FindBuiltinUniformType("ZOR_TIME", type));
  EXPECT_EQ(type, uint32{TYPE_FLOAT});
  EXPECT_TRUE(param.FindBuiltinUniformType("ZOR_LIGHTMAP", type));
  EXPECT_EQ(type, uint32{TYPE_SAMPLER2D});
  type = 99;
  EXPECT_FALSE(param.FindBuiltinUniformType("ZOR_TIMe", type));
  EXPECT_FALSE(param.FindBuiltinUniformType("zor_time", type));
  EXPECT_EQ(type, 99u);
}

TEST_F(CompileParamTest, NamedConstants) {
  const std::vector<std::pair<std::string, uint32>> rows = {
      {"ZOR_CULL_NONE", 0},          {"ZOR_CULL_BACK", 1},
      {"ZOR_CULL_FRONT", 2},         {"ZOR_DEPTH_FUNC_LESS", 1},
      {"ZOR_DEPTH_FUNC_EQUAL", 2},   {"ZOR_DEPTH_FUNC_LEQUAL", 3},
      {"ZOR_DEPTH_FUNC_GREATER", 4}, {"ZOR_DEPTH_FUNC_NOTEQUAL", 5},
      {"ZOR_DEPTH_FUNC_GEQUAL", 6},  {"ZOR_DEPTH_FUNC_ALWAYS", 7},
      {"ZOR_COLOR_SPACE_LINEAR", 0}, {"ZOR_COLOR_SPACE_GAMMA", 1},
  };
  for (const auto& row : rows) {
    uint32 value = 99;
    EXPECT_TRUE(param.FindIntConstant(row.first, value)) << row.first;
    EXPECT_EQ(value, row.second) << row.first;
  }
  uint32 value = 99;
  EXPECT_FALSE(param.FindIntConstant("ZOR_DEPTH_FUNC_NEVER", value));
  EXPECT_FALSE(param.FindIntConstant("zor_cull_none", value));
  EXPECT_EQ(value, 99u);

  float floatValue = 2.5f;
  for (const std::string name : {"ZOR_CULL_NONE", "ZOR_TIME", "PI", ""}) {
    EXPECT_FALSE(param.FindFloatConstant(name, floatValue)) << name;
  }
  EXPECT_EQ(floatValue, 2.5f);
}

}  // namespace
}  // namespace shaderengine
