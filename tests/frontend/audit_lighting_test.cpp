// Audit of the Lighting library's computations: the bodies of the functions
// whose formulas the writers pass on unchanged, as parsed trees. Each row was
// checked by hand against the listed computation (reflectivity 0.04 already
// expanded, one statement per line, the specular channels raised to 0.0 by
// three component assignments, the luminance weights and the two clamps).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LUMOCore/BuiltinLibraries.h"
#include "frontend/ParserTestSupport.h"

namespace lumotest {
namespace {

struct SLightingBody {
  size_t index;
  const char* name;
  const char* tree;
};

TEST(AuditLightingTest, FunctionBodiesFollowTheListedComputations) {
  const SCompileRun run = CompileSource(shaderengine::GetBuiltinLightingSource(), "LUMOCore/Lighting");
  ASSERT_TRUE(run.ok) << (run.messages.empty() ? std::string() : run.messages.front());
  const auto& functions = run.compiler->GetLUMOLibDescriptor()->program->functions;
  ASSERT_EQ(functions.size(), 11u);
  const std::vector<SLightingBody> rows = {
    {1, "zorCalcSpecularBRDF",
     "BLOCK{STMT(ASSIGN(VAR(vec3, cSpec), CALL mix(CALL vec3(0.04), MEMBER(surfaceColor, rgb), metallic))); "
     "STMT(ASSIGN(VAR(float, r), CALL max(0.04, roughness))); "
     "STMT(ASSIGN(VAR(float, a), MUL(r, r))); "
     "STMT(ASSIGN(VAR(float, a2), CALL max(0.001, MUL(a, a)))); "
     "STMT(ASSIGN(VAR(float, d), ADD(MUL(MUL(NdH, NdH), P:SUB(a2, 1.0)), 1.00001))); "
     "STMT(ASSIGN(VAR(float, specularTerm), DIV(a, P:MUL(MUL(CALL max(0.32, LdH), P:ADD(1.5, a)), d)))); "
     "STMT(ASSIGN(VAR(vec3, specular), MUL(specularTerm, cSpec))); "
     "RETURN(specular)}"},
    {2, "zorCalcFrenelReflection",
     "BLOCK{STMT(ASSIGN(VAR(vec3, F0), CALL mix(CALL vec3(0.04), surfaceColor, metallic))); "
     "STMT(ASSIGN(VAR(vec3, fresnel), ADD(F0, MUL(P:SUB(1.0, F0), CALL pow(SUB(1.0, NdV), 5.0))))); "
     "RETURN(fresnel)}"},
    {3, "zorComputeDirectLight",
     "BLOCK{STMT(ASSIGN(VAR(vec3, eye), CALL normalize(SUB(worldPos, cameraPos)))); "
     "STMT(ASSIGN(VAR(vec3, n), CALL normalize(worldNormal))); "
     "STMT(ASSIGN(VAR(vec3, v), CALL normalize(SUB(_, eye)))); "
     "STMT(ASSIGN(VAR(vec3, l), CALL normalize(SUB(_, lightDir)))); "
     "STMT(ASSIGN(VAR(vec3, h), CALL normalize(ADD(l, v)))); "
     "STMT(ASSIGN(VAR(float, NdL), CALL clamp(CALL dot(n, l), 0.0, 1.0))); "
     "STMT(ASSIGN(VAR(float, NdH), CALL clamp(CALL dot(n, h), 0.0, 1.0))); "
     "STMT(ASSIGN(VAR(float, LdH), CALL clamp(CALL dot(l, h), 0.0, 1.0))); "
     "STMT(ASSIGN(VAR(float, NdV), CALL clamp(CALL dot(n, v), 0.0, 1.0))); "
     "STMT(ASSIGN(VAR(vec3, diffuse), CALL zorCalcDiffuseBRDF(surfaceColor, metallic))); "
     "STMT(ASSIGN(VAR(vec3, specular), CALL zorCalcSpecularBRDF(surfaceColor, roughness, metallic, NdH, LdH))); "
     "STMT(ASSIGN(MEMBER(specular, r), CALL max(MEMBER(specular, r), 0.0))); "
     "STMT(ASSIGN(MEMBER(specular, g), CALL max(MEMBER(specular, g), 0.0))); "
     "STMT(ASSIGN(MEMBER(specular, b), CALL max(MEMBER(specular, b), 0.0))); "
     "STMT(ASSIGN(VAR(vec3, directLight), MUL(MUL(lightColor, NdL), P:ADD(diffuse, specular)))); "
     "RETURN(directLight)}"},
    {4, "zorEnvBRDFApprox",
     "BLOCK{STMT(ASSIGN(VAR(vec4, c0), CALL vec4(SUB(_, 1.0), SUB(_, 0.0275), SUB(_, 0.572), 0.022))); "
     "STMT(ASSIGN(VAR(vec4, c1), CALL vec4(1.0, 0.0425, 1.04, SUB(_, 0.04)))); "
     "STMT(ASSIGN(VAR(vec4, rr), ADD(MUL(Roughness, c0), c1))); "
     "STMT(ASSIGN(VAR(float, a004), ADD(MUL(CALL min(MUL(MEMBER(rr, x), MEMBER(rr, x)), CALL exp2(MUL(SUB(_, 9.28), NoV))), MEMBER(rr, x)), MEMBER(rr, y)))); "
     "STMT(ASSIGN(VAR(vec2, scaleBias), ADD(MUL(CALL vec2(SUB(_, 1.04), 1.04), a004), MEMBER(rr, zw)))); "
     "RETURN(scaleBias)}"},
    {8, "zorIBL",
     "BLOCK{STMT(ASSIGN(VAR(vec3, irradiance), CALL zorGetIrradiance(normal_forEnv, hdriFormat))); "
     "STMT(ASSIGN(VAR(float, lod), MUL(perceptualRoughness, P:SUB(ZOR_IBL_SPECULAR_MIPCOUNT, 1.0)))); "
     "STMT(ASSIGN(VAR(vec3, radiance), CALL zorGetRadiance(reflection, lod, hdriFormat))); "
     "STMT(ASSIGN(VAR(vec3, kS), CALL zorFresnelSchlickRoughness(F0, NdotV, perceptualRoughness))); "
     "STMT(ASSIGN(VAR(vec2, envBRDF), CALL zorEnvBRDFApprox(perceptualRoughness, NdotV))); "
     "STMT(ASSIGN(VAR(vec3, FssEss), ADD(MUL(kS, MEMBER(envBRDF, x)), MEMBER(envBRDF, y)))); "
     "STMT(ASSIGN(VAR(float, Ems), SUB(1.0, P:ADD(MEMBER(envBRDF, x), MEMBER(envBRDF, y))))); "
     "STMT(ASSIGN(VAR(vec3, Favg), ADD(F0, DIV(P:SUB(1.0, F0), 21.0)))); "
     "STMT(ASSIGN(VAR(vec3, FmsEms), DIV(MUL(MUL(Ems, FssEss), Favg), P:SUB(1.0, MUL(Favg, Ems))))); "
     "STMT(ASSIGN(VAR(vec3, kD), MUL(albedo, P:SUB(SUB(1.0, FssEss), FmsEms)))); "
     "STMT(ASSIGN(VAR(vec3, diffuse), MUL(P:ADD(FmsEms, kD), irradiance))); "
     "STMT(ASSIGN(VAR(float, lum), CALL dot(radiance, CALL vec3(0.299, 0.587, 0.114)))); "
     "STMT(ASSIGN(VAR(vec3, specular), CALL clamp(MUL(MUL(FssEss, radiance), lum), 0.0, 10.0))); "
     "STMT(VAR(ZORIBLResult, result)); "
     "STMT(ASSIGN(MEMBER(result, specular), specular)); "
     "STMT(ASSIGN(MEMBER(result, diffuse), diffuse)); "
     "STMT(ASSIGN(MEMBER(result, FssEss), FssEss)); "
     "RETURN(result)}"},
    {9, "zorComputeIndirectLight",
     "BLOCK{STMT(ASSIGN(VAR(vec3, eye), CALL normalize(SUB(worldPos, cameraPos)))); "
     "STMT(ASSIGN(VAR(vec3, n), CALL normalize(worldNormal))); "
     "STMT(ASSIGN(VAR(vec3, v), CALL normalize(SUB(_, eye)))); "
     "STMT(ASSIGN(VAR(float, NdV), CALL clamp(CALL dot(n, v), 0.001, 1.0))); "
     "STMT(ASSIGN(VAR(float, r), CALL max(0.04, roughness))); "
     "STMT(ASSIGN(VAR(float, perceptualRoughness), MUL(r, P:SUB(1.7, MUL(0.7, r))))); "
     "STMT(ASSIGN(VAR(float, mip), MUL(perceptualRoughness, ZOR_REFLECTIONCUBE_MIPCOUNT))); "
     "STMT(ASSIGN(VAR(vec3, refl), CALL reflect(eye, n))); "
     "STMT(ASSIGN(VAR(vec3, indirectLight), MUL(MUL(MEMBER(CALL zorTextureCubeLOD(ZOR_REFLECTION_CUBE, refl, mip), rgb), CALL zorCalcFrenelReflection(surfaceColor, metallic, NdV)), lightColor))); "
     "RETURN(indirectLight)}"},
    {10, "zorComputeIBLLight",
     "BLOCK{STMT(ASSIGN(VAR(vec3, eye), CALL normalize(SUB(worldPos, cameraPos)))); "
     "STMT(ASSIGN(VAR(vec3, n), CALL normalize(worldNormal))); "
     "STMT(ASSIGN(VAR(vec3, refl), CALL reflect(eye, n))); "
     "STMT(ASSIGN(VAR(float, r), CALL max(0.04, roughness))); "
     "STMT(ASSIGN(VAR(vec3, albedo), CALL zorCalcDiffuseBRDF(surfaceColor, metallic))); "
     "STMT(ASSIGN(VAR(vec3, specularColor), CALL mix(CALL vec3(0.04), MEMBER(surfaceColor, rgb), metallic))); "
     "STMT(ASSIGN(VAR(float, NdotV), CALL dot(SUB(_, eye), n))); "
     "STMT(ASSIGN(VAR(ivec2, hdriFormat), CALL ivec2(3, 3))); "
     "STMT(ASSIGN(VAR(ZORIBLResult, ibl), CALL zorIBL(NdotV, SUB(_, eye), albedo, specularColor, r, hdriFormat, n, refl))); "
     "STMT(ASSIGN(VAR(vec3, iblLight), CALL clamp(ADD(MUL(MEMBER(ibl, diffuse), CALL vec3(1)), MUL(MEMBER(ibl, specular), CALL vec3(1))), 0.0, 50.0))); "
     "RETURN(iblLight)}"},
  };
  for (const SLightingBody& row : rows) {
    ASSERT_LT(row.index, functions.size());
    EXPECT_EQ(functions[row.index]->name, row.name);
    EXPECT_EQ(PrintTree(functions[row.index]->body), row.tree) << row.name;
  }
}

}  // namespace
}  // namespace lumotest
