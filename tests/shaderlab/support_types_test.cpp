// The small pieces under the writers: the built-in Cg texts.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "shaderlab/ShaderLabBuiltinFunctions.h"

namespace {

using namespace shaderengine;

TEST(ShaderLabBuiltinFunctions, TextsInOrderWithTheirLayout) {
  const std::string base(GetShaderLabBaseFunctionsText());
  const std::string shadow(GetShaderLabShadowFunctionsText());
  const std::string instancing(GetShaderLabInstancingFunctionsText());
  const std::string skinning(GetShaderLabSkinningFunctionsText());
  for (const std::string& text : {base, shadow, instancing, skinning}) {
    EXPECT_EQ(text.front(), '\n');
    EXPECT_EQ(text.substr(text.size() - 2), "\n\t");
  }
  std::string out;
  AppendShaderLabBuiltinFunctions(out, false, false, false);
  EXPECT_EQ(out, base);
  out.clear();
  AppendShaderLabBuiltinFunctions(out, true, true, true);
  EXPECT_EQ(out, base + shadow + instancing + skinning);
  out.clear();
  AppendShaderLabBuiltinFunctions(out, false, false, true);
  EXPECT_EQ(out, base + skinning);
}

TEST(ShaderLabBuiltinFunctions, DefineTheirSignatures) {
  struct SRow {
    std::string_view text;
    const char* header;
  };
  const SRow rows[] = {
      {GetShaderLabBaseFunctionsText(), "\t\tfloat zorMod(float a, float b) {\n"},
      {GetShaderLabBaseFunctionsText(), "\t\tfloat2 zorMod(float2 a, float2 b) {\n"},
      {GetShaderLabBaseFunctionsText(), "\t\tfloat3 zorMod(float3 a, float3 b) {\n"},
      {GetShaderLabBaseFunctionsText(), "\t\tfloat4 zorMod(float4 a, float4 b) {\n"},
      {GetShaderLabBaseFunctionsText(), "\t\tfloat2x2 zorUpdateMatrix(float2x2 m, int column, float2 v) {\n"},
      {GetShaderLabBaseFunctionsText(), "\t\tfloat3x3 zorUpdateMatrix(float3x3 m, int column, float3 v) {\n"},
      {GetShaderLabBaseFunctionsText(), "\t\tfloat4x4 zorUpdateMatrix(float4x4 m, int column, float4 v) {\n"},
      {GetShaderLabBaseFunctionsText(), "\t\tfloat2 zorCalcLightMapUV(float2 SrcUV, float4 TexST)\n\t\t{\n"},
      {GetShaderLabBaseFunctionsText(), "\t\tfloat4 zorGammatoLinear(float4 SrcCol)\n\t\t{\n"},
      {GetShaderLabBaseFunctionsText(), "\t\tfloat4 zorLineartoGamma(float4 SrcCol)\n\t\t{\n"},
      {GetShaderLabShadowFunctionsText(), "\t\tfloat4 zorCalcShadowCoord(float3 worldPos)\n\t\t{\n"},
      {GetShaderLabShadowFunctionsText(),
       "\t\tfloat zorCalcShadowAttenuation(float4 shadowCoord, float3 worldPos)\n\t\t{\n"},
      {GetShaderLabInstancingFunctionsText(),
       "\t\tfloat4x4 zorCalcInstanceWorldMatrix(float InstanceID)\n\t\t{\n"},
      {GetShaderLabInstancingFunctionsText(),
       "\t\tfloat4 zorCalcInstanceUVScaleOffset(float InstanceID)\n\t\t{\n"},
      {GetShaderLabInstancingFunctionsText(),
       "\t\tfloat4 zorCalcInstanceDiffuseColor(float InstanceID)\n\t\t{\n"},
      {GetShaderLabSkinningFunctionsText(),
       "\t\tfloat4x4 zorCalcSkinMatrix(uint4 BoneIndexes, float4 BoneWeights)\n\t\t{\n"},
  };
  for (const SRow& row : rows) {
    EXPECT_NE(row.text.find(row.header), std::string_view::npos) << row.header;
  }
  // The column update goes through the transpose, since Cg indexes rows.
  EXPECT_NE(GetShaderLabBaseFunctionsText().find("\t\t  rows[column] = v;\n"), std::string_view::npos);
}

}  // namespace
