// Stand-in for the engine's shadow include (see UnityCG.cginc). The
// generated programs sample the screen-space shadow only under
// SHADOWS_SCREEN, which the engine defines per compiled variant; the stub
// leaves it undefined, like a variant without that keyword, and still
// declares the sampling function.
#ifndef VALIDITY_STUB_AUTOLIGHT_INCLUDED
#define VALIDITY_STUB_AUTOLIGHT_INCLUDED

Texture2D _ShadowMapTexture;
SamplerState sampler_ShadowMapTexture;

float unitySampleShadow(float4 shadowCoord) {
  return _ShadowMapTexture.SampleLevel(sampler_ShadowMapTexture, shadowCoord.xy / shadowCoord.w, 0).r;
}

#endif
