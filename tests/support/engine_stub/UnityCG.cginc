// A small stand-in for the engine's shader include files, for compiling the
// Cg programs of the ShaderLab text with an HLSL compiler in the tests. It
// declares what the generated programs name, in plain HLSL: the engine
// uniforms as plain globals with the types the engine gives them, textures
// as real texture and sampler objects, and the sampling macros over them.
// The drawing tests feed these globals by name, so each declaration here is
// one side of the engine-uniform pairs in tests/drawing/EngineUniforms.cpp.
#ifndef LUMO_ENGINE_STUB_UNITYCG
#define LUMO_ENGINE_STUB_UNITYCG

// Matrices, read with mul(matrix, column vector).
float4x4 unity_ObjectToWorld;
float4x4 unity_WorldToObject;
float4x4 UNITY_MATRIX_V;
float4x4 UNITY_MATRIX_P;
float4x4 unity_CameraToWorld;
float4x4 unity_CameraInvProjection;
float4x4 unity_WorldToShadow[4];

// The camera position has three components; the light position is a
// direction towards the light (w = 0) for a directional light.
float3 _WorldSpaceCameraPos;
float4 _WorldSpaceLightPos0;
// (t / 20, t, 2t, 3t) for the time t in seconds.
float4 _Time;
float4 unity_LightmapST;

// The number of mip steps of the reflection cube; a constant of the engine,
// not a uniform. The drawing tests give the matching uniforms of the other
// back end this value.
#define UNITY_SPECCUBE_LOD_STEPS 6

// A texture and its sampler, named sampler + the texture's name.
#define UNITY_DECLARE_TEX2D(tex) Texture2D tex; SamplerState sampler##tex
#define UNITY_DECLARE_TEXCUBE(tex) TextureCube tex; SamplerState sampler##tex
#define UNITY_SAMPLE_TEX2D(tex, coord) tex.Sample(sampler##tex, coord)
#define UNITY_SAMPLE_TEXCUBE(tex, coord) tex.Sample(sampler##tex, coord)
#define UNITY_SAMPLE_TEXCUBE_LOD(tex, coord, lod) tex.SampleLevel(sampler##tex, coord, lod)

UNITY_DECLARE_TEXCUBE(unity_SpecCube0);
UNITY_DECLARE_TEX2D(unity_Lightmap);

// The clip-space position as a projective coordinate over the screen
// ([0, w] on x and y). Only the shadow functions use it, which the drawing
// tests do not compare.
float4 ComputeScreenPos(float4 clipPosition) {
  return float4((clipPosition.xy + clipPosition.w) * 0.5, clipPosition.zw);
}

#endif
