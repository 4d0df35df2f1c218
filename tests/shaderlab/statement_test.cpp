// The statement writer: if, else if, else and for headers, blocks and
// their scopes, directive lines, stage prefixes and type names; and the
// program writer's order, headers and static globals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShaderLabSnippets.h"

namespace {

struct SRow {
  const char* statement;
  std::vector<std::string> lines;
};

void ExpectRows(const std::vector<SRow>& rows, const std::string& programItems = "") {
  for (const SRow& row : rows) {
    EXPECT_EQ(snippets::VertexMainLines(row.statement, programItems), row.lines) << row.statement;
  }
}

TEST(ShaderLabStatements, BranchHeadersCarryTheirBodyOnTheSameLine) {
  ExpectRows({
      {"if (x > 0.0) x = 1.0;", {"if(x > 0.0)\t\t\t\tx = 1.0;"}},
      {"if (x > 0.0 && x < 1.0) { x = 1.0; }",
       {"if((x > 0.0) && (x < 1.0))\t\t\t\t{", "\tx = 1.0;", "}"}},
      {"if (x > 0.0) x = 1.0; else if (x < 0.0) x = 2.0; else if (x == 0.0) x = 3.0; else x = 4.0;",
       {"if(x > 0.0)\t\t\t\tx = 1.0;", "else if(x < 0.0)\t\t\t\tx = 2.0;",
        "else if(x == 0.0)\t\t\t\tx = 3.0;", "else\t\t\t\tx = 4.0;"}},
      {"for (int i = 0; i < 4; i++) x += 1.0;", {"for(int i = 0;i < 4;i++)\t\t\t\tx += 1.0;"}},
      {"for (;;) x = x;", {"for(;;)\t\t\t\tx = x;"}},
      {"for (x = 0.0; x < 1.0; x += 0.5) { }", {"for(x = 0.0;x < 1.0;x += 0.5)\t\t\t\t{", "}"}},
  });
}

TEST(ShaderLabStatements, DirectiveLines) {
  ExpectRows({
      {"#ifdef USE_FOG\nx = 2.0;\n#endif\n", {"#ifdef USE_FOG", "x = 2.0;", "#endif "}},
      // Several arguments are joined by one blank.
      {"#define LOCAL_SCALE 2.0\n", {"#define LOCAL_SCALE 2.0"}},
      {"#pragma one two three\n", {"#pragma one two three"}},
  });
}

TEST(ShaderLabStatements, BlocksOpenScopesForTheMatrixTest) {
  ExpectRows({
      // The first entry of a name stays: q remains a vector in the block.
      {"vec4 q = v;\n{\nmat4 q = m;\nv = q * v;\n}\nv = q * v;",
       {"float4 q = v;", "{", "\tfloat4x4 q = m;", "\tv = q * v;", "}", "v = q * v;"}},
      // A block's declarations end with it.
      {"{\nmat4 inner = m;\nv = inner * v;\n}\nv = inner * v;",
       {"{", "\tfloat4x4 inner = m;", "\tv = mul(inner, v);", "}", "v = inner * v;"}},
      // A for opens no scope.
      {"for (mat4 k = m; x < 1.0; x += 1.0) x = 2.0;\nv = k * v;",
       {"for(float4x4 k = m;x < 1.0;x += 1.0)\t\t\t\tx = 2.0;", "v = mul(k, v);"}},
  });
}

TEST(ShaderLabStatements, StagePrefixesAndTypeNames) {
  ExpectRows({
      {"v = vec4(position, x);", {"v = float4(ZorInput.position, x);"}},
      {"pos = v;", {"ZorOutput.pos = v;"}},
      {"Texture2D t;\nsampler2D u;\nsamplerCube c;", {"sampler2D t;", "sampler2D u;", "samplerCUBE c;"}},
      {"ivec4 i;\nbool b;", {"int4 i;", "bool b;"}},
  });
  ExpectRows({{"S s = S(v);", {"S s = S(v);"}}}, "struct S { vec4 c; };\n");
}

// A shader whose vertex program holds the given program items before main.
lumotest::SShaderLabRun RunVertexProgram(const std::string& items) {
  lumotest::SPassText pass;
  pass.vertexProgram = items + "void main()\n{\n\tpos = vec4(position, 1.0);\n}\n";
  return lumotest::RunShaderLab(lumotest::MakeShaderSource({pass}));
}

TEST(ShaderLabPrograms, StructsComeBeforeStaticGlobalsAndFunctions) {
  const lumotest::SShaderLabRun run = RunVertexProgram(
      "P origin;\nvec4 k = vec4(1.0);\nvec4 g = ZOR_MATRIX_V * vec4(1.0);\nfloat list[2];\n"
      "float f() { return 1.0; }\nstruct P { vec3 at; };\n");
  ASSERT_TRUE(run.generated) << run.entryMessage;
  const std::string expected =
      "\t\t\tstruct P\n\t\t\t{\n\t\t\t\tfloat3 at;\n\t\t\t};\n"
      "\t\t\tstatic P origin;\n"
      "\t\t\tstatic float4 k = float4(1.0, 1.0, 1.0, 1.0);\n"
      // Globals have no variable table: the built-in matrix is no matrix there.
      "\t\t\tstatic float4 g = UNITY_MATRIX_V * float4(1.0, 1.0, 1.0, 1.0);\n"
      "\t\t\tstatic float list[2];\n"
      "\t\t\tfloat f()\t\t\t{\n\t\t\t\treturn 1.0;\n\t\t\t}\n"
      "\t\t\tv2f vert (appdata ZorInput)\n";
  EXPECT_NE(run.text.find(expected), std::string::npos) << run.text;
}

TEST(ShaderLabPrograms, FunctionHeaders) {
  const lumotest::SShaderLabRun run = RunVertexProgram(
      "struct R { vec3 c; };\nR make() { return R(vec3(1.0)); }\n"
      "vec3 add(vec3 a, vec3 b) { return a + b; }\nfloat halve(float h) return h * 0.5;\n");
  ASSERT_TRUE(run.generated) << run.entryMessage;
  EXPECT_NE(run.text.find("\t\t\tR make()\t\t\t{\n\t\t\t\treturn R(float3(1.0, 1.0, 1.0));\n"),
            std::string::npos);
  EXPECT_NE(run.text.find("\t\t\tfloat3 add(float3 a, float3 b)\t\t\t{\n"), std::string::npos);
  // A body of one plain statement is written as a block: Cg takes no other
  // function body.
  EXPECT_NE(run.text.find("\t\t\tfloat halve(float h)\t\t\t{\n\t\t\t\treturn h * 0.5;\n\t\t\t}\n"),
            std::string::npos)
      << run.text;
}

TEST(ShaderLabPrograms, MainParametersAreDroppedAndLibraryMainHasNoPrologue) {
  lumotest::SPassText pass;
  pass.fragmentProgram = "#include \"User/Entry\"\n";
  const std::string library =
      "#version 1\nlumolib \"User/Entry\"\n{\n\tvoid main(vec2 unused)\n\t{\n\t\tcolor = vec4(1.0);\n\t}\n}\n";
  const lumotest::SShaderLabRun run =
      lumotest::RunShaderLab(lumotest::MakeShaderSource({pass}), {{"entry", library}});
  ASSERT_TRUE(run.generated) << run.entryMessage;
  // No ZorOutput record and no prefix: a library has no stage inputs or outputs.
  EXPECT_NE(run.text.find("\t\t\tf2s frag (v2f ZorInput)\n\t\t\t{\n\t\t\t\tcolor = float4(1.0, 1.0, "
                          "1.0, 1.0);\n\t\t\t}\n"),
            std::string::npos)
      << run.text;
}

}  // namespace

namespace {

TEST(ShaderLabPrograms, EntryBodyOfOneStatementGetsItsPrologueAndEpilogue) {
  lumotest::SPassText pass;
  pass.fragmentProgram = "void main()\n\tcolor = vec4(0.5);\n";
  const lumotest::SShaderLabRun run = lumotest::RunShaderLab(lumotest::MakeShaderSource({pass}));
  ASSERT_TRUE(run.generated) << run.entryMessage;
  EXPECT_NE(run.text.find("\t\t\tf2s frag (v2f ZorInput)\n\t\t\t{\n\t\t\t\tf2s ZorOutput;\n"
                          "\t\t\t\tZorOutput.color = float4(0.5, 0.5, 0.5, 0.5);\n"
                          "\t\t\t\treturn ZorOutput;\n\t\t\t}\n"),
            std::string::npos)
      << run.text;
}

}  // namespace
