// The Cg text of the built-in shader functions. Headers and braces stand
// at two tabs, statements at three; zorMod and zorUpdateMatrix open their
// body on the header line. zorUpdateMatrix replaces one column of a matrix
// (Cg indexes rows, so the column is a row of the transpose).
#include "shaderlab/ShaderLabBuiltinFunctions.h"

namespace shaderengine {

namespace {

constexpr std::string_view kBaseText =
    "\n"
    "\t\tfloat zorMod(float a, float b) {\n"
    "\t\t\treturn a - b * floor(a / b);\n"
    "\t\t}\n"
    "\n"
    "\t\tfloat2 zorMod(float2 a, float2 b) {\n"
    "\t\t\treturn a - b * floor(a / b);\n"
    "\t\t}\n"
    "\n"
    "\t\tfloat3 zorMod(float3 a, float3 b) {\n"
    "\t\t\treturn a - b * floor(a / b);\n"
    "\t\t}\n"
    "\n"
    "\t\tfloat4 zorMod(float4 a, float4 b) {\n"
    "\t\t\treturn a - b * floor(a / b);\n"
    "\t\t}\n"
    "\n"
    "\t\tfloat2x2 zorUpdateMatrix(float2x2 m, int column, float2 v) {\n"
    "\t\t  float2x2 rows = transpose(m);\n"
    "\t\t  rows[column] = v;\n"
    "\t\t  m = transpose(rows);\n"
    "\t\t  return m;\n"
    "\t\t}\n"
    "\n"
    "\t\tfloat3x3 zorUpdateMatrix(float3x3 m, int column, float3 v) {\n"
    "\t\t  float3x3 rows = transpose(m);\n"
    "\t\t  rows[column] = v;\n"
    "\t\t  m = transpose(rows);\n"
    "\t\t  return m;\n"
    "\t\t}\n"
    "\n"
    "\t\tfloat4x4 zorUpdateMatrix(float4x4 m, int column, float4 v) {\n"
    "\t\t  float4x4 rows = transpose(m);\n"
    "\t\t  rows[column] = v;\n"
    "\t\t  m = transpose(rows);\n"
    "\t\t  return m;\n"
    "\t\t}\n"
    "\n"
    "\t\tfloat2 zorCalcLightMapUV(float2 SrcUV, float4 TexST)\n"
    "\t\t{\n"
    "\t\t\tfloat2 uv = SrcUV.xy * TexST.xy + TexST.zw;\n"
    "\t\t\treturn uv;\n"
    "\t\t}\n"
    "\n"
    "\t\tfloat4 zorGammatoLinear(float4 SrcCol)\n"
    "\t\t{\n"
    "\t\t\tfloat4 col = SrcCol;\n"
    "\t\t\treturn col;\n"
    "\t\t}\n"
    "\n"
    "\t\tfloat4 zorLineartoGamma(float4 SrcCol)\n"
    "\t\t{\n"
    "\t\t\tfloat4 col = SrcCol;\n"
    "\t\t\treturn col;\n"
    "\t\t}\n"
    "\t";

constexpr std::string_view kShadowText =
    "\n"
    "\t\tfloat4 zorCalcShadowCoord(float3 worldPos)\n"
    "\t\t{\n"
    "\t\t\treturn ComputeScreenPos(mul(UNITY_MATRIX_P, mul(UNITY_MATRIX_V, float4(worldPos, 1.0))));\n"
    "\t\t}\n"
    "\n"
    "\t\tfloat zorCalcShadowAttenuation(float4 shadowCoord, float3 worldPos)\n"
    "\t\t{\n"
    "\t\t\t#ifdef SHADOWS_SCREEN\n"
    "\t\t\tfloat shadow = unitySampleShadow(shadowCoord);\n"
    "\t\t\t#else\n"
    "\t\t\tfloat shadow = 1.0;\n"
    "\t\t\t#endif\n"
    "\t\t\treturn shadow;\n"
    "\t\t}\n"
    "\t";

constexpr std::string_view kInstancingText =
    "\n"
    "\t\tfloat4x4 zorCalcInstanceWorldMatrix(float InstanceID)\n"
    "\t\t{\n"
    "\t\t\treturn float4x4(\n"
    "\t\t\t\t1.0, 0.0, 0.0, 0.0,\n"
    "\t\t\t\t0.0, 1.0, 0.0, 0.0,\n"
    "\t\t\t\t0.0, 0.0, 1.0, 0.0,\n"
    "\t\t\t\t0.0, 0.0, 0.0, 1.0);\n"
    "\t\t}\n"
    "\n"
    "\t\tfloat4 zorCalcInstanceUVScaleOffset(float InstanceID)\n"
    "\t\t{\n"
    "\t\t\treturn float4(1.0f, 1.0f, 0.0f, 0.0f);\n"
    "\t\t}\n"
    "\n"
    "\t\tfloat4 zorCalcInstanceDiffuseColor(float InstanceID)\n"
    "\t\t{\n"
    "\t\t\treturn float4(1.0f, 1.0f, 1.0f, 1.0f);\n"
    "\t\t}\n"
    "\t";

constexpr std::string_view kSkinningText =
    "\n"
    "\t\tfloat4x4 zorCalcSkinMatrix(uint4 BoneIndexes, float4 BoneWeights)\n"
    "\t\t{\n"
    "\t\t\treturn float4x4(1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0);\n"
    "\t\t}\n"
    "\t";

}  // namespace

std::string_view GetShaderLabBaseFunctionsText() { return kBaseText; }
std::string_view GetShaderLabShadowFunctionsText() { return kShadowText; }
std::string_view GetShaderLabInstancingFunctionsText() { return kInstancingText; }
std::string_view GetShaderLabSkinningFunctionsText() { return kSkinningText; }

void AppendShaderLabBuiltinFunctions(std::string& out, bool shadow, bool instancing, bool skinning) {
  out.append(kBaseText.data(), kBaseText.size());
  if (shadow) {
    out.append(kShadowText.data(), kShadowText.size());
  }
  if (instancing) {
    out.append(kInstancingText.data(), kInstancingText.size());
  }
  if (skinning) {
    out.append(kSkinningText.data(), kSkinningText.size());
  }
}

}  // namespace shaderengine
