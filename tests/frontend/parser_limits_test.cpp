// Hostile sources: nesting beyond the limit, trees too tall for the passes
// over them, and macros that would grow without bound. Every case runs on a
// thread with a host-sized (1 MiB) stack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParserTestSupport.h"

namespace lumotest {
namespace {

std::string Repeat(const std::string& text, int count) {
  std::string result;
  result.reserve(text.size() * static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    result += text;
  }
  return result;
}

// Compiles a library whose body is the single line body on line 4.
SCompileRun CompileLineOnSmallStack(const std::string& body) {
  SCompileRun run;
  RunOnSmallStack([&run, &body] { run = CompileSource(Library(body)); });
  return run;
}

std::vector<std::string> TooDeep(const std::string& line, const std::string& readerLine) {
  return Chain({Located(4, line, kNestingTooDeep), readerLine}, kLibraryLines);
}

const std::string kFunctionLine = "Failed to read function.\n";
const std::string kGlobalLine = "Failed to read global variable.\n";

TEST(NestingLimitTest, BlocksUpToTheLimitAreRead) {
  const SCompileRun run = CompileLineOnSmallStack("void f() " + Repeat("{", 256) + Repeat("}", 256));
  EXPECT_TRUE(run.ok) << ::testing::PrintToString(run.messages);
}

TEST(NestingLimitTest, OneBlockMoreFails) {
  const std::string line = "void f() " + Repeat("{", 257) + Repeat("}", 257);
  const SCompileRun run = CompileLineOnSmallStack(line);
  EXPECT_FALSE(run.ok);
  EXPECT_EQ(run.messages, TooDeep(line, kFunctionLine));
}

struct SNestingRow {
  const char* name;
  std::string line;
  const std::string* readerLine;
};

void PrintTo(const SNestingRow& row, std::ostream* out) { *out << row.name; }

class NestingTooDeepTest : public ::testing::TestWithParam<SNestingRow> {};

TEST_P(NestingTooDeepTest, FailsWithTheLocatedMessage) {
  const SCompileRun run = CompileLineOnSmallStack(GetParam().line);
  EXPECT_FALSE(run.ok);
  EXPECT_EQ(run.messages, TooDeep(GetParam().line, *GetParam().readerLine));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, NestingTooDeepTest,
    ::testing::Values(
        SNestingRow{"Parentheses", "x = " + Repeat("(", 300) + "1" + Repeat(")", 300) + ";", &kGlobalLine},
        SNestingRow{"PrefixMinus", "x = " + Repeat("- ", 300) + "1;", &kGlobalLine},
        SNestingRow{"PrefixIncrement", "x = " + Repeat("++ ", 300) + "y;", &kGlobalLine},
        SNestingRow{"NestedCalls", "x = " + Repeat("f(", 300) + "1" + Repeat(")", 300) + ";", &kGlobalLine},
        SNestingRow{"NestedIndexes", "x = " + Repeat("m[", 300) + "1" + Repeat("]", 300) + ";", &kGlobalLine},
        SNestingRow{"ChainedAssignments", Repeat("a = ", 300) + "1;", &kGlobalLine},
        SNestingRow{"NestedIfs", "void f() { " + Repeat("if (a) ", 300) + "x; }", &kFunctionLine},
        SNestingRow{"NestedFors", "void f() { " + Repeat("for (;;) ", 300) + "x; }", &kFunctionLine},
        SNestingRow{"BlocksInAGlobalIf", "if (a) " + Repeat("{", 300) + Repeat("}", 300), &kGlobalLine}),
    [](const ::testing::TestParamInfo<SNestingRow>& info) { return std::string(info.param.name); });

// Operators of every level before each parenthesis, just inside the limit.
TEST(NestingLimitTest, DeepestFramesPerLevelFitTheStack) {
  const SCompileRun run =
      CompileLineOnSmallStack("x = " + Repeat("a == b < c + d * -(", 120) + "1" + Repeat(")", 120) + ";");
  EXPECT_TRUE(run.ok) << ::testing::PrintToString(run.messages);
}

// Nested calls put the most stack frames on each counted level; the
// statement, its expression and the assigned value take three levels.
TEST(NestingLimitTest, NestedCallsUpToTheLimitFitTheStack) {
  const SCompileRun run = CompileLineOnSmallStack("x = " + Repeat("f(", 253) + "1" + Repeat(")", 253) + ";");
  EXPECT_TRUE(run.ok) << ::testing::PrintToString(run.messages);
  const std::string line = "x = " + Repeat("f(", 254) + "1" + Repeat(")", 254) + ";";
  EXPECT_EQ(CompileLineOnSmallStack(line).messages, TooDeep(line, kGlobalLine));
}

// x = a + ... + a with k terms is a tree of height k + 2 under its statement.
TEST(TreeHeightLimitTest, FlatSumUpToTheLimitIsRead) {
  const SCompileRun run = CompileLineOnSmallStack("x = a" + Repeat(" + a", 1021) + ";");
  EXPECT_TRUE(run.ok) << ::testing::PrintToString(run.messages);
}

TEST(TreeHeightLimitTest, OneTermMoreFails) {
  const std::string line = "x = a" + Repeat(" + a", 1022) + ";";
  const SCompileRun run = CompileLineOnSmallStack(line);
  EXPECT_FALSE(run.ok);
  EXPECT_EQ(run.messages, TooDeep(line, kGlobalLine));
}

TEST(TreeHeightLimitTest, SumOfAHundredThousandTermsFails) {
  const std::string line = "x = a" + Repeat(" + a", 99999) + ";";
  const SCompileRun run = CompileLineOnSmallStack(line);
  EXPECT_FALSE(run.ok);
  EXPECT_EQ(run.messages, TooDeep(line, kGlobalLine));
}

TEST(TreeHeightLimitTest, LongMemberChainFails) {
  const std::string line = "x = v" + Repeat(".x", 5000) + ";";
  const SCompileRun run = CompileLineOnSmallStack(line);
  EXPECT_FALSE(run.ok);
  EXPECT_EQ(run.messages, TooDeep(line, kGlobalLine));
}

// Statements nested within the nesting limit whose expressions are tall
// still make one tree too tall for the writers.
TEST(TreeHeightLimitTest, HeightCountsStatementsAndExpressionsTogether) {
  const std::string line = "void f() " + Repeat("{", 200) + "x = a" + Repeat(" + a", 900) + ";" + Repeat("}", 200);
  const SCompileRun run = CompileLineOnSmallStack(line);
  EXPECT_FALSE(run.ok);
  EXPECT_EQ(run.messages, TooDeep(line, kFunctionLine));
}

// A body of height 601 substituted into itself is 1201 levels tall.
TEST(TreeHeightLimitTest, TallMacroExpansionFails) {
  const std::string body = "#define WRAP(v) v" + Repeat(" + a", 600) + "\nx = WRAP(WRAP(y));";
  SCompileRun run;
  RunOnSmallStack([&run, &body] { run = CompileSource(Library(body)); });
  EXPECT_FALSE(run.ok);
  EXPECT_EQ(run.messages, Chain({Located(5, "x = WRAP(WRAP(y));", kNestingTooDeep), kGlobalLine}, kLibraryLines));
}

// Thirty lines of doubling macros would make about 2^32 nodes. (A name
// directly followed by "(" would be the head of a function-like macro, so
// the values are written without parentheses.)
TEST(NodeLimitTest, DoublingMacrosFailInBoundedTime) {
  std::string body = "#define A0 x + x\n";
  for (int i = 1; i < 30; ++i) {
    body += "#define A" + std::to_string(i) + " A" + std::to_string(i - 1) + " + A" + std::to_string(i - 1) + "\n";
  }
  body += "y = A29;";
  SCompileRun run;
  RunOnSmallStack([&run, &body] { run = CompileSource(Library(body)); });
  EXPECT_FALSE(run.ok);
  EXPECT_EQ(run.messages, Chain({Located(21, "#define A17 A16 + A16", kSourceTooLarge), "Failed to read preprocessor.\n"},
                                kLibraryLines));
}

TEST(NodeLimitTest, NestedFunctionLikeMacrosFail) {
  const std::string line = "y = " + Repeat("SQ(", 40) + "x" + Repeat(")", 40) + ";";
  SCompileRun run;
  RunOnSmallStack([&run, &line] { run = CompileSource(Library("#define SQ(v) v * v\n" + line)); });
  EXPECT_FALSE(run.ok);
  EXPECT_EQ(run.messages, Chain({Located(5, line, kSourceTooLarge), kGlobalLine}, kLibraryLines));
}

}  // namespace
}  // namespace lumotest
