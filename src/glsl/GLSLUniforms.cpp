// The uniform section of a GLSL stage: per-stage names of the engine
// uniforms, the packing of every value into 16-byte slots, and the std140
// block or WebGL 1 array form of the packing.
#include <algorithm>

#include "device/Graph.h"
#include "glsl/FormatString.h"
#include "glsl/GLSLGenerator.h"

namespace shaderengine {

namespace {

constexpr size_t kSlotBytes = 16;
constexpr size_t kMatrixBytes = 64;

bool IsSampler(int32 type) {
  return type == static_cast<int32>(TYPE_SAMPLER2D) || type == static_cast<int32>(TYPE_SAMPLERCUBE);
}

bool IsPackable(int32 type) {
  return type == static_cast<int32>(TYPE_FLOAT) || type == static_cast<int32>(TYPE_VEC4);
}

}  // namespace

std::string CGLSLGenerator::GetComponentName(uint32 component) {
  static const char* const kNames[] = {"x", "y", "z", "w"};
  return component < 4 ? kNames[component] : "";
}

void CGLSLGenerator::MapBuiltinUniform(std::string& name, uint32 shaderType,
                                       GLSLStageUniforms& stageUniforms) {
  const CCommonCompileParam& param = *GetCommonCompileParam();
  uint32 type = TYPE_UNKNOWN;
  if (!param.FindBuiltinUniformType(name, type)) {
    return;
  }
  name += "_" + param.GetShaderTypeName(shaderType);
  if (stageUniforms.count(name) != 0) {
    return;
  }
  auto value = std::make_shared<SCustomShaderValue>();
  value->type = static_cast<int32>(type);
  value->name = name;
  value->semantic = -1;
  value->size = param.GetTypeSize(type);
  value->data.assign(param.GetTypeSize(type), 0);
  value->isBuiltin = true;
  stageUniforms.emplace(name, value);
}

bool CGLSLGenerator::AddUniformToBucket(const std::shared_ptr<SCustomShaderValue>& value,
                                        GLSLSizeBuckets& buckets, GLSLValueList& samplers,
                                        bool passOverMatrix) {
  const CCommonCompileParam& param = *GetCommonCompileParam();
  value->writtenName = value->name;
  if (!value->isBuiltin && suffixedUniforms.count(value->name) != 0) {
    value->writtenName += stageSuffix;
  }
  if (IsSampler(value->type)) {
    samplers.push_back(value);
    return true;
  }
  if (passOverMatrix && value->type == static_cast<int32>(TYPE_MAT4)) {
    return true;
  }
  if (!IsPackable(value->type)) {
    return AddError(param.GetTypeName(static_cast<uint32>(value->type)) +
                    " cannot be used in Uniform. / UniformName: " + value->name + "\n");
  }
  // The bucket is chosen by the declared type, not by the value bytes, which
  // a true or false initialiser leaves empty.
  buckets[param.GetTypeSize(static_cast<uint32>(value->type))].push_back(value);
  return true;
}

bool CGLSLGenerator::GenerateUniforms(std::string& text, GLSLValueList& uniforms,
                                      GLSLValueList& samplers, uint32 shaderType,
                                      const std::shared_ptr<SASTShaderUniform>& block,
                                      GLSLStageUniforms& stageUniforms,
                                      const SASTShaderPassFlags& flags) {
  const CCommonCompileParam& param = *GetCommonCompileParam();
  const std::string stageName = param.GetShaderTypeName(shaderType);
  GLSLSizeBuckets buckets;

  // Every vertex stage declares the seven matrices, used or not.
  if (shaderType == SHADER_TYPE_VERTEX) {
    for (const SBuiltinUniform& builtin : param.GetBuiltinUniforms()) {
      if (std::get<1>(builtin) != TYPE_MAT4) continue;
      auto value = std::make_shared<SCustomShaderValue>();
      value->type = static_cast<int32>(TYPE_MAT4);
      value->size = param.GetTypeSize(TYPE_MAT4);
      value->name = std::get<0>(builtin) + "_" + stageName;
      value->writtenName = value->name;
      value->data.assign(param.GetTypeSize(TYPE_MAT4), 0);
      value->isBuiltin = true;
      buckets[kMatrixBytes].push_back(value);
    }
  }
  // A vertex stage holds every matrix already; the engine gives the
  // matrices to the vertex stage only, so a fragment program cannot use one.
  const bool vertex = shaderType == SHADER_TYPE_VERTEX;
  const std::string suffix = "_" + stageName;
  for (const auto& entry : stageUniforms) {
    const SCustomShaderValue& value = *entry.second;
    if (!vertex && value.type == static_cast<int32>(TYPE_MAT4) && value.isBuiltin &&
        value.name.size() > suffix.size()) {
      return AddError(value.name.substr(0, value.name.size() - suffix.size()) + " is not available in the " +
                      stageName + " stage.\n");
    }
    if (!AddUniformToBucket(entry.second, buckets, samplers, vertex)) {
      return false;
    }
  }
  if (block != nullptr) {
    for (const auto& statement : block->statements) {
      std::shared_ptr<SCustomShaderValue> value;
      if (!ReadStatementValue(statement, value)) {
        return false;
      }
      if (!AddUniformToBucket(value, buckets, samplers, false)) {
        return false;
      }
    }
  }

  GLSLValueList packed;
  if (!SortUniformValues(shaderType, uniforms, packed, buckets)) {
    return AddError("Failed to sort uniform values.\n");
  }
  const bool webGL1 = graph != nullptr && graph->IsWebGL1();
  if (!packed.empty()) {
    if (webGL1) {
      WriteUniformArrays(text, shaderType, packed);
    } else if (!WriteUniformBlock(text, shaderType, packed)) {
      return false;
    }
  }
  if (shaderType == SHADER_TYPE_VERTEX && flags.skinMeshAnimation && graph != nullptr) {
    const int boneCount = static_cast<int>(graph->GetMaxBoneMatrixCount());
    text += webGL1 ? FormatString("uniform vec4\tg_ZOR_Matrix4x3Array_vertex[%d * 3];\n", boneCount)
                   : FormatString("layout(std140) uniform ConstantBuffer1 {\n"
                                  "\tvec4\t\tg_ZOR_Matrix4x3Array_vertex[%d * 3];\n};\n",
                                  boneCount);
  }
  for (const auto& sampler : samplers) {
    if (sampler->type == static_cast<int32>(TYPE_SAMPLER2D)) {
      text += "uniform sampler2D " + sampler->writtenName + ";\n";
    } else if (sampler->type == static_cast<int32>(TYPE_SAMPLERCUBE)) {
      text += "uniform samplerCube " + sampler->writtenName + ";\n";
    }
  }
  return true;
}

bool CGLSLGenerator::WriteUniformBlock(std::string& text, uint32 shaderType,
                                       const GLSLValueList& packed) {
  const CCommonCompileParam& param = *GetCommonCompileParam();
  text += "layout(std140) uniform ConstantBuffer";
  text += shaderType == SHADER_TYPE_VERTEX ? "0" : "2";
  text += " {\n";
  for (const auto& value : packed) {
    const std::string typeWord = param.GetTypeName(static_cast<uint32>(value->type));
    if (typeWord.empty() || value->writtenName.empty()) {
      return false;
    }
    text += "\t" + typeWord + " " + value->writtenName + ";\n";
  }
  text += "};\n";
  return true;
}

void CGLSLGenerator::WriteUniformArrays(std::string& text, uint32 shaderType,
                                        const GLSLValueList& packed) {
  const std::string stageName = GetCommonCompileParam()->GetShaderTypeName(shaderType);
  const std::string mat4Array = "g_ZOR_Mat4Array_" + stageName;
  const std::string vec4Array = "g_ZOR_Vec4Array_" + stageName;
  std::string mat4Defines;
  std::string vec4Defines;
  int64_t mat4Count = 0;
  int64_t vec4Count = 0;
  for (const auto& value : packed) {
    if (value->type == static_cast<int32>(TYPE_MAT4)) {
      mat4Defines += "\t#define " + value->writtenName + " " + mat4Array + "[" +
                     std::to_string(mat4Count) + "]\n";
      mat4Count = static_cast<int64_t>(value->slot) + 1;
    } else {
      vec4Defines += "\t#define " + value->writtenName + " " + vec4Array + "[" +
                     std::to_string(value->slot) + "]" + value->swizzle + "\n";
      vec4Count = static_cast<int64_t>(value->slot) + 1;
    }
  }
  if (mat4Count > 0) {
    text += "uniform mat4 " + mat4Array + "[" + std::to_string(mat4Count) + "];\n" + mat4Defines;
  }
  if (vec4Count > 0) {
    text += "uniform vec4 " + vec4Array + "[" + std::to_string(vec4Count) + "];\n" + vec4Defines;
  }
}

void CGLSLGenerator::PlaceUniformValue(bool addToUniforms, GLSLValueList& uniforms,
                                       GLSLValueList& packed, GLSLSizeBuckets& buckets,
                                       size_t byteCount, const std::string& swizzle, uint32 slot,
                                       int32& byteTotal) {
  GLSLValueList& bucket = buckets[byteCount];
  std::shared_ptr<SCustomShaderValue> value = bucket.back();
  bucket.pop_back();
  value->swizzle = swizzle;
  value->slot = static_cast<int32>(slot);
  if (addToUniforms) uniforms.push_back(value);
  packed.push_back(value);
  byteTotal += static_cast<int32>(byteCount);
}

void CGLSLGenerator::AddPaddingValues(bool addToUniforms, GLSLValueList& uniforms,
                                      GLSLValueList& packed, int32 bytes, uint32& component,
                                      uint32 slot, int32& byteTotal) {
  const size_t floatBytes = GetCommonCompileParam()->GetTypeSize(TYPE_FLOAT);
  while (bytes > 0) {
    auto padding = std::make_shared<SCustomShaderValue>();
    padding->type = static_cast<int32>(TYPE_FLOAT);
    padding->name = "ZOR_PADDING" + std::to_string(paddingCount);
    padding->writtenName = padding->name;
    padding->data.assign(floatBytes, 0);
    padding->size = floatBytes;
    padding->swizzle = "." + GetComponentName(component);
    padding->slot = static_cast<int32>(slot);
    if (addToUniforms) uniforms.push_back(padding);
    packed.push_back(padding);
    ++paddingCount;
    component = (component + 1) % 4;
    bytes -= 4;
    byteTotal += 4;
  }
}

bool CGLSLGenerator::SortUniformValues(uint32 shaderType, GLSLValueList& uniforms,
                                       GLSLValueList& packed, const GLSLSizeBuckets& source) {
  // From here on a value is taken from the end of its bucket, so reversing
  // every bucket takes them in the order in which they were put in.
  GLSLSizeBuckets buckets = source;
  for (auto& entry : buckets) std::reverse(entry.second.begin(), entry.second.end());
  const auto count = [&buckets](size_t byteCount) {
    const auto found = buckets.find(byteCount);
    return found == buckets.end() ? size_t{0} : found->second.size();
  };

  uint32 mat4Slot = 0;
  uint32 vec4Slot = 0;
  int32 byteTotal = 0;
  const auto place = [&](bool toUniforms, size_t byteCount, const char* swizzle, uint32 slot) {
    PlaceUniformValue(toUniforms, uniforms, packed, buckets, byteCount, swizzle, slot, byteTotal);
  };

  // Matrices first, each in a mat4 slot of its own, then every vec4 in a
  // vec4 slot of its own.
  while (count(64) > 0 || count(16) > 0) {
    if (count(64) > 0) {
      place(false, 64, "", mat4Slot++);
    } else {
      place(true, 16, "", vec4Slot++);
    }
  }
  // Then the combinations that fill a slot exactly.
  while (count(8) >= 2) {
    place(true, 8, ".xy", vec4Slot);
    place(true, 8, ".zw", vec4Slot++);
  }
  while (count(4) >= 1 && count(12) >= 1) {
    place(true, 4, ".x", vec4Slot);
    place(true, 12, ".yzw", vec4Slot++);
  }
  while (count(4) >= 2 && count(8) >= 1) {
    place(true, 4, ".x", vec4Slot);
    place(true, 4, ".y", vec4Slot);
    place(true, 8, ".zw", vec4Slot++);
  }
  while (count(4) >= 4) {
    place(true, 4, ".x", vec4Slot);
    place(true, 4, ".y", vec4Slot);
    place(true, 4, ".z", vec4Slot);
    place(true, 4, ".w", vec4Slot++);
  }

  // The rest shares slots in component order. Buckets are visited by
  // ascending byte count so that the result does not depend on the hash
  // map's order; each is walked from its front.
  std::vector<size_t> remaining;
  for (const auto& entry : buckets) {
    if (!entry.second.empty()) remaining.push_back(entry.first);
  }
  std::sort(remaining.begin(), remaining.end());
  int32 bytesUsed = 0;
  uint32 component = 0;
  for (size_t byteCount : remaining) {
    GLSLValueList& bucket = buckets[byteCount];
    const int32 size = static_cast<int32>(byteCount);
    for (const auto& value : bucket) {
      const int32 roomLeft = static_cast<int32>(kSlotBytes) - bytesUsed;
      bytesUsed += size;
      if (bytesUsed >= static_cast<int32>(kSlotBytes)) {
        AddPaddingValues(false, uniforms, packed, roomLeft, component, vec4Slot, byteTotal);
        ++vec4Slot;
        bytesUsed = size;
      }
      std::string swizzle = ".";
      for (size_t letter = 0; letter < byteCount / 4; ++letter) {
        swizzle += GetComponentName(component);
        component = (component + 1) % 4;
        byteTotal += 4;
      }
      value->swizzle = swizzle;
      value->slot = static_cast<int32>(vec4Slot);
      uniforms.push_back(value);
      packed.push_back(value);
    }
    bucket.clear();
  }
  // Close the last slot; with nothing shared this is a whole slot of
  // paddings.
  const int32 roomLeft = static_cast<int32>(kSlotBytes) - bytesUsed;
  if (roomLeft >= 0) {
    AddPaddingValues(false, uniforms, packed, roomLeft, component, vec4Slot, byteTotal);
    ++vec4Slot;
  }

  int32 budget = 0;
  if (shaderType == SHADER_TYPE_VERTEX) {
    budget = kVertexUniformBudget;
  } else if (shaderType == SHADER_TYPE_FRAGMENT) {
    budget = kFragmentUniformBudget;
  } else {
    return false;
  }
  // The engine reserves exactly the budget for a stage's uniforms, so a
  // packing that needs more cannot be uploaded.
  if (byteTotal > budget) {
    return AddError("The uniforms of the " + GetCommonCompileParam()->GetShaderTypeName(shaderType) +
                    " stage need " + std::to_string(byteTotal) + " bytes, more than its budget of " +
                    std::to_string(budget) + " bytes.\n");
  }
  component = 0;
  while (byteTotal < budget) {
    const uint32 slot = vec4Slot;
    AddPaddingValues(false, uniforms, packed, 4, component, slot, byteTotal);
    if (component == 0) ++vec4Slot;
  }
  return true;
}

}  // namespace shaderengine
