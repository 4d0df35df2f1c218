#include "frontend/CommonCompileParam.h"

#include <array>

namespace shaderengine {

namespace {

// The tables as written. Each instance copies them, ordered by key, into
// rows of its own when it is made; the maps of the accessors are made from
// those rows, one entry at a time, so that each string is made once, in its
// map node.
// Names are views of the literals below (each with its NUL after it), so
// that their lengths are known when the program is compiled.
struct SNamedValue {
  std::string_view name;
  uint32 value;
};
struct STypeWord {
  std::string_view name;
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

constexpr SNamedValue kShaderPasses[] = {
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

constexpr SNamedValue kShaderTypes[] = {
    {"vertex", SHADER_TYPE_VERTEX},
    {"fragment", SHADER_TYPE_FRAGMENT},
};

// Type word to id and byte size; the sampler id has two words. Listed in the
// table's key order (byte order), so that each entry goes in at the end.
constexpr STypeWord kTypeWords[] = {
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

constexpr SNamedValue kSemantics[] = {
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
constexpr SSemanticRecord kSemanticRecords[] = {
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
constexpr SUniformRecord kBuiltinUniforms[] = {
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
constexpr SNamedValue kIntConstants[] = {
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

// The byte order of std::string keys: unsigned bytes, a prefix first (the
// order of std::string_view's comparison too).
constexpr bool KeyLess(std::string_view left, std::string_view right) { return left < right; }

// The rows of a written table in the key order of a map of them; stable, so
// that of two equal keys the first written comes first (and a map keeps it).
template <typename Row, std::size_t N, typename Less>
constexpr std::array<Row, N> SortedRows(const Row (&rows)[N], Less less) {
  std::array<Row, N> sorted{};
  for (std::size_t i = 0; i < N; ++i) {
    std::size_t j = i;
    for (; j > 0 && less(rows[i], sorted[j - 1]); --j) {
      sorted[j] = sorted[j - 1];
    }
    sorted[j] = rows[i];
  }
  return sorted;
}

constexpr auto ByName = [](const SNamedValue& left, const SNamedValue& right) { return KeyLess(left.name, right.name); };
constexpr auto kShaderPassesByName = SortedRows(kShaderPasses, ByName);
constexpr auto kShaderTypesByName = SortedRows(kShaderTypes, ByName);
constexpr auto kSemanticsByName = SortedRows(kSemantics, ByName);
constexpr auto kIntConstantsByName = SortedRows(kIntConstants, ByName);
constexpr auto kTypeWordsByName =
    SortedRows(kTypeWords, [](const STypeWord& left, const STypeWord& right) { return KeyLess(left.name, right.name); });
constexpr auto kSemanticRecordsByKey = SortedRows(kSemanticRecords, [](const SSemanticRecord& left, const SSemanticRecord& right) {
  return static_cast<int32>(left.semantic) < static_cast<int32>(right.semantic);
});

static_assert(sizeof kShaderPasses / sizeof kShaderPasses[0] == CCommonCompileParam::kShaderPassCount);
static_assert(sizeof kShaderTypes / sizeof kShaderTypes[0] == CCommonCompileParam::kShaderTypeCount);
static_assert(sizeof kTypeWords / sizeof kTypeWords[0] == CCommonCompileParam::kTypeCount);
static_assert(sizeof kSemantics / sizeof kSemantics[0] == CCommonCompileParam::kSemanticCount);
static_assert(sizeof kSemanticRecords / sizeof kSemanticRecords[0] == CCommonCompileParam::kSemanticInfoCount);
static_assert(sizeof kIntConstants / sizeof kIntConstants[0] == CCommonCompileParam::kIntConstantCount);
static_assert(sizeof kBuiltinUniforms / sizeof kBuiltinUniforms[0] == CCommonCompileParam::kBuiltinUniformCount);

// The row of the key, found by bisection over rows in key order (keyOf
// gives a row's key); the first of equal keys, as a map keeps it. Null when
// there is none.
template <typename Row, std::size_t N, typename KeyOf>
const Row* FindRowByKey(const Row (&rows)[N], std::string_view key, KeyOf keyOf) {
  std::size_t low = 0;
  std::size_t high = N;
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (key > keyOf(rows[middle])) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low < N && key == keyOf(rows[low]) ? &rows[low] : nullptr;
}

template <typename Row, std::size_t N>
const Row* FindRow(const Row (&rows)[N], std::string_view key) {
  return FindRowByKey(rows, key, [](const Row& row) { return row.name; });
}

// The value of the key's row into value; false, value untouched, when there
// is none.
template <typename Row, std::size_t N>
bool FindRowValue(const Row (&rows)[N], std::string_view key, uint32& value) {
  const Row* row = FindRow(rows, key);
  if (row == nullptr) {
    return false;
  }
  value = row->value;
  return true;
}

// The first row in key order whose value is the id: an id that two keys
// share (the sampler type) resolves to the key that sorts first.
template <typename Row, std::size_t N>
const Row* FindRowById(const Row (&rows)[N], uint32 id) {
  for (const Row& row : rows) {
    if (row.value == id) {
      return &row;
    }
  }
  return nullptr;
}

template <typename Target, typename Source, std::size_t N>
void CopyRows(Target (&target)[N], const std::array<Source, N>& source) {
  for (std::size_t i = 0; i < N; ++i) {
    target[i] = Target{source[i].name, source[i].value};
  }
}

}  // namespace

// The rows of every table, copied in key order. They are made of pointers
// to the written texts and numbers, so making them allocates nothing; the
// maps and the uniform list, which do, wait for the first reader.
CCommonCompileParam::CCommonCompileParam() {
  CopyRows(shaderPassRows, kShaderPassesByName);
  CopyRows(shaderTypeRows, kShaderTypesByName);
  for (std::size_t i = 0; i < kTypeCount; ++i) {
    typeRows[i] = STypeEntry{kTypeWordsByName[i].name, kTypeWordsByName[i].type, kTypeWordsByName[i].size};
  }
  CopyRows(semanticRows, kSemanticsByName);
  for (std::size_t i = 0; i < kSemanticInfoCount; ++i) {
    const SSemanticRecord& record = kSemanticRecordsByKey[i];
    semanticInfoRows[i] =
        SSemanticRow{record.semantic, record.bit, record.type, record.attributeName, record.builtinName};
  }
  CopyRows(intConstantRows, kIntConstantsByName);
  for (std::size_t i = 0; i < kBuiltinUniformCount; ++i) {
    builtinUniformRows[i] =
        SBuiltinUniformEntry{kBuiltinUniforms[i].name, kBuiltinUniforms[i].type, kBuiltinUniforms[i].unityName};
  }
}


CCommonCompileParam::~CCommonCompileParam() = default;

void CCommonCompileParam::Build(ETableGroup group) const {
  std::lock_guard<std::mutex> lock(buildMutex);
  if (built[group].load(std::memory_order_relaxed)) {
    return;
  }
  switch (group) {
    case GROUP_SHADER_TYPES:
      for (const SNameRow& row : shaderTypeRows) {
        shaderTypeTable.emplace_hint(shaderTypeTable.end(), row.name, row.value);
      }
      break;
    case GROUP_TYPES:
      for (const STypeEntry& row : typeRows) {
        typeTable.emplace_hint(typeTable.end(), row.word, std::make_tuple(row.type, row.size));
      }
      break;
    case GROUP_SEMANTICS:
      for (const SNameRow& row : semanticRows) {
        semanticTable.emplace_hint(semanticTable.end(), row.name, row.value);
      }
      for (const SSemanticRow& row : semanticInfoRows) {
        semanticInfoTable.emplace_hint(semanticInfoTable.end(), static_cast<int32>(row.semantic),
                                       SSemanticInfo(row.bit, row.type, row.attributeName, row.builtinName));
      }
      break;
    case GROUP_UNIFORMS:
      builtinUniforms.reserve(sizeof kBuiltinUniforms / sizeof kBuiltinUniforms[0]);
      for (const SUniformRecord& entry : kBuiltinUniforms) {
        builtinUniforms.emplace_back(entry.name, entry.type, entry.unityName);
      }
      break;
    case GROUP_COUNT:
      break;
  }
  built[group].store(true, std::memory_order_release);
}

size_t CCommonCompileParam::GetTypeWordCount() { return sizeof kTypeWords / sizeof kTypeWords[0]; }

const char* CCommonCompileParam::GetTypeWord(size_t index) {
  return index < GetTypeWordCount() ? kTypeWords[index].name.data() : "";
}

bool CCommonCompileParam::FindShaderPassType(uint32& passType, const std::string& name) const {
  return FindRowValue(shaderPassRows, name, passType);
}

uint32 CCommonCompileParam::GetShaderType(const std::string& word) const {
  const SNameRow* row = FindRow(shaderTypeRows, word);
  return row == nullptr ? uint32{SHADER_TYPE_UNKNOWN} : row->value;
}

std::string CCommonCompileParam::GetShaderTypeName(uint32 shaderType) const {
  const SNameRow* row = FindRowById(shaderTypeRows, shaderType);
  return row == nullptr ? std::string() : std::string(row->name);
}

bool CCommonCompileParam::FindType(const std::string& typeWord, uint32& type, size_t& size) const {
  const STypeEntry* row = FindRowByKey(typeRows, typeWord, [](const STypeEntry& entry) { return entry.word; });
  if (row == nullptr) {
    return false;
  }
  type = row->type;
  size = row->size;
  return true;
}

uint32 CCommonCompileParam::GetTypeId(const std::string& typeWord) const {
  uint32 type = TYPE_UNKNOWN;
  size_t size = 0;
  return FindType(typeWord, type, size) ? type : uint32{TYPE_UNKNOWN};
}

// The first entry in key order with the id (the sampler id has two words).
const CCommonCompileParam::STypeEntry* CCommonCompileParam::FindTypeById(uint32 type) const {
  for (const STypeEntry& row : typeRows) {
    if (row.type == type) {
      return &row;
    }
  }
  return nullptr;
}

std::string CCommonCompileParam::GetTypeName(uint32 type) const {
  const STypeEntry* row = FindTypeById(type);
  return row == nullptr ? std::string() : std::string(row->word);
}

size_t CCommonCompileParam::GetTypeSize(uint32 type) const {
  const STypeEntry* row = FindTypeById(type);
  return row == nullptr ? size_t{0} : row->size;
}

bool CCommonCompileParam::FindSemantic(const std::string& keyword, uint32& semantic) const {
  return FindRowValue(semanticRows, keyword, semantic);
}

uint32 CCommonCompileParam::GetSemantic(const std::string& keyword) const {
  uint32 semantic = SEMANTIC_NONE;
  return FindSemantic(keyword, semantic) ? semantic : uint32{SEMANTIC_NONE};
}

std::string CCommonCompileParam::GetSemanticName(uint32 semantic) const {
  const SNameRow* row = FindRowById(semanticRows, semantic);
  return row == nullptr ? std::string() : std::string(row->name);
}

const CCommonCompileParam::SSemanticRow* CCommonCompileParam::FindSemanticRow(uint32 semantic) const {
  for (const SSemanticRow& row : semanticInfoRows) {
    if (static_cast<int32>(row.semantic) == static_cast<int32>(semantic)) {
      return &row;
    }
  }
  return nullptr;
}

bool CCommonCompileParam::FindSemanticInfo(uint32 semantic, SSemanticInfo& info) const {
  const SSemanticRow* row = FindSemanticRow(semantic);
  if (row == nullptr) {
    return false;
  }
  info = SSemanticInfo(row->bit, row->type, row->attributeName, row->builtinName);
  return true;
}

std::string CCommonCompileParam::GetSemanticAttributeName(uint32 semantic) const {
  const SSemanticRow* row = FindSemanticRow(semantic);
  return row == nullptr ? std::string() : std::string(row->attributeName);
}

bool CCommonCompileParam::FindBuiltinUniformType(const std::string& name, uint32& type) const {
  for (const SBuiltinUniformEntry& uniform : builtinUniformRows) {
    if (name == uniform.name) {
      type = uniform.type;
      return true;
    }
  }
  return false;
}

bool CCommonCompileParam::FindIntConstant(const std::string& name, uint32& value) const {
  return FindRowValue(intConstantRows, name, value);
}

// The language has no named float constants.
bool CCommonCompileParam::FindFloatConstant(const std::string& /*name*/, float& /*value*/) const { return false; }

}  // namespace shaderengine
