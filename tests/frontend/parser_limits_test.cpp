// Hostile sources: nesting beyond the limit, trees too tall for the passes
// over them, and macros that would grow without bound. Every case runs on a
// thread with a host-sized (1 MiB) stack.
#include <gtest/gtest.h>

#include <algorithm>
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

// Each form of statement, declaration, expression and directive adds its own
// levels above a sum of k terms (a tree of height k). The largest k each
// form takes is read; one term more fails where the tree is found too tall.
struct STreeHeightRow {
  const char* name;
  std::string body;  // a library body; "@" stands for the sum
  int reportedLine;  // the line of the source the failure names
  const std::string* readerLine;
  int tallestSum;
};

void PrintTo(const STreeHeightRow& row, std::ostream* out) { *out << row.name; }

class TreeHeightFormTest : public ::testing::TestWithParam<STreeHeightRow> {
 protected:
  static std::string SourceWithSum(int terms) {
    const std::string& body = GetParam().body;
    const size_t at = body.find('@');
    return Library(body.substr(0, at) + "a" + Repeat(" + a", terms - 1) + body.substr(at + 1));
  }
  static std::string LineOf(const std::string& source, int number) {
    size_t start = 0;
    for (int line = 1; line < number; ++line) {
      start = source.find('\n', start) + 1;
    }
    return source.substr(start, source.find('\n', start) - start);
  }
};

TEST_P(TreeHeightFormTest, TallestSumIsReadAndOneTermMoreFails) {
  const STreeHeightRow& row = GetParam();
  const std::string tallestSource = SourceWithSum(row.tallestSum);
  const std::string tooTallSource = SourceWithSum(row.tallestSum + 1);
  SCompileRun tallest;
  SCompileRun tooTall;
  RunOnSmallStack([&] {
    tallest = CompileSource(tallestSource);
    tooTall = CompileSource(tooTallSource);
  });
  EXPECT_TRUE(tallest.ok) << ::testing::PrintToString(tallest.messages);
  EXPECT_FALSE(tooTall.ok);
  EXPECT_EQ(tooTall.messages,
            Chain({Located(row.reportedLine, LineOf(tooTallSource, row.reportedLine), kNestingTooDeep),
                   *row.readerLine},
                  kLibraryLines));
}

const std::string kStructLine = "Failed to read struct declaration.\n";

INSTANTIATE_TEST_SUITE_P(
    Forms, TreeHeightFormTest,
    ::testing::Values(
        STreeHeightRow{"GlobalDeclaration", "float q = @;", 4, &kGlobalLine, 1022},
        STreeHeightRow{"Assignment", "void g() { x = @; }", 4, &kFunctionLine, 1021},
        STreeHeightRow{"NestedBlocks", "void g() { { { x = @; } } }", 4, &kFunctionLine, 1019},
        STreeHeightRow{"Return", "void g() { return @; }", 4, &kFunctionLine, 1022},
        STreeHeightRow{"Declaration", "void g() { float v = @; }", 4, &kFunctionLine, 1021},
        STreeHeightRow{"ArrayDeclarationWithSemantic", "void g() { float v[2] : SEM = @; }", 4, &kFunctionLine,
                       1021},
        STreeHeightRow{"IfCondition", "void g() { if (@) x; }", 4, &kFunctionLine, 1022},
        STreeHeightRow{"IfBody", "void g() { if (a) x = @; }", 4, &kFunctionLine, 1020},
        STreeHeightRow{"ElseIfCondition", "void g() { if (a) x; else if (@) x; }", 4, &kFunctionLine, 1021},
        STreeHeightRow{"ElseIfBody", "void g() { if (a) x; else if (a) x = @; }", 4, &kFunctionLine, 1019},
        STreeHeightRow{"ElseBody", "void g() { if (a) x; else x = @; }", 4, &kFunctionLine, 1019},
        STreeHeightRow{"ForInitExpression", "void g() { for (x = @;;) x; }", 4, &kFunctionLine, 1021},
        STreeHeightRow{"ForInitDeclaration", "void g() { for (float i = @;;) x; }", 4, &kFunctionLine, 1020},
        STreeHeightRow{"ForCondition", "void g() { for (; @;) x; }", 4, &kFunctionLine, 1022},
        STreeHeightRow{"ForStep", "void g() { for (;; x = @) x; }", 4, &kFunctionLine, 1021},
        STreeHeightRow{"ForBody", "void g() { for (;;) x = @; }", 4, &kFunctionLine, 1020},
        STreeHeightRow{"CallArgument", "void g() { x = f(a, @); }", 4, &kFunctionLine, 1020},
        STreeHeightRow{"Index", "void g() { x = m[@]; }", 4, &kFunctionLine, 1020},
        STreeHeightRow{"ArrayConstructorElement", "void g() { x = m[2](a, @); }", 4, &kFunctionLine, 1019},
        STreeHeightRow{"Member", "void g() { x = (@).y; }", 4, &kFunctionLine, 1020},
        STreeHeightRow{"PostfixIncrement", "void g() { x = (@)++; }", 4, &kFunctionLine, 1020},
        STreeHeightRow{"PrefixMinus", "void g() { x = -(@); }", 4, &kFunctionLine, 1020},
        STreeHeightRow{"PrefixIncrement", "void g() { x = ++(@); }", 4, &kFunctionLine, 1020},
        // A directive's tree is measured once its line is read: the report
        // names the line after it.
        STreeHeightRow{"DirectiveInAFunction", "void g() {\n#pragma @\n}", 6, &kFunctionLine, 1022},
        STreeHeightRow{"StructMember", "struct T { float v = @; };", 4, &kStructLine, 1021},
        STreeHeightRow{"ObjectLikeMacro", "#define M @\nvoid g() { x = M; }", 5, &kFunctionLine, 1021},
        STreeHeightRow{"FunctionLikeMacro", "#define W(v) v + @\nvoid g() { x = W(a); }", 5, &kFunctionLine,
                       1020}),
    [](const ::testing::TestParamInfo<STreeHeightRow>& info) { return std::string(info.param.name); });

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
