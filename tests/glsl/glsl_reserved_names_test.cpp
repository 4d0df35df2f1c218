// The declared names that a GLSL stage cannot take: what GLSL 4.30 core or
// GLSL ES 1.00 reserve (one list for both forms), their built-in functions,
// and the names of the generated stage. Each is refused in the roles where it
// would break the text, and only there.
#include <gtest/gtest.h>

#include "GLSLTestSupport.h"
#include "support/ReservedNameSources.h"

namespace {

using namespace glsltest;
using lumotest::ENameRole;

std::string Reserved(const std::string& name) {
  return name + " is a reserved word in GLSL and cannot be used as a name.\n";
}
std::string Generated(const std::string& name) {
  return name + " is used by the generated GLSL text and cannot be used as a name.\n";
}
std::string Builtin(const std::string& name) {
  return name + " is a built-in function and cannot be used as a name.\n";
}

// The line of the stage writer whose section the name stands in.
std::string SectionFailure(ENameRole role) {
  switch (role) {
    case ENameRole::ATTRIBUTE: return "Failed to generate Attribute code.\n";
    case ENameRole::VERTEX_OUTPUT:
    case ENameRole::FRAGMENT_OUTPUT: return "Failed to generate Output code.\n";
    case ENameRole::FRAGMENT_INPUT: return "Failed to generate Input code.\n";
    case ENameRole::VERTEX_UNIFORM: return "Failed to generate Uniform code.\n";
    case ENameRole::VARIANT: return "Failed to generate ShaderVariant code.\n";
    default: return "Failed to generate Program code.\n";
  }
}

struct SNameRow {
  std::string name;
  ENameRole role;
  // The refusal; empty for a name the role takes.
  std::string message;
};

void ExpectRows(const std::vector<SNameRow>& rows) {
  for (const SDevice device : {kCore430, kWebGL1}) {
    for (const SNameRow& row : rows) {
      const lumotest::SNameSource source = lumotest::NameSource(row.role, row.name);
      // A variant is written only when it is selected.
      std::map<std::string, bool> selection;
      if (row.role == ENameRole::VARIANT) selection[row.name] = true;
      const SGeneration result = Generate(Compile(source.shader, source.libraries), device, selection);
      const std::string what =
          row.name + " as " + lumotest::RoleName(row.role) + (device.webGL1 ? " (WebGL 1)" : " (430)");
      if (row.message.empty()) {
        EXPECT_TRUE(result.succeeded) << what << ": " << ::testing::PrintToString(result.messages);
        continue;
      }
      EXPECT_FALSE(result.succeeded) << what;
      EXPECT_EQ(result.messages, (std::vector<std::string>{row.message, SectionFailure(row.role)})) << what;
    }
  }
}

TEST(GLSLReservedNames, LanguageWordsOfEitherFormAreRefusedInEveryRole) {
  ExpectRows({
      {"filter", ENameRole::LOCAL, Reserved("filter")},
      {"input", ENameRole::GLOBAL, Reserved("input")},
      {"output", ENameRole::PARAMETER, Reserved("output")},
      {"sample", ENameRole::MEMBER, Reserved("sample")},
      {"half", ENameRole::VERTEX_UNIFORM, Reserved("half")},
      {"fixed", ENameRole::ATTRIBUTE, Reserved("fixed")},
      {"hvec2", ENameRole::VERTEX_OUTPUT, Reserved("hvec2")},
      {"superp", ENameRole::FRAGMENT_INPUT, Reserved("superp")},
      {"precise", ENameRole::FRAGMENT_OUTPUT, Reserved("precise")},
      {"layout", ENameRole::FUNCTION, Reserved("layout")},
      {"uniform", ENameRole::STRUCT, Reserved("uniform")},
      {"varying", ENameRole::LIBRARY_FUNCTION, Reserved("varying")},
      // Reserved by GLSL ES 1.00 only, a keyword of 4.30 only.
      {"packed", ENameRole::LOCAL, Reserved("packed")},
      {"buffer", ENameRole::LOCAL, Reserved("buffer")},
      {"mat2x3", ENameRole::LOCAL, Reserved("mat2x3")},
      {"image2D", ENameRole::LOCAL, Reserved("image2D")},
  });
}

TEST(GLSLReservedNames, ReservedFormsAreRefusedInEveryRole) {
  ExpectRows({
      {"gl_Thing", ENameRole::LOCAL, Reserved("gl_Thing")},
      {"gl_Position", ENameRole::VERTEX_OUTPUT, Reserved("gl_Position")},
      {"a__b", ENameRole::MEMBER, Reserved("a__b")},
      {"__x", ENameRole::FUNCTION, Reserved("__x")},
      {"webgl_x", ENameRole::GLOBAL, Reserved("webgl_x")},
      {"_webgl_x", ENameRole::PARAMETER, Reserved("_webgl_x")},
      // Predefined and extension macros.
      {"GL_ES", ENameRole::LOCAL, Reserved("GL_ES")},
      {"GL_OES_standard_derivatives", ENameRole::STRUCT, Reserved("GL_OES_standard_derivatives")},
      {"gl", ENameRole::LOCAL, ""},
      {"a_b", ENameRole::LOCAL, ""},
  });
}

TEST(GLSLReservedNames, BuiltinFunctionNamesAreRefusedForFunctionsAndStructs) {
  ExpectRows({
      {"texture2D", ENameRole::FUNCTION, Reserved("texture2D")},
      {"sin", ENameRole::STRUCT, Reserved("sin")},
      {"textureCubeLodEXT", ENameRole::FUNCTION, Reserved("textureCubeLodEXT")},
      {"texelFetch", ENameRole::LIBRARY_FUNCTION, Reserved("texelFetch")},
      {"inverse", ENameRole::FUNCTION, Reserved("inverse")},
      {"mix", ENameRole::FUNCTION, Reserved("mix")},
      // A struct parameter makes an overload: no built-in takes a struct.
      {"mix", ENameRole::FUNCTION_TAKING_STRUCT, ""},
      // As variables they only hide the function where it is not called.
      {"sin", ENameRole::LOCAL, ""},
      {"distance", ENameRole::GLOBAL, ""},
      {"length", ENameRole::MEMBER, ""},
  });
}

TEST(GLSLReservedNames, NamesOfTheGeneratedStageAreRefused) {
  ExpectRows({
      // Macros of the stage header rewrite the word anywhere.
      {"IN", ENameRole::LOCAL, Generated("IN")},
      {"OUT", ENameRole::MEMBER, Generated("OUT")},
      {"texture", ENameRole::LOCAL, Generated("texture")},
      {"textureCube", ENameRole::MEMBER, Generated("textureCube")},
      {"LUMO_PLATFORM_ZORAVANT", ENameRole::GLOBAL, Generated("LUMO_PLATFORM_ZORAVANT")},
      {"LUMO_SHADOW_NORMAL", ENameRole::VERTEX_UNIFORM, Generated("LUMO_SHADOW_NORMAL")},
      // Globals and functions of the stage.
      {"ZOR_Pos", ENameRole::LOCAL, Generated("ZOR_Pos")},
      {"ZOR_Tex", ENameRole::VERTEX_OUTPUT, Generated("ZOR_Tex")},
      {"ConstantBuffer0", ENameRole::STRUCT, Generated("ConstantBuffer0")},
      {"g_ZOR_Vec4Array_fragment", ENameRole::FRAGMENT_INPUT, Generated("g_ZOR_Vec4Array_fragment")},
      {"zorFetchElement", ENameRole::FUNCTION, Generated("zorFetchElement")},
      {"zorTexture", ENameRole::GLOBAL, Generated("zorTexture")},
      {"zorLineartoGamma", ENameRole::LIBRARY_FUNCTION, Generated("zorLineartoGamma")},
      // Engine uniforms, as LUMO names them and as the stage writes them,
      // and the paddings of the uniform packing.
      {"ZOR_TIME", ENameRole::LOCAL, Generated("ZOR_TIME")},
      {"ZOR_LIGHT_DIR", ENameRole::MEMBER, Generated("ZOR_LIGHT_DIR")},
      {"ZOR_TIME_vertex", ENameRole::PARAMETER, Generated("ZOR_TIME_vertex")},
      {"ZOR_MATRIX_W_fragment", ENameRole::ATTRIBUTE, Generated("ZOR_MATRIX_W_fragment")},
      {"ZOR_PADDING7", ENameRole::FRAGMENT_OUTPUT, Generated("ZOR_PADDING7")},
      {"ZOR_PADDING", ENameRole::LOCAL, ""},
      {"ZOR_PADDING7x", ENameRole::LOCAL, ""},
      {"ZOR_TIME_geometry", ENameRole::LOCAL, ""},
      // A member of a user struct stands after a "." only.
      {"zorFetchElement", ENameRole::MEMBER, ""},
      {"ZOR_Pos", ENameRole::MEMBER, ""},
  });
}

TEST(GLSLReservedNames, FunctionsThatLumoCallsUnderAnotherNameAreRefused) {
  ExpectRows({
      {"zorTextureRaw", ENameRole::FUNCTION, Builtin("zorTextureRaw")},
      {"zorTextureCubeLODRaw", ENameRole::FUNCTION_TAKING_STRUCT, Builtin("zorTextureCubeLODRaw")},
      {"zorTextureCubeRaw", ENameRole::LOCAL, ""},
  });
}

// A variant is written as a #define of its name, and so are the program's
// #define lines of one name (before the stage's code) and those among
// statements (where they stand): each rewrites its word in the text after
// it, keywords and built-in functions included.
TEST(GLSLReservedNames, MacroNamesAreRefusedLikeNamesInEveryRole) {
  ExpectRows({
      {"half", ENameRole::VARIANT, Reserved("half")},
      {"sample", ENameRole::VARIANT, Reserved("sample")},
      {"sin", ENameRole::VARIANT, Reserved("sin")},
      {"gl_Fog", ENameRole::VARIANT, Reserved("gl_Fog")},
      {"GL_ES", ENameRole::VARIANT, Reserved("GL_ES")},
      {"IN", ENameRole::VARIANT, Generated("IN")},
      {"ZOR_TIME", ENameRole::VARIANT, Generated("ZOR_TIME")},
      {"zorTexture", ENameRole::VARIANT, Generated("zorTexture")},
      {"FOG_ON", ENameRole::VARIANT, ""},
      {"filter", ENameRole::DEFINE, Reserved("filter")},
      {"texture", ENameRole::DEFINE, Reserved("texture")},
      {"a__b", ENameRole::DEFINE, Reserved("a__b")},
      {"OUT", ENameRole::DEFINE, Generated("OUT")},
      {"ZOR_Pos", ENameRole::DEFINE, Generated("ZOR_Pos")},
      {"USE_FOG", ENameRole::DEFINE, ""},
      {"half", ENameRole::BODY_DEFINE, Reserved("half")},
      {"mix", ENameRole::BODY_DEFINE, Reserved("mix")},
      {"ZOR_PADDING3", ENameRole::BODY_DEFINE, Generated("ZOR_PADDING3")},
      {"SCALE", ENameRole::BODY_DEFINE, ""},
      // A word the text declares or uses: the rewrite deletes it.
      {"uv", ENameRole::VARIANT,
       "Variant uv is written as #define uv, which would also rewrite the parameter uv of zorTexture.\n"},
      {"r", ENameRole::DEFINE,
       "The name r is written as #define r, which would also rewrite the member or swizzle .r in zorGammatoLinear.\n"},
      {"SrcCol", ENameRole::BODY_DEFINE, ""},
  });
}

// main names the stage's entry: a global, struct or macro of that name
// would clash with it, another function of the name would be a second entry;
// a local, parameter or member hides it or stands after a '.'.
TEST(GLSLReservedNames, MainIsOnlyTheEntry) {
  ExpectRows({
      {"main", ENameRole::GLOBAL, Generated("main")},
      {"main", ENameRole::STRUCT, Generated("main")},
      {"main", ENameRole::FUNCTION, "Shader vertex has more than one main function.\n"},
      {"main", ENameRole::FUNCTION_TAKING_STRUCT, "Shader vertex has more than one main function.\n"},
      {"main", ENameRole::LIBRARY_FUNCTION,
       "Library User/Names defines main, which only the program of a shader can define.\n"},
      {"main", ENameRole::VERTEX_UNIFORM, Generated("main")},
      {"main", ENameRole::ATTRIBUTE, Generated("main")},
      {"main", ENameRole::VERTEX_OUTPUT, Generated("main")},
      {"main", ENameRole::FRAGMENT_INPUT, Generated("main")},
      {"main", ENameRole::VARIANT, Generated("main")},
      {"main", ENameRole::DEFINE, Generated("main")},
      {"main", ENameRole::BODY_DEFINE, Generated("main")},
      {"main", ENameRole::LOCAL, ""},
      {"main", ENameRole::PARAMETER, ""},
      {"main", ENameRole::MEMBER, ""},
  });
}

TEST(GLSLReservedNames, WordsOnlyCgReservesAreTaken) {
  ExpectRows({
      {"half2", ENameRole::LOCAL, ""},
      {"fixed4", ENameRole::GLOBAL, ""},
      {"ZorInput", ENameRole::LOCAL, ""},
      {"v2f", ENameRole::STRUCT, ""},
      {"lerp", ENameRole::FUNCTION, ""},
      {"matrix", ENameRole::MEMBER, ""},
  });
}

}  // namespace
