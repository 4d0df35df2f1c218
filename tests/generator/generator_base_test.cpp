// The generator base on exact statement trees: the constant-value reader,
// the render-parameter and variant readers, WrapInParentheses, Generate.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/TreeBuilders.h"
#include "frontend/ShaderCompiler.h"
#include "generator/ShaderGenerator.h"

namespace shaderengine {
namespace {

using namespace treebuild;

struct SConstRow {
  const char* what;
  std::function<Node()> statement;
  bool result;
  int32 type;
  uint64 size;
  std::string name;
  int32 semantic;
  std::vector<uint8> data;
  bool boolValue;
  std::vector<std::string> messages;
};

const std::string kIncorrect = "Either the type or the value is incorrect. Type: ";

std::vector<SConstRow> ConstRows() {
  return {
      {"named int constant", [] { return DeclInit("int", "zor_cull_mode", Id("ZOR_CULL_FRONT")); },
       true, TYPE_INT, 4, "zor_cull_mode", -1, IntBytes({2}), false, {}},
      {"unknown int constant", [] { return DeclInit("int", "x", Id("NOT_A_CONSTANT")); },
       false, TYPE_INT, 4, "x", -1, {}, false, {"Invalid const variable: NOT_A_CONSTANT"}},
      {"float from a name", [] { return DeclInit("float", "f", Id("ZOR_CULL_FRONT")); },
       false, TYPE_FLOAT, 4, "f", -1, {}, false, {"Invalid const variable: ZOR_CULL_FRONT"}},
      {"vec4 from a name", [] { return DeclInit("vec4", "c", Id("SOMETHING")); },
       false, TYPE_VEC4, 16, "c", -1, {}, false, {"Invalid const variable: SOMETHING"}},
      {"vec4 from one argument", [] { return DeclInit("vec4", "c", Call("vec4", {Num("1.0")})); },
       true, TYPE_VEC4, 16, "c", -1, FloatBytes({1, 1, 1, 1}), false, {}},
      {"vec4 from two arguments",
       [] { return DeclInit("vec4", "c", Call("vec4", {Num("1.0"), Num("2.0")})); },
       false, TYPE_VEC4, 16, "c", -1, {}, false, {}},
      {"mat4 from one argument is sixteen times that value",
       [] { return DeclInit("mat4", "m", Call("mat4", {Num("1.0")})); },
       true, TYPE_MAT4, 64, "m", -1, FloatBytes(std::vector<float>(16, 1.0f)), false, {}},
      {"vec2 from any call name",
       [] { return DeclInit("vec2", "v", Call("whatever", {Num("1.5"), Neg(Num("2"))})); },
       true, TYPE_VEC2, 8, "v", -1, FloatBytes({1.5f, -2.0f}), false, {}},
      {"ivec3 components keep integer parts",
       [] { return DeclInit("ivec3", "i", Call("ivec3", {Num("1"), Num("2.9"), Sub(Num("7"), Num("9"))})); },
       true, TYPE_IVEC3, 12, "i", -1, IntBytes({1, 2, -2}), false, {}},
      {"constructor component that is a name",
       [] { return DeclInit("vec2", "v", Call("vec2", {Num("1.0"), Id("x")})); },
       false, TYPE_VEC2, 8, "v", -1, FloatBytes({1.0f}), false, {}},
      {"constructor for a bool", [] { return DeclInit("bool", "b", Call("bool", {Num("1")})); },
       false, TYPE_BOOL, 4, "b", -1, {}, false, {}},
      {"negative float", [] { return DeclInit("float", "f", Neg(Num("0.5"))); },
       true, TYPE_FLOAT, 4, "f", -1, FloatBytes({-0.5f}), false, {}},
      {"sum of floats takes its value", [] { return DeclInit("float", "f", Add(Num("1.0"), Num("2.0"))); },
       true, TYPE_FLOAT, 4, "f", -1, FloatBytes({3.0f}), false, {}},
      {"difference of ints takes its value", [] { return DeclInit("int", "i", Sub(Num("2"), Num("5"))); },
       true, TYPE_INT, 4, "i", -1, IntBytes({-3}), false, {}},
      {"left-to-right chain",
       [] { return DeclInit("float", "f", Add(Sub(Num("1.0"), Num("2.0")), Num("3.5"))); },
       true, TYPE_FLOAT, 4, "f", -1, FloatBytes({2.5f}), false, {}},
      {"parenthesised inner sum",
       [] { return DeclInit("float", "f", Sub(Num("1.0"), Add(Num("2.0"), Num("3.0"), true))); },
       true, TYPE_FLOAT, 4, "f", -1, FloatBytes({-4.0f}), false, {}},
      {"negated parenthesised sum",
       [] { return DeclInit("int", "i", Neg(Add(Num("1"), Num("2"), true))); },
       true, TYPE_INT, 4, "i", -1, IntBytes({-3}), false, {}},
      {"minus a negative", [] { return DeclInit("int", "i", Sub(Num("1"), Neg(Num("3")))); },
       true, TYPE_INT, 4, "i", -1, IntBytes({4}), false, {}},
      {"int from a fraction", [] { return DeclInit("int", "i", Num("2.5")); },
       true, TYPE_INT, 4, "i", -1, IntBytes({2}), false, {}},
      {"int bounds", [] { return DeclInit("int", "i", Neg(Num("2147483648"))); },
       true, TYPE_INT, 4, "i", -1, IntBytes({INT32_MIN}), false, {}},
      {"number for a vec4", [] { return DeclInit("vec4", "c", Num("1.0")); },
       false, TYPE_VEC4, 16, "c", -1, {}, false, {kIncorrect + "vec4, Value: 1.0"}},
      {"number for a sampler", [] { return DeclInit("sampler2D", "s", Num("1")); },
       false, TYPE_SAMPLER2D, 0, "s", -1, {}, false, {kIncorrect + "Texture2D, Value: 1"}},
      {"number for a bool", [] { return DeclInit("bool", "b", Num("1")); },
       false, TYPE_BOOL, 4, "b", -1, {}, false, {kIncorrect + "bool, Value: 1"}},
      {"int out of range", [] { return DeclInit("int", "i", Num("99999999999")); },
       false, TYPE_INT, 4, "i", -1, {}, false, {kIncorrect + "int, Value: 99999999999"}},
      {"int sum out of range", [] { return DeclInit("int", "i", Add(Num("2147483647"), Num("1"))); },
       false, TYPE_INT, 4, "i", -1, {}, false, {kIncorrect + "int, Value: ;"}},
      {"float out of range",
       [] { return DeclInit("float", "f", Num("999999999999999999999999999999999999999999.0")); },
       false, TYPE_FLOAT, 4, "f", -1, {}, false,
       {kIncorrect + "float, Value: 999999999999999999999999999999999999999999.0"}},
      {"number with two points", [] { return DeclInit("float", "f", Num("1.2.3")); },
       false, TYPE_FLOAT, 4, "f", -1, {}, false, {kIncorrect + "float, Value: 1.2.3"}},
      {"empty number", [] { return DeclInit("float", "f", Num("")); },
       false, TYPE_FLOAT, 4, "f", -1, {}, false, {kIncorrect + "float, Value: "}},
      {"constructor component out of range",
       [] { return DeclInit("vec2", "v", Call("vec2", {Num("1"), Num("1" + std::string(60, '0'))})); },
       false, TYPE_VEC2, 8, "v", -1, FloatBytes({1.0f}), false,
       {kIncorrect + "float, Value: 1" + std::string(60, '0')}},
      {"sum with a name", [] { return DeclInit("float", "f", Add(Num("1.0"), Id("x"))); },
       false, TYPE_FLOAT, 4, "f", -1, {}, false, {}},
      {"bool true", [] { return DeclInit("bool", "b", Bool("true")); },
       true, TYPE_BOOL, 4, "b", -1, {}, true, {}},
      {"int true", [] { return DeclInit("int", "i", Bool("true")); },
       true, TYPE_INT, 4, "i", -1, {}, true, {}},
      {"bool false", [] { return DeclInit("bool", "b", Bool("false")); },
       true, TYPE_BOOL, 4, "b", -1, {}, false, {}},
      {"int without initialiser", [] { return Stmt(Decl("int", "i")); },
       true, TYPE_INT, 4, "i", -1, IntBytes({0}), false, {}},
      {"Texture2D declaration", [] { return Stmt(Decl("Texture2D", "t")); },
       true, TYPE_SAMPLER2D, 0, "t", -1, {}, false, {}},
      {"struct type", [] { return Stmt(Decl("MyStruct", "s")); }, false, -1, 0, "", -1, {}, false, {}},
      // The declaration under the array is read before the array is refused.
      {"array declaration",
       [] { return Stmt(Make(NODE_ARR_DECL, "", Decl("float", "a"), Num("3"))); },
       false, TYPE_FLOAT, 4, "a", -1, IntBytes({0}), false, {}},
      // An initialiser's own operands are read before it is judged.
      {"initialiser that assigns an unknown constant",
       [] { return DeclInit("int", "zor_cull_mode", Assign(Id("b"), Id("NOPE"))); },
       false, TYPE_INT, 4, "zor_cull_mode", -1, {}, false, {"Invalid const variable: NOPE"}},
      {"sum with a term that assigns an unknown constant",
       [] { return DeclInit("int", "x", Add(Num("1"), Assign(Id("b"), Id("NOPE")), true)); },
       false, TYPE_INT, 4, "x", -1, {}, false, {"Invalid const variable: NOPE"}},
      {"initialiser that assigns a known constant",
       [] { return DeclInit("int", "x", Assign(Id("b"), Id("ZOR_CULL_FRONT"))); },
       false, TYPE_INT, 4, "x", -1, {}, false, {}},
      {"semantic", [] { return Stmt(WithSemantic(Decl("float", "p"), "VS_POSITION")); },
       true, TYPE_FLOAT, 4, "p", 1, IntBytes({0}), false, {}},
      {"unknown semantic", [] { return Stmt(WithSemantic(Decl("float", "p"), "VS_NOTHING")); },
       false, TYPE_FLOAT, 4, "p", -1, IntBytes({0}), false, {}},
      {"semantic and initialiser",
       [] { return Stmt(Assign(WithSemantic(Decl("vec2", "uv"), "VS_UV"), Call("vec2", {Num("0.25")}))); },
       true, TYPE_VEC2, 8, "uv", VS_UV, FloatBytes({0.25f, 0.25f}), false, {}},
      {"directive line", [] { return Make(NODE_PREPROCESSOR, "#"); },
       true, -1, 0, "", -1, {}, false, {}},
      {"bare call statement", [] { return Stmt(Call("f", {Num("1")})); },
       true, -1, 0, "", -1, {}, false, {}},
      {"assignment to a name", [] { return Stmt(Assign(Id("x"), Num("1"))); },
       false, -1, 0, "", -1, {}, false, {}},
      {"member access", [] { return Stmt(Make(NODE_MEMBER, ".", Id("a"), Id("b"))); },
       false, -1, 0, "", -1, {}, false, {}},
      {"block", [] { return Make(NODE_BLOCK); }, false, -1, 0, "", -1, {}, false, {}},
  };
}

TEST(ConstantReaderTest, ReadsEveryStatementForm) {
  for (const SConstRow& row : ConstRows()) {
    SCOPED_TRACE(row.what);
    CShaderGenerator generator;
    auto value = std::make_shared<SCustomShaderValue>();
    std::string text = "scratch";
    EXPECT_EQ(generator.ParseConstVariable(text, row.statement(), value), row.result);
    EXPECT_EQ(text, "");
    EXPECT_EQ(value->type, row.type);
    EXPECT_EQ(value->size, row.size);
    EXPECT_EQ(value->name, row.name);
    EXPECT_EQ(value->semantic, row.semantic);
    EXPECT_EQ(value->data, row.data);
    EXPECT_EQ(value->boolValue, row.boolValue);
    EXPECT_EQ(generator.GetCompileStatus()->messages, row.messages);
  }
}

TEST(ConstantReaderTest, NameNodesGiveTheirText) {
  CShaderGenerator generator;
  auto value = std::make_shared<SCustomShaderValue>();
  std::string text;
  EXPECT_TRUE(generator.ParseConstVariable(text, Id("abc"), value));
  EXPECT_EQ(text, "abc");
  EXPECT_TRUE(generator.ParseConstVariable(text, Make(NODE_TYPE, "vec3"), value));
  EXPECT_EQ(text, "vec3");
  EXPECT_TRUE(generator.ParseConstVariable(text, nullptr, value));
  EXPECT_EQ(text, "");
}

// A sum of a hundred thousand terms is read without deep recursion.
TEST(ConstantReaderTest, LongSumIsReadInFull) {
  Node sum = Num("1");
  for (int i = 1; i < 100000; ++i) sum = Add(sum, Num("1"));
  CShaderGenerator generator;
  auto value = std::make_shared<SCustomShaderValue>();
  std::string text;
  EXPECT_TRUE(generator.ParseConstVariable(text, DeclInit("int", "n", sum), value));
  EXPECT_EQ(value->data, IntBytes({100000}));
  // As an expression statement it is refused without a message.
  EXPECT_FALSE(generator.ParseConstVariable(text, Stmt(sum), value));
  EXPECT_TRUE(generator.GetCompileStatus()->messages.empty());
}

TEST(ConstantReaderTest, WrapInParentheses) {
  EXPECT_EQ(CShaderGenerator::WrapInParentheses("a+b", NODE_ADD, true), "(a+b)");
  EXPECT_EQ(CShaderGenerator::WrapInParentheses("a+b", 0, true), "a+b");
  EXPECT_EQ(CShaderGenerator::WrapInParentheses("a+b", NODE_ADD, false), "a+b");
}

struct SRenderRow {
  const char* what;
  std::vector<std::function<Node()>> statements;
  bool result;
  SRenderState expected;
  std::vector<std::string> messages;
};

SRenderState State(bool zWrite, uint32 cull, uint32 depth, int32 offset, uint32 colorSpace) {
  SRenderState state;
  state.zWrite = zWrite;
  state.cullMode = cull;
  state.depthFunc = depth;
  state.renderQueueOffset = offset;
  state.colorSpace = colorSpace;
  return state;
}

TEST(RenderParamTest, ReadsEachParameter) {
  const SRenderState defaults;
  const std::vector<SRenderRow> rows = {
      {"no statements", {}, true, defaults, {}},
      {"z write false", {[] { return DeclInit("bool", "zor_z_write", Bool("false")); }}, true,
       State(false, 1, 1, 0, 0), {}},
      {"z write without initialiser", {[] { return Stmt(Decl("bool", "zor_z_write")); }}, true,
       State(false, 1, 1, 0, 0), {}},
      {"z write declared int", {[] { return DeclInit("int", "zor_z_write", Num("0")); }}, true,
       defaults, {}},
      {"cull mode declared bool", {[] { return DeclInit("bool", "zor_cull_mode", Bool("false")); }},
       true, defaults, {}},
      {"depth func",
       {[] { return DeclInit("int", "zor_depth_func", Id("ZOR_DEPTH_FUNC_GEQUAL")); }}, true,
       State(true, 1, 6, 0, 0), {}},
      {"colour space",
       {[] { return DeclInit("int", "zor_color_space", Id("ZOR_COLOR_SPACE_GAMMA")); }}, true,
       State(true, 1, 1, 0, 1), {}},
      {"negative queue offset",
       {[] { return DeclInit("int", "zor_render_queue_offset", Neg(Num("5"))); }}, true,
       State(true, 1, 1, -5, 0), {}},
      {"cull mode taken as stored", {[] { return DeclInit("int", "zor_cull_mode", Num("7")); }},
       true, State(true, 7, 1, 0, 0), {}},
      {"int cull mode without initialiser", {[] { return Stmt(Decl("int", "zor_cull_mode")); }},
       true, State(true, 0, 1, 0, 0), {}},
      {"int cull mode from true keeps its value",
       {[] { return DeclInit("int", "zor_cull_mode", Bool("true")); }}, true, defaults, {}},
      {"other names are ignored", {[] { return DeclInit("int", "zor_other", Num("3")); }}, true,
       defaults, {}},
      {"a later statement overwrites",
       {[] { return DeclInit("int", "zor_cull_mode", Num("2")); },
        [] { return DeclInit("int", "zor_cull_mode", Id("ZOR_CULL_NONE")); }},
       true, State(true, 0, 1, 0, 0), {}},
      {"failure stops after earlier statements took effect",
       {[] { return DeclInit("int", "zor_depth_func", Num("3")); },
        [] { return DeclInit("int", "zor_cull_mode", Id("NO_SUCH")); },
        [] { return DeclInit("int", "zor_color_space", Num("1")); }},
       false, State(true, 1, 3, 0, 0), {"Invalid const variable: NO_SUCH"}},
  };
  for (const SRenderRow& row : rows) {
    SCOPED_TRACE(row.what);
    CShaderGenerator generator;
    auto block = std::make_shared<SASTRenderParam>();
    for (const auto& make : row.statements) block->statements.push_back(make());
    SRenderState state;
    EXPECT_EQ(generator.ReadRenderParam(state, block), row.result);
    EXPECT_EQ(state.zWrite, row.expected.zWrite);
    EXPECT_EQ(state.cullMode, row.expected.cullMode);
    EXPECT_EQ(state.depthFunc, row.expected.depthFunc);
    EXPECT_EQ(state.renderQueueOffset, row.expected.renderQueueOffset);
    EXPECT_EQ(state.colorSpace, row.expected.colorSpace);
    EXPECT_EQ(generator.GetCompileStatus()->messages, row.messages);
  }
}

TEST(RenderParamTest, NullBlockKeepsTheState) {
  CShaderGenerator generator;
  SRenderState state = State(false, 2, 4, 9, 1);
  EXPECT_TRUE(generator.ReadRenderParam(state, nullptr));
  EXPECT_FALSE(state.zWrite);
  EXPECT_EQ(state.cullMode, 2u);
  EXPECT_EQ(state.renderQueueOffset, 9);
}

TEST(ShaderVariantTest, ReadsEachVariant) {
  CShaderGenerator generator;
  auto block = std::make_shared<SASTShaderVariant>();
  block->statements = {
      DeclInit("int", "ONE", Num("1")),
      DeclInit("int", "ZERO", Num("0")),
      DeclInit("int", "TWO", Num("2")),
      Stmt(Decl("int", "BARE")),
      DeclInit("bool", "YES", Bool("true")),
      DeclInit("bool", "NO", Bool("false")),
      DeclInit("int", "INT_TRUE", Bool("true")),
      Stmt(Decl("sampler2D", "SAMPLER")),
      DeclInit("float", "FLOAT_ONE", Num("1.0")),  // the bytes of 1.0f are no word 1
      DeclInit("int", "ONE", Num("0")),            // the first entry decides
  };
  std::map<std::string, bool> variants;
  EXPECT_TRUE(generator.ReadShaderVariant(variants, block));
  const std::map<std::string, bool> expected = {
      {"ONE", true},  {"ZERO", false},    {"TWO", false},     {"BARE", false},
      {"YES", true},  {"NO", false},      {"INT_TRUE", true}, {"SAMPLER", false},
      {"FLOAT_ONE", false},
  };
  EXPECT_EQ(variants, expected);
  EXPECT_TRUE(generator.GetCompileStatus()->messages.empty());
}

TEST(ShaderVariantTest, FailureStopsTheReader) {
  CShaderGenerator generator;
  auto block = std::make_shared<SASTShaderVariant>();
  block->statements = {DeclInit("int", "A", Num("1")), DeclInit("int", "B", Id("NOPE")),
                       DeclInit("int", "C", Num("1"))};
  std::map<std::string, bool> variants;
  EXPECT_FALSE(generator.ReadShaderVariant(variants, block));
  EXPECT_EQ(variants, (std::map<std::string, bool>{{"A", true}}));
  EXPECT_EQ(generator.GetCompileStatus()->messages,
            std::vector<std::string>{"Invalid const variable: NOPE"});
  EXPECT_TRUE(generator.ReadShaderVariant(variants, nullptr));
}

TEST(GeneratorBaseTest, GenerateOnTheBaseWritesNothing) {
  CShaderGenerator generator;
  auto shader = std::make_shared<SAstLUMODescriptor>();
  shader->name = "X";
  EXPECT_TRUE(generator.Generate(shader, {0, 1, 2}, {}, {{"V", true}}));
  EXPECT_TRUE(generator.GetCompileStatus()->messages.empty());
  EXPECT_EQ(generator.GetCustomShaderDescriptor()->name, "");
  EXPECT_TRUE(generator.GetCustomShaderDescriptor()->passes.empty());
  EXPECT_NE(generator.GetCommonCompileParam(), nullptr);
}

TEST(GeneratorBaseTest, AddErrorAppendsAndFails) {
  CShaderGenerator generator;
  EXPECT_FALSE(generator.AddError("one\n"));
  EXPECT_FALSE(generator.AddError("two"));
  EXPECT_EQ(generator.GetCompileStatus()->messages, (std::vector<std::string>{"one\n", "two"}));
}

}  // namespace
}  // namespace shaderengine

namespace shaderengine {
namespace {

// The readers on the trees the parser makes from real blocks.
std::shared_ptr<SASTShaderPassDescriptor> ParsePass(const std::string& passItems) {
  const std::string source = "#version 1\nlumo \"P\"\n{\n\tpass Geometry_Opaque\n\t{\n" +
                             passItems + "\n\t}\n}\n";
  CShaderCompiler compiler;
  EXPECT_TRUE(compiler.Compile(source, "P.lumo"));
  const auto& passes = compiler.GetLUMODescriptor()->passes;
  if (passes.size() != 1) {
    ADD_FAILURE() << "expected one pass";
    return std::make_shared<SASTShaderPassDescriptor>();
  }
  return std::get<1>(passes[0]);
}

TEST(ParsedBlockTest, RenderParamsFromSource) {
  const auto pass = ParsePass(
      "renderparam {\n"
      "  bool zor_z_write = false;\n"
      "  int zor_cull_mode = ZOR_CULL_FRONT;\n"
      "  int zor_depth_func = 1 + 2;\n"
      "  int zor_render_queue_offset = -(2 + 3) + 1;\n"
      "  int zor_color_space = true;\n"
      "}");
  CShaderGenerator generator;
  SRenderState state;
  EXPECT_TRUE(generator.ReadRenderParam(state, pass->renderParam));
  EXPECT_FALSE(state.zWrite);
  EXPECT_EQ(state.cullMode, uint32{ZOR_CULL_FRONT});
  EXPECT_EQ(state.depthFunc, 3u);
  EXPECT_EQ(state.renderQueueOffset, -4);
  EXPECT_EQ(state.colorSpace, uint32{ZOR_COLOR_SPACE_LINEAR});
  EXPECT_TRUE(generator.GetCompileStatus()->messages.empty());
}

TEST(ParsedBlockTest, ValuesFromSource) {
  const auto pass = ParsePass(
      "uniform vertex {\n"
      "  float a = 1.0 + 2.0;\n"
      "  float b = 1.0 - (0.25 + 0.25);\n"
      "  vec2 c = vec2(0.5, -1.5);\n"
      "  vec4 pos : VS_POSITION;\n"
      "  int big = 4294967296;\n"
      "}");
  const auto& statements = pass->shaders.at(SHADER_TYPE_VERTEX)->uniform->statements;
  ASSERT_EQ(statements.size(), 5u);
  const std::vector<std::vector<uint8>> expected = {FloatBytes({3.0f}), FloatBytes({0.5f}),
                                                    FloatBytes({0.5f, -1.5f}),
                                                    FloatBytes({0, 0, 0, 0})};
  CShaderGenerator generator;
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    auto value = std::make_shared<SCustomShaderValue>();
    std::string text;
    EXPECT_TRUE(generator.ParseConstVariable(text, statements[i], value));
    EXPECT_EQ(value->data, expected[i]);
  }
  auto value = std::make_shared<SCustomShaderValue>();
  std::string text;
  EXPECT_TRUE(generator.ParseConstVariable(text, statements[3], value));
  EXPECT_EQ(value->semantic, int32{VS_POSITION});
  EXPECT_FALSE(generator.ParseConstVariable(text, statements[4], value));
  EXPECT_EQ(generator.GetCompileStatus()->messages,
            std::vector<std::string>{kIncorrect + "int, Value: 4294967296"});
}

}  // namespace
}  // namespace shaderengine
