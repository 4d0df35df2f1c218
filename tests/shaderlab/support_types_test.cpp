// The small pieces under the writers: the text writer with its size guard,
// the variable table's scopes and the built-in Cg texts.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "shaderlab/ShaderLabBuiltinFunctions.h"
#include "shaderlab/ShaderLabTextWriter.h"
#include "shaderlab/ShaderLabVariableTable.h"

namespace {

using namespace shaderengine;

TEST(ShaderLabTextWriter, IndentsOneTabPerLevel) {
  CShaderLabTextWriter writer;
  std::string out;
  EXPECT_TRUE(writer.Line(out, "a"));
  {
    CShaderLabScopedIndent one(writer);
    CShaderLabScopedIndent two(writer);
    EXPECT_TRUE(writer.Line(out, "b"));
  }
  writer.DecreaseIndent();
  EXPECT_EQ(writer.GetIndent(), "");  // below zero writes no tabs
  EXPECT_TRUE(writer.Line(out, "c"));
  EXPECT_EQ(out, "a\n\t\tb\nc\n");
}

TEST(ShaderLabTextWriter, RefusesToGrowPastTheLimit) {
  CShaderLabTextWriter writer;
  writer.SetLimitForTesting(8);
  std::string out;
  EXPECT_TRUE(writer.Append(out, {"1234", "5678"}));
  EXPECT_FALSE(writer.HasOverflowed());
  EXPECT_FALSE(writer.Append(out, {"9"}));
  EXPECT_TRUE(writer.HasOverflowed());
  EXPECT_EQ(out, "12345678");
  // Once overflowed, nothing more is appended anywhere.
  std::string other;
  EXPECT_FALSE(writer.Append(other, {"x"}));
  EXPECT_EQ(other, "");
}

TEST(ShaderLabVariableTable, FirstEntryStaysAndScopesDropTheirOwn) {
  SShaderLabVariableTable table;
  EXPECT_EQ(table.Find("m"), nullptr);
  table.Declare("m", "float4x4", false);  // opens the bottom scope
  EXPECT_EQ(table.GetScopeDepth(), 1u);
  table.PushScope();
  table.Declare("m", "float3x3", false);  // inherited entry stays
  table.Declare("inner", "float2x2", true);
  ASSERT_NE(table.Find("m"), nullptr);
  EXPECT_EQ(std::get<0>(*table.Find("m")), "float4x4");
  ASSERT_NE(table.Find("inner"), nullptr);
  EXPECT_TRUE(std::get<1>(*table.Find("inner")));
  table.PopScope();
  EXPECT_EQ(table.Find("inner"), nullptr);
  ASSERT_NE(table.Find("m"), nullptr);
  EXPECT_EQ(std::get<0>(*table.Find("m")), "float4x4");
  table.PopScope();
  EXPECT_TRUE(table.IsEmpty());
  EXPECT_EQ(table.Find("m"), nullptr);
  table.PopScope();  // closing with none open changes nothing
  EXPECT_TRUE(table.IsEmpty());
}

// Many names in nested scopes: the index grows several times while scopes
// are open, probes collide, and closing scopes must leave every older name
// findable and every dropped one gone.
TEST(ShaderLabVariableTable, ManyNamesInNestedScopes) {
  SShaderLabVariableTable table;
  const int kScopes = 8;
  const int kPerScope = 100;
  auto name = [](int scope, int i) { return "v" + std::to_string(scope) + "_" + std::to_string(i); };
  for (int scope = 0; scope < kScopes; ++scope) {
    table.PushScope();
    for (int i = 0; i < kPerScope; ++i) {
      table.Declare(name(scope, i), scope % 2 ? "float4x4" : "float3", i % 3 == 0);
    }
  }
  for (int scope = kScopes - 1; scope >= 0; --scope) {
    for (int older = 0; older <= scope; ++older) {
      for (int i = 0; i < kPerScope; ++i) {
        const SShaderLabVariableTable::SEntry* entry = table.Find(name(older, i));
        ASSERT_NE(entry, nullptr) << name(older, i);
        EXPECT_EQ(std::get<0>(*entry), older % 2 ? "float4x4" : "float3");
        EXPECT_EQ(std::get<1>(*entry), i % 3 == 0);
      }
    }
    EXPECT_TRUE(table.MayHoldMatrix(name(1, 0)));
    table.PopScope();
    for (int i = 0; i < kPerScope; ++i) {
      EXPECT_EQ(table.Find(name(scope, i)), nullptr) << name(scope, i);
    }
  }
  EXPECT_TRUE(table.IsEmpty());
  // Scopes opened and closed many times over (as blocks in a long
  // function) reuse the room that closed scopes freed.
  table.PushScope();
  table.Declare("kept", "float", false);
  for (int round = 0; round < 200; ++round) {
    table.PushScope();
    for (int i = 0; i < 10; ++i) {
      table.Declare(name(round, i), round % 2 ? "float2" : "int", false);
    }
    ASSERT_NE(table.Find(name(round, 9)), nullptr);
    EXPECT_EQ(std::get<0>(*table.Find(name(round, 9))), round % 2 ? "float2" : "int");
    table.PopScope();
    EXPECT_EQ(table.Find(name(round, 0)), nullptr);
  }
  ASSERT_NE(table.Find("kept"), nullptr);
  table.PopScope();
  // Reset forgets the matrix names too; names can be entered again.
  table.Reset();
  EXPECT_FALSE(table.MayHoldMatrix(name(1, 0)));
  table.Declare("v0_0", "float2x2", false);
  ASSERT_NE(table.Find("v0_0"), nullptr);
  EXPECT_EQ(std::get<0>(*table.Find("v0_0")), "float2x2");
}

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
