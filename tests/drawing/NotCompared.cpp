#include "drawing/NotCompared.h"

#include <initializer_list>

#include "drawing/CgCalls.h"
#include "frontend/CommonCompileParam.h"

namespace drawing {

using namespace shaderengine;

namespace {

// The Cg program without its groups for linear colour space, which neither
// text compiles in the gamma colour space the drawing uses (the ShaderLab
// text never defines the symbol).
std::string WithoutLinearColourSpaceGroups(const std::string& program) {
  static const std::string open = "#ifdef LUMO_COLOR_SPACE_IS_LINEAR";
  static const std::string close = "#endif";
  std::string text = program;
  for (size_t start = text.find(open); start != std::string::npos; start = text.find(open, start)) {
    const size_t end = text.find(close, start);
    text.erase(start, end == std::string::npos ? std::string::npos : end + close.size() - start);
  }
  return text;
}

bool CallsAny(const SPassSources& pass, std::initializer_list<const char*> functions) {
  const std::string text = WithoutLinearColourSpaceGroups(pass.cgProgram);
  for (const char* function : functions) {
    if (!FindCgCalls(text, function).empty()) return true;
  }
  return false;
}

bool HasAttribute(const SPassSources& pass, std::initializer_list<uint32> semantics) {
  if (pass.vertex == nullptr) return false;
  for (const auto& attribute : pass.vertex->attributes) {
    for (uint32 semantic : semantics) {
      if (attribute->semantic == static_cast<int32>(semantic)) return true;
    }
  }
  return false;
}

bool UsesInstancing(const SPassSources& pass) {
  return pass.flags.instanceDataMap || HasAttribute(pass, {VS_INSTANCEID}) ||
         CallsAny(pass, {"zorCalcInstanceWorldMatrix", "zorCalcInstanceUVScaleOffset", "zorCalcInstanceDiffuseColor"});
}

bool UsesSkinning(const SPassSources& pass) {
  return pass.flags.skinMeshAnimation || HasAttribute(pass, {VS_BLENDINDEX, VS_BLENDWEIGHT}) ||
         CallsAny(pass, {"zorCalcSkinMatrix"});
}

bool UsesShadowMaps(const SPassSources& pass) {
  return pass.flags.normalShadowMap || pass.flags.varianceShadowMap ||
         CallsAny(pass, {"zorCalcShadowCoord", "zorCalcShadowAttenuation"});
}

bool UsesColourSpaceConversions(const SPassSources& pass) {
  return CallsAny(pass, {"zorGammatoLinear", "zorLineartoGamma"});
}

// Both conventions agree for the engine's light-map scale and offset, which
// the scene keeps symmetric about the middle of V (see Scene.h); another
// scale and offset differs.
bool UsesLightMapCoordinates(const SPassSources& pass) {
  for (const SCgCall& call : FindCgCalls(WithoutLinearColourSpaceGroups(pass.cgProgram), "zorCalcLightMapUV")) {
    if (call.arguments.size() != 2 || call.arguments[1] != "unity_LightmapST") return true;
  }
  return false;
}

}  // namespace

const std::vector<SEngineMechanism>& EngineMechanisms() {
  static const std::vector<SEngineMechanism> mechanisms = {
      {"instancing",
       "the instance functions of the ShaderLab text return constants (the identity matrix, (1, 1, 0, 0), "
       "(1, 1, 1, 1)) and its instance id is the draw's system value, while the GLSL stages read the "
       "instance data texture and a float attribute",
       UsesInstancing},
      {"skinning",
       "zorCalcSkinMatrix of the ShaderLab text is the identity and its blend index and weight are no vertex "
       "inputs, while the GLSL stages blend the bone matrices of their uniform array",
       UsesSkinning},
      {"shadow maps",
       "the ShaderLab text takes the engine's screen-space shadow (none unless the engine defines "
       "SHADOWS_SCREEN), the GLSL stages sample their own shadow map with their own parameters",
       UsesShadowMaps},
      {"colour-space conversions",
       "zorGammatoLinear and zorLineartoGamma return the colour unchanged in the ShaderLab text (the engine "
       "converts in its texture and render-target formats) and raise it to a power of 2.2 in the GLSL stages",
       UsesColourSpaceConversions},
      {"light-map coordinates",
       "zorCalcLightMapUV of the GLSL stages flips the V axis around the scale and offset for the platform's "
       "texture origin, the ShaderLab text's does not (the engine's light maps have the other origin); the two "
       "agree only for a scale and offset symmetric about the middle of V, as the engine's is in the scene",
       UsesLightMapCoordinates},
  };
  return mechanisms;
}

std::vector<std::string> MechanismsUsedBy(const SPassSources& pass) {
  std::vector<std::string> used;
  for (const SEngineMechanism& mechanism : EngineMechanisms()) {
    if (mechanism.usedBy(pass)) used.push_back(mechanism.name);
  }
  return used;
}

}  // namespace drawing
