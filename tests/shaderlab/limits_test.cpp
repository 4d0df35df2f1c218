// Hostile sizes: deep trees are written on a host thread's small stack,
// and text that would explode stops at the size limit without building it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "support/SmallStack.h"
#include "support/TreeBuilders.h"
#include <memory>
#include <string>

#include "device/Graph.h"
#include "export/CompileRequest.h"
#include "generator/TextWriter.h"
#include "shaderlab/ShaderLabGenerator.h"
#include "support/Golden.h"
#include "support/ShaderLabTestSupport.h"

namespace {

using namespace shaderengine;

using lumotest::RunOnSmallStack;

using treebuild::Make;

// A two-child node without text of its own.
treebuild::Node MakeBinary(int32 type, treebuild::Node left, treebuild::Node right) {
  return Make(type, "", std::move(left), std::move(right));
}

// The compiled minimal shader, whose vertex main body is replaced by the
// single statement "pos = VALUE;".
struct SDeepShader {
  SCompileOutcome compiled;
  bool ok = false;
};

SDeepShader MakeShaderWithValue(const std::shared_ptr<SASTNode>& value) {
  SDeepShader deep;
  SCompileRequest request;
  request.shaderName = "deep.lumo";
  request.source = lumotest::MakeShaderSource({lumotest::SPassText()});
  request.printLibraryFailureLine = false;
  deep.ok = RunCompileRoad(request, deep.compiled);
  if (!deep.ok) return deep;
  const auto& pass = std::get<1>(deep.compiled.shader->passes[0]);
  auto block = Make(NODE_BLOCK);
  block->children.push_back(
      MakeBinary(NODE_STATEMENT, MakeBinary(NODE_ASSIGN, Make(NODE_IDENTIFIER, "pos"), value), nullptr));
  pass->shaders[SHADER_TYPE_VERTEX]->program->functions[0]->body = block;
  return deep;
}

struct SGenerated {
  bool ok = false;
  std::string text;
  std::vector<std::string> messages;
};

SGenerated Generate(const SDeepShader& deep) {
  SGenerated result;
  graphgl::CGraph graph;
  CShaderLabGenerator generator(&graph);
  result.ok = generator.Generate(deep.compiled.shader, deep.compiled.primitiveAttributes,
                                 deep.compiled.libraryMap, {});
  result.text = generator.GetResult();
  result.messages = generator.GetCompileStatus()->messages;
  return result;
}

TEST(ShaderLabLimits, TreeAsDeepAsTheFrontEndAllowsOnASmallStack) {
  // A chain of 1024 sums, each operand a parenthesised product of a call:
  // (((x * f(x)) + ...) + ...).
  constexpr int kDepth = 1024;
  std::shared_ptr<SASTNode> value = Make(NODE_IDENTIFIER, "position");
  for (int i = 0; i < kDepth; ++i) {
    auto call = Make(NODE_CALL, "vec3");
    call->children.push_back(Make(NODE_NUMBER, "1.0"));
    value = MakeBinary(i % 2 == 0 ? NODE_ADD : NODE_MUL, value, call);
    value->isParenthesized = true;
  }
  auto wrap = Make(NODE_CALL, "vec4");
  wrap->children.push_back(value);
  wrap->children.push_back(Make(NODE_NUMBER, "1.0"));
  const SDeepShader deep = MakeShaderWithValue(wrap);
  ASSERT_TRUE(deep.ok) << deep.compiled.message;
  SGenerated generated;
  RunOnSmallStack([&] { generated = Generate(deep); });
  ASSERT_TRUE(generated.ok);
  const std::string expectedStart = "\t\t\t\tZorOutput.pos = float4(" + std::string(kDepth - 1, '(') +
                                    "ZorInput.position + float3(1.0, 1.0, 1.0)) * float3(1.0, 1.0, 1.0))";
  EXPECT_NE(generated.text.find(expectedStart), std::string::npos);
}

TEST(ShaderLabLimits, SourceNestingOnASmallStack) {
  // Blocks and parentheses nested close to the front end's bound.
  std::string statements = "float x = 1.0;\n";
  std::string open;
  std::string close;
  constexpr int kBlocks = 100;
  constexpr int kParentheses = 120;
  for (int i = 0; i < kBlocks; ++i) {
    open += "{\n";
    close += "}\n";
  }
  std::string nested = "x";
  for (int i = 0; i < kParentheses; ++i) nested = "(" + nested + " + 1.0)";
  lumotest::SPassText pass;
  pass.vertexProgram = "void main()\n{\n" + statements + open + "x = " + nested + ";\n" + close +
                       "pos = vec4(x);\n}\n";
  lumotest::SShaderLabRun run;
  RunOnSmallStack([&] { run = lumotest::RunShaderLab(lumotest::MakeShaderSource({pass})); });
  ASSERT_TRUE(run.compiled) << run.compileMessage;
  ASSERT_TRUE(run.generated) << run.entryMessage;
  EXPECT_NE(run.text.find(std::string(4 + kBlocks, '\t') + "x = " + std::string(kParentheses, '(') + "x + 1.0)"),
            std::string::npos);
}

TEST(ShaderLabLimits, ExplodingConstructorsStopAtTheLimit) {
  // vec4 of a float, nested 16 deep, repeats its argument 4^15 times:
  // gigabytes. The generation stops once a text would pass 64 MiB.
  std::shared_ptr<SASTNode> value = Make(NODE_NUMBER, "1.0");
  for (int i = 0; i < 16; ++i) {
    auto scalar = Make(NODE_CALL, "float");
    scalar->children.push_back(value);
    auto call = Make(NODE_CALL, "vec4");
    call->children.push_back(scalar);
    value = call;
  }
  const SDeepShader deep = MakeShaderWithValue(value);
  ASSERT_TRUE(deep.ok) << deep.compiled.message;
  const SGenerated generated = Generate(deep);
  EXPECT_FALSE(generated.ok);
  EXPECT_EQ(generated.messages,
            (std::vector<std::string>{"Generated ShaderLab text is too large: it would exceed 64 MiB.\n",
                                      "Failed to generate SubShader code.\n"}));
}

TEST(ShaderLabLimits, TextJustUnderTheLimitIsWritten) {
  // Ten levels of vec4 of a float give 4^10 (about a million) copies of
  // "1.0", each in its float(...) wrappers: some 17 MiB.
  std::string nested = "1.0";
  for (int i = 0; i < 10; ++i) nested = "vec4(float(" + nested + "))";
  lumotest::SPassText pass;
  pass.vertexProgram = "void main() { pos = " + nested + "; }\n";
  const lumotest::SShaderLabRun run = lumotest::RunShaderLab(lumotest::MakeShaderSource({pass}));
  ASSERT_TRUE(run.generated) << run.entryMessage;
  EXPECT_GT(run.text.size(), std::size_t{16} << 20);
  EXPECT_LT(run.text.size(), CTextWriter::kMaxTextSize);
}

// A golden input generated under every limit from 0 to the size of its
// text, so that the limit is passed by each piece in turn: a frame line,
// a declaration, a node, a text put in front of another. Below the size
// the generation fails with the limit's message first and once; at the
// size it writes the whole text.
class ShaderLabLimitAtEveryPiece : public ::testing::TestWithParam<const char*> {};

TEST_P(ShaderLabLimitAtEveryPiece, FailsWithTheLimitMessageWhereverTheTextPassesIt) {
  const std::string input = lumotest::SourcePath(std::string("tests/golden/shaderlab/") + GetParam());
  SCompileRequest request;
  request.shaderName = std::filesystem::path(input).filename().string();
  request.source = lumotest::ReadFileText(input);
  request.libraries = lumotest::GoldenLibraries(input);
  request.printLibraryFailureLine = false;
  SCompileOutcome compiled;
  ASSERT_TRUE(RunCompileRoad(request, compiled)) << compiled.message;
  const auto generate = [&compiled](std::size_t limit, SGenerated& result) {
    graphgl::CGraph graph;
    CShaderLabGenerator generator(&graph);
    generator.GetWriter().SetLimitForTesting(limit);
    result.ok = generator.Generate(compiled.shader, compiled.primitiveAttributes, compiled.libraryMap, {});
    result.text = generator.GetResult();
    result.messages = generator.GetCompileStatus()->messages;
  };
  SGenerated whole;
  generate(CTextWriter::kMaxTextSize, whole);
  ASSERT_TRUE(whole.ok);
  const std::string tooLarge = "Generated ShaderLab text is too large: it would exceed 64 MiB.\n";
  // The first line of the text, the Properties, the rest, a library.
  const std::vector<std::vector<std::string>> chains = {
      {tooLarge},
      {tooLarge, "Failed to generate Properties code.\n"},
      {tooLarge, "Failed to generate SubShader code.\n"},
      {tooLarge, "Failed to generate Program code.\n", "Failed to generate SubShader code.\n"}};
  for (std::size_t limit = 0; limit < whole.text.size(); ++limit) {
    SGenerated cut;
    generate(limit, cut);
    ASSERT_FALSE(cut.ok) << "limit " << limit;
    ASSERT_NE(std::find(chains.begin(), chains.end(), cut.messages), chains.end())
        << "limit " << limit << ": " << ::testing::PrintToString(cut.messages);
  }
  SGenerated exact;
  generate(whole.text.size(), exact);
  ASSERT_TRUE(exact.ok);
  EXPECT_EQ(exact.text, whole.text);
}

// The Properties with toggles, two passes; libraries with stage values
// declared in front of the first that names them; matrix products.
INSTANTIATE_TEST_SUITE_P(Goldens, ShaderLabLimitAtEveryPiece,
                         ::testing::Values("frame_properties.lumo", "program_library_stage_values.lumo",
                                           "expression_matrix.lumo"));

}  // namespace
