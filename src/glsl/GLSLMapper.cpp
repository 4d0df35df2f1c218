#include "glsl/GLSLMapper.h"

#include "device/Graph.h"
#include "glsl/GLSLBuiltinFunctions.h"

namespace shaderengine {

namespace {

// The built-in names that every target writes unchanged, in table order.
const char* const kIdentityNames[] = {
    "zorCalcShadowCoord", "zorCalcShadowAttenuation", "zorCalcLightMapUV",
    "zorCalcInstanceWorldMatrix", "zorCalcInstanceUVScaleOffset", "zorCalcInstanceDiffuseColor",
    "zorCalcSkinMatrix", "zorGammatoLinear", "zorLineartoGamma", "defined",
    // type constructors
    "void", "int", "float", "bool", "vec2", "vec3", "vec4", "bvec2", "bvec3", "bvec4", "ivec2",
    "mat2", "mat3", "mat4",
    // GLSL functions
    "pow", "exp", "exp2", "log", "log2", "sqrt", "inversesqrt", "abs", "sign", "floor", "ceil",
    "fract", "mod", "min", "max", "radians", "degrees", "sin", "cos", "tan", "asin", "acos",
    "atan", "dFdx", "dFdy", "length", "distance", "dot", "cross", "normalize", "reflect",
    "refract", "inverse", "transpose", "clamp", "mix", "step", "smoothstep"};

}  // namespace

CGLSLMapper::CGLSLMapper(IGraph* graph) {
  InitializeIdentifierMap();
  InitializeFunctionMap(graph);
}

CGLSLMapper::~CGLSLMapper() = default;

void CGLSLMapper::InitializeIdentifierMap() { identifierMap = {}; }

void CGLSLMapper::InitializeFunctionMap(IGraph* graph) {
  functionMap.emplace("zorTexture", "zorTexture");
  functionMap.emplace("zorTextureCube", "zorTextureCube");
  functionMap.emplace("zorTextureCubeLOD", "zorTextureCubeLOD");
  webGL1 = graph != nullptr && graph->IsWebGL1();
  derivativesInWebGL1 = webGL1 && graph->GetTextureLodSupport() == 1;
  if (webGL1) {
    functionMap.emplace("zorTextureCubeRaw", "textureCube");
    functionMap.emplace("zorTextureCubeLODRaw",
                        graph->GetTextureLodSupport() == 1 ? "textureCubeLodEXT" : "textureCube");
  } else {
    functionMap.emplace("zorTextureCubeRaw", "texture");
    functionMap.emplace("zorTextureCubeLODRaw", "textureLod");
  }
  functionMap.emplace("zorTextureRaw", "texture");
  // GLSL ES 1.00 has no transpose: the prelude defines one of its own.
  if (webGL1) functionMap.emplace("transpose", kGLSLTransposeHelper);
  for (const char* name : kIdentityNames) {
    functionMap.emplace(name, name);
  }
}

void CGLSLMapper::AddUserFunction(const std::string& name) { userFunctions.insert(name); }

void CGLSLMapper::ClearUserFunctions() { userFunctions.clear(); }

bool CGLSLMapper::MapStageFunction(const std::string& name, uint32 shaderType,
                                   std::string& output) const {
  if (!MapFunction(name, output)) {
    return false;
  }
  if (webGL1 && shaderType == SHADER_TYPE_VERTEX) {
    if (name == "zorTextureRaw") output = "texture2D";
    if (name == "zorTextureCubeLODRaw") output = "textureCubeLod";
  }
  return true;
}

std::string CGLSLMapper::UnavailableReason(const std::string& name, uint32 shaderType) const {
  const bool inverse = webGL1 && name == "inverse";
  const bool derivative = name == "dFdx" || name == "dFdy";
  if (!inverse && !derivative) {
    return std::string();
  }
  if (inverse) {
    return "Function inverse is not available in WebGL1.\n";
  }
  if (shaderType != SHADER_TYPE_FRAGMENT) {
    return "Function " + name + " is not available in the vertex stage.\n";
  }
  if (webGL1 && !derivativesInWebGL1) {
    return "Function " + name + " is not available in WebGL1 without the standard derivatives extension.\n";
  }
  return std::string();
}

std::string CGLSLMapper::MapIdentifier(std::string name) const {
  const auto found = identifierMap.find(name);
  return found != identifierMap.end() ? found->second : name;
}

bool CGLSLMapper::RenamesCall(const std::string& name) const {
  const auto found = functionMap.find(name);
  return found != functionMap.end() && found->second != name;
}

bool CGLSLMapper::MapFunction(const std::string& name, std::string& output) const {
  const auto found = functionMap.find(name);
  if (found != functionMap.end()) {
    output = found->second;
    return true;
  }
  if (userFunctions.count(name) != 0) {
    output = name;
    return true;
  }
  return false;
}

}  // namespace shaderengine
