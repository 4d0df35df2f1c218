// Construction, the top of a generation and the tables shared by the
// ShaderLab writers.
#include "shaderlab/ShaderLabGenerator.h"

#include <tuple>

namespace shaderengine {

namespace {

// The room reserved for the text of the Properties block.
constexpr std::size_t kExpectedPropertiesSize = std::size_t{1} << 10;

}  // namespace

CShaderLabGenerator::CShaderLabGenerator(IGraph* graph)
    : graph(graph),
      declarations(*GetCommonCompileParam()),
      builtinUniformIndex(CCommonCompileParam::GetBuiltinUniformIndex()),
      builtinUniformFilter(builtinUniformIndex.Filter()),
      typeIds(TypeIdTable()) {}

const CWordTable<SShaderLabTypeInfo>& CShaderLabGenerator::TypeIdTable() {
  static const COwnedWordTable<SShaderLabTypeInfo> table([] {
    std::vector<SWordRow<SShaderLabTypeInfo>> rows;
    for (const SWordRow<CCommonCompileParam::STypeValue>& type : CCommonCompileParam::GetTypeWords()) {
      rows.push_back({type.word, SShaderLabTypeInfo{type.value.type, type.value.size, CgTypeName(type.value.type)}});
    }
    return rows;
  }());
  return table.Table();
}

CShaderLabGenerator::~CShaderLabGenerator() = default;

bool CShaderLabGenerator::OnGenerate(const std::shared_ptr<SAstLUMODescriptor>& shader,
                                     const std::vector<uint32>& /*primitiveAttributes*/,
                                     const LibraryMap& libraryMap,
                                     const std::map<std::string, bool>& /*variantSelection*/) {
  if (!shader) {
    return false;
  }
  // Values read by an earlier generation may belong to a tree that is gone.
  readValues.clear();
  WriteLineOf(output, {"Shader \"", shader->name, "\""});
  WriteLine(output, "{");
  if (!CheckTextSize()) {
    return false;
  }
  // Room for the Properties of a typical shader: a few dozen lines.
  std::string properties;
  properties.reserve(kExpectedPropertiesSize);
  if (!GenerateProperties(properties, *shader)) {
    return AddError("Failed to generate Properties code.\n");
  }
  std::string subShader;
  if (!GenerateSubShader(subShader, *shader, libraryMap)) {
    return AddError("Failed to generate SubShader code.\n");
  }
  // One allocation for both parts and the closing line.
  output.reserve(output.size() + properties.size() + subShader.size() + writer.GetIndent().size() + 2);
  Write(output, {properties, subShader});
  WriteLine(output, "}");
  return CheckTextSize() || AddError("Failed to generate SubShader code.\n");
}

void CShaderLabGenerator::ReportTextTooLarge() {
  if (!textTooLargeReported) {
    textTooLargeReported = true;
    AddError(writer.TooLargeMessage());
  }
}

std::string CShaderLabGenerator::GetCgTypeName(uint32 type) { return std::string(CgTypeName(type)); }

std::string_view CShaderLabGenerator::CgTypeName(uint32 type) {
  switch (type) {
    case TYPE_VOID: return "void";
    case TYPE_INT: return "int";
    case TYPE_IVEC2: return "int2";
    case TYPE_IVEC3: return "int3";
    case TYPE_IVEC4: return "int4";
    case TYPE_FLOAT: return "float";
    case TYPE_VEC2: return "float2";
    case TYPE_VEC3: return "float3";
    case TYPE_VEC4: return "float4";
    case TYPE_MAT2: return "float2x2";
    case TYPE_MAT3: return "float3x3";
    case TYPE_MAT4: return "float4x4";
    case TYPE_BOOL: return "bool";
    case TYPE_SAMPLER2D: return "sampler2D";
    case TYPE_SAMPLERCUBE: return "samplerCUBE";
    default: return std::string_view();
  }
}

}  // namespace shaderengine
