// The host program's GLSL targets: the JSON document on standard output or
// in a directory with every stage's code beside it, the variant selection,
// the texture-LOD value, and the failures.
#include <gtest/gtest.h>

#include <string>

#include "GLSLJsonReader.h"
#include "GLSLTestSupport.h"
#include "support/TestDirectory.h"

namespace {

#if defined(LUMOC_PROGRAM) && !defined(_WIN32)

using namespace glsltest;

// Both the program, through shader.lumo, and the generator, through Expected, work from this one
// text, so their results can be compared byte for byte. FANCY is declared with 0 and PLAIN with 1
// to show that only the selection counts.
const std::string kShader = OnePass(
    "variant { int FANCY = 0; int PLAIN = 1; }\n"
    "attribute { vec3 pos : VS_POSITION; }\n"
    "output vertex { vec4 outPos : VS_OUT_POSITION; }\n"
    "shader vertex { void main() { outPos = vec4(pos, 1.0); } }\n"
    "uniform fragment { vec4 tint; }\n"
    "output fragment { vec4 color : FS_COLOR; }\n"
    "shader fragment { void main() { color = tint; } }\n");

// GoogleTest builds a new fixture object for each test, so each has its own directory member and a
// newly written shader.lumo. The fields out and err hold the streams of the last Run only; a
// second Run in the same test replaces them.
class GlslLumocTest : public testing::Test {
 protected:
  void SetUp() override { directory.Write("shader.lumo", kShader); }

  int Run(const std::string& arguments) {
    // LUMOC_PROGRAM is a string literal joined to its quotes at compile time, and the quotes keep
    // a path with spaces in one piece. The arguments follow unquoted, so one string can carry
    // several options.
    const lumotest::SCommandResult result = directory.Run("'" LUMOC_PROGRAM "' " + arguments);
    out = result.out;
    err = result.err;
    return result.status;
  }

  // The generator's own result for the shader, to compare with.
  SGeneration Expected(SDevice device, const std::map<std::string, bool>& variants = {}) {
    return Generate(kShader, device, variants);
  }

  const lumotest::CTestDirectory directory{"lumoc_glsl_test"};
  std::string out;
  std::string err;
};

TEST_F(GlslLumocTest, WritesTheJsonDocumentToStandardOutput) {
  ASSERT_EQ(Run("--target glsl430 shader.lumo"), 0) << err;
  EXPECT_EQ(err, "") << "success prints nothing";
  const SJson document = ParseJson(out);
  EXPECT_EQ(document["name"].text, "test");
  EXPECT_EQ(document["target"].text, "glsl430");
  const SGeneration expected = Expected(kCore430);
  const SJson& stages = document["passes"].items.at(0)["stages"];
  EXPECT_EQ(stages["vertex"]["code"].text, expected.Code(0, 0));
  EXPECT_EQ(stages["fragment"]["code"].text, expected.Code(0, 1));
  // PLAIN is declared with 1, but no --variant names it, so it reads false.
  EXPECT_FALSE(document["passes"].items.at(0)["variants"]["PLAIN"].boolean);
}

TEST_F(GlslLumocTest, DirectoryReceivesTheDocumentAndEveryStage) {
  // The option --variant is repeated, once for each name. The output names come from the input's
  // stem and the pass index, as in out/shader.pass0.vert.
  ASSERT_EQ(Run("--target glsl120 --texture-lod 0 --variant FANCY --variant PLAIN -o out shader.lumo"), 0) << err;
  EXPECT_EQ(out, "");
  // The device mirrors the command line: true stands for the glsl120 target, 0 for the
  // --texture-lod value.
  const SGeneration expected = Expected(SDevice{true, 0}, {{"FANCY", true}, {"PLAIN", true}});
  ASSERT_TRUE(expected.succeeded);
  EXPECT_EQ(directory.Read("out/shader.pass0.vert"), expected.Code(0, 0));
  EXPECT_EQ(directory.Read("out/shader.pass0.frag"), expected.Code(0, 1));
  // With a texture-LOD value of 0 the fragment stage has no #extension line. The comparison above
  // ties this check to the file on disk.
  EXPECT_EQ(expected.Code(0, 1).find("#extension"), std::string::npos);
  const SJson document = ParseJson(directory.Read("out/shader.json"));
  EXPECT_EQ(document["target"].text, "glsl120");
  EXPECT_TRUE(document["passes"].items.at(0)["variants"]["FANCY"].boolean);
  EXPECT_TRUE(document["passes"].items.at(0)["variants"]["PLAIN"].boolean);
  EXPECT_EQ(document["passes"].items.at(0)["stages"]["fragment"]["code"].text, expected.Code(0, 1));
}

TEST_F(GlslLumocTest, FailuresGoToStandardErrorAsTheEntryComposesThem) {
  directory.Write("bad.lumo", OnePass("uniform fragment { int count; }\n" + std::string(kEmptyVertex) + kEmptyFragment));
  // Status 1 reports a shader that failed, while a wrong command line gives 2, as
  // BadTargetOrLodIsAUsageError expects.
  EXPECT_EQ(Run("--target glsl430 bad.lumo"), 1);
  EXPECT_EQ(out, "");
  // Each message is followed by a blank line, and only the first carries the category and the file
  // name.
  EXPECT_EQ(err,
            "[ShaderGenerateError] shader: bad.lumo =>int cannot be used in Uniform. / UniformName: count\n\n"
            "Failed to generate Uniform code.\n\n");

  // The braces are never closed, so this input fails as a compile error, not a generate error.
  // Searching with rfind from position 0 can match only at the start, which makes it a prefix
  // test.
  directory.Write("broken.lumo", "#version 1\nlumo \"x\" {\n");
  EXPECT_EQ(Run("--target glsl120 broken.lumo"), 1);
  EXPECT_EQ(err.rfind("[ShaderCompileError] ", 0), 0u) << err;
}

TEST_F(GlslLumocTest, BadTargetOrLodIsAUsageError) {
  EXPECT_EQ(Run("--target glsl300 shader.lumo"), 2);
  EXPECT_NE(err.find("--target"), std::string::npos) << err;
  EXPECT_EQ(Run("--target glsl120 --texture-lod one shader.lumo"), 2);
  // Only the name of the offending option is looked for, so the wording around it can change.
  EXPECT_NE(err.find("--texture-lod"), std::string::npos) << err;
}

TEST_F(GlslLumocTest, ShaderLabStaysTheDefault) {
  ASSERT_EQ(Run("shader.lumo"), 0) << err;
  EXPECT_EQ(out.rfind("Shader \"test\"", 0), 0u) << out.substr(0, 80);
}

#endif

}  // namespace
