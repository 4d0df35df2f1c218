#include "shaderlab/ShaderLabMapper.h"

#include <iterator>

namespace shaderengine {

CShaderLabMapper::CShaderLabMapper() {
  InitializeIdentifierMap();
  InitializeFunctionMap();
}

CShaderLabMapper::~CShaderLabMapper() = default;

void CShaderLabMapper::InitializeIdentifierMap() { identifierMap.clear(); }

void CShaderLabMapper::InitializeFunctionMap() {
  // Names that Cg spells otherwise.
  static constexpr std::string_view kRenamed[][2] = {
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
  // Names that Cg spells alike: the zor functions of the built-in Cg text,
  // the scalar constructors and the GLSL functions Cg shares. inverse is not
  // one of them (Cg has no matrix inverse): a call of it is written only
  // where the program defines a function of that name.
  static constexpr std::string_view kSameNames[] = {
      "zorCalcShadowCoord", "zorCalcShadowAttenuation", "zorCalcLightMapUV",
      "zorCalcInstanceWorldMatrix", "zorCalcInstanceUVScaleOffset", "zorCalcInstanceDiffuseColor",
      "zorCalcSkinMatrix", "zorGammatoLinear", "zorLineartoGamma", "defined", "void", "int",
      "float", "bool", "pow", "exp", "exp2", "log", "log2", "sqrt", "abs", "sign", "floor", "ceil",
      "min", "max", "radians", "degrees", "sin", "cos", "tan", "asin", "acos", "length",
      "distance", "dot", "cross", "normalize", "reflect", "refract", "transpose",
      "clamp", "step", "smoothstep",
  };
  functionMap.Prepare(std::size(kRenamed) + std::size(kSameNames));
  for (const auto& entry : kRenamed) {
    functionMap.Insert(entry[0], entry[1]);
  }
  for (const std::string_view name : kSameNames) {
    functionMap.Insert(name, name);
  }
}

void CShaderLabMapper::AddUserFunction(const std::string& name, const std::string& typeText) {
  userFunctions.TryEmplace(name, typeText);
}

void CShaderLabMapper::ClearUserFunctions() { userFunctions.Clear(); }

bool CShaderLabMapper::MapFunction(const std::string& name, std::string& result) const {
  if (const std::string_view* builtin = functionMap.Find(name)) {
    result.assign(builtin->data(), builtin->size());
    return true;
  }
  if (userFunctions.Find(name) != nullptr) {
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
  if (name == "atan" && argumentCount == 1 && functionMap.Find(name) != nullptr) {
    result = "atan";
  }
  return true;
}

bool CShaderLabMapper::FindCallName(const std::string& name, std::size_t argumentCount,
                                    std::string_view& result) const {
  if (const std::string_view* builtin = functionMap.Find(name)) {
    // Cg's atan2 takes two arguments; the one-argument arc tangent is atan.
    result = argumentCount == 1 && name == "atan" ? std::string_view("atan") : *builtin;
    return true;
  }
  if (userFunctions.Find(name) == nullptr) {
    return false;
  }
  result = name;
  return true;
}

bool CShaderLabMapper::FindVertexCallName(const std::string& name, std::size_t argumentCount,
                                          std::string_view& result, std::string_view& trailing) const {
  trailing = std::string_view();
  if (!FindCallName(name, argumentCount, result)) {
    return false;
  }
  if (result == "UNITY_SAMPLE_TEX2D") {
    result = "UNITY_SAMPLE_TEX2D_LOD";
    trailing = ", 0.0";
  } else if (result == "UNITY_SAMPLE_TEXCUBE") {
    result = "UNITY_SAMPLE_TEXCUBE_LOD";
    trailing = ", 0.0";
  }
  return true;
}

const std::string* CShaderLabMapper::FindUserFunctionType(const std::string& name) const {
  return userFunctions.Find(name);
}

std::string CShaderLabMapper::GetUserFunctionType(const std::string& name) const {
  const std::string* type = userFunctions.Find(name);
  return type ? *type : std::string();
}

bool CShaderLabMapper::RenamesCall(std::string_view name) const {
  const std::string_view* builtin = functionMap.Find(name);
  return builtin != nullptr && *builtin != name;
}

std::string CShaderLabMapper::DescribeUnknownCall(const std::string& name) const {
  if (name == "inverse") {
    return "Function inverse is not available in Cg.\n";
  }
  return "Undefined function " + name + " found.\n";
}

std::string CShaderLabMapper::MapIdentifier(std::string name) const {
  const auto it = identifierMap.find(name);
  return it == identifierMap.end() ? name : it->second;
}

}  // namespace shaderengine
