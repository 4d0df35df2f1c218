// Stand-in for the engine's shadow include (see UnityCG.cginc). The screen
// shadow map is an engine mechanism that the stub does not model: the
// shadow sampler exists only when SHADOWS_SCREEN is defined, which nothing
// here defines.
#ifndef LUMO_ENGINE_STUB_AUTOLIGHT
#define LUMO_ENGINE_STUB_AUTOLIGHT
#include "UnityCG.cginc"

#ifdef SHADOWS_SCREEN
Texture2D _ShadowMapTexture;
SamplerState sampler_ShadowMapTexture;
inline float unitySampleShadow(float4 shadowCoord) {
  return _ShadowMapTexture.Sample(sampler_ShadowMapTexture, shadowCoord.xy / shadowCoord.w).r;
}
#endif

#endif
