// A small stand-in for the engine's main include file, written for the
// validity tests from the public HLSL language only: the engine uniforms,
// constants and texture macros that generated ShaderLab programs name, as
// plain global uniforms and real texture and sampler objects, so that the
// programs can be checked (and compiled to SPIR-V) without the engine.
// It declares only what the ShaderLab back end writes; values are the
// engine's business.
#ifndef VALIDITY_STUB_UNITYCG_INCLUDED
#define VALIDITY_STUB_UNITYCG_INCLUDED

// Matrices.
float4x4 unity_ObjectToWorld;
float4x4 unity_WorldToObject;
float4x4 unity_CameraToWorld;
float4x4 unity_CameraInvProjection;
float4x4 unity_WorldToShadow[4];
float4x4 unity_MatrixV;
float4x4 unity_MatrixP;
#define UNITY_MATRIX_V unity_MatrixV
#define UNITY_MATRIX_P unity_MatrixP

// Camera, time, light map.
float3 _WorldSpaceCameraPos;
float4 _Time;
float4 unity_LightmapST;

// Textures: a texture object and a sampler object per declared texture.
#define UNITY_DECLARE_TEX2D(name) Texture2D name; SamplerState sampler##name
#define UNITY_DECLARE_TEXCUBE(name) TextureCube name; SamplerState sampler##name
#define UNITY_SAMPLE_TEX2D(name, uv) name.Sample(sampler##name, uv)
#define UNITY_SAMPLE_TEX2D_LOD(name, uv, lod) name.SampleLevel(sampler##name, uv, lod)
#define UNITY_SAMPLE_TEXCUBE(name, dir) name.Sample(sampler##name, dir)
#define UNITY_SAMPLE_TEXCUBE_LOD(name, dir, lod) name.SampleLevel(sampler##name, dir, lod)

UNITY_DECLARE_TEX2D(unity_Lightmap);
UNITY_DECLARE_TEXCUBE(unity_SpecCube0);
#define UNITY_SPECCUBE_LOD_STEPS (6)

// The screen position of a clip-space position (x, y in 0..w).
float4 ComputeScreenPos(float4 clipPosition) {
  float4 screen = clipPosition * 0.5f;
  screen.xy = float2(screen.x, screen.y) + screen.w;
  screen.zw = clipPosition.zw;
  return screen;
}

#endif
