// The declared names that the Cg text of a CGPROGRAM block cannot take:
// what Cg and HLSL reserve, their type names and built-in functions, and the
// names of the generated text. Each is refused in the roles where it would
// break the text, and only there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ReservedNameSources.h"
#include "support/ShaderLabTestSupport.h"

namespace {

using lumotest::ENameRole;

const std::string kSubShader = "Failed to generate SubShader code.\n";

std::string Reserved(const std::string& name) {
  return name + " is a reserved word in Cg and cannot be used as a name.\n";
}
std::string Generated(const std::string& name) {
  return name + " is used by the generated Cg text and cannot be used as a name.\n";
}
std::string Builtin(const std::string& name) {
  return name + " is a built-in function and cannot be used as a name.\n";
}

struct SNameRow {
  std::string name;
  ENameRole role;
  // The refusal; empty for a name the role takes.
  std::string message;
};

void ExpectRows(const std::vector<SNameRow>& rows) {
  for (const SNameRow& row : rows) {
    const lumotest::SNameSource source = lumotest::NameSource(row.role, row.name);
    const lumotest::SShaderLabRun run = lumotest::RunShaderLab(source.shader, source.libraries);
    const std::string what = row.name + " as " + lumotest::RoleName(row.role);
    ASSERT_TRUE(run.compiled) << what << ": " << run.compileMessage;
    if (row.message.empty()) {
      EXPECT_TRUE(run.generated) << what << ": " << ::testing::PrintToString(run.messages);
      continue;
    }
    std::vector<std::string> chain = {row.message};
    if (row.role == ENameRole::LIBRARY_FUNCTION) {
      chain.push_back("Failed to generate Program code.\n");
    }
    if (row.role == ENameRole::VARIANT) {
      chain.push_back("Failed to generate ShaderVariant code.\n");
    }
    chain.push_back(kSubShader);
    EXPECT_FALSE(run.generated) << what;
    EXPECT_EQ(run.messages, chain) << what;
  }
}

TEST(ShaderLabReservedNames, LanguageWordsAreRefusedInEveryRole) {
  ExpectRows({
      {"half2", ENameRole::LOCAL, Reserved("half2")},
      {"fixed4", ENameRole::GLOBAL, Reserved("fixed4")},
      {"half", ENameRole::VERTEX_UNIFORM, Reserved("half")},
      {"fixed", ENameRole::PARAMETER, Reserved("fixed")},
      {"sampler", ENameRole::ATTRIBUTE, Reserved("sampler")},
      {"matrix", ENameRole::MEMBER, Reserved("matrix")},
      {"float4x4", ENameRole::STRUCT, Reserved("float4x4")},
      {"technique", ENameRole::VERTEX_OUTPUT, Reserved("technique")},
      {"cbuffer", ENameRole::FRAGMENT_OUTPUT, Reserved("cbuffer")},
      {"static", ENameRole::FUNCTION, Reserved("static")},
      {"texture", ENameRole::LIBRARY_FUNCTION, Reserved("texture")},
      {"min16float2", ENameRole::LOCAL, Reserved("min16float2")},
      {"SamplerState", ENameRole::LOCAL, Reserved("SamplerState")},
      {"linear", ENameRole::LOCAL, Reserved("linear")},
      // Two underscores in a row, and GLSL's own variables.
      {"a__b", ENameRole::LOCAL, Reserved("a__b")},
      {"__x", ENameRole::MEMBER, Reserved("__x")},
      {"gl_Position", ENameRole::VERTEX_OUTPUT, Reserved("gl_Position")},
  });
}

TEST(ShaderLabReservedNames, BuiltinFunctionNamesAreRefusedForFunctionsAndStructs) {
  ExpectRows({
      {"saturate", ENameRole::FUNCTION, Reserved("saturate")},
      {"tex2D", ENameRole::STRUCT, Reserved("tex2D")},
      {"clip", ENameRole::LIBRARY_FUNCTION, Reserved("clip")},
      {"noise", ENameRole::FUNCTION, Reserved("noise")},
      // A struct parameter makes an overload: no built-in takes a struct.
      {"noise", ENameRole::FUNCTION_TAKING_STRUCT, ""},
      // As variables they only hide the function where it is not called.
      {"lit", ENameRole::LOCAL, ""},
      {"saturate", ENameRole::GLOBAL, ""},
      {"length", ENameRole::MEMBER, ""},
  });
}

TEST(ShaderLabReservedNames, NamesOfTheGeneratedTextAreRefused) {
  ExpectRows({
      {"ZorInput", ENameRole::LOCAL, Generated("ZorInput")},
      {"ZorOutput", ENameRole::PARAMETER, Generated("ZorOutput")},
      {"appdata", ENameRole::STRUCT, Generated("appdata")},
      {"v2f", ENameRole::GLOBAL, Generated("v2f")},
      {"f2s", ENameRole::VERTEX_UNIFORM, Generated("f2s")},
      {"vert", ENameRole::FUNCTION, Generated("vert")},
      {"frag", ENameRole::LIBRARY_FUNCTION, Generated("frag")},
      {"zorMod", ENameRole::FUNCTION, Generated("zorMod")},
      {"zorUpdateMatrix", ENameRole::LOCAL, Generated("zorUpdateMatrix")},
      {"zorCalcLightMapUV", ENameRole::FUNCTION_TAKING_STRUCT, Generated("zorCalcLightMapUV")},
      // Written for every matrix product and for mix, whatever hides them.
      {"mul", ENameRole::LOCAL, Generated("mul")},
      {"lerp", ENameRole::PARAMETER, Generated("lerp")},
      // The engine's names may be macros, which rewrite members too.
      {"UNITY_MATRIX_V", ENameRole::MEMBER, Generated("UNITY_MATRIX_V")},
      {"_Time", ENameRole::MEMBER, Generated("_Time")},
      {"UNITY_SAMPLE_TEX2D", ENameRole::ATTRIBUTE, Generated("UNITY_SAMPLE_TEX2D")},
      {"LUMO_PLATFORM_UNITY", ENameRole::LOCAL, Generated("LUMO_PLATFORM_UNITY")},
      // An engine uniform's name is written as the engine's name for it.
      {"ZOR_TIME", ENameRole::LOCAL, Generated("ZOR_TIME")},
      {"ZOR_SHADOWMAP", ENameRole::MEMBER, Generated("ZOR_SHADOWMAP")},
      // A member of a user struct stands after a "." only.
      {"mul", ENameRole::MEMBER, ""},
      {"ZorInput", ENameRole::MEMBER, ""},
  });
}

TEST(ShaderLabReservedNames, FunctionsThatLumoCallsUnderAnotherNameAreRefused) {
  ExpectRows({
      {"mix", ENameRole::FUNCTION, Builtin("mix")},
      {"fract", ENameRole::FUNCTION_TAKING_STRUCT, Builtin("fract")},
      {"zorTextureRaw", ENameRole::STRUCT, Builtin("zorTextureRaw")},
      {"dFdx", ENameRole::LIBRARY_FUNCTION, Builtin("dFdx")},
      {"mix", ENameRole::LOCAL, ""},
  });
}

// A variant is the macro that its shader feature defines when selected,
// the program's #define lines of one name are repeated before the stage's
// code, those among statements stand where they are written: each rewrites
// its word in the text after it, keywords and built-in functions included.
TEST(ShaderLabReservedNames, MacroNamesAreRefusedLikeNamesInEveryRole) {
  ExpectRows({
      {"half", ENameRole::VARIANT, Reserved("half")},
      {"sample", ENameRole::VARIANT, Reserved("sample")},
      {"tex2D", ENameRole::VARIANT, Reserved("tex2D")},
      {"gl_Fog", ENameRole::VARIANT, Reserved("gl_Fog")},
      {"appdata", ENameRole::VARIANT, Generated("appdata")},
      {"SHADOWS_SCREEN", ENameRole::VARIANT, Generated("SHADOWS_SCREEN")},
      {"FOG_ON", ENameRole::VARIANT, ""},
      {"fixed4", ENameRole::DEFINE, Reserved("fixed4")},
      {"frag", ENameRole::DEFINE, Generated("frag")},
      {"USE_FOG", ENameRole::DEFINE, ""},
      {"float4", ENameRole::BODY_DEFINE, Reserved("float4")},
      {"mul", ENameRole::BODY_DEFINE, Reserved("mul")},
      {"_Time", ENameRole::BODY_DEFINE, Generated("_Time")},
      {"SCALE", ENameRole::BODY_DEFINE, ""},
      // GLSL's entry name: the Cg entries are vert and frag.
      {"main", ENameRole::VARIANT, ""},
      {"main", ENameRole::GLOBAL, ""},
      // A word of the program block's text: the macro would rewrite it.
      {"uv", ENameRole::VARIANT,
       "Variant uv is defined as a macro by its shader feature, which would also rewrite the local uv in "
       "zorCalcLightMapUV.\n"},
      {"position", ENameRole::DEFINE,
       "The name position is written as #define position, which would also rewrite the member position of struct "
       "appdata.\n"},
      // The vertex program's define is undefined before the fragment
      // program's text, which declares the output color in f2s.
      {"color", ENameRole::BODY_DEFINE, ""},
  });
}

TEST(ShaderLabReservedNames, WordsOnlyGLSLReservesAreTaken) {
  ExpectRows({
      {"filter", ENameRole::LOCAL, ""},
      {"input", ENameRole::GLOBAL, ""},
      {"output", ENameRole::MEMBER, ""},
      {"sample", ENameRole::PARAMETER, Reserved("sample")},
      {"texture2D", ENameRole::LOCAL, Reserved("texture2D")},
      {"inverse", ENameRole::FUNCTION, ""},
      {"ZOR_PADDING0", ENameRole::LOCAL, ""},
  });
}

// The first refused name of a stage is reported, the blocks before the
// libraries and the libraries before the program.
TEST(ShaderLabReservedNames, BlocksComeFirst) {
  lumotest::SNameSource source = lumotest::NameSource(ENameRole::LOCAL, "half");
  const std::string uniform = "\t\tshader vertex\n";
  source.shader.replace(source.shader.find(uniform), uniform.size(),
                        "\t\tuniform vertex\n\t\t{\n\t\t\tvec4 fixed;\n\t\t}\n" + uniform);
  const lumotest::SShaderLabRun run = lumotest::RunShaderLab(source.shader);
  ASSERT_TRUE(run.compiled) << run.compileMessage;
  EXPECT_EQ(run.messages, (std::vector<std::string>{Reserved("fixed"), kSubShader}));
}

}  // namespace
