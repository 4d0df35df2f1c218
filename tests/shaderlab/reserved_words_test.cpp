// The Cg word table against glslangValidator's HLSL mode, as far as that
// mode can judge: it takes many of HLSL's and Cg's words as names where it
// can tell them from their use (float, half, technique ...), so the table
// keeps those for what the languages reserve, and the test pins the words
// the validator takes; the intrinsic functions are the validator's, but for
// Cg's standard-library functions that HLSL lacks.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "shaderlab/ShaderLabReservedWords.h"
#include "support/ReservedWordTables.h"
#include "support/ValidatorBatch.h"

namespace {

using namespace shaderengine;

TEST(ShaderLabReservedWordTable, IsSortedWithEachWordOnce) {
  lumotest::ExpectSortedWithEachWordOnce(kShaderLabReservedWords);
}

class ShaderLabReservedWordValidatorTest : public ::testing::Test {
 protected:
  void SetUp() override { LUMO_REQUIRE_VALIDATOR(); }
};

const char* const kHlslFlags = "-V -D -e main -S frag -o /dev/null";

TEST_F(ShaderLabReservedWordValidatorTest, HlslKeywordsAreRefusedAsVariablesButForThoseTheValidatorTakes) {
  const std::vector<std::string> words = lumotest::WordsOf(kShaderLabReservedWords, CG_WORD_HLSL);
  std::vector<std::string> texts;
  for (const std::string& word : words) {
    texts.push_back("float4 main() : SV_Target { float " + word + " = 1.0; return float4(" + word + ", 0, 0, 1); }\n");
  }
  texts.push_back("float4 main() : SV_Target { float color = 1.0; return float4(color, 0, 0, 1); }\n");
  lumotest::CValidatorBatch validator(kHlslFlags, ".hlsl");
  const std::vector<bool> rejected = validator.Rejected(texts);
  std::set<std::string> taken;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (!rejected[i]) taken.insert(words[i]);
  }
  EXPECT_FALSE(rejected.back()) << "a plain name is refused";
  // The effect framework's words, the interpolation modifiers the validator
  // reads as names where no declaration can follow, the type keywords, and
  // the words HLSL reserves without giving them a meaning.
  EXPECT_EQ(taken, (std::set<std::string>{
                       "BlendState", "CompileShader", "ComputeShader", "DepthStencilState", "DepthStencilView",
                       "DomainShader", "GeometryShader", "HullShader", "Hullshader", "NULL", "PixelShader",
                       "RasterizerState", "RenderTargetView", "VertexShader", "asm", "asm_fragment", "bool",
                       "compile", "compile_fragment", "delete", "double", "dynamic_cast", "export", "float",
                       "fxgroup", "half", "int", "interface", "min10float", "min12int", "min16float", "min16int",
                       "pass", "pixelfragment", "register", "sample", "stateblock", "stateblock_state",
                       "technique", "technique10", "technique11", "this", "uint", "vertexfragment"}));
}

TEST_F(ShaderLabReservedWordValidatorTest, IntrinsicsAreTheValidators) {
  lumotest::CValidatorBatch validator(kHlslFlags, ".hlsl");
  std::set<std::string> known = validator.BuiltinNames("float4 main() : SV_Target { return 0; }\n");
  std::set<std::string> missing;
  for (const std::string& word : lumotest::WordsOf(kShaderLabReservedWords, CG_WORD_FUNCTION)) {
    if (known.erase(word) == 0) missing.insert(word);
  }
  // Cg's standard library beyond HLSL's, and two intrinsics of HLSL that the
  // validator does not implement.
  EXPECT_EQ(missing, (std::set<std::string>{
                         "GetRenderTargetSamplePosition", "debug", "errorf", "pack_2half", "pack_2ushort",
                         "pack_4byte", "pack_4ubyte", "tex1DARRAY", "tex1Dfetch", "tex1Dsize", "tex2DARRAY",
                         "tex2Dfetch", "tex2Dsize", "tex3Dfetch", "tex3Dsize", "texCUBEARRAY", "texCUBEsize",
                         "texRECT", "texRECTbias", "texRECTfetch", "texRECTgrad", "texRECTlod", "texRECTproj",
                         "texRECTsize", "unpack_2half", "unpack_2ushort", "unpack_4byte", "unpack_4ubyte"}));
  // Every intrinsic the validator knows is in the table, but its own helpers
  // (whose names hold two underscores, which the table refuses as a form).
  std::set<std::string> unlisted;
  for (const std::string& name : known) {
    if (name.find("__") == std::string::npos) unlisted.insert(name);
  }
  EXPECT_EQ(unlisted, (std::set<std::string>{"WaveActiveAllEqualBool"}));
}

}  // namespace
