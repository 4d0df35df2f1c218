// The host program's GLSL targets: the JSON document on standard output or
// in a directory with every stage's code beside it, the variant selection,
// the texture-LOD value, and the failures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "GlslJsonReader.h"
#include "GlslTestSupport.h"
#include "support/Golden.h"

namespace {

#if defined(LUMOC_PROGRAM) && !defined(_WIN32)

using namespace glsltest;
namespace fs = std::filesystem;

const std::string kShader = OnePass(
    "variant { int FANCY = 0; int PLAIN = 1; }\n"
    "attribute { vec3 pos : VS_POSITION; }\n"
    "output vertex { vec4 outPos : VS_OUT_POSITION; }\n"
    "shader vertex { void main() { outPos = vec4(pos, 1.0); } }\n"
    "uniform fragment { vec4 tint; }\n"
    "output fragment { vec4 color : FS_COLOR; }\n"
    "shader fragment { void main() { color = tint; } }\n");

class GlslLumocTest : public testing::Test {
 protected:
  void SetUp() override {
    directory = fs::temp_directory_path() /
                ("lumoc_glsl_test_" + std::to_string(::getpid()) + "_" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(directory);
    fs::create_directories(directory);
    std::ofstream(directory / "shader.lumo", std::ios::binary) << kShader;
  }
  void TearDown() override { fs::remove_all(directory); }

  int Run(const std::string& arguments) {
    const std::string command = "cd '" + directory.string() + "' && '" LUMOC_PROGRAM "' " + arguments +
                                " >stdout.txt 2>stderr.txt";
    const int status = std::system(command.c_str());
    out = lumotest::ReadFileText((directory / "stdout.txt").string());
    err = lumotest::ReadFileText((directory / "stderr.txt").string());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The generator's own result for the shader, to compare with.
  SGeneration Expected(SDevice device, const std::map<std::string, bool>& variants = {}) {
    return Generate(kShader, device, variants);
  }

  fs::path directory;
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
  EXPECT_FALSE(document["passes"].items.at(0)["variants"]["PLAIN"].boolean);
}

TEST_F(GlslLumocTest, DirectoryReceivesTheDocumentAndEveryStage) {
  ASSERT_EQ(Run("--target glsl120 --texture-lod 0 --variant FANCY --variant PLAIN -o out shader.lumo"), 0) << err;
  EXPECT_EQ(out, "");
  const SGeneration expected = Expected(SDevice{true, 0}, {{"FANCY", true}, {"PLAIN", true}});
  ASSERT_TRUE(expected.succeeded);
  EXPECT_EQ(lumotest::ReadFileText((directory / "out/shader.pass0.vert").string()), expected.Code(0, 0));
  EXPECT_EQ(lumotest::ReadFileText((directory / "out/shader.pass0.frag").string()), expected.Code(0, 1));
  EXPECT_EQ(expected.Code(0, 1).find("#extension"), std::string::npos);
  const SJson document = ParseJson(lumotest::ReadFileText((directory / "out/shader.json").string()));
  EXPECT_EQ(document["target"].text, "glsl120");
  EXPECT_TRUE(document["passes"].items.at(0)["variants"]["FANCY"].boolean);
  EXPECT_TRUE(document["passes"].items.at(0)["variants"]["PLAIN"].boolean);
  EXPECT_EQ(document["passes"].items.at(0)["stages"]["fragment"]["code"].text, expected.Code(0, 1));
}

TEST_F(GlslLumocTest, FailuresGoToStandardErrorAsTheEntryComposesThem) {
  std::ofstream(directory / "bad.lumo", std::ios::binary)
      << OnePass("uniform fragment { int count; }\n" + std::string(kEmptyVertex) + kEmptyFragment);
  EXPECT_EQ(Run("--target glsl430 bad.lumo"), 1);
  EXPECT_EQ(out, "");
  EXPECT_EQ(err,
            "[ShaderGenerateError] shader: bad.lumo =>int cannot be used in Uniform. / UniformName: count\n\n"
            "Failed to generate Uniform code.\n\n");

  std::ofstream(directory / "broken.lumo", std::ios::binary) << "#version 1\nlumo \"x\" {\n";
  EXPECT_EQ(Run("--target glsl120 broken.lumo"), 1);
  EXPECT_EQ(err.rfind("[ShaderCompileError] ", 0), 0u) << err;
}

TEST_F(GlslLumocTest, BadTargetOrLodIsAUsageError) {
  EXPECT_EQ(Run("--target glsl300 shader.lumo"), 2);
  EXPECT_NE(err.find("--target"), std::string::npos) << err;
  EXPECT_EQ(Run("--target glsl120 --texture-lod one shader.lumo"), 2);
  EXPECT_NE(err.find("--texture-lod"), std::string::npos) << err;
}

TEST_F(GlslLumocTest, ShaderLabStaysTheDefault) {
  ASSERT_EQ(Run("shader.lumo"), 0) << err;
  EXPECT_EQ(out.rfind("Shader \"test\"", 0), 0u) << out.substr(0, 80);
}

#endif

}  // namespace
