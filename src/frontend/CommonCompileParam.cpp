#include "frontend/CommonCompileParam.h"

#include <array>

namespace shaderengine {

namespace {

// The tables as written. The lookups read word tables made from them when
// the program is compiled; the maps of the accessors are made from the
// same rows, one entry at a time, so that each string is made once, in its
// map node. Words are views of the literals below (each with its NUL after
// it), so that their lengths are known when the program is compiled.
using SNamedValue = SWordRow<uint32>;
using STypeWord = SWordRow<CCommonCompileParam::STypeValue>;
struct SSemanticRecord {
  uint32 semantic;
  uint32 bit;
  uint32 type;
  const char* attributeName;
  const char* builtinName;
};

// The rows of the enumerations whose names are words: each name as its
// own word.
#define LUMO_NAMED_VALUE(name, value) {#name, name},

constexpr SNamedValue kShaderPasses[] = {
#include "frontend/ShaderPasses.inc"
};

constexpr SNamedValue kShaderTypes[] = {
    {"vertex", SHADER_TYPE_VERTEX},
    {"fragment", SHADER_TYPE_FRAGMENT},
};

// Type word to id and byte size; the sampler id has two words. Listed in the
// table's key order (byte order), the order of every walk over it.
constexpr STypeWord kTypeWords[] = {
    {"Texture2D", {TYPE_SAMPLER2D, 0}},
    {"bool", {TYPE_BOOL, 4}},
    {"float", {TYPE_FLOAT, 4}},
    {"int", {TYPE_INT, 4}},
    {"ivec2", {TYPE_IVEC2, 8}},
    {"ivec3", {TYPE_IVEC3, 12}},
    {"ivec4", {TYPE_IVEC4, 16}},
    {"mat2", {TYPE_MAT2, 16}},
    {"mat3", {TYPE_MAT3, 36}},
    {"mat4", {TYPE_MAT4, 64}},
    {"sampler2D", {TYPE_SAMPLER2D, 0}},
    {"samplerCube", {TYPE_SAMPLERCUBE, 0}},
    {"vec2", {TYPE_VEC2, 8}},
    {"vec3", {TYPE_VEC3, 12}},
    {"vec4", {TYPE_VEC4, 16}},
    {"void", {TYPE_VOID, 0}},
};

constexpr SNamedValue kSemantics[] = {
#include "frontend/Semantics.inc"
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
constexpr CCommonCompileParam::SBuiltinUniformEntry kBuiltinUniforms[] = {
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
#include "frontend/CullModes.inc"
#include "frontend/DepthFunctions.inc"
#include "frontend/ColorSpaces.inc"
};

#undef LUMO_NAMED_VALUE

// Whether the rows are in the byte order of their words: the order of a
// map of them, in which the reverse lookups walk them.
template <typename Row, std::size_t N>
constexpr bool InKeyOrder(const Row (&rows)[N]) {
  for (std::size_t i = 1; i < N; ++i) {
    if (!(rows[i - 1].word < rows[i].word)) {
      return false;
    }
  }
  return true;
}
static_assert(InKeyOrder(kTypeWords), "the type words are listed in key order");

// The index of each uniform's name in the list.
constexpr std::array<SWordRow<size_t>, CCommonCompileParam::kBuiltinUniformCount> UniformIndexRows() {
  std::array<SWordRow<size_t>, CCommonCompileParam::kBuiltinUniformCount> rows{};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i] = SWordRow<size_t>{kBuiltinUniforms[i].name, i};
  }
  return rows;
}
constexpr auto kUniformIndexRows = UniformIndexRows();

constexpr CWordTable<uint32> kShaderPassTable = MakeWordTable<kShaderPasses>();
constexpr CWordTable<uint32> kShaderTypeTable = MakeWordTable<kShaderTypes>();
constexpr CWordTable<CCommonCompileParam::STypeValue> kTypeTable = MakeWordTable<kTypeWords>();
constexpr CWordTable<uint32> kSemanticTable = MakeWordTable<kSemantics>();
constexpr CWordTable<uint32> kIntConstantTable = MakeWordTable<kIntConstants>();
constexpr CWordTable<size_t> kUniformIndex = MakeWordTable<kUniformIndexRows>();

static_assert(sizeof kShaderPasses / sizeof kShaderPasses[0] == CCommonCompileParam::kShaderPassCount);
static_assert(sizeof kShaderTypes / sizeof kShaderTypes[0] == CCommonCompileParam::kShaderTypeCount);
static_assert(sizeof kTypeWords / sizeof kTypeWords[0] == CCommonCompileParam::kTypeCount);
static_assert(sizeof kSemantics / sizeof kSemantics[0] == CCommonCompileParam::kSemanticCount);
static_assert(sizeof kSemanticRecords / sizeof kSemanticRecords[0] == CCommonCompileParam::kSemanticInfoCount);
static_assert(sizeof kIntConstants / sizeof kIntConstants[0] == CCommonCompileParam::kIntConstantCount);
static_assert(sizeof kBuiltinUniforms / sizeof kBuiltinUniforms[0] == CCommonCompileParam::kBuiltinUniformCount);

// The value of the word into value; false, value untouched, when the table
// lacks it.
bool FindValue(const CWordTable<uint32>& table, std::string_view word, uint32& value) {
  const uint32* found = table.Find(word);
  if (found == nullptr) {
    return false;
  }
  value = *found;
  return true;
}

// The first row in key order whose value is the id: an id that two words
// share (the sampler type) resolves to the word that sorts first. The
// tables other than the type table hold each id once, so their written
// order serves.
template <typename Row, std::size_t N, typename IdOf>
const Row* FindRowById(const Row (&rows)[N], uint32 id, IdOf idOf) {
  for (const Row& row : rows) {
    if (idOf(row) == id) {
      return &row;
    }
  }
  return nullptr;
}

template <std::size_t N>
const SNamedValue* FindNamedValue(const SNamedValue (&rows)[N], uint32 id) {
  return FindRowById(rows, id, [](const SNamedValue& row) { return row.value; });
}

const SSemanticRecord* FindSemanticRecord(uint32 semantic) {
  return FindRowById(kSemanticRecords, semantic, [](const SSemanticRecord& row) { return row.semantic; });
}

}  // namespace

// Every table is constant data; the maps and the uniform list, which
// allocate, wait for the first reader.
CCommonCompileParam::CCommonCompileParam() = default;

CCommonCompileParam::~CCommonCompileParam() = default;

// A map sorts what goes in; the type words are in its order already.
void CCommonCompileParam::Build(ETableGroup group) const {
  std::lock_guard<std::mutex> lock(buildMutex);
  if (built[group].load(std::memory_order_relaxed)) {
    return;
  }
  switch (group) {
    case GROUP_SHADER_TYPES:
      for (const SNamedValue& row : kShaderTypes) {
        shaderTypeTable.emplace(row.word, row.value);
      }
      break;
    case GROUP_TYPES:
      for (const STypeWord& row : kTypeWords) {
        typeTable.emplace_hint(typeTable.end(), row.word, std::make_tuple(row.value.type, row.value.size));
      }
      break;
    case GROUP_SEMANTICS:
      for (const SNamedValue& row : kSemantics) {
        semanticTable.emplace(row.word, row.value);
      }
      for (const SSemanticRecord& row : kSemanticRecords) {
        semanticInfoTable.emplace(static_cast<int32>(row.semantic),
                                  SSemanticInfo(row.bit, row.type, row.attributeName, row.builtinName));
      }
      break;
    case GROUP_UNIFORMS:
      builtinUniforms.reserve(sizeof kBuiltinUniforms / sizeof kBuiltinUniforms[0]);
      for (const SBuiltinUniformEntry& entry : kBuiltinUniforms) {
        builtinUniforms.emplace_back(entry.name, entry.type, entry.unityName);
      }
      break;
    case GROUP_COUNT:
      break;
  }
  built[group].store(true, std::memory_order_release);
}

const CWordTable<CCommonCompileParam::STypeValue>& CCommonCompileParam::GetTypeWords() { return kTypeTable; }

const CWordTable<size_t>& CCommonCompileParam::GetBuiltinUniformIndex() { return kUniformIndex; }

const CCommonCompileParam::SBuiltinUniformEntry& CCommonCompileParam::GetBuiltinUniformEntry(size_t index) const {
  return kBuiltinUniforms[index];
}

bool CCommonCompileParam::FindShaderPassType(uint32& passType, const std::string& name) const {
  return FindValue(kShaderPassTable, name, passType);
}

uint32 CCommonCompileParam::GetShaderType(const std::string& word) const {
  return kShaderTypeTable.FindOr(word, SHADER_TYPE_UNKNOWN);
}

std::string CCommonCompileParam::GetShaderTypeName(uint32 shaderType) const {
  const SNamedValue* row = FindNamedValue(kShaderTypes, shaderType);
  return row == nullptr ? std::string() : std::string(row->word);
}

bool CCommonCompileParam::FindType(const std::string& typeWord, uint32& type, size_t& size) const {
  const STypeValue* found = kTypeTable.Find(typeWord);
  if (found == nullptr) {
    return false;
  }
  type = found->type;
  size = found->size;
  return true;
}

uint32 CCommonCompileParam::GetTypeId(const std::string& typeWord) const {
  const STypeValue* found = kTypeTable.Find(typeWord);
  return found == nullptr ? uint32{TYPE_UNKNOWN} : found->type;
}

namespace {

// The first type word in key order with the id (the sampler id has two).
const STypeWord* FindTypeById(uint32 type) {
  return FindRowById(kTypeWords, type, [](const STypeWord& row) { return row.value.type; });
}

}  // namespace

std::string CCommonCompileParam::GetTypeName(uint32 type) const {
  const STypeWord* row = FindTypeById(type);
  return row == nullptr ? std::string() : std::string(row->word);
}

size_t CCommonCompileParam::GetTypeSize(uint32 type) const {
  const STypeWord* row = FindTypeById(type);
  return row == nullptr ? size_t{0} : row->value.size;
}

bool CCommonCompileParam::FindSemantic(const std::string& keyword, uint32& semantic) const {
  return FindValue(kSemanticTable, keyword, semantic);
}

uint32 CCommonCompileParam::GetSemantic(const std::string& keyword) const {
  return kSemanticTable.FindOr(keyword, SEMANTIC_NONE);
}

std::string CCommonCompileParam::GetSemanticName(uint32 semantic) const {
  const SNamedValue* row = FindNamedValue(kSemantics, semantic);
  return row == nullptr ? std::string() : std::string(row->word);
}

bool CCommonCompileParam::FindSemanticInfo(uint32 semantic, SSemanticInfo& info) const {
  const SSemanticRecord* row = FindSemanticRecord(semantic);
  if (row == nullptr) {
    return false;
  }
  info = SSemanticInfo(row->bit, row->type, row->attributeName, row->builtinName);
  return true;
}

std::string CCommonCompileParam::GetSemanticAttributeName(uint32 semantic) const {
  const SSemanticRecord* row = FindSemanticRecord(semantic);
  return row == nullptr ? std::string() : std::string(row->attributeName);
}

bool CCommonCompileParam::FindBuiltinUniformType(const std::string& name, uint32& type) const {
  const size_t* index = kUniformIndex.Find(name);
  if (index == nullptr) {
    return false;
  }
  type = kBuiltinUniforms[*index].type;
  return true;
}

bool CCommonCompileParam::FindIntConstant(const std::string& name, uint32& value) const {
  return FindValue(kIntConstantTable, name, value);
}

// The language has no named float constants.
bool CCommonCompileParam::FindFloatConstant(const std::string& /*name*/, float& /*value*/) const { return false; }

}  // namespace shaderengine
