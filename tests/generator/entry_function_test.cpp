// The entry function of a stage, which both back ends check alike before
// they write the stage: a stage program must have one main that returns
// void and names none of its parameters (the writers leave them out), and no
// included library may bring a main of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "glsl/GLSLTestSupport.h"
#include "support/ShaderLabTestSupport.h"

namespace {

using lumotest::SPassText;

struct SEntryRow {
  const char* what;
  std::string vertexProgram;
  std::string fragmentProgram;
  // The innermost message; empty for a stage both back ends write.
  std::string message;
  bool inLibrary = false;
  // The pass has no shader fragment block at all.
  bool withoutFragmentBlock = false;
};

const char* const kVertexMain = "void main()\n{\n\tpos = vec4(position, 1.0);\n}\n";
const char* const kFragmentMain = "void main()\n{\n\tcolor = vec4(1.0);\n}\n";
const char* const kLibraryName = "User/Entry";
const char* const kLibrary =
    "#version 1\nlumolib \"User/Entry\"\n{\n\tfloat helper() { return 0.5; }\n\tvoid main() { }\n}\n";
const char* const kLibraryMessage = "Library User/Entry defines main, which only the program of a shader can define.\n";

std::string SourceOf(const SEntryRow& row) {
  SPassText pass;
  pass.vertexProgram = row.vertexProgram;
  pass.fragmentProgram = row.fragmentProgram;
  std::string source = lumotest::MakeShaderSource({pass});
  if (row.withoutFragmentBlock) {
    const std::string block = "shader fragment\n{\n}\n";
    source.erase(source.find(block), block.size());
  }
  return source;
}

std::vector<SEntryRow> EntryRows() {
  const std::string include = std::string("#include \"") + kLibraryName + "\"\n";
  return {
      {"a vertex program of other functions only",
       "float f() { return 1.0; }\n", kFragmentMain, "Shader vertex has no main function.\n"},
      {"an empty fragment program", kVertexMain, "", "Shader fragment has no main function.\n"},
      {"a pass without its fragment shader block", kVertexMain, "", "Shader fragment has no main function.\n",
       false, true},
      {"two mains", kVertexMain + std::string("void main() { pos = vec4(0.0); }\n"), kFragmentMain,
       "Shader vertex has more than one main function.\n"},
      {"a main with a result", kVertexMain, "vec4 main()\n{\n\tcolor = vec4(1.0);\n\treturn color;\n}\n",
       "The main function of shader fragment must return void.\n"},
      {"a main that reads a parameter", "void main(vec3 q, float s)\n{\n\tpos = vec4(position, s);\n}\n",
       kFragmentMain, "The main function of shader vertex names its parameter s, but main takes no arguments.\n"},
      {"a library's main beside the program's", kVertexMain, include + kFragmentMain, kLibraryMessage, true},
      // The stage's own main is missing first.
      {"a library's main in place of the program's", kVertexMain, include + "float g() { return helper(); }\n",
       "Shader fragment has no main function.\n"},
      // Parameters that the body does not name are left out as before.
      {"a main with unused parameters", "void main(vec3 q)\n{\n\tpos = vec4(position, 1.0);\n}\n", kFragmentMain,
       ""},
  };
}

TEST(EntryFunction, BothBackEndsCheckTheStagesEntryAlike) {
  const lumotest::LibrarySources libraries = {{"entry", kLibrary}};
  for (const SEntryRow& row : EntryRows()) {
    const std::string source = SourceOf(row);
    const lumotest::SShaderLabRun shaderLab = lumotest::RunShaderLab(source, libraries);
    ASSERT_TRUE(shaderLab.compiled) << row.what << ": " << shaderLab.compileMessage;
    std::vector<std::string> shaderLabChain;
    std::vector<std::string> glslChain;
    if (!row.message.empty()) {
      shaderLabChain = {row.message};
      if (row.inLibrary) shaderLabChain.push_back("Failed to generate Program code.\n");
      shaderLabChain.push_back("Failed to generate SubShader code.\n");
      glslChain = {row.message, "Failed to generate Program code.\n"};
    }
    EXPECT_EQ(shaderLab.generated, row.message.empty()) << row.what;
    EXPECT_EQ(shaderLab.messages, shaderLabChain) << row.what;
    for (const glsltest::SDevice device : {glsltest::kCore430, glsltest::kWebGL1}) {
      const glsltest::SGeneration glsl = glsltest::Generate(glsltest::Compile(source, libraries), device);
      EXPECT_EQ(glsl.succeeded, row.message.empty()) << row.what;
      EXPECT_EQ(glsl.messages, glslChain) << row.what << (device.webGL1 ? " (WebGL 1)" : " (430)");
    }
  }
}

}  // namespace
