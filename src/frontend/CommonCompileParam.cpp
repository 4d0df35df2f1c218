#include "frontend/CommonCompileParam.h"

namespace shaderengine {

namespace {

// Walks a table in key order and gives the first entry whose id equals the
// argument; ids that appear twice (the sampler type) thus resolve to the
// key that sorts first.
template <typename Table, typename IdOf>
typename Table::const_iterator FindFirstById(const Table& table, uint32 id, IdOf idOf) {
  for (auto it = table.begin(); it != table.end(); ++it) {
    if (idOf(it->second) == id) {
      return it;
    }
  }
  return table.end();
}

uint32 TypeIdOf(const std::tuple<uint32, size_t>& entry) { return std::get<0>(entry); }
uint32 PlainIdOf(uint32 value) { return value; }

}  // namespace

CCommonCompileParam::CCommonCompileParam() { InitializeTables(); }

CCommonCompileParam::~CCommonCompileParam() = default;

void CCommonCompileParam::InitializeTables() {
  shaderPassTable = {
      {"Background_Opaque", Background_Opaque},
      {"Background_AlphaBlending", Background_AlphaBlending},
      {"Geometry_Opaque", Geometry_Opaque},
      {"Geometry_AlphaBlending", Geometry_AlphaBlending},
      {"GeometryEdge_Opaque", GeometryEdge_Opaque},
      {"GeometryEdge_AlphaBlending", GeometryEdge_AlphaBlending},
      {"Geometry_ShadowMap", Geometry_ShadowMap},
      {"PostGeometry_Opaque", PostGeometry_Opaque},
      {"PostGeometry_AlphaBlending", PostGeometry_AlphaBlending},
      {"Foreground_Opaque", Foreground_Opaque},
      {"Foreground_AlphaBlending", Foreground_AlphaBlending},
  };

  shaderTypeTable = {
      {"vertex", SHADER_TYPE_VERTEX},
      {"fragment", SHADER_TYPE_FRAGMENT},
  };

  // Type word to id and byte size; the sampler id has two words.
  typeTable = {
      {"void", std::make_tuple(uint32{TYPE_VOID}, size_t{0})},
      {"int", std::make_tuple(uint32{TYPE_INT}, size_t{4})},
      {"ivec2", std::make_tuple(uint32{TYPE_IVEC2}, size_t{8})},
      {"ivec3", std::make_tuple(uint32{TYPE_IVEC3}, size_t{12})},
      {"ivec4", std::make_tuple(uint32{TYPE_IVEC4}, size_t{16})},
      {"float", std::make_tuple(uint32{TYPE_FLOAT}, size_t{4})},
      {"vec2", std::make_tuple(uint32{TYPE_VEC2}, size_t{8})},
      {"vec3", std::make_tuple(uint32{TYPE_VEC3}, size_t{12})},
      {"vec4", std::make_tuple(uint32{TYPE_VEC4}, size_t{16})},
      {"mat2", std::make_tuple(uint32{TYPE_MAT2}, size_t{16})},
      {"mat3", std::make_tuple(uint32{TYPE_MAT3}, size_t{36})},
      {"mat4", std::make_tuple(uint32{TYPE_MAT4}, size_t{64})},
      {"bool", std::make_tuple(uint32{TYPE_BOOL}, size_t{4})},
      {"Texture2D", std::make_tuple(uint32{TYPE_SAMPLER2D}, size_t{0})},
      {"sampler2D", std::make_tuple(uint32{TYPE_SAMPLER2D}, size_t{0})},
      {"samplerCube", std::make_tuple(uint32{TYPE_SAMPLERCUBE}, size_t{0})},
  };

  semanticTable = {
      {"VS_INSTANCEID", VS_INSTANCEID},
      {"VS_POSITION", VS_POSITION},
      {"VS_NORMAL", VS_NORMAL},
      {"VS_TANGENT", VS_TANGENT},
      {"VS_COLOR", VS_COLOR},
      {"VS_COLOR2", VS_COLOR2},
      {"VS_UV", VS_UV},
      {"VS_UV2", VS_UV2},
      {"VS_UV3", VS_UV3},
      {"VS_BLENDINDEX", VS_BLENDINDEX},
      {"VS_BLENDWEIGHT", VS_BLENDWEIGHT},
      {"VS_MORPHPOS0", VS_MORPHPOS0},
      {"VS_MORPHPOS1", VS_MORPHPOS1},
      {"VS_MORPHPOS2", VS_MORPHPOS2},
      {"VS_MORPHPOS3", VS_MORPHPOS3},
      {"VS_MORPHPOS4", VS_MORPHPOS4},
      {"VS_MORPHPOS5", VS_MORPHPOS5},
      {"VS_MORPHPOS6", VS_MORPHPOS6},
      {"VS_MORPHPOS7", VS_MORPHPOS7},
      {"VS_OUT_POSITION", VS_OUT_POSITION},
      {"FS_COLOR", FS_COLOR},
      {"FS_COLOR1", FS_COLOR1},
      {"FS_COLOR2", FS_COLOR2},
      {"FS_COLOR3", FS_COLOR3},
      {"FS_COLOR4", FS_COLOR4},
      {"FS_COLOR5", FS_COLOR5},
      {"FS_COLOR6", FS_COLOR6},
      {"FS_COLOR7", FS_COLOR7},
      {"FS_COLOR8", FS_COLOR8},
      {"FS_COLOR9", FS_COLOR9},
      {"FS_DEPTH", FS_DEPTH},
  };

  // Only the vertex inputs have a record. Attribute bit 11 belongs to no
  // semantic: the morph positions take bits 12 to 19.
  auto info = [](uint32 bit, uint32 type, const char* attributeName, const char* builtinName) {
    return SSemanticInfo(bit, type, attributeName, builtinName);
  };
  semanticInfoTable = {
      {VS_INSTANCEID, info(0, TYPE_FLOAT, "INSTANCEID", "ZOR_InstanceId")},
      {VS_POSITION, info(1, TYPE_VEC3, "POSITION", "ZOR_Pos")},
      {VS_NORMAL, info(2, TYPE_VEC3, "NORMAL", "ZOR_Normal")},
      {VS_TANGENT, info(3, TYPE_VEC3, "TANGENT", "ZOR_Tangent")},
      {VS_COLOR, info(4, TYPE_VEC4, "COLOR", "ZOR_VertexDiffuse")},
      {VS_COLOR2, info(5, TYPE_VEC4, "COLOR2", "ZOR_Color1")},
      {VS_UV, info(6, TYPE_VEC2, "UV", "ZOR_Tex")},
      {VS_UV2, info(7, TYPE_VEC2, "UV2", "ZOR_Tex2")},
      {VS_UV3, info(8, TYPE_VEC2, "UV3", "ZOR_Tex3")},
      {VS_BLENDINDEX, info(9, TYPE_VEC4, "BLENDINDEX", "ZOR_Index")},
      {VS_BLENDWEIGHT, info(10, TYPE_VEC4, "BLENDWEIGHT", "ZOR_Weight")},
      {VS_MORPHPOS0, info(12, TYPE_VEC3, "MORPHPOS0", "ZOR_MorphPos0")},
      {VS_MORPHPOS1, info(13, TYPE_VEC3, "MORPHPOS1", "ZOR_MorphPos1")},
      {VS_MORPHPOS2, info(14, TYPE_VEC3, "MORPHPOS2", "ZOR_MorphPos2")},
      {VS_MORPHPOS3, info(15, TYPE_VEC3, "MORPHPOS3", "ZOR_MorphPos3")},
      {VS_MORPHPOS4, info(16, TYPE_VEC3, "MORPHPOS4", "ZOR_MorphPos4")},
      {VS_MORPHPOS5, info(17, TYPE_VEC3, "MORPHPOS5", "ZOR_MorphPos5")},
      {VS_MORPHPOS6, info(18, TYPE_VEC3, "MORPHPOS6", "ZOR_MorphPos6")},
      {VS_MORPHPOS7, info(19, TYPE_VEC3, "MORPHPOS7", "ZOR_MorphPos7")},
  };

  // The back ends walk this list from the first record; an empty Unity name
  // means the ShaderLab target has no replacement.
  builtinUniforms = {
      SBuiltinUniform("ZOR_MATRIX_W", TYPE_MAT4, "unity_ObjectToWorld"),
      SBuiltinUniform("ZOR_MATRIX_V", TYPE_MAT4, "UNITY_MATRIX_V"),
      SBuiltinUniform("ZOR_MATRIX_P", TYPE_MAT4, "UNITY_MATRIX_P"),
      SBuiltinUniform("ZOR_MATRIX_INV_W", TYPE_MAT4, "unity_WorldToObject"),
      SBuiltinUniform("ZOR_MATRIX_INV_V", TYPE_MAT4, "unity_CameraToWorld"),
      SBuiltinUniform("ZOR_MATRIX_INV_P", TYPE_MAT4, "unity_CameraInvProjection"),
      SBuiltinUniform("ZOR_MATRIX_SHADOW_VP", TYPE_MAT4, "unity_WorldToShadow[0]"),
      SBuiltinUniform("ZOR_CAMERA_POS", TYPE_VEC4, "_WorldSpaceCameraPos"),
      SBuiltinUniform("ZOR_LIGHT_COLOR", TYPE_VEC4, "_LightColor0"),
      SBuiltinUniform("ZOR_LIGHT_DIR", TYPE_VEC4, "_WorldSpaceLightPos0"),
      SBuiltinUniform("ZOR_TIME", TYPE_FLOAT, "_Time.y"),
      SBuiltinUniform("ZOR_REFLECTION_CUBE", TYPE_SAMPLERCUBE, "unity_SpecCube0"),
      SBuiltinUniform("ZOR_REFLECTIONCUBE_MIPCOUNT", TYPE_FLOAT, "UNITY_SPECCUBE_LOD_STEPS"),
      SBuiltinUniform("ZOR_LIGHTMAP", TYPE_SAMPLER2D, "unity_Lightmap"),
      SBuiltinUniform("ZOR_LIGHTMAP_ST", TYPE_VEC4, "unity_LightmapST"),
      SBuiltinUniform("ZOR_SHADOWMAP", TYPE_SAMPLER2D, ""),
      SBuiltinUniform("ZOR_SHADOW_PARAM_0", TYPE_VEC4, ""),
      SBuiltinUniform("ZOR_SHADOW_PARAM_1", TYPE_VEC4, ""),
      SBuiltinUniform("ZOR_INSTANCE_DATA_MAP", TYPE_SAMPLER2D, ""),
      SBuiltinUniform("ZOR_INSTANCE_DATA_PARAM_0", TYPE_VEC4, ""),
      SBuiltinUniform("ZOR_INSTANCE_DATA_PARAM_1", TYPE_VEC4, ""),
      SBuiltinUniform("ZOR_IBL_DIFFUSE_MAP", TYPE_SAMPLERCUBE, "unity_SpecCube0"),
      SBuiltinUniform("ZOR_IBL_SPECULAR_MAP", TYPE_SAMPLERCUBE, "unity_SpecCube0"),
      SBuiltinUniform("ZOR_IBL_SPECULAR_MIPCOUNT", TYPE_FLOAT, "UNITY_SPECCUBE_LOD_STEPS"),
  };

  // The named constants of render parameters carry no kind: any of them
  // stands wherever an int constant is accepted.
  intConstantTable = {
      {"ZOR_CULL_NONE", ZOR_CULL_NONE},
      {"ZOR_CULL_BACK", ZOR_CULL_BACK},
      {"ZOR_CULL_FRONT", ZOR_CULL_FRONT},
      {"ZOR_DEPTH_FUNC_LESS", ZOR_DEPTH_FUNC_LESS},
      {"ZOR_DEPTH_FUNC_EQUAL", ZOR_DEPTH_FUNC_EQUAL},
      {"ZOR_DEPTH_FUNC_LEQUAL", ZOR_DEPTH_FUNC_LEQUAL},
      {"ZOR_DEPTH_FUNC_GREATER", ZOR_DEPTH_FUNC_GREATER},
      {"ZOR_DEPTH_FUNC_NOTEQUAL", ZOR_DEPTH_FUNC_NOTEQUAL},
      {"ZOR_DEPTH_FUNC_GEQUAL", ZOR_DEPTH_FUNC_GEQUAL},
      {"ZOR_DEPTH_FUNC_ALWAYS", ZOR_DEPTH_FUNC_ALWAYS},
      {"ZOR_COLOR_SPACE_LINEAR", ZOR_COLOR_SPACE_LINEAR},
      {"ZOR_COLOR_SPACE_GAMMA", ZOR_COLOR_SPACE_GAMMA},
  };

  // The language has no named float constants.
  floatConstantTable.clear();
}

bool CCommonCompileParam::FindShaderPassType(uint32& passType, const std::string& name) const {
  const auto it = shaderPassTable.find(name);
  if (it == shaderPassTable.end()) {
    return false;
  }
  passType = it->second;
  return true;
}

uint32 CCommonCompileParam::GetShaderType(const std::string& word) const {
  const auto it = shaderTypeTable.find(word);
  return it == shaderTypeTable.end() ? uint32{SHADER_TYPE_UNKNOWN} : it->second;
}

std::string CCommonCompileParam::GetShaderTypeName(uint32 shaderType) const {
  const auto it = FindFirstById(shaderTypeTable, shaderType, PlainIdOf);
  return it == shaderTypeTable.end() ? std::string() : it->first;
}

uint32 CCommonCompileParam::GetTypeId(const std::string& typeWord) const {
  const auto it = typeTable.find(typeWord);
  return it == typeTable.end() ? uint32{TYPE_UNKNOWN} : std::get<0>(it->second);
}

std::string CCommonCompileParam::GetTypeName(uint32 type) const {
  const auto it = FindFirstById(typeTable, type, TypeIdOf);
  return it == typeTable.end() ? std::string() : it->first;
}

size_t CCommonCompileParam::GetTypeSize(uint32 type) const {
  const auto it = FindFirstById(typeTable, type, TypeIdOf);
  return it == typeTable.end() ? size_t{0} : std::get<1>(it->second);
}

uint32 CCommonCompileParam::GetSemantic(const std::string& keyword) const {
  const auto it = semanticTable.find(keyword);
  return it == semanticTable.end() ? uint32{SEMANTIC_NONE} : it->second;
}

std::string CCommonCompileParam::GetSemanticName(uint32 semantic) const {
  const auto it = FindFirstById(semanticTable, semantic, PlainIdOf);
  return it == semanticTable.end() ? std::string() : it->first;
}

bool CCommonCompileParam::FindSemanticInfo(uint32 semantic, SSemanticInfo& info) const {
  const auto it = semanticInfoTable.find(static_cast<int32>(semantic));
  if (it == semanticInfoTable.end()) {
    return false;
  }
  info = it->second;
  return true;
}

std::string CCommonCompileParam::GetSemanticAttributeName(uint32 semantic) const {
  const auto it = semanticInfoTable.find(static_cast<int32>(semantic));
  return it == semanticInfoTable.end() ? std::string() : std::get<2>(it->second);
}

bool CCommonCompileParam::FindBuiltinUniformType(const std::string& name, uint32& type) const {
  for (const SBuiltinUniform& uniform : builtinUniforms) {
    if (std::get<0>(uniform) == name) {
      type = std::get<1>(uniform);
      return true;
    }
  }
  return false;
}

bool CCommonCompileParam::FindIntConstant(const std::string& name, uint32& value) const {
  const auto it = intConstantTable.find(name);
  if (it == intConstantTable.end()) {
    return false;
  }
  value = it->second;
  return true;
}

bool CCommonCompileParam::FindFloatConstant(const std::string& name, float& value) const {
  const auto it = floatConstantTable.find(name);
  if (it == floatConstantTable.end()) {
    return false;
  }
  value = it->second;
  return true;
}

}  // namespace shaderengine
