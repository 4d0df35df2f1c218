#include "shaderlab/ShaderLabVariableTable.h"

#include <cstring>

namespace shaderengine {

namespace {

// The literal among names equal to text (every name Length bytes long, as
// text is), or an empty view with no data. The length is a constant, so
// the comparisons are a few loads rather than library calls.
template <std::size_t Length, std::size_t N>
std::string_view FindAmong(const std::string_view (&names)[N], std::string_view text) {
  for (const std::string_view name : names) {
    if (std::memcmp(name.data(), text.data(), Length) == 0) {
      return name;
    }
  }
  return std::string_view();
}

// The Cg type names the writer writes (what a declaration's type text
// almost always is), picked by length first.
std::string_view FindCgTypeLiteral(std::string_view text) {
  static constexpr std::string_view kLength3[] = {"int"};
  static constexpr std::string_view kLength4[] = {"int2", "int3", "int4", "void", "bool"};
  static constexpr std::string_view kLength5[] = {"float"};
  static constexpr std::string_view kLength6[] = {"float2", "float3", "float4"};
  static constexpr std::string_view kLength8[] = {"float2x2", "float3x3", "float4x4"};
  static constexpr std::string_view kLength9[] = {"sampler2D"};
  static constexpr std::string_view kLength11[] = {"samplerCUBE"};
  switch (text.size()) {
    case 3: return FindAmong<3>(kLength3, text);
    case 4: return FindAmong<4>(kLength4, text);
    case 5: return FindAmong<5>(kLength5, text);
    case 6: return FindAmong<6>(kLength6, text);
    case 8: return FindAmong<8>(kLength8, text);
    case 9: return FindAmong<9>(kLength9, text);
    case 11: return FindAmong<11>(kLength11, text);
    default: return std::string_view();
  }
}

}  // namespace

std::string_view CShaderLabTypeTexts::Keep(std::string_view cgType) {
  const std::string_view literal = FindCgTypeLiteral(cgType);
  if (literal.data() != nullptr) {
    return literal;
  }
  // The same struct type declared again (the usual case) shares its copy.
  if (others.empty() || others.back() != cgType) {
    others.emplace_back(cgType);
  }
  return others.back();
}

void SShaderLabVariableTable::EnsureScope() {
  if (scopeStarts.empty()) {
    scopeStarts.push_back(visible.Size());
  }
}

void SShaderLabVariableTable::PushScope() { scopeStarts.push_back(visible.Size()); }

void SShaderLabVariableTable::PopScope() {
  if (scopeStarts.empty()) {
    return;
  }
  visible.TruncateTo(scopeStarts.back());
  scopeStarts.pop_back();
}

void SShaderLabVariableTable::Declare(std::string_view name, std::string_view cgType,
                                      bool isArray) {
  EnsureScope();
  if (visible.TryEmplace(name, typeTexts.Keep(cgType), isArray) && IsShaderLabMatrixCgType(cgType)) {
    matrixNames.Add(name);
  }
}

}  // namespace shaderengine
