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

// The tables as written; Build makes each instance's maps
// from them, one entry at a time, so that each string is made once, in its
// map node.
struct SNamedValue {
  const char* name;
  uint32 value;
};
struct STypeWord {
  const char* name;
  uint32 type;
  size_t size;
};
struct SSemanticRecord {
  uint32 semantic;
  uint32 bit;
  uint32 type;
  const char* attributeName;
  const char* builtinName;
};
struct SUniformRecord {
  const char* name;
  uint32 type;
  const char* unityName;
};

const SNamedValue kShaderPasses[] = {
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

const SNamedValue kShaderTypes[] = {
    {"vertex", SHADER_TYPE_VERTEX},
    {"fragment", SHADER_TYPE_FRAGMENT},
};

// Type word to id and byte size; the sampler id has two words. Listed in the
// table's key order (byte order), so that each entry goes in at the end.
const STypeWord kTypeWords[] = {
    {"Texture2D", TYPE_SAMPLER2D, 0},
    {"bool", TYPE_BOOL, 4},
    {"float", TYPE_FLOAT, 4},
    {"int", TYPE_INT, 4},
    {"ivec2", TYPE_IVEC2, 8},
    {"ivec3", TYPE_IVEC3, 12},
    {"ivec4", TYPE_IVEC4, 16},
    {"mat2", TYPE_MAT2, 16},
    {"mat3", TYPE_MAT3, 36},
    {"mat4", TYPE_MAT4, 64},
    {"sampler2D", TYPE_SAMPLER2D, 0},
    {"samplerCube", TYPE_SAMPLERCUBE, 0},
    {"vec2", TYPE_VEC2, 8},
    {"vec3", TYPE_VEC3, 12},
    {"vec4", TYPE_VEC4, 16},
    {"void", TYPE_VOID, 0},
};

const SNamedValue kSemantics[] = {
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
const SSemanticRecord kSemanticRecords[] = {
    {VS_INSTANCEID, 0, TYPE_FLOAT, "INSTANCEID", "ZOR_InstanceId"},
    {VS_POSITION, 1, TYPE_VEC3, "POSITION", "ZOR_Pos"},
    {VS_NORMAL, 2, TYPE_VEC3, "NORMAL", "ZOR_Normal"},
    {VS_TANGENT, 3, TYPE_VEC3, "TANGENT", "ZOR_Tangent"},
    {VS_COLOR, 4, TYPE_VEC4, "COLOR", "ZOR_VertexDiffuse"},
    {VS_COLOR2, 5, TYPE_VEC4, "COLOR2", "ZOR_Color1"},
    {VS_UV, 6, TYPE_VEC2, "UV", "ZOR_Tex"},
    {VS_UV2, 7, TYPE_VEC2, "UV2", "ZOR_Tex2"},
    {VS_UV3, 8, TYPE_VEC2, "UV3", "ZOR_Tex3"},
    {VS_BLENDINDEX, 9, TYPE_VEC4, "BLENDINDEX", "ZOR_Index"},
    {VS_BLENDWEIGHT, 10, TYPE_VEC4, "BLENDWEIGHT", "ZOR_Weight"},
    {VS_MORPHPOS0, 12, TYPE_VEC3, "MORPHPOS0", "ZOR_MorphPos0"},
    {VS_MORPHPOS1, 13, TYPE_VEC3, "MORPHPOS1", "ZOR_MorphPos1"},
    {VS_MORPHPOS2, 14, TYPE_VEC3, "MORPHPOS2", "ZOR_MorphPos2"},
    {VS_MORPHPOS3, 15, TYPE_VEC3, "MORPHPOS3", "ZOR_MorphPos3"},
    {VS_MORPHPOS4, 16, TYPE_VEC3, "MORPHPOS4", "ZOR_MorphPos4"},
    {VS_MORPHPOS5, 17, TYPE_VEC3, "MORPHPOS5", "ZOR_MorphPos5"},
    {VS_MORPHPOS6, 18, TYPE_VEC3, "MORPHPOS6", "ZOR_MorphPos6"},
    {VS_MORPHPOS7, 19, TYPE_VEC3, "MORPHPOS7", "ZOR_MorphPos7"},
};

// The back ends walk this list from the first record; an empty Unity name
// means the ShaderLab target has no replacement.
const SUniformRecord kBuiltinUniforms[] = {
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

// The named constants of render parameters carry no kind: any of them
// stands wherever an int constant is accepted.
const SNamedValue kIntConstants[] = {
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

}  // namespace

CCommonCompileParam::CCommonCompileParam() = default;

CCommonCompileParam::~CCommonCompileParam() = default;

void CCommonCompileParam::Build(ETableGroup group) const {
  std::lock_guard<std::mutex> lock(buildMutex);
  if (built[group].load(std::memory_order_relaxed)) {
    return;
  }
  switch (group) {
    case GROUP_PASSES:
      for (const SNamedValue& entry : kShaderPasses) {
        shaderPassTable.emplace(entry.name, entry.value);
      }
      for (const SNamedValue& entry : kShaderTypes) {
        shaderTypeTable.emplace(entry.name, entry.value);
      }
      break;
    case GROUP_TYPES:
      // Built for every compiler; the words come in key order, so the end is
      // where each goes (a word out of order would still go where it
      // belongs, only slower).
      for (const STypeWord& entry : kTypeWords) {
        typeTable.emplace_hint(typeTable.end(), entry.name, std::make_tuple(entry.type, entry.size));
      }
      break;
    case GROUP_SEMANTICS:
      for (const SNamedValue& entry : kSemantics) {
        semanticTable.emplace(entry.name, entry.value);
      }
      for (const SSemanticRecord& entry : kSemanticRecords) {
        semanticInfoTable.emplace(static_cast<int32>(entry.semantic),
                                  SSemanticInfo(entry.bit, entry.type, entry.attributeName, entry.builtinName));
      }
      break;
    case GROUP_UNIFORMS:
      builtinUniforms.reserve(sizeof kBuiltinUniforms / sizeof kBuiltinUniforms[0]);
      for (const SUniformRecord& entry : kBuiltinUniforms) {
        builtinUniforms.emplace_back(entry.name, entry.type, entry.unityName);
      }
      break;
    case GROUP_CONSTANTS:
      for (const SNamedValue& entry : kIntConstants) {
        intConstantTable.emplace(entry.name, entry.value);
      }
      // The language has no named float constants.
      floatConstantTable.clear();
      break;
    case GROUP_COUNT:
      break;
  }
  built[group].store(true, std::memory_order_release);
}

size_t CCommonCompileParam::GetTypeWordCount() { return sizeof kTypeWords / sizeof kTypeWords[0]; }

const char* CCommonCompileParam::GetTypeWord(size_t index) {
  return index < GetTypeWordCount() ? kTypeWords[index].name : "";
}

bool CCommonCompileParam::FindShaderPassType(uint32& passType, const std::string& name) const {
  Need(GROUP_PASSES);
  const auto it = shaderPassTable.find(name);
  if (it == shaderPassTable.end()) {
    return false;
  }
  passType = it->second;
  return true;
}

uint32 CCommonCompileParam::GetShaderType(const std::string& word) const {
  Need(GROUP_PASSES);
  const auto it = shaderTypeTable.find(word);
  return it == shaderTypeTable.end() ? uint32{SHADER_TYPE_UNKNOWN} : it->second;
}

std::string CCommonCompileParam::GetShaderTypeName(uint32 shaderType) const {
  Need(GROUP_PASSES);
  const auto it = FindFirstById(shaderTypeTable, shaderType, PlainIdOf);
  return it == shaderTypeTable.end() ? std::string() : it->first;
}

uint32 CCommonCompileParam::GetTypeId(const std::string& typeWord) const {
  Need(GROUP_TYPES);
  const auto it = typeTable.find(typeWord);
  return it == typeTable.end() ? uint32{TYPE_UNKNOWN} : std::get<0>(it->second);
}

std::string CCommonCompileParam::GetTypeName(uint32 type) const {
  Need(GROUP_TYPES);
  const auto it = FindFirstById(typeTable, type, TypeIdOf);
  return it == typeTable.end() ? std::string() : it->first;
}

size_t CCommonCompileParam::GetTypeSize(uint32 type) const {
  Need(GROUP_TYPES);
  const auto it = FindFirstById(typeTable, type, TypeIdOf);
  return it == typeTable.end() ? size_t{0} : std::get<1>(it->second);
}

uint32 CCommonCompileParam::GetSemantic(const std::string& keyword) const {
  Need(GROUP_SEMANTICS);
  const auto it = semanticTable.find(keyword);
  return it == semanticTable.end() ? uint32{SEMANTIC_NONE} : it->second;
}

std::string CCommonCompileParam::GetSemanticName(uint32 semantic) const {
  Need(GROUP_SEMANTICS);
  const auto it = FindFirstById(semanticTable, semantic, PlainIdOf);
  return it == semanticTable.end() ? std::string() : it->first;
}

bool CCommonCompileParam::FindSemanticInfo(uint32 semantic, SSemanticInfo& info) const {
  Need(GROUP_SEMANTICS);
  const auto it = semanticInfoTable.find(static_cast<int32>(semantic));
  if (it == semanticInfoTable.end()) {
    return false;
  }
  info = it->second;
  return true;
}

std::string CCommonCompileParam::GetSemanticAttributeName(uint32 semantic) const {
  Need(GROUP_SEMANTICS);
  const auto it = semanticInfoTable.find(static_cast<int32>(semantic));
  return it == semanticInfoTable.end() ? std::string() : std::get<2>(it->second);
}

bool CCommonCompileParam::FindBuiltinUniformType(const std::string& name, uint32& type) const {
  Need(GROUP_UNIFORMS);
  for (const SBuiltinUniform& uniform : builtinUniforms) {
    if (std::get<0>(uniform) == name) {
      type = std::get<1>(uniform);
      return true;
    }
  }
  return false;
}

bool CCommonCompileParam::FindIntConstant(const std::string& name, uint32& value) const {
  Need(GROUP_CONSTANTS);
  const auto it = intConstantTable.find(name);
  if (it == intConstantTable.end()) {
    return false;
  }
  value = it->second;
  return true;
}

bool CCommonCompileParam::FindFloatConstant(const std::string& name, float& value) const {
  Need(GROUP_CONSTANTS);
  const auto it = floatConstantTable.find(name);
  if (it == floatConstantTable.end()) {
    return false;
  }
  value = it->second;
  return true;
}

}  // namespace shaderengine
