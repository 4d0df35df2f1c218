// Whole message chains of the generation errors: the generator's own list
// and, for a few, the status message the entry composes from it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/CompileRequest.h"
#include "support/ShaderLabTestSupport.h"

namespace {

using lumotest::SPassText;

const std::string kSubShader = "Failed to generate SubShader code.\n";
const std::string kProperties = "Failed to generate Properties code.\n";

struct SErrorRow {
  const char* what;
  std::vector<SPassText> passes;
  std::vector<std::string> messages;
  lumotest::LibrarySources libraries = {};
};

SPassText WithVertexProgram(const std::string& program) {
  SPassText pass;
  pass.vertexProgram = program;
  return pass;
}

SPassText With(std::string SPassText::*field, const std::string& text) {
  SPassText pass;
  pass.*field = text;
  return pass;
}

// A pass with two of its blocks given.
SPassText With(std::string SPassText::*field, const std::string& text, std::string SPassText::*otherField,
               const std::string& otherText) {
  SPassText pass = With(field, text);
  pass.*otherField = otherText;
  return pass;
}

SPassText WithPrograms(const std::string& vertexProgram, const std::string& fragmentProgram) {
  return With(&SPassText::vertexProgram, vertexProgram, &SPassText::fragmentProgram, fragmentProgram);
}

std::vector<SErrorRow> ErrorRows() {
  std::vector<SErrorRow> rows;
  rows.push_back({"undefined function",
                  {WithVertexProgram("void main() { pos = foo(1.0); }\n")},
                  {"Undefined function foo found.\n", kSubShader}});
  rows.push_back({"function defined further down",
                  {WithVertexProgram("float a() { return b(); }\nfloat b() { return 1.0; }\n"
                                     "void main() { pos = vec4(a()); }\n")},
                  {"Undefined function b found.\n", kSubShader}});
  {
    SPassText first = WithVertexProgram("float helper() { return 1.0; }\nvoid main() { pos = vec4(helper()); }\n");
    SPassText second = WithVertexProgram("void main() { pos = vec4(helper()); }\n");
    rows.push_back({"function of an earlier pass's block", {first, second},
                    {"Undefined function helper found.\n", kSubShader}});
  }
  {
    SPassText pass;
    pass.fragmentProgram = "#include \"User/Bad\"\nvoid main() { color = vec4(1.0); }\n";
    rows.push_back({"library calling an undefined function", {pass},
                    {"Undefined function nope found.\n", "Failed to generate Program code.\n", kSubShader},
                    {{"bad", "#version 1\nlumolib \"User/Bad\"\n{\n\tfloat f() { return nope(); }\n}\n"}}});
  }
  rows.push_back({"mat4 uniform",
                  {With(&SPassText::fragmentUniforms, "uniform fragment { mat4 m; }\n")},
                  {"mat4 cannot be used in Uniform. / UniformName: m\n", kProperties}});
  {
    SPassText good;
    SPassText bad = With(&SPassText::vertexUniforms, "uniform vertex { sampler2D ok; vec3 dir; }\n");
    rows.push_back({"vec3 uniform in a later pass", {good, bad},
                    {"vec3 cannot be used in Uniform. / UniformName: dir\n", kProperties}});
  }
  {
    SPassText pass;
    pass.vertexUniforms = "uniform vertex { float shade; }\n";
    pass.fragmentUniforms = "uniform fragment { vec4 shade; }\n";
    rows.push_back({"uniform of one name and two types in the stages of one pass", {pass},
                    {"Uniform shade is declared as both float and vec4 in one pass.\n", kSubShader}});
  }
  rows.push_back({"uniform statement that is no constant declaration",
                  {With(&SPassText::fragmentUniforms, "uniform fragment { float f = NOPE; }\n")},
                  {"Invalid const variable: NOPE", kProperties}});
  rows.push_back({"variant with an unknown constant",
                  {With(&SPassText::items, "variant { int V = NOPE; }\n")},
                  {"Invalid const variable: NOPE", "Failed to generate ShaderVariant code.\n", kProperties}});
  rows.push_back({"render parameter with an unknown constant",
                  {With(&SPassText::items, "renderparam { int zor_cull_mode = NOPE; }\n")},
                  {"Invalid const variable: NOPE", "Failed to generate RenderParam code.\n", kSubShader}});
  rows.push_back({"render parameter whose initialiser assigns an unknown constant",
                  {With(&SPassText::items, "renderparam { int zor_cull_mode = (b = NOPE); }\n")},
                  {"Invalid const variable: NOPE", "Failed to generate RenderParam code.\n", kSubShader}});
  {
    SPassText pass;
    pass.vertexOutput = "output vertex { vec4 pos : VS_OUT_POSITION; vec3 t; }\n";
    pass.fragmentInput = "input fragment { vec2 t; }\n";
    pass.vertexProgram = "void f() { t = vec3(0.0); }\nvoid main() { pos = vec4(1.0); f(); }\n";
    pass.fragmentProgram = "float g() { return t.x; }\nvoid main() { color = vec4(g()); }\n";
    rows.push_back({"stage value of one name and two types used outside main", {pass},
                    {"Stage value t is used outside main with two types: vec3 and vec2.\n", kSubShader}});
  }
  {
    // The library is written with the vertex part, where t is a vec3; the
    // fragment part's t, a vec2, cannot share its copy.
    SPassText pass;
    pass.vertexOutput = "output vertex { vec4 pos : VS_OUT_POSITION; vec3 t; }\n";
    pass.fragmentInput = "input fragment { vec2 t; }\n";
    pass.vertexProgram = "#include \"User/Both\"\nvoid main() { t = vec3(0.5); pos = vec4(g()); }\n";
    pass.fragmentProgram = "#include \"User/Both\"\nvoid main() { color = vec4(g()); }\n";
    rows.push_back({"stage value of one name and two types named by a library of both programs", {pass},
                    {"Stage value t is used outside main with two types: vec3 and vec2.\n", kSubShader},
                    {{"both", "#version 1\nlumolib \"User/Both\"\n{\n\tfloat g() { return t.x; }\n}\n"}}});
  }
  // The two programs of a pass share one Cg program: each global, struct
  // and function (by its parameter types) can be declared once in it.
  rows.push_back({"global of both programs",
                  {WithPrograms("float k = 1.0;\nvoid main() { pos = vec4(k); }\n",
                                "vec2 k = vec2(1.0);\nvoid main() { color = vec4(k, k); }\n")},
                  {"Global k is declared twice in one pass.\n", kSubShader}});
  rows.push_back({"function of both programs",
                  {WithPrograms("float f(vec2 a) { return a.x; }\nvoid main() { pos = vec4(f(vec2(1.0))); }\n",
                                "float f(vec2 b) { return b.y; }\nvoid main() { color = vec4(f(vec2(1.0))); }\n")},
                  {"Function f is defined twice with the same parameters in one pass.\n", kSubShader}});
  rows.push_back({"struct of both programs",
                  {WithPrograms("struct S { vec4 c; };\nvoid main() { S s = S(vec4(1.0)); pos = s.c; }\n",
                                "struct S { vec4 c; };\nvoid main() { S s = S(vec4(1.0)); color = s.c; }\n")},
                  {"Struct S is declared twice in one pass.\n", kSubShader}});
  rows.push_back({"global named like a blend attribute",
                  {With(&SPassText::attribute, "attribute { vec3 position : VS_POSITION; vec4 bones : VS_BLENDINDEX; }\n",
                        &SPassText::fragmentProgram, "float bones = 1.0;\nvoid main() { color = vec4(bones); }\n")},
                  {"Global bones is declared twice in one pass.\n", kSubShader}});
  rows.push_back({"uniform named like a global of the other program",
                  {With(&SPassText::vertexProgram, "vec4 tint = vec4(1.0);\nvoid main() { pos = tint; }\n",
                        &SPassText::fragmentUniforms, "uniform fragment { vec4 tint; }\n")},
                  {"Global tint is declared twice in one pass.\n", kSubShader}});
  rows.push_back({"attribute of the wrong type",
                  {With(&SPassText::attribute, "attribute { vec4 position : VS_POSITION; }\n")},
                  {"Attribute position type is incorrect. Correct type: vec3\n", kSubShader}});
  rows.push_back({"duplicated attribute",
                  {With(&SPassText::attribute,
                        "attribute { vec3 position : VS_POSITION; vec2 a : VS_UV; vec2 b : VS_UV; }\n")},
                  {"Attribute UV is duplicated.\n", kSubShader}});
  rows.push_back({"attribute with a fragment semantic",
                  {With(&SPassText::attribute, "attribute { vec3 position : VS_POSITION; vec4 c : FS_COLOR; }\n")},
                  {"Invalid semantic found: FS_COLOR\n", kSubShader}});
  rows.push_back({"attribute without semantic",
                  {With(&SPassText::attribute, "attribute { vec3 position : VS_POSITION; vec3 plain; }\n")},
                  {"Invalid semantic found: \n", kSubShader}});
  rows.push_back({"morph position attribute",
                  {With(&SPassText::attribute,
                        "attribute { vec3 position : VS_POSITION; vec3 morph : VS_MORPHPOS0; }\n")},
                  {kSubShader}});
  rows.push_back({"no attribute block", {With(&SPassText::attribute, "")}, {kSubShader}});
  rows.push_back({"no vertex output block", {With(&SPassText::vertexOutput, "")}, {kSubShader}});
  rows.push_back({"no fragment output block", {With(&SPassText::fragmentOutput, "")}, {kSubShader}});
  {
    SPassText pass;
    pass.vertexOutput = "output vertex { vec2 uv; }\n";
    pass.vertexProgram = "void main() { uv = vec2(1.0); }\n";
    rows.push_back({"no position output", {pass},
                    {"Position variable is not defined in vertex shader output.\n", kSubShader}});
  }
  rows.push_back({"vec3 position output",
                  {With(&SPassText::vertexOutput, "output vertex { vec3 pos : VS_OUT_POSITION; }\n")},
                  {"VS_OUT_POSITION must be vec4.\n", kSubShader}});
  rows.push_back({"vec4 depth output",
                  {With(&SPassText::fragmentOutput, "output fragment { vec4 color : FS_COLOR; vec4 d : FS_DEPTH; }\n")},
                  {"FS_DEPTH must be float.\n", kSubShader}});
  // A semantic of the other stage's outputs: v2f would make a fragment
  // output's semantic a plain varying, f2s a position one more colour target.
  rows.push_back({"vertex output with the depth semantic",
                  {With(&SPassText::vertexOutput, "output vertex { vec4 pos : VS_OUT_POSITION; float d : FS_DEPTH; }\n",
                        &SPassText::vertexProgram, "void main() { pos = vec4(position, 1.0); d = 0.5; }\n")},
                  {"Output d of the vertex stage cannot have the semantic FS_DEPTH.\n", kSubShader}});
  rows.push_back({"vertex output with a colour semantic",
                  {With(&SPassText::vertexOutput, "output vertex { vec4 k : FS_COLOR; vec4 pos : VS_OUT_POSITION; }\n",
                        &SPassText::vertexProgram, "void main() { pos = vec4(position, 1.0); k = pos; }\n")},
                  {"Output k of the vertex stage cannot have the semantic FS_COLOR.\n", kSubShader}});
  rows.push_back({"vertex output with a numbered colour semantic",
                  {With(&SPassText::vertexOutput, "output vertex { vec4 pos : VS_OUT_POSITION; vec4 k : FS_COLOR9; }\n",
                        &SPassText::vertexProgram, "void main() { pos = vec4(position, 1.0); k = pos; }\n")},
                  {"Output k of the vertex stage cannot have the semantic FS_COLOR9.\n", kSubShader}});
  rows.push_back({"fragment output with the position semantic",
                  {With(&SPassText::fragmentOutput, "output fragment { vec4 color : FS_COLOR; vec4 q : VS_OUT_POSITION; }\n",
                        &SPassText::fragmentProgram, "void main() { color = vec4(1.0); q = color; }\n")},
                  {"Output q of the fragment stage cannot have the semantic VS_OUT_POSITION.\n", kSubShader}});
  // Every vertex semantic, an attribute's too: f2s would make the output a
  // colour target.
  rows.push_back({"fragment output with an attribute semantic",
                  {With(&SPassText::fragmentOutput, "output fragment { vec2 uv : VS_UV; }\n",
                        &SPassText::fragmentProgram, "void main() { uv = vec2(1.0); }\n")},
                  {"Output uv of the fragment stage cannot have the semantic VS_UV.\n", kSubShader}});
  rows.push_back({"fragment output with the instance semantic after a colour",
                  {With(&SPassText::fragmentOutput, "output fragment { vec4 color : FS_COLOR; float i : VS_INSTANCEID; }\n",
                        &SPassText::fragmentProgram, "void main() { color = vec4(1.0); i = 1.0; }\n")},
                  {"Output i of the fragment stage cannot have the semantic VS_INSTANCEID.\n", kSubShader}});
  rows.push_back({"fragment output with the last attribute semantic",
                  {With(&SPassText::fragmentOutput, "output fragment { vec4 color : FS_COLOR; vec3 m : VS_MORPHPOS7; }\n",
                        &SPassText::fragmentProgram, "void main() { color = vec4(1.0); m = vec3(1.0); }\n")},
                  {"Output m of the fragment stage cannot have the semantic VS_MORPHPOS7.\n", kSubShader}});
  rows.push_back({"vec3 colour output",
                  {With(&SPassText::fragmentOutput, "output fragment { vec3 color : FS_COLOR; }\n")},
                  {"FS_COLOR must be vec4.\n", kSubShader}});
  rows.push_back({"parameter with a semantic",
                  {WithVertexProgram("float f(float a : VS_POSITION) { return a; }\n"
                                     "void main() { pos = vec4(1.0); }\n")},
                  {kSubShader}});
  rows.push_back({"part of a matrix column assigned",
                  {WithVertexProgram("void main() { mat4 m = mat4(1.0); m[1].xy = vec2(0.0); pos = m[1]; }\n")},
                  {"Assignment to part of a matrix column is not supported: m[1].xy\n", kSubShader}});
  // Cg puts a declared name in scope within its own initialiser, so an
  // initialiser that reads the variable the declaration hides, under the
  // same bare name, would read the new one.
  {
    const auto hides = [](const std::string& name) {
      return "Local " + name + " is initialised from the outer " + name + " that it hides; Cg would read the new one.\n";
    };
    rows.push_back({"inner local initialised from the outer local",
                    {WithVertexProgram("void main() { vec4 k = vec4(position, 1.0); { vec4 k = k * 2.0; pos = k; } }\n")},
                    {hides("k"), kSubShader}});
    rows.push_back({"loop variable initialised from the outer one",
                    {WithVertexProgram("void main() { int i = 1; for (int i = i; i < 3; i++) { pos = vec4(1.0); } }\n")},
                    {hides("i"), kSubShader}});
    rows.push_back({"local initialised from the global it hides",
                    {WithVertexProgram("float g = 1.0;\nvoid main() { float g = g * 2.0; pos = vec4(g); }\n")},
                    {hides("g"), kSubShader}});
    rows.push_back({"local initialised from the uniform it hides",
                    {With(&SPassText::vertexUniforms, "uniform vertex { vec4 tint; }\n", &SPassText::vertexProgram,
                          "void main() { vec4 tint = tint * 0.5; pos = tint; }\n")},
                    {hides("tint"), kSubShader}});
    rows.push_back({"local of a helper initialised from the stage input it hides",
                    {WithVertexProgram("vec3 f() { vec3 position = position * 2.0; return position; }\n"
                                       "void main() { pos = vec4(f(), 1.0); }\n")},
                    {hides("position"), kSubShader}});
    rows.push_back({"local of main initialised from an output that a helper shares",
                    {WithVertexProgram("void f() { pos = pos * 0.5; }\n"
                                       "void main() { pos = vec4(position, 1.0); f(); { vec4 pos = pos; } }\n")},
                    {hides("pos"), kSubShader}});
    rows.push_back({"local of a library function initialised from the parameter it hides",
                    {WithVertexProgram("#include \"User/Hide\"\nvoid main() { pos = vec4(h(1.0)); }\n")},
                    {hides("x"), "Failed to generate Program code.\n", kSubShader},
                    {{"hide", "#version 1\nlumolib \"User/Hide\"\n{\n"
                              "\tfloat h(float x) { { float x = x + 1.0; return x; } }\n}\n"}}});
  }
  // The engine samples a texture only through its uniform's own sampler.
  {
    const std::string tail = " in ShaderLab, which samples uniform textures only.\n";
    const std::string uniforms = "uniform fragment { sampler2D tex; samplerCube sky; }\n";
    const auto fragment = [&uniforms](const std::string& program) {
      return With(&SPassText::fragmentUniforms, uniforms, &SPassText::fragmentProgram, program);
    };
    rows.push_back({"sampler parameter",
                    {fragment("vec4 f(vec2 at, sampler2D s) { return zorTexture(s, at); }\n"
                              "void main() { color = f(vec2(0.5), tex); }\n")},
                    {"Parameter s of function f cannot be a sampler2D" + tail, kSubShader}});
    rows.push_back({"cube parameter that is never sampled",
                    {fragment("vec4 f(samplerCube s) { return vec4(1.0); }\nvoid main() { color = f(sky); }\n")},
                    {"Parameter s of function f cannot be a samplerCube" + tail, kSubShader}});
    rows.push_back({"texture returned",
                    {fragment("Texture2D pick() { return tex; }\n"
                              "void main() { color = zorTexture(pick(), vec2(0.5)); }\n")},
                    {"Function pick cannot return a Texture2D" + tail, kSubShader}});
    rows.push_back({"texture local",
                    {fragment("void main() { sampler2D s = tex; color = zorTexture(s, vec2(0.5)); }\n")},
                    {"Variable s cannot be a sampler2D" + tail, kSubShader}});
    rows.push_back({"texture member",
                    {fragment("struct S { samplerCube s; };\nvoid main() { color = vec4(1.0); }\n")},
                    {"Variable s cannot be a samplerCube" + tail, kSubShader}});
    SPassText library = fragment("#include \"User/Sampling\"\nvoid main() { color = look(tex); }\n");
    rows.push_back({"sampler parameter of a library function", {library},
                    {"Parameter s of function look cannot be a sampler2D" + tail, "Failed to generate Program code.\n",
                     kSubShader},
                    {{"sampling", "#version 1\nlumolib \"User/Sampling\"\n{\n"
                                  "\tvec4 look(sampler2D s) { return zorTexture(s, vec2(0.5)); }\n}\n"}}});
  }
  return rows;
}

TEST(ShaderLabGenerationErrors, WholeMessageChains) {
  for (const SErrorRow& row : ErrorRows()) {
    const lumotest::SShaderLabRun run =
        lumotest::RunShaderLab(lumotest::MakeShaderSource(row.passes), row.libraries);
    ASSERT_TRUE(run.compiled) << row.what << ": " << run.compileMessage;
    EXPECT_FALSE(run.generated) << row.what;
    EXPECT_EQ(run.messages, row.messages) << row.what;
  }
}

TEST(ShaderLabGenerationErrors, EntryComposesTheStatusMessage) {
  shaderengine::SCompileRequest request;
  request.shaderName = "broken.lumo";
  request.source = lumotest::MakeShaderSource(
      {WithVertexProgram("void main() { pos = foo(1.0); }\n"),
       With(&SPassText::fragmentUniforms, "uniform fragment { mat3 m; }\n")});
  shaderengine::SShaderLabOutcome outcome;
  EXPECT_FALSE(shaderengine::RunShaderLabRequest(request, outcome));
  // Properties are written first, so the uniform of the second pass is
  // reported, not the call of the first.
  EXPECT_EQ(outcome.message,
            "[ShaderGenerateError] shader: broken.lumo =>mat3 cannot be used in Uniform. / "
            "UniformName: m\n\nFailed to generate Properties code.\n\n");
  EXPECT_EQ(outcome.text, "");

  request.source = lumotest::MakeShaderSource({WithVertexProgram("void main() { pos = foo(1.0); }\n")});
  EXPECT_FALSE(shaderengine::RunShaderLabRequest(request, outcome));
  EXPECT_EQ(outcome.message,
            "[ShaderGenerateError] shader: broken.lumo =>Undefined function foo found.\n\n"
            "Failed to generate SubShader code.\n\n");
}

}  // namespace
