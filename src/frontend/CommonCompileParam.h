// The fixed vocabularies of the LUMO language and of its two targets: render
// queues, shader types, built-in types with their sizes, semantics, vertex
// inputs, engine uniforms and the named constants of render parameters.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "frontend/WordTable.h"

namespace shaderengine {

using uint8 = std::uint8_t;
using int32 = std::int32_t;
using uint32 = std::uint32_t;
using uint64 = std::uint64_t;

// The enumerations whose names are also words of the language, written
// once each in the data files: LUMO_NAMED_VALUE(name, value) a line.
#define LUMO_NAMED_VALUE(name, value) name = value,

// The render queue of a pass, from the name written after the word "pass".
enum EShaderPassType : uint32 {
#include "frontend/ShaderPasses.inc"
};

enum EShaderType : uint32 {
  SHADER_TYPE_VERTEX = 0,
  SHADER_TYPE_FRAGMENT = 1,
  SHADER_TYPE_UNKNOWN = 0xFFFFFFFFu,
};

enum EVariableType : uint32 {
  TYPE_VOID = 0,
  TYPE_INT = 1,
  TYPE_IVEC2 = 2,
  TYPE_IVEC3 = 3,
  TYPE_IVEC4 = 4,
  TYPE_FLOAT = 5,
  TYPE_VEC2 = 6,
  TYPE_VEC3 = 7,
  TYPE_VEC4 = 8,
  TYPE_MAT2 = 9,
  TYPE_MAT3 = 10,
  TYPE_MAT4 = 11,
  TYPE_BOOL = 12,
  TYPE_SAMPLER2D = 13,
  TYPE_SAMPLERCUBE = 14,
  TYPE_UNKNOWN = 0xFFFFFFFFu,
};

enum ESemantic : uint32 {
#include "frontend/Semantics.inc"
  SEMANTIC_NONE = 0xFFFFFFFFu,
};

enum ECullMode : uint32 {
#include "frontend/CullModes.inc"
};

enum EDepthFunc : uint32 {
#include "frontend/DepthFunctions.inc"
};

enum EColorSpace : uint32 {
#include "frontend/ColorSpaces.inc"
};

#undef LUMO_NAMED_VALUE

// One vertex-input semantic: attributeBit, type, attributeName, builtinName.
using SSemanticInfo = std::tuple<uint32, uint32, std::string, std::string>;

// One engine-supplied uniform: name, type, unityName (empty when the
// ShaderLab target has no replacement).
using SBuiltinUniform = std::tuple<std::string, uint32, std::string>;

class CCommonCompileParam {
 public:
  // The number of entries of each written table.
  static constexpr std::size_t kShaderPassCount = 11;
  static constexpr std::size_t kShaderTypeCount = 2;
  static constexpr std::size_t kTypeCount = 16;
  static constexpr std::size_t kSemanticCount = 31;
  static constexpr std::size_t kSemanticInfoCount = 19;
  static constexpr std::size_t kIntConstantCount = 12;
  static constexpr std::size_t kBuiltinUniformCount = 24;

  // One entry of the type table.
  struct STypeEntry {
    std::string_view word;
    uint32 type;
    size_t size;
  };
  // What the type table holds for a type word.
  struct STypeValue {
    uint32 type;
    size_t size;
  };
  // The type words with their ids and sizes, in key order: the same for
  // every instance, and made when the program is compiled.
  static const CWordTable<STypeValue>& GetTypeWords();

  CCommonCompileParam();
  virtual ~CCommonCompileParam();

  bool FindShaderPassType(uint32& passType, const std::string& name) const;

  const std::map<std::string, uint32>& GetShaderTypeTable() const {
    Need(GROUP_SHADER_TYPES);
    return shaderTypeTable;
  }
  uint32 GetShaderType(const std::string& word) const;
  std::string GetShaderTypeName(uint32 shaderType) const;

  const std::map<std::string, std::tuple<uint32, size_t>>& GetTypeTable() const {
    Need(GROUP_TYPES);
    return typeTable;
  }
  uint32 GetTypeId(const std::string& typeWord) const;
  // The id and byte size of a type word; false for a word that is no key.
  bool FindType(const std::string& typeWord, uint32& type, size_t& size) const;
  // Calls visit with every entry of the type table, in key order.
  template <typename Visit>
  void ForEachTypeEntry(Visit&& visit) const {
    for (const SWordRow<STypeValue>& row : GetTypeWords()) {
      visit(STypeEntry{row.word, row.value.type, row.value.size});
    }
  }
  std::string GetTypeName(uint32 type) const;
  size_t GetTypeSize(uint32 type) const;

  const std::map<std::string, uint32>& GetSemanticTable() const {
    Need(GROUP_SEMANTICS);
    return semanticTable;
  }
  uint32 GetSemantic(const std::string& keyword) const;
  // The semantic of a keyword; false for a word that is no key.
  bool FindSemantic(const std::string& keyword, uint32& semantic) const;
  std::string GetSemanticName(uint32 semantic) const;
  bool FindSemanticInfo(uint32 semantic, SSemanticInfo& info) const;
  std::string GetSemanticAttributeName(uint32 semantic) const;
  const std::map<int32, SSemanticInfo>& GetSemanticInfoTable() const {
    Need(GROUP_SEMANTICS);
    return semanticInfoTable;
  }

  const std::vector<SBuiltinUniform>& GetBuiltinUniforms() const {
    Need(GROUP_UNIFORMS);
    return builtinUniforms;
  }
  bool FindBuiltinUniformType(const std::string& name, uint32& type) const;
  // One built-in uniform, the entry of that index in GetBuiltinUniforms()
  // (index below kBuiltinUniformCount), read without making the list.
  struct SBuiltinUniformEntry {
    const char* name;
    uint32 type;
    const char* unityName;
  };
  const SBuiltinUniformEntry& GetBuiltinUniformEntry(size_t index) const;
  // The index in GetBuiltinUniforms() of the first record of each name:
  // the same for every instance, and made when the program is compiled.
  static const CWordTable<size_t>& GetBuiltinUniformIndex();

  bool FindIntConstant(const std::string& name, uint32& value) const;
  bool FindFloatConstant(const std::string& name, float& value) const;

 private:
  // The lookups read word tables that every instance shares: constant
  // data, made when the program is compiled. The maps that the accessors
  // hand out, and the uniform list, are every instance's own, made from the
  // same rows in groups: each group on the first call that reads it, since
  // most instances never read one and making them is most of what an
  // instance would cost. An instance may be read from several threads at
  // once.

  enum ETableGroup : int { GROUP_SHADER_TYPES, GROUP_TYPES, GROUP_SEMANTICS, GROUP_UNIFORMS, GROUP_COUNT };
  void Need(ETableGroup group) const {
    if (!built[group].load(std::memory_order_acquire)) {
      Build(group);
    }
  }
  void Build(ETableGroup group) const;

  mutable std::atomic<bool> built[GROUP_COUNT] = {};
  mutable std::mutex buildMutex;
  mutable std::map<std::string, uint32> shaderTypeTable;
  mutable std::map<std::string, std::tuple<uint32, size_t>> typeTable;
  mutable std::map<std::string, uint32> semanticTable;
  mutable std::map<int32, SSemanticInfo> semanticInfoTable;
  mutable std::vector<SBuiltinUniform> builtinUniforms;
};

}  // namespace shaderengine
