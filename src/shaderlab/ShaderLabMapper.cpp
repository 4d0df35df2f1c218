#include "shaderlab/ShaderLabMapper.h"

namespace shaderengine {

CShaderLabMapper::CShaderLabMapper() {
  InitializeIdentifierMap();
  InitializeFunctionMap();
}

CShaderLabMapper::~CShaderLabMapper() = default;

void CShaderLabMapper::InitializeIdentifierMap() { identifierMap.clear(); }

void CShaderLabMapper::InitializeFunctionMap() {
  // Names that Cg spells otherwise.
  static const char* const kRenamed[][2] = {
      {"zorTexture", "UNITY_SAMPLE_TEX2D"},
      {"zorTextureCube", "UNITY_SAMPLE_TEXCUBE"},
      {"zorTextureCubeLOD", "UNITY_SAMPLE_TEXCUBE_LOD"},
      {"zorTextureRaw", "UNITY_SAMPLE_TEX2D"},
      {"zorTextureCubeRaw", "UNITY_SAMPLE_TEXCUBE"},
      {"zorTextureCubeLODRaw", "UNITY_SAMPLE_TEXCUBE_LOD"},
      {"vec2", "float2"},
      {"vec3", "float3"},
      {"vec4", "float4"},
      {"ivec2", "int2"},
      {"mat2", "float2x2"},
      {"mat3", "float3x3"},
      {"mat4", "float4x4"},
      {"inversesqrt", "rsqrt"},
      {"fract", "frac"},
      {"mod", "zorMod"},
      {"atan", "atan2"},
      {"dFdx", "ddx"},
      {"dFdy", "ddy"},
      {"mix", "lerp"},
  };
  functionMap.clear();
  for (const auto& entry : kRenamed) {
    functionMap.emplace(entry[0], entry[1]);
  }
  // Names that Cg spells alike: the zor functions of the built-in Cg text,
  // the scalar constructors and the GLSL functions Cg shares.
  static const char* const kSameNames[] = {
      "zorCalcShadowCoord", "zorCalcShadowAttenuation", "zorCalcLightMapUV",
      "zorCalcInstanceWorldMatrix", "zorCalcInstanceUVScaleOffset", "zorCalcInstanceDiffuseColor",
      "zorCalcSkinMatrix", "zorGammatoLinear", "zorLineartoGamma", "defined", "void", "int",
      "float", "bool", "pow", "exp", "exp2", "log", "log2", "sqrt", "abs", "sign", "floor", "ceil",
      "min", "max", "radians", "degrees", "sin", "cos", "tan", "asin", "acos", "length",
      "distance", "dot", "cross", "normalize", "reflect", "refract", "inverse", "transpose",
      "clamp", "step", "smoothstep",
  };
  for (const char* name : kSameNames) {
    functionMap.emplace(name, name);
  }
}

void CShaderLabMapper::AddUserFunction(const std::string& name, const std::string& typeText) {
  userFunctions.emplace(name, typeText);
}

void CShaderLabMapper::ClearUserFunctions() { userFunctions.clear(); }

bool CShaderLabMapper::MapFunction(const std::string& name, std::string& result) const {
  const auto builtin = functionMap.find(name);
  if (builtin != functionMap.end()) {
    result = builtin->second;
    return true;
  }
  if (userFunctions.count(name) != 0) {
    result = name;
    return true;
  }
  return false;
}

bool CShaderLabMapper::MapCall(const std::string& name, std::size_t argumentCount,
                               std::string& result) const {
  if (!MapFunction(name, result)) {
    return false;
  }
  // Cg's atan2 takes two arguments; the one-argument arc tangent is atan.
  if (name == "atan" && argumentCount == 1 && functionMap.count(name) != 0) {
    result = "atan";
  }
  return true;
}

std::string CShaderLabMapper::GetUserFunctionType(const std::string& name) const {
  const auto it = userFunctions.find(name);
  return it == userFunctions.end() ? std::string() : it->second;
}

std::string CShaderLabMapper::MapIdentifier(std::string name) const {
  const auto it = identifierMap.find(name);
  return it == identifierMap.end() ? name : it->second;
}

}  // namespace shaderengine
