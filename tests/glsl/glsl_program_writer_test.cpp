// The program and node writer: functions, structs, globals, statements and
// expressions as GLSL, precision qualifiers, the colour-output conversion
// and the checks of calls.
#include <gtest/gtest.h>

#include "GLSLTestSupport.h"

namespace {

using namespace glsltest;

// What one call of ProgramWriter::Write produced. A block that does not compile leaves these
// defaults in place: not succeeded, with no text and no messages.
struct SWritten {
  bool succeeded = false;
  std::string text;
  std::vector<std::string> messages;
  GLSLStageUniforms uniforms;
  int32 indentLevel = 0;
};

// Writes the program of the given shader block (of shaderType) with a fresh
// generator; outputs lists (name, semantic) of the stage IO, none for a
// library-like write without IO.
class ProgramWriter {
 public:
  explicit ProgramWriter(SDevice device = kCore430) : graph(device.webGL1, device.textureLod), generator(&graph) {}

  // Compiles the block as the only pass of a shader, takes the program of the requested stage from
  // it and hands that to GenerateProgram. The block must therefore declare the stage that
  // shaderType names. Repeated calls share one generator, so state that it keeps from an earlier
  // write can show in a later one.
  SWritten Write(const std::string& block, uint32 shaderType = SHADER_TYPE_FRAGMENT,
                 uint32 colorSpace = ZOR_COLOR_SPACE_LINEAR,
                 const std::vector<std::pair<std::string, uint32>>& outputs = {}, bool withIO = true) {
    const SCompileOutcome compiled = Compile(OnePass(block));
    SWritten result;
    if (compiled.shader == nullptr) return result;
    const auto& pass = std::get<1>(compiled.shader->passes.at(0));
    const auto program = pass->shaders.at(static_cast<int32>(shaderType))->program;
    std::shared_ptr<SShaderIO> io;
    // Without IO the pointer stays null, which is a different case from an IO that exists but
    // lists no outputs.
    if (withIO) {
      io = std::make_shared<SShaderIO>();
      for (const auto& [name, semantic] : outputs) {
        auto value = std::make_shared<SCustomShaderValue>();
        value->name = name;
        value->semantic = static_cast<int32>(semantic);
        io->outputs[name] = value;
      }
    }
    SRenderState state;
    state.colorSpace = colorSpace;
    // The generator's messages are taken to pile up over its lifetime. The count before the call
    // marks where this write's own messages start: after a first write with one message, the
    // second copies from index 1. The slice relies on the list never shrinking during
    // GenerateProgram.
    const size_t before = generator.GetCompileStatus()->messages.size();
    result.succeeded = generator.GenerateProgram(shaderType, result.text, result.uniforms, program, io, state);
    const auto& all = generator.GetCompileStatus()->messages;
    result.messages.assign(all.begin() + static_cast<long>(before), all.end());
    // Read after failed writes as well, so that a test can see whether the generator came back to
    // level zero.
    result.indentLevel = generator.GetIndentLevel();
    return result;
  }

  // Gives tests the calls that Write cannot make, such as a null program or a single node.
  CGLSLGenerator& Generator() { return generator; }

 private:
  // The generator receives the address of the graph, so the graph must be declared before it:
  // members are constructed in this order and destroyed in reverse.
  graphgl::CGraph graph;
  CGLSLGenerator generator;
};

// Wraps function and struct source in a fragment block, the stage that Write takes by default.
std::string Fragment(const std::string& body) { return "shader fragment {\n" + body + "\n}\n"; }

// The smallest complete shape: the function header at column zero, its statements one tab in, and
// an if whose unbraced body follows on the same line after a tab.
TEST(GLSLProgramWriterTest, FunctionWithBlockBodyAtLevelZero) {
  ProgramWriter writer;
  const SWritten written = writer.Write(Fragment(
      "vec4 shade(vec2 uv) { vec4 c = zorTexture(tex, uv); if (c.a < 0.5) c = vec4(0.0); return c; }"));
  ASSERT_TRUE(written.succeeded) << ::testing::PrintToString(written.messages);
  EXPECT_EQ(written.text,
            "vec4 shade(vec2 uv){\n"
            "\tvec4 c = zorTexture(tex, uv);\n"
            "\tif(c.a < 0.5)\tc = vec4(0.0);\n"
            "\treturn c;\n"
            "}\n");
}

// An if in the else branch continues the else line instead of opening a deeper level, so a chain
// stays flat. Braced bodies also start on the header line, with their contents one level further
// in. An empty loop body still gets both braces, and the empty parts of for(;;) are written as
// nothing.
TEST(GLSLProgramWriterTest, BranchesAndLoopsCarryTheirBodiesOnTheHeaderLine) {
  ProgramWriter writer;
  const SWritten written = writer.Write(Fragment(
      "void f(float a) {\n"
      "  if (a < 0.5) { a = 1.0; } else if (a > 2.0) a = 2.0; else { a = 3.0; }\n"
      "  for (int i = 0; i < 4; i++) a += 1.0;\n"
      "  for (;;) { }\n"
      "}"));
  ASSERT_TRUE(written.succeeded) << ::testing::PrintToString(written.messages);
  EXPECT_EQ(written.text,
            "void f(float a){\n"
            "\tif(a < 0.5)\t{\n\t\ta = 1.0;\n\t}\n"
            "\telse if(a > 2.0)\ta = 2.0;\n"
            "\telse\t{\n\t\ta = 3.0;\n\t}\n"
            "\tfor(int i = 0;i < 4;i++)\ta += 1.0;\n"
            "\tfor(;;)\t{\n\t}\n"
            "}\n");
}

// The source uses Light before it declares it, and the writer moves the struct ahead of the
// global. The constructor call Light(...) passes the check of calls only because writing the
// struct has made its name known.
TEST(GLSLProgramWriterTest, StructsComeBeforeGlobalsAndBecomeCallableOnceWritten) {
  ProgramWriter writer;
  const SWritten written = writer.Write(Fragment(
      "Light gLight;\n"
      "struct Light { vec3 dir; vec4 color; };\n"
      "Light make() { return Light(vec3(0.0), vec4(1.0)); }"));
  ASSERT_TRUE(written.succeeded) << ::testing::PrintToString(written.messages);
  EXPECT_EQ(written.text,
            "struct Light\n{\n\tvec3 dir;\n\tvec4 color;\n};\n"
            "Light gLight;\n"
            "Light make(){\n\treturn Light(vec3(0.0), vec4(1.0));\n}\n");
}

TEST(GLSLProgramWriterTest, PrecisionQualifiersGoOnTheQualifiedTypesOnly) {
  ProgramWriter writer;
  const SWritten written = writer.Write(Fragment(
      "#pragma precision highp vec4\n#pragma precision mediump float\n"
      "vec4 f(float x, mat4 m, bool b, Texture2D t) { vec4 c = vec4(0.0); int i = 1; return c; }"));
  ASSERT_TRUE(written.succeeded) << ::testing::PrintToString(written.messages);
  EXPECT_EQ(written.text,
            "highp vec4 f(mediump float x, mat4 m, bool b, sampler2D t){\n"
            "\thighp vec4 c = vec4(0.0);\n"
            "\tint i = 1;\n"
            "\treturn c;\n"
            "}\n");
}

// A comparison gets parentheses when its parent is an initialiser, a return or a logical operator,
// and none directly under an if, even if the source wrote them twice. Parentheses of the source
// survive around arithmetic in operands and returns but are dropped around a call argument: f((a +
// b), ...) becomes f(a + b, ...). The two spaces in "=  - x" come from the assignment and from the
// unary minus, which each write their own.
TEST(GLSLProgramWriterTest, ParenthesesFollowTheParentKind) {
  ProgramWriter writer;
  const SWritten written = writer.Write(Fragment(
      "float f(float a, float b, float c, float d) {\n"
      "  float x = (a + b) * c;\n"
      "  x = a + (b + c);\n"
      "  bool k = a < c;\n"
      "  if ((a < b)) x = -x;\n"
      "  if (a < b && c < d) x = f((a + b), b, c, d);\n"
      "  return (a + b);\n"
      "}\n"
      "bool g(float a, float b) { return a < b; }"));
  ASSERT_TRUE(written.succeeded) << ::testing::PrintToString(written.messages);
  EXPECT_EQ(written.text,
            "float f(float a, float b, float c, float d){\n"
            "\tfloat x = (a + b) * c;\n"
            "\tx = a + (b + c);\n"
            "\tbool k = (a < c);\n"
            "\tif(a < b)\tx =  - x;\n"
            "\tif((a < b) && (c < d))\tx = f(a + b, b, c, d);\n"
            "\treturn (a + b);\n"
            "}\n"
            "bool g(float a, float b){\n\treturn (a < b);\n}\n");
}

// Macros are expanded in the tree and not as pasted text, so the printed parentheses must preserve
// the grouping. For x = 2 the expected line gives 3 * 3 + 3 * 2 = 15, while pasting the tokens
// would give 2 + 1 * 2 + 1 + 1 + 2 * 2 = 10. The two #define lines stand outside the function and
// do not appear in the output.
TEST(GLSLProgramWriterTest, MacroExpansionKeepsTheMeaningOfTheTree) {
  ProgramWriter writer;
  const SWritten written = writer.Write(Fragment(
      "#define SQ(v) v * v\n#define K 1.0 + 2.0\n"
      "float f(float x) { return SQ(x + 1.0) + K * x; }"));
  ASSERT_TRUE(written.succeeded) << ::testing::PrintToString(written.messages);
  // Every operator that the expansion inserted is marked as parenthesised.
  EXPECT_EQ(written.text, "float f(float x){\n\treturn ((x + 1.0) * (x + 1.0)) + (1.0 + 2.0) * x;\n}\n");
}

// GLSL takes only a compound statement as a function body: a body of one
// plain statement is written as a block that holds it.
TEST(GLSLProgramWriterTest, OneStatementBodyIsWrittenAsABlock) {
  ProgramWriter writer;
  const SWritten written = writer.Write(Fragment("float halve(float x)\n  return x * 0.5;"));
  ASSERT_TRUE(written.succeeded) << ::testing::PrintToString(written.messages);
  EXPECT_EQ(written.text, "float halve(float x){\n\treturn x * 0.5;\n}\n");
}

// GLSL's main takes no parameters; those of the source are not written.
TEST(GLSLProgramWriterTest, MainParametersAreNotWritten) {
  ProgramWriter writer;
  const SWritten written = writer.Write(Fragment("void main(vec2 ignored, float more) { }"));
  ASSERT_TRUE(written.succeeded) << ::testing::PrintToString(written.messages);
  EXPECT_EQ(written.text, "void main(){\n}\n");
}

// Directives inside a body are written as statements at the current indentation. The space after
// the directive's name is written even when no argument follows, hence the trailing blank after
// #endif.
TEST(GLSLProgramWriterTest, DirectiveLinesKeepEveryArgument) {
  ProgramWriter writer;
  const SWritten written = writer.Write(Fragment(
      "float f(float x) {\n"
      "#ifdef LUMO_SHADOW_NORMAL\n"
      "  x = 1.0;\n"
      "#endif\n"
      "#define SCALE 2.0\n"
      "  return x;\n"
      "}"));
  ASSERT_TRUE(written.succeeded) << ::testing::PrintToString(written.messages);
  EXPECT_EQ(written.text,
            "float f(float x){\n"
            "\t#ifdef LUMO_SHADOW_NORMAL\n"
            "\tx = 1.0;\n"
            "\t#endif \n"
            "\t#define SCALE 2.0\n"
            "\treturn x;\n"
            "}\n");
}

// One statement placed in the body of helper(vec4 c), with outColor declared under the given
// semantic. The label becomes part of the GoogleTest name, so it must be unique and made of
// letters, digits and underscores.
struct SConversionCase {
  const char* label;
  std::string statement;
  uint32 shaderType;
  uint32 colorSpace;
  uint32 semantic;
  bool withIO;
  std::string expected;
};

class ColourOutputConversionTest : public ::testing::TestWithParam<SConversionCase> {};

TEST_P(ColourOutputConversionTest, OnlyLinearFragmentColourAssignmentsAreConverted) {
  const SConversionCase& row = GetParam();
  ProgramWriter writer;
  // The block's keyword has to agree with shaderType, because Write looks up the program by that
  // number: 0 is the vertex stage, 1 the fragment stage.
  const std::string block = std::string(row.shaderType == 0 ? "shader vertex" : "shader fragment") +
                            " {\nvoid helper(vec4 c) { " + row.statement + " }\n}\n";
  const SWritten written =
      writer.Write(block, row.shaderType, row.colorSpace, {{"outColor", row.semantic}}, row.withIO);
  ASSERT_TRUE(written.succeeded) << ::testing::PrintToString(written.messages);
  EXPECT_EQ(written.text, "void helper(vec4 c){\n\t" + row.expected + "\n}\n");
}

// The first row meets each condition for the conversion, and the later ones change one thing at a
// time. The two numbers after the statement are the stage and the colour space, so Gamma differs
// from LinearColour only in the second. FS_COLOR9 is converted like FS_COLOR, while a compound
// assignment is left alone, since wrapping its right side would not convert the stored sum.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColourOutputConversionTest,
    ::testing::Values(
        SConversionCase{"LinearColour", "outColor = c;", 1, 0, FS_COLOR, true, "outColor = zorLineartoGamma(c);"},
        SConversionCase{"LinearSecondTarget", "outColor = c;", 1, 0, FS_COLOR9, true,
                        "outColor = zorLineartoGamma(c);"},
        SConversionCase{"Depth", "outColor = c;", 1, 0, FS_DEPTH, true, "outColor = c;"},
        SConversionCase{"Gamma", "outColor = c;", 1, 1, FS_COLOR, true, "outColor = c;"},
        SConversionCase{"VertexStage", "outColor = c;", 0, 0, FS_COLOR, true, "outColor = c;"},
        SConversionCase{"LibraryWithoutIO", "outColor = c;", 1, 0, FS_COLOR, false, "outColor = c;"},
        SConversionCase{"CompoundAssignment", "outColor += c;", 1, 0, FS_COLOR, true, "outColor += c;"},
        SConversionCase{"OtherName", "other = c;", 1, 0, FS_COLOR, true, "other = c;"}),
    [](const ::testing::TestParamInfo<SConversionCase>& info) { return std::string(info.param.label); });

// Only the output itself is converted: a parameter or local of its name
// hides it while in scope, and a write of some components is no colour.
TEST(GLSLProgramWriterTest, ColourConversionSkipsNamesThatHideTheOutput) {
  ProgramWriter writer;
  // The hiding names end with their scopes: after the inner block and the loop, outColor means the
  // output again and its assignment is converted. The output named "rgb" is there to show that the
  // member in outColor.rgb is not mistaken for an output of the same name.
  const SWritten written = writer.Write(
      Fragment("void helper(vec4 outColor) { outColor = vec4(1.0); }\n"
               "void main() { { float outColor = 0.5; outColor = 1.0; } "
               "for (int outColor = 0; outColor < 2; outColor++) { outColor = 1; } "
               "outColor = vec4(0.0); outColor.rgb = vec3(1.0); }"),
      SHADER_TYPE_FRAGMENT, ZOR_COLOR_SPACE_LINEAR, {{"outColor", FS_COLOR}, {"rgb", FS_COLOR1}});
  ASSERT_TRUE(written.succeeded) << ::testing::PrintToString(written.messages);
  EXPECT_EQ(written.text,
            "void helper(vec4 outColor){\n"
            "\toutColor = vec4(1.0);\n"
            "}\n"
            "void main(){\n"
            "\t{\n"
            "\t\tfloat outColor = 0.5;\n"
            "\t\toutColor = 1.0;\n"
            "\t}\n"
            "\tfor(int outColor = 0;outColor < 2;outColor++)\t{\n"
            "\t\toutColor = 1;\n"
            "\t}\n"
            "\toutColor = zorLineartoGamma(vec4(0.0));\n"
            "\toutColor.rgb = vec3(1.0);\n"
            "}\n");
}

TEST(GLSLProgramWriterTest, EngineUniformsAreSuffixedAndEnteredOnce) {
  ProgramWriter writer;
  const SWritten written = writer.Write(
      "shader vertex { vec4 f(vec4 p) { return ZOR_MATRIX_W * ZOR_MATRIX_W * p + vec4(ZOR_TIME); } }\n",
      SHADER_TYPE_VERTEX);
  ASSERT_TRUE(written.succeeded) << ::testing::PrintToString(written.messages);
  EXPECT_EQ(written.text,
            "vec4 f(vec4 p){\n\treturn ZOR_MATRIX_W_vertex * ZOR_MATRIX_W_vertex * p + vec4(ZOR_TIME_vertex);\n}\n");
  // Three uses in the source give two entries, because the uniforms are keyed by their suffixed
  // name and a second use of ZOR_MATRIX_W finds its entry present.
  ASSERT_EQ(written.uniforms.size(), 2u);
  EXPECT_EQ(written.uniforms.at("ZOR_MATRIX_W_vertex")->type, static_cast<int32>(TYPE_MAT4));
  EXPECT_EQ(written.uniforms.at("ZOR_TIME_vertex")->size, 4u);
}

// Functions are written in source order, and a call is checked against the names known at that
// point. Two calls of the missing b still give a single message, and the failed write hands back
// no text.
TEST(GLSLProgramWriterTest, CallsMustNameAFunctionWrittenBefore) {
  ProgramWriter writer;
  const SWritten later = writer.Write(Fragment(
      "float a() { return b() + b(); }\nfloat b() { return 1.0; }"));
  EXPECT_FALSE(later.succeeded);
  EXPECT_EQ(later.messages, (std::vector<std::string>{"Undefined function b found.\n"}));
  EXPECT_TRUE(later.text.empty());

  // With b first the calls resolve. The call of a inside its own body passes too, so a function's
  // name must be known before its body is written. The new writer starts with a new generator, so
  // no name from the failed program can help here.
  ProgramWriter swapped;
  const SWritten earlier = swapped.Write(Fragment(
      "float b() { return 1.0; }\nfloat a() { return a() + b(); }"));
  EXPECT_TRUE(earlier.succeeded) << ::testing::PrintToString(earlier.messages);

  // The mapper's table has no entry for zorFetchElement, so the call is reported just like that of
  // an unknown user function.
  ProgramWriter internal;
  const SWritten fetch = internal.Write(Fragment("vec4 f() { return zorFetchElement(0); }"));
  EXPECT_EQ(fetch.messages, (std::vector<std::string>{"Undefined function zorFetchElement found.\n"}));
}

// A string literal and a parameter with a semantic both make the write fail without adding a
// message. Code that uses the generator must therefore go by the returned value and cannot take an
// empty message list for success.
TEST(GLSLProgramWriterTest, NodesWithoutGLSLFormFailSilently) {
  ProgramWriter writer;
  const SWritten text = writer.Write(Fragment("vec4 f(vec2 uv) { return zorTexture(\"tex\", uv); }"));
  EXPECT_FALSE(text.succeeded);
  EXPECT_TRUE(text.messages.empty());

  const SWritten semantic = writer.Write(Fragment("vec4 f(vec4 p : VS_POSITION) { return p; }"));
  EXPECT_FALSE(semantic.succeeded);
  EXPECT_TRUE(semantic.messages.empty());
}

TEST(GLSLProgramWriterTest, FailureInsideBlocksLeavesTheIndentationAtZero) {
  ProgramWriter writer;
  // The call of missing fails inside the if's block, within a plain block, within the function
  // body, so each of these levels has to be undone on the way out.
  const SWritten failed = writer.Write(Fragment(
      "struct S { vec4 v; };\nvoid f() { { if (true) { missing(); } } }"));
  EXPECT_FALSE(failed.succeeded);
  EXPECT_EQ(failed.indentLevel, 0);
  // A struct body is indented separately from a statement block, so its failure is checked as
  // well: here the semantic on the member stops the write between the braces.
  const SWritten struct_failed = writer.Write(Fragment("struct T { vec4 v : VS_POSITION; };\nvoid g() {}"));
  EXPECT_FALSE(struct_failed.succeeded);
  EXPECT_EQ(struct_failed.indentLevel, 0);
  // A later program starts at the first column again.
  const SWritten next = writer.Write(Fragment("void h() { float x = 1.0; }"));
  ASSERT_TRUE(next.succeeded);
  EXPECT_EQ(next.text, "void h(){\n\tfloat x = 1.0;\n}\n");
}

// A null program is an error with a message, and the caller's text is left alone. A null node is
// instead a valid way to say nothing: it succeeds and empties the output, so "old" does not
// survive. A bare SASTNode, which is no concrete kind of node, fails.
TEST(GLSLProgramWriterTest, NullProgramAndNullNodes) {
  ProgramWriter writer;
  GLSLStageUniforms uniforms;
  std::string text = "kept";
  EXPECT_FALSE(writer.Generator().GenerateProgram(1, text, uniforms, nullptr, nullptr, SRenderState()));
  EXPECT_EQ(text, "kept");
  EXPECT_EQ(writer.Generator().GetCompileStatus()->messages,
            (std::vector<std::string>{"ShaderProgram is null.\n"}));
  std::string out = "old";
  EXPECT_TRUE(writer.Generator().GenerateNode(out, 1, nullptr, 0, uniforms, {}, nullptr, SRenderState()));
  EXPECT_EQ(out, "");
  auto unknown = std::make_shared<SASTNode>();
  EXPECT_FALSE(writer.Generator().GenerateNode(out, 1, unknown, 0, uniforms, {}, nullptr, SRenderState()));
}

// A precision listed for mat4 is ignored, whereas the one for int is put in front of the name.
// Type numbers without a GLSL name, here 15 and -1, give an empty string rather than an error, so
// callers have to check for it.
TEST(GLSLProgramWriterTest, TypeNamesAndColourOutputs) {
  ProgramWriter writer;
  const GLSLPrecisionTable precisions = {{TYPE_INT, "lowp"}, {TYPE_MAT4, "highp"}};
  EXPECT_EQ(writer.Generator().GetGLSLTypeName(TYPE_INT, precisions), "lowp int");
  EXPECT_EQ(writer.Generator().GetGLSLTypeName(TYPE_MAT4, precisions), "mat4");
  EXPECT_EQ(writer.Generator().GetGLSLTypeName(TYPE_SAMPLERCUBE, {}), "samplerCube");
  EXPECT_EQ(writer.Generator().GetGLSLTypeName(15, {}), "");
  EXPECT_EQ(writer.Generator().GetGLSLTypeName(-1, {}), "");
  EXPECT_TRUE(CGLSLGenerator::IsColorOutput(FS_COLOR));
  EXPECT_TRUE(CGLSLGenerator::IsColorOutput(FS_COLOR9));
  EXPECT_FALSE(CGLSLGenerator::IsColorOutput(FS_DEPTH));
  EXPECT_FALSE(CGLSLGenerator::IsColorOutput(VS_OUT_POSITION));
}

}  // namespace
