// The GLSL word table against glslangValidator: every word it holds as one
// the language keeps is refused as a variable's name by GLSL 4.30 core or by
// GLSL ES 1.00 (the form a WebGL 1 host loads), and its built-in functions
// are the validator's.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "glsl/GLSLReservedWords.h"
#include "support/ReservedWordTables.h"
#include "support/ValidatorBatch.h"

namespace {

using namespace shaderengine;

TEST(GLSLReservedWordTable, IsSortedWithEachWordOnce) {
  lumotest::ExpectSortedWithEachWordOnce(kGLSLReservedWords);
}

class GLSLReservedWordValidatorTest : public ::testing::Test {
 protected:
  void SetUp() override { LUMO_REQUIRE_VALIDATOR(); }
};

const std::string kCoreHead = "#version 430 core\nout vec4 o;\n";
const std::string kEsHead = "#version 100\nprecision mediump float;\n";

TEST_F(GLSLReservedWordValidatorTest, LanguageWordsAreRefusedAsVariablesByEitherForm) {
  const std::vector<std::string> words = lumotest::WordsOf(
      kGLSLReservedWords, GLSL_WORD_430 | GLSL_WORD_430_RESERVED | GLSL_WORD_ES100 | GLSL_WORD_ES100_RESERVED);
  std::vector<std::string> core;
  std::vector<std::string> es;
  for (const std::string& word : words) {
    core.push_back(kCoreHead + "void main() { float " + word + " = 1.0; o = vec4(" + word + "); }\n");
    es.push_back(kEsHead + "void main() { float " + word + " = 1.0; gl_FragColor = vec4(" + word + "); }\n");
  }
  lumotest::CValidatorBatch validator("", ".frag");
  const std::vector<bool> coreRejected = validator.Rejected(core);
  const std::vector<bool> esRejected = validator.Rejected(es);
  for (std::size_t i = 0; i < words.size(); ++i) {
    EXPECT_TRUE(coreRejected[i] || esRejected[i]) << words[i] << " is taken as a name by both forms";
  }
  // A name of neither kind is taken, so the verdicts mean something.
  EXPECT_EQ(validator.Rejected({kCoreHead + "void main() { float color = 1.0; o = vec4(color); }\n"}),
            std::vector<bool>{false});
}

TEST_F(GLSLReservedWordValidatorTest, BuiltinFunctionsAreTheValidators) {
  lumotest::CValidatorBatch fragment("", ".frag");
  lumotest::CValidatorBatch vertex("", ".vert");
  const auto known = [&](const std::string& head) {
    std::set<std::string> names = fragment.BuiltinNames(head + "void main() {}\n");
    const std::set<std::string> vertexNames = vertex.BuiltinNames(head + "void main() {}\n");
    names.insert(vertexNames.begin(), vertexNames.end());
    return names;
  };
  const std::set<std::string> core = known("#version 430 core\n");
  const std::set<std::string> es = known("#version 100\n");

  // 4.30: the table's functions are the validator's, except those of the
  // geometry, tessellation and compute stages.
  std::set<std::string> coreMissing;
  for (const std::string& word : lumotest::WordsOf(kGLSLReservedWords, GLSL_WORD_430_FUNCTION)) {
    if (core.count(word) == 0) coreMissing.insert(word);
  }
  EXPECT_EQ(coreMissing, (std::set<std::string>{"EmitStreamVertex", "EmitVertex", "EndPrimitive", "EndStreamPrimitive",
                                                "barrier", "groupMemoryBarrier", "memoryBarrierShared"}));

  // ES 1.00 (with the derivative and texture-LOD extensions): the same set
  // both ways, but for the functions of extensions the stages do not enable.
  const std::vector<std::string> esWords = lumotest::WordsOf(kGLSLReservedWords, GLSL_WORD_ES100_FUNCTION);
  const std::set<std::string> esTable(esWords.begin(), esWords.end());
  std::set<std::string> esFunctions;
  for (const std::string& name : es) {
    if (name.rfind("gl_", 0) != 0) esFunctions.insert(name);
  }
  for (const char* other : {"beginInvocationInterlockARB", "controlBarrier", "debugPrintfEXT",
                            "endInvocationInterlockARB", "helperInvocationEXT", "memoryBarrier", "shadow2DEXT",
                            "shadow2DProjEXT", "texelFetch", "texture", "texture3D", "texture3DLod", "texture3DProj",
                            "texture3DProjLod", "textureProj", "textureSize"}) {
    EXPECT_EQ(esFunctions.erase(other), 1u) << other;
  }
  EXPECT_EQ(esTable, esFunctions);
}

}  // namespace
