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
      // The name a #define defines is a macro name, also where main has a
      // stage value of that name: it takes no ZorInput or ZorOutput prefix.
      {"pos = v;\n#define pos 2.0\n", {"ZorOutput.pos = v;", "#define pos 2.0"}},
      // The macro then rewrites the member of a later prefixed use, which
      // Cg cannot take.
      {"#define position vec3(2.0)\nv = vec4(position, 1.0);",
       {"error: The name position is written as #define position float3(2.0, 2.0, 2.0), which would also rewrite "
        "the member or swizzle .position in vert.\n",
        "error: Failed to generate SubShader code.\n"}},
  });
}

TEST(ShaderLabStatements, BlocksOpenScopesForTheMatrixTest) {
  ExpectRows({
      // An inner declaration hides the outer one until its block ends.
      {"vec4 q = v;\n{\nmat4 q = m;\nv = q * v;\n}\nv = q * v;",
       {"float4 q = v;", "{", "\tfloat4x4 q = m;", "\tv = mul(q, v);", "}", "v = q * v;"}},
      {"mat4 q = m;\n{\nvec4 q = v;\nv = q * v;\n{\nmat4 q = n;\nv = q * v;\n}\nv = q * v;\n}\nv = q * v;",
       {"float4x4 q = m;", "{", "\tfloat4 q = v;", "\tv = q * v;", "\t{", "\t\tfloat4x4 q = n;",
        "\t\tv = mul(q, v);", "\t}", "\tv = q * v;", "}", "v = mul(q, v);"}},
      // A declaration's scope starts after its initialiser, which still
      // reads the outer variable; Cg's starts before it, so an initialiser
      // that reads the variable it hides is refused (main's locals named
      // like stage values read those through ZorInput and ZorOutput).
      {"mat4 k = m;\n{\nvec4 k = k * v;\nv = k * v;\n}",
       {"error: Local k is initialised from the outer k that it hides; Cg would read the new one.\n",
        "error: Failed to generate SubShader code.\n"}},
      {"mat4 k = m;\n{\nvec4 j = k * v;\nvec4 k = j;\nv = k * v;\n}\nv = k * v;",
       {"float4x4 k = m;", "{", "\tfloat4 j = mul(k, v);", "\tfloat4 k = j;", "\tv = k * v;", "}",
        "v = mul(k, v);"}},
      {"mat4 arr[2];\n{\nvec4 arr[2];\nv = arr[1] * v;\n}\nv = arr[1] * v;",
       {"float4x4 arr[2];", "{", "\tfloat4 arr[2];", "\tv = arr[1] * v;", "}", "v = mul(arr[1], v);"}},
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
      // A local named like a stage input or output is a variable of its
      // own: its initialiser still reads the stage value, later uses in its
      // scope read the local.
      {"vec3 position = position * 2.0;\nv = vec4(position, 1.0);",
       {"float3 position = ZorInput.position * 2.0;", "v = float4(position, 1.0);"}},
      {"{\nvec3 position = vec3(x);\nx = position.x;\n}\nx = position.x;",
       {"{", "\tfloat3 position = float3(x, x, x);", "\tx = position.x;", "}", "x = ZorInput.position.x;"}},
      {"vec4 pos = v;\npos = pos * 2.0;", {"float4 pos = v;", "pos = pos * 2.0;"}},
      {"vec4 pos = pos * 2.0;\nv = pos;", {"float4 pos = ZorOutput.pos * 2.0;", "v = pos;"}},
      {"for (vec4 pos = v; x < 1.0; x += 1.0) x = pos.x;\npos = v;",
       {"for(float4 pos = v;x < 1.0;x += 1.0)\t\t\t\tx = pos.x;", "pos = v;"}},
      // A texture is a uniform or nothing: a local of a texture type is
      // refused under the word it was declared with.
      {"Texture2D t;", {"error: Variable t cannot be a Texture2D in ShaderLab, which samples uniform textures only.\n",
                        "error: Failed to generate SubShader code.\n"}},
      {"samplerCube c;",
       {"error: Variable c cannot be a samplerCube in ShaderLab, which samples uniform textures only.\n",
        "error: Failed to generate SubShader code.\n"}},
      {"ivec4 i;\nbool b;", {"int4 i;", "bool b;"}},
  });
  ExpectRows({{"S s = S(v);", {"S s = S(v);"}}}, "struct S { vec4 c; };\n");
}

// Stage inputs and outputs are globals of the stage in LUMO; in Cg only
// main sees them. A function other than main reaches them through static
// copies that main fills from its input first and empties into its output
// last; main writes such an output through the copy too. Both stages share
// a copy of one name.
TEST(ShaderLabStatements, StageValuesUsedOutsideMainLiveInStaticCopies) {
  lumotest::SPassText pass;
  pass.attribute = "attribute\n{\n\tvec3 position : VS_POSITION;\n\tvec2 uv : VS_UV;\n}\n";
  pass.vertexOutput = "output vertex\n{\n\tvec4 pos : VS_OUT_POSITION;\n\tvec2 t;\n}\n";
  pass.fragmentInput = "input fragment\n{\n\tvec2 t;\n}\n";
  pass.vertexProgram =
      "vec4 place() { return vec4(position, 1.0); }\nvoid shift() { t = t + uv; }\n"
      "float first(vec2 uv) { return uv.x; }\n"
      "void main()\n{\n\tpos = place();\n\tt = uv * first(uv);\n\tshift();\n}\n";
  pass.fragmentProgram = "float tx() { return t.x; }\nvoid main()\n{\n\tcolor = vec4(tx(), t.y, 0.0, 1.0);\n}\n";
  const lumotest::SShaderLabRun run = lumotest::RunShaderLab(lumotest::MakeShaderSource({pass}));
  ASSERT_TRUE(run.generated) << run.entryMessage;
  EXPECT_EQ(lumotest::ExtractBetween(run.text, "\t\t\t\tfloat2 t : TEXCOORD0;", "\t\t\tENDCG"),
            "\t\t\t};\n"
            "\t\t\tstatic float3 position;\n"
            "\t\t\tstatic float2 uv;\n"
            "\t\t\tstatic float2 t;\n"
            "\t\t\tfloat4 place()\t\t\t{\n\t\t\t\treturn float4(position, 1.0);\n\t\t\t}\n"
            "\t\t\tvoid shift()\t\t\t{\n\t\t\t\tt = t + uv;\n\t\t\t}\n"
            // A parameter of the name is the parameter.
            "\t\t\tfloat first(float2 uv)\t\t\t{\n\t\t\t\treturn uv.x;\n\t\t\t}\n"
            "\t\t\tv2f vert (appdata ZorInput)\n\t\t\t{\n"
            "\t\t\t\tv2f ZorOutput;\n"
            "\t\t\t\tposition = ZorInput.position;\n"
            "\t\t\t\tuv = ZorInput.uv;\n"
            "\t\t\t\tZorOutput.pos = place();\n"
            "\t\t\t\tt = ZorInput.uv * first(ZorInput.uv);\n"
            "\t\t\t\tshift();\n"
            "\t\t\t\tZorOutput.t = t;\n"
            "\t\t\t\treturn ZorOutput;\n"
            "\t\t\t}\n"
            "\t\t\tstruct f2s\n\t\t\t{\n\t\t\t\tfloat4 color : SV_Target0;\n\t\t\t};\n"
            // The vertex program declared t already.
            "\t\t\tfloat tx()\t\t\t{\n\t\t\t\treturn t.x;\n\t\t\t}\n"
            "\t\t\tf2s frag (v2f ZorInput)\n\t\t\t{\n"
            "\t\t\t\tf2s ZorOutput;\n"
            "\t\t\t\tt = ZorInput.t;\n"
            "\t\t\t\tZorOutput.color = float4(tx(), ZorInput.t.y, 0.0, 1.0);\n"
            "\t\t\t\treturn ZorOutput;\n"
            "\t\t\t}\n");
}

// A library's functions see the stage values of the stage that includes it,
// as the stage's own functions do: the copies stand before the library's
// text. A library is written once per block, where the vertex program first
// includes it; the fragment program that includes it too fills the copies
// of its own values that the library names (here the varying t), and a
// library only the fragment program includes is written with it.
TEST(ShaderLabStatements, StageValuesThatLibrariesNameLiveInStaticCopiesBeforeThem) {
  lumotest::SPassText pass;
  pass.attribute = "attribute\n{\n\tvec3 position : VS_POSITION;\n\tvec2 uv : VS_UV;\n}\n";
  pass.vertexOutput = "output vertex\n{\n\tvec4 pos : VS_OUT_POSITION;\n\tvec2 t;\n}\n";
  pass.fragmentInput = "input fragment\n{\n\tvec2 t;\n}\n";
  pass.vertexProgram = "#include \"User/Both\"\nvoid main()\n{\n\tpos = vec4(position, 1.0);\n\tcarry();\n}\n";
  pass.fragmentProgram =
      "#include \"User/Both\"\n#include \"User/Paint\"\nvoid main()\n{\n\tpaint(seen());\n}\n";
  const lumotest::LibrarySources libraries = {
      {"both", "#version 1\nlumolib \"User/Both\"\n{\n"
               "\tvoid carry() { t = uv * 2.0; }\n\tvec2 seen() { return t; }\n}\n"},
      {"paint", "#version 1\nlumolib \"User/Paint\"\n{\n\tvoid paint(vec2 at) { color = vec4(at, t); }\n}\n"}};
  const lumotest::SShaderLabRun run = lumotest::RunShaderLab(lumotest::MakeShaderSource({pass}), libraries);
  ASSERT_TRUE(run.generated) << run.entryMessage;
  EXPECT_EQ(lumotest::ExtractBetween(run.text, "\t\t\t\tfloat2 t : TEXCOORD0;", "\t\t\tENDCG"),
            "\t\t\t};\n"
            "\t\t\tstatic float2 uv;\n"
            "\t\t\tstatic float2 t;\n"
            "\t\t\tvoid carry()\t\t\t{\n\t\t\t\tt = uv * 2.0;\n\t\t\t}\n"
            "\t\t\tfloat2 seen()\t\t\t{\n\t\t\t\treturn t;\n\t\t\t}\n"
            "\t\t\tv2f vert (appdata ZorInput)\n\t\t\t{\n"
            "\t\t\t\tv2f ZorOutput;\n"
            "\t\t\t\tuv = ZorInput.uv;\n"
            "\t\t\t\tZorOutput.pos = float4(ZorInput.position, 1.0);\n"
            "\t\t\t\tcarry();\n"
            "\t\t\t\tZorOutput.t = t;\n"
            "\t\t\t\treturn ZorOutput;\n"
            "\t\t\t}\n"
            "\t\t\tstruct f2s\n\t\t\t{\n\t\t\t\tfloat4 color : SV_Target0;\n\t\t\t};\n"
            "\t\t\tstatic float4 color;\n"
            "\t\t\tvoid paint(float2 at)\t\t\t{\n\t\t\t\tcolor = float4(at, t);\n\t\t\t}\n"
            "\t\t\tf2s frag (v2f ZorInput)\n\t\t\t{\n"
            "\t\t\t\tf2s ZorOutput;\n"
            "\t\t\t\tt = ZorInput.t;\n"
            "\t\t\t\tpaint(seen());\n"
            "\t\t\t\tZorOutput.color = color;\n"
            "\t\t\t\treturn ZorOutput;\n"
            "\t\t\t}\n");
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
      // A built-in matrix is a matrix in a global's initialiser too.
      "\t\t\tstatic float4 g = mul(UNITY_MATRIX_V, float4(1.0, 1.0, 1.0, 1.0));\n"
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

TEST(ShaderLabPrograms, MainParametersAreDropped) {
  lumotest::SPassText pass;
  pass.fragmentProgram = "void main(vec2 unused)\n{\n\tcolor = vec4(1.0);\n}\n";
  const lumotest::SShaderLabRun run = lumotest::RunShaderLab(lumotest::MakeShaderSource({pass}));
  ASSERT_TRUE(run.generated) << run.entryMessage;
  EXPECT_NE(run.text.find("\t\t\tf2s frag (v2f ZorInput)\n\t\t\t{\n\t\t\t\tf2s ZorOutput;\n"
                          "\t\t\t\tZorOutput.color = float4(1.0, 1.0, 1.0, 1.0);\n\t\t\t\treturn ZorOutput;\n\t\t\t}\n"),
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
