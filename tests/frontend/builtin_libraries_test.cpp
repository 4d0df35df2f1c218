// The three built-in libraries: their map, their frame, and that each
// compiles into what a shader including it receives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LUMOCore/BuiltinLibraries.h"
#include "ParserTestSupport.h"
#include "support/Golden.h"

namespace lumotest {
namespace {

TEST(BuiltinLibrariesTest, MapHoldsTheThreeLibrariesInNameOrder) {
  const auto sources = shaderengine::GetBuiltinLibrarySources();
  std::vector<std::string> keys;
  for (const auto& entry : sources) {
    keys.push_back(entry.first);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"LUMOCore/Common", "LUMOCore/Lighting", "LUMOCore/Texture"}));
  EXPECT_EQ(sources.at("LUMOCore/Common"), shaderengine::GetBuiltinCommonSource());
  EXPECT_EQ(sources.at("LUMOCore/Lighting"), shaderengine::GetBuiltinLightingSource());
  EXPECT_EQ(sources.at("LUMOCore/Texture"), shaderengine::GetBuiltinTextureSource());
}

// The embedded texts are the .lumo files byte for byte.
TEST(BuiltinLibrariesTest, TextsAreTheSourceFiles) {
  EXPECT_EQ(shaderengine::GetBuiltinCommonSource(), ReadFileText(SourcePath("src/LUMOCore/Common.lumo")));
  EXPECT_EQ(shaderengine::GetBuiltinTextureSource(), ReadFileText(SourcePath("src/LUMOCore/Texture.lumo")));
  EXPECT_EQ(shaderengine::GetBuiltinLightingSource(), ReadFileText(SourcePath("src/LUMOCore/Lighting.lumo")));
}

TEST(BuiltinLibrariesTest, EveryTextHasTheFrameAndIsAscii) {
  for (const auto& [key, text] : shaderengine::GetBuiltinLibrarySources()) {
    EXPECT_EQ(text.rfind("\n#version 1\n\nlumolib \"" + key + "\"\n{\n", 0), 0u) << key;
    EXPECT_GE(text.size(), 3u);
    EXPECT_EQ(text.substr(text.size() - 3), key == "LUMOCore/Common" ? "}\n\n" : "\n}\n") << key;
    for (const char c : text) {
      EXPECT_LT(static_cast<unsigned char>(c), 0x80u) << key;
    }
  }
  EXPECT_EQ(shaderengine::GetBuiltinCommonSource(), "\n#version 1\n\nlumolib \"LUMOCore/Common\"\n{\n}\n\n");
}

TEST(BuiltinLibrariesTest, EachCompilesAsALibraryNamedByItsKey) {
  for (const auto& [key, text] : shaderengine::GetBuiltinLibrarySources()) {
    const SCompileRun run = CompileSource(text, key);
    ASSERT_TRUE(run.ok) << key << ::testing::PrintToString(run.messages);
    EXPECT_EQ(run.compiler->GetFileType(), shaderengine::FILE_TYPE_LUMOLIB) << key;
    EXPECT_EQ(run.compiler->GetLUMOLibDescriptor()->name, key);
    EXPECT_EQ(run.compiler->GetLUMOLibDescriptor()->version, 1);
    EXPECT_TRUE(run.messages.empty()) << key;
  }
}

TEST(BuiltinLibrariesTest, CommonIsEmpty) {
  const SCompileRun run = CompileSource(shaderengine::GetBuiltinCommonSource(), "LUMOCore/Common");
  ASSERT_TRUE(run.ok);
  const auto& program = run.compiler->GetLUMOLibDescriptor()->program;
  EXPECT_TRUE(program->functions.empty());
  EXPECT_TRUE(program->structs.empty());
  EXPECT_TRUE(program->globals.empty());
  EXPECT_TRUE(program->defines.empty());
}

TEST(BuiltinLibrariesTest, TextureHoldsTheUVTransform) {
  const SCompileRun run = CompileSource(shaderengine::GetBuiltinTextureSource(), "LUMOCore/Texture");
  ASSERT_TRUE(run.ok);
  const auto& functions = run.compiler->GetLUMOLibDescriptor()->program->functions;
  ASSERT_EQ(functions.size(), 1u);
  EXPECT_EQ(functions[0]->returnType, "vec2");
  EXPECT_EQ(functions[0]->name, "zorCalcUVTransform");
  EXPECT_EQ(PrintTrees(functions[0]->params), "DECL(VAR(vec2, SrcUV)); DECL(VAR(vec4, TexST))");
  EXPECT_EQ(PrintTree(functions[0]->body),
            "BLOCK{RETURN(ADD(MUL(MEMBER(SrcUV, xy), MEMBER(TexST, xy)), MEMBER(TexST, zw)))}");
}

// "returnType name(type param, ...)" of a function.
std::string Signature(const shaderengine::SFunction& function) {
  std::string text = function.returnType + " " + function.name + "(";
  for (size_t i = 0; i < function.params.size(); ++i) {
    const auto& declaration = function.params[i]->left;
    text += (i == 0 ? "" : ", ") + declaration->left->text + " " + declaration->right->text;
  }
  return text + ")";
}

TEST(BuiltinLibrariesTest, LightingDeclaresItsFunctionsInOrder) {
  const SCompileRun run = CompileSource(shaderengine::GetBuiltinLightingSource(), "LUMOCore/Lighting");
  ASSERT_TRUE(run.ok) << ::testing::PrintToString(run.messages);
  const auto& program = run.compiler->GetLUMOLibDescriptor()->program;
  std::vector<std::string> signatures;
  for (const auto& function : program->functions) {
    signatures.push_back(Signature(*function));
  }
  const std::string direct =
      "vec3 worldNormal, vec3 worldPos, vec3 cameraPos, vec3 surfaceColor, float roughness, float metallic, "
      "vec3 lightColor, vec3 lightDir";
  EXPECT_EQ(signatures,
            (std::vector<std::string>{
                "vec3 zorCalcDiffuseBRDF(vec3 surfaceColor, float metallic)",
                "vec3 zorCalcSpecularBRDF(vec3 surfaceColor, float roughness, float metallic, float NdH, float LdH)",
                "vec3 zorCalcFrenelReflection(vec3 surfaceColor, float metallic, float NdV)",
                "vec3 zorComputeDirectLight(" + direct + ")",
                "vec2 zorEnvBRDFApprox(float Roughness, float NoV)",
                "vec3 zorGetIrradiance(vec3 normal_forEnv, ivec2 hdriFormat)",
                "vec3 zorGetRadiance(vec3 reflection, float lod, ivec2 hdriFormat)",
                "vec3 zorFresnelSchlickRoughness(vec3 F0, float cosTheta, float roughness)",
                "ZORIBLResult zorIBL(float NdotV, vec3 viewDirection, vec3 albedo, vec3 F0, float perceptualRoughness, "
                "ivec2 hdriFormat, vec3 normal_forEnv, vec3 reflection)",
                "vec3 zorComputeIndirectLight(" + direct + ")",
                "vec3 zorComputeIBLLight(vec3 worldNormal, vec3 worldPos, vec3 cameraPos, vec3 surfaceColor, "
                "float roughness, float metallic)",
            }));
  EXPECT_EQ(PrintTrees(program->structs),
            "STRUCT ZORIBLResult{STMT(VAR(vec3, specular)); STMT(VAR(vec3, diffuse)); STMT(VAR(vec3, FssEss))}");
  EXPECT_EQ(program->precisions,
            (std::map<shaderengine::uint32, std::string>{{shaderengine::TYPE_FLOAT, "highp"},
                                                         {shaderengine::TYPE_VEC3, "highp"},
                                                         {shaderengine::TYPE_VEC4, "highp"}}));
  ASSERT_EQ(program->defines.size(), 1u);
  const auto& define = *program->defines.begin();
  ASSERT_EQ(define->args.size(), 2u);
  EXPECT_EQ(define->args[0]->text, "ZOR_MIN_REFLECTIVITY");
  EXPECT_EQ(PrintTree(define->args[1]), "0.04");
  EXPECT_TRUE(program->globals.empty());
  EXPECT_TRUE(program->includes.empty());
}

// Spot checks of computations that the writers depend on: the reflectivity
// constant is expanded and the conversions choose by the format code.
TEST(BuiltinLibrariesTest, LightingBodiesUseTheExpandedConstant) {
  const SCompileRun run = CompileSource(shaderengine::GetBuiltinLightingSource(), "LUMOCore/Lighting");
  ASSERT_TRUE(run.ok);
  const auto& functions = run.compiler->GetLUMOLibDescriptor()->program->functions;
  ASSERT_EQ(functions.size(), 11u);
  EXPECT_EQ(PrintTree(functions[0]->body),
            "BLOCK{STMT(ASSIGN(VAR(float, oneMinusReflectivity), SUB(P:SUB(1.0, 0.04), MUL(metallic, P:SUB(1.0, "
            "0.04))))); STMT(ASSIGN(VAR(vec3, diffuseColor), MUL(MEMBER(surfaceColor, rgb), oneMinusReflectivity))); "
            "RETURN(diffuseColor)}");
  EXPECT_EQ(PrintTree(functions[5]->body),
            "BLOCK{STMT(ASSIGN(VAR(vec4, texel), CALL zorTextureCube(ZOR_IBL_DIFFUSE_MAP, normal_forEnv))); "
            "#ifdef(LUMO_COLOR_SPACE_IS_LINEAR); STMT(ASSIGN(texel, CALL zorLineartoGamma(texel))); #endif(); "
            "STMT(VAR(vec3, irradiance)); "
            "IF(EQ(MEMBER(hdriFormat, x), 0)){BLOCK{STMT(ASSIGN(irradiance, CALL pow(MEMBER(texel, rgb), CALL "
            "vec3(2.2))))}} "
            "ELSEIF(EQ(MEMBER(hdriFormat, x), 3)){BLOCK{STMT(ASSIGN(irradiance, MUL(MEMBER(texel, rgb), CALL pow(2.0, "
            "SUB(MUL(MEMBER(texel, a), 255.0), 128.0)))))}} "
            "ELSE{BLOCK{STMT(ASSIGN(irradiance, MEMBER(texel, rgb)))}}; RETURN(irradiance)}");
}

}  // namespace
}  // namespace lumotest
