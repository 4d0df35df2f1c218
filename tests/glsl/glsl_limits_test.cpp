// Hostile sizes for the GLSL writer: trees as deep as the writer accepts are
// written on a host thread's 1 MiB stack, deeper ones are refused.
#include <gtest/gtest.h>

#include <functional>

#include "support/SmallStack.h"
#include "support/TreeBuilders.h"

#include "GLSLTestSupport.h"

namespace {

using namespace glsltest;

using lumotest::RunOnSmallStack;

using treebuild::Make;

// A two-child node without text of its own.
treebuild::Node MakeBinary(int32 type, treebuild::Node left, treebuild::Node right) {
  return Make(type, "", std::move(left), std::move(right));
}

// A chain of depth sums and products, each step parenthesised and with a
// call as its right operand: x * f(1.0) + f(1.0) ...
std::shared_ptr<SASTNode> DeepValue(int depth) {
  std::shared_ptr<SASTNode> value = Make(NODE_IDENTIFIER, "x");
  for (int i = 0; i < depth; ++i) {
    auto call = Make(NODE_CALL, "float");
    call->children.push_back(Make(NODE_NUMBER, "1.0"));
    value = MakeBinary(i % 2 == 0 ? NODE_ADD : NODE_MUL, value, call);
    value->isParenthesized = true;
  }
  return value;
}

// The minimal shader whose fragment main body is "float y = VALUE;".
SCompileOutcome ShaderWithValue(const std::shared_ptr<SASTNode>& value) {
  SCompileOutcome compiled = Compile(OnePass(std::string(kEmptyVertex) + kEmptyFragment));
  if (compiled.shader == nullptr) return compiled;
  auto declaration = MakeBinary(NODE_VAR_DECL, Make(NODE_TYPE, "float"), Make(NODE_IDENTIFIER, "y"));
  auto block = Make(NODE_BLOCK);
  block->children.push_back(MakeBinary(NODE_STATEMENT, MakeBinary(NODE_ASSIGN, declaration, value), nullptr));
  const auto& pass = std::get<1>(compiled.shader->passes.at(0));
  pass->shaders.at(SHADER_TYPE_FRAGMENT)->program->functions.at(0)->body = block;
  return compiled;
}

TEST(GLSLLimitsTest, DeepestAcceptedTreeIsWrittenOnASmallStack) {
  // The body block, its statement and the assignment take three levels, the
  // number inside the deepest call one more.
  constexpr int kDepth = kMaxGLSLNodeDepth - 4;
  const SCompileOutcome compiled = ShaderWithValue(DeepValue(kDepth));
  SGeneration generated;
  RunOnSmallStack([&] { generated = Generate(compiled, kCore430); });
  ASSERT_TRUE(generated.succeeded) << ::testing::PrintToString(generated.messages);
  EXPECT_NE(generated.Code(0, 1).find("\tfloat y = " + std::string(kDepth, '(') +
                                      "x + float(1.0)) * float(1.0))"),
            std::string::npos);
}

TEST(GLSLLimitsTest, DeepestCallChainIsWrittenOnASmallStack) {
  // float(float(...(x)...)): the body block, its statement and the
  // assignment take three levels.
  constexpr int kDepth = kMaxGLSLNodeDepth - 3;
  std::shared_ptr<SASTNode> value = Make(NODE_IDENTIFIER, "x");
  for (int i = 0; i < kDepth; ++i) {
    auto call = Make(NODE_CALL, "float");
    call->children.push_back(value);
    value = call;
  }
  const SCompileOutcome compiled = ShaderWithValue(value);
  SGeneration generated;
  RunOnSmallStack([&] { generated = Generate(compiled, kCore430); });
  ASSERT_TRUE(generated.succeeded) << ::testing::PrintToString(generated.messages);
  std::string expected;
  for (int i = 0; i < kDepth; ++i) expected += "float(";
  expected += "x" + std::string(kDepth, ')') + ";\n";
  EXPECT_NE(generated.Code(0, 1).find("\tfloat y = " + expected), std::string::npos);
}

TEST(GLSLLimitsTest, DeeperTreesAreRefused) {
  const SCompileOutcome compiled = ShaderWithValue(DeepValue(kMaxGLSLNodeDepth + 10));
  SGeneration generated;
  RunOnSmallStack([&] { generated = Generate(compiled, kWebGL1); });
  EXPECT_FALSE(generated.succeeded);
  EXPECT_EQ(generated.messages,
            (std::vector<std::string>{"Nesting is too deep.\n", "Failed to generate Program code.\n"}));
}

TEST(GLSLLimitsTest, SourceNestingOnASmallStack) {
  // Blocks and parentheses nested close to the front end's bound.
  constexpr int kBlocks = 100;
  constexpr int kParentheses = 120;
  std::string open;
  std::string close;
  for (int i = 0; i < kBlocks; ++i) {
    open += "{\n";
    close += "}\n";
  }
  std::string nested = "x";
  for (int i = 0; i < kParentheses; ++i) nested = "(" + nested + " + 1.0)";
  const std::string source = OnePass(std::string(kEmptyVertex) + "shader fragment { void main() { float x = 1.0;\n" +
                                     open + "x = " + nested + ";\n" + close + "} }\n");
  SGeneration generated;
  RunOnSmallStack([&] { generated = Generate(source, kCore430); });
  ASSERT_TRUE(generated.succeeded) << ::testing::PrintToString(generated.messages);
  EXPECT_NE(generated.Code(0, 1).find(std::string(1 + kBlocks, '\t') + "x = " + std::string(kParentheses, '(') +
                                      "x + 1.0)"),
            std::string::npos);
}

}  // namespace
