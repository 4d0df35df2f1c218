// The fixed pieces of the GLSL prelude. Each begins with a line feed and ends
// with a line holding one tab and no line feed, which the next piece's
// leading line feed ends.
#pragma once

namespace shaderengine {
namespace prelude {

extern const char* const kGammaConversions;
extern const char* const kLightMapFunction;
extern const char* const kShadowCoordFunction;
// zorFetchElement: sampling form for WebGL 1 class devices, texel-fetch form
// for the others.
extern const char* const kElementFetchSampling;
extern const char* const kElementFetchTexel;
extern const char* const kInstancingFunctions;
extern const char* const kSkinningFunctions;
// zorCalcShadowAttenuation with texture2DProj (WebGL 1 class) or textureProj.
extern const char* const kShadowAttenuationWebGL1;
extern const char* const kShadowAttenuation;

}  // namespace prelude
}  // namespace shaderengine
