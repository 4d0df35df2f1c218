// Macros on trees: the name rule, function-like expansion, the marks that
// keep an inserted operator grouped, and where a #define is in force.
#include <gtest/gtest.h>

#include <string>

#include "ParserTestSupport.h"

namespace lumotest {
namespace {

// Reads short library sources and compares the printed syntax trees with the expected text, which
// shows where a macro was replaced and how the result is grouped. The table rows cover replacement
// among globals, one source and one tree for each row. The tests after them look at what a printed
// tree cannot show, namely whether nodes are shared, and at how long a definition lasts across the
// blocks of a pass. In the printed form, P: marks an operator that must keep its parentheses when
// written out.
struct SMacroRow {
  // Also used as the test name, so it must be unique within its table and hold only letters,
  // digits and underscores.
  const char* name;
  std::string source;
  std::string tree;
};

// GoogleTest finds this overload by argument type and prints the row's name in place of its raw
// bytes.
void PrintTo(const SMacroRow& row, std::ostream* out) { *out << row.name; }

class MacroTreeTest : public ::testing::TestWithParam<SMacroRow> {};

TEST_P(MacroTreeTest, ExpandsOnTheTree) { EXPECT_EQ(PrintGlobals(GetParam().source), GetParam().tree); }

// A plain macro replaces a name only if its directive has exactly two arguments, the name and one
// value. "#define X" has one and "#define X a b" has three, so both leave X alone. A value is
// itself read with the macros already in force: with A as 2.0, "#define B A" stores 2.0 for B.
INSTANTIATE_TEST_SUITE_P(
    NameRule, MacroTreeTest,
    ::testing::Values(
        SMacroRow{"ObjectLikeValue", "#define ZOR_MIN_REFLECTIVITY 0.04\nx = ZOR_MIN_REFLECTIVITY;",
                  "STMT(ASSIGN(x, 0.04))"},
        SMacroRow{"NotInForceBeforeItsLine", "x = K;\n#define K 1.0\ny = K;", "STMT(ASSIGN(x, K)); STMT(ASSIGN(y, 1.0))"},
        SMacroRow{"NameOnlyReplacesNothing", "#define X\nx = X;", "STMT(ASSIGN(x, X))"},
        // "X -1" is the one argument X - 1.
        SMacroRow{"NegativeValueIsOneArgument", "#define X -1\nx = X;", "STMT(ASSIGN(x, X))"},
        SMacroRow{"ThreeArgumentsReplaceNothing", "#define X a b\nx = X;", "STMT(ASSIGN(x, X))"},
        SMacroRow{"TrueAndFalseStayBooleans", "#define true 0\n#define false 1\nx = true; y = false;",
                  "STMT(ASSIGN(x, true)); STMT(ASSIGN(y, false))"},
        SMacroRow{"DeclaredNameGetsTheValue", "#define N idx\nfloat N;", "STMT(VAR(float, idx))"},
        SMacroRow{"FirstDefinitionStays", "#define A 1.0\n#define A 2.0\nx = A;", "STMT(ASSIGN(x, 1.0))"},
        SMacroRow{"ValueReadWithEarlierMacros", "#define A 2.0\n#define B A\nx = B;", "STMT(ASSIGN(x, 2.0))"},
        // The inserted sum keeps its grouping: K * c is (1.0 + 2.0) * c.
        SMacroRow{"InsertedOperatorIsParenthesised", "#define K 1.0 + 2.0\nx = K * c;",
                  "STMT(ASSIGN(x, MUL(P:ADD(1.0, 2.0), c)))"}),
    [](const ::testing::TestParamInfo<SMacroRow>& info) { return std::string(info.param.name); });

// A call expands only when its argument count matches the head; otherwise it stays a call and no
// error is reported. Arguments are expanded first and put in as whole subtrees: SQ(SQ(x)) turns
// the inner call into P:MUL(x, x), which then fills both places of v. Operators coming from the
// body or an argument get the P: mark, while a plain number or name, as in ID(5), does not need
// one.
INSTANTIATE_TEST_SUITE_P(
    FunctionLike, MacroTreeTest,
    ::testing::Values(
        SMacroRow{"ArgumentStaysOneSubtree", "#define SCALE(v, s) v * s\nx = SCALE(a + b, 2.0);",
                  "STMT(ASSIGN(x, P:MUL(P:ADD(a, b), 2.0)))"},
        // SQ(x + 1.0) must not be written x + 1.0 * x + 1.0.
        SMacroRow{"SquareOfASum", "#define SQ(v) v * v\ny = SQ(x + 1.0);",
                  "STMT(ASSIGN(y, P:MUL(P:ADD(x, 1.0), P:ADD(x, 1.0))))"},
        SMacroRow{"NestedCalls", "#define SQ(v) v * v\ny = SQ(SQ(x));", "STMT(ASSIGN(y, P:MUL(P:MUL(x, x), P:MUL(x, x))))"},
        SMacroRow{"MacroInsideAnOperator", "#define SQ(v) v * v\ny = 1.0 - SQ(x);", "STMT(ASSIGN(y, SUB(1.0, P:MUL(x, x))))"},
        SMacroRow{"WrongArgumentCountStaysACall", "#define SCALE(v, s) v * s\nx = SCALE(a); y = SCALE();",
                  "STMT(ASSIGN(x, CALL SCALE(a))); STMT(ASSIGN(y, CALL SCALE()))"},
        SMacroRow{"BareNameIsTheBody", "#define SCALE(v, s) v * s\nx = SCALE;", "STMT(ASSIGN(x, P:MUL(v, s)))"},
        SMacroRow{"IdentityOfANumber", "#define ID(x) x\ny = ID(5);", "STMT(ASSIGN(y, 5))"},
        SMacroRow{"IdentityOfASum", "#define ID(x) x\ny = ID(a + b) * c;", "STMT(ASSIGN(y, MUL(P:ADD(a, b), c)))"},
        SMacroRow{"CalledNameIsNeverReplaced", "#define CALL(f, x) f(x)\ny = CALL(g, 1);", "STMT(ASSIGN(y, CALL f(1)))"},
        SMacroRow{"ArgumentsInsideCalls", "#define LEN(v) sqrt(dot(v, v))\ny = LEN(a - b);",
                  "STMT(ASSIGN(y, CALL sqrt(CALL dot(P:SUB(a, b), P:SUB(a, b)))))"},
        SMacroRow{"SameParameterTwiceKeepsTheFirst", "#define F(a, a) a\ny = F(1, 2);", "STMT(ASSIGN(y, 1))"},
        // The parameter v is replaced by 3.0 while the head is read, so it
        // maps nothing and the body keeps what the name rule made of v.
        SMacroRow{"ParameterNamedLikeAMacro", "#define v 3.0\n#define F(v) v + 1.0\ny = F(x);",
                  "STMT(ASSIGN(y, P:ADD(3.0, 1.0)))"},
        SMacroRow{"ArrayElementListIsAMacroCall", "#define NODE_ARR_INIT(a, b) a\nx = float[2](1.0, 2.0);",
                  "STMT(ASSIGN(x, ARR_CTOR(INDEX(float, 2), 1.0)))"}),
    [](const ::testing::TestParamInfo<SMacroRow>& info) { return std::string(info.param.name); });

// Uses EXPECT because ASSERT can only return from a void function. Callers must therefore repeat
// the check with ASSERT_TRUE before they touch a descriptor.
const SCompileRun CompileOk(const std::string& source) {
  SCompileRun run = CompileSource(source);
  EXPECT_TRUE(run.ok) << ::testing::PrintToString(run.messages);
  return run;
}

// Every use gets a copy of its own: the expansion shares no node with the
// directive or the arguments.
TEST(MacroCopyTest, EveryUseIsAFreshCopy) {
  const SCompileRun run = CompileOk(Library("#define SQ(v) v * v\n#define K a + b\nx = SQ(y + 1.0);\nz = K; w = K;"));
  ASSERT_TRUE(run.ok);
  const auto& program = run.compiler->GetLUMOLibDescriptor()->program;
  ASSERT_EQ(program->globals.size(), 3u);
  ASSERT_EQ(program->defines.size(), 2u);
  // The path goes from the statement to its assignment and on to the assigned value, here the
  // product made by SQ.
  const auto& square = program->globals[0]->left->right;
  // These checks compare node addresses, not contents. The two operands print alike, yet changing
  // one must not change the other, and the next line asks the same one level further down.
  EXPECT_NE(square->left, square->right);
  EXPECT_NE(square->left->left, square->right->left);
  for (const auto& define : program->defines) {
    // The second argument of a directive is the macro's value, the tree from which the copies are
    // taken.
    EXPECT_NE(define->args[1], square);
    EXPECT_NE(define->args[1], program->globals[1]->left->right);
  }
  EXPECT_NE(program->globals[1]->left->right, program->globals[2]->left->right);
}

TEST(MacroScopeTest, BothRecordsOfARedefinitionAreKept) {
  const SCompileRun run = CompileOk(Library("#define A 1.0\n#define A 2.0"));
  ASSERT_TRUE(run.ok);
  // Although the first value stays in force for replacement, the program still records both
  // directives.
  EXPECT_EQ(run.compiler->GetLUMOLibDescriptor()->program->defines.size(), 2u);
}

// The table is emptied when a shader block opens, not when it closes.
TEST(MacroScopeTest, ShaderBlockDefinesReachLaterBlocksUntilTheNextShaderBlock) {
  // K is defined twice with different values, so each printed tree tells which definition, if any,
  // was in force at that point.
  const SCompileRun run = CompileOk(
      Shader("\t\t#define K 9.0\n"
             "\t\tuniform vertex { float before = K; }\n"
             "\t\tshader vertex\n\t\t{\n\t\t\t#define K 1.0\n\t\t\tfloat a = K;\n\t\t}\n"
             "\t\tuniform fragment { float after = K; }\n"
             "\t\tshader fragment\n\t\t{\n\t\t\tfloat b = K;\n\t\t}\n"
             "\t\tvariant { int V = K; }"));
  ASSERT_TRUE(run.ok);
  const auto& lumo = run.compiler->GetLUMODescriptor();
  ASSERT_EQ(lumo->passes.size(), 1u);
  const auto& pass = std::get<1>(lumo->passes[0]);
  const auto& vertex = pass->shaders.at(0);
  const auto& fragment = pass->shaders.at(1);
  // The pass-level define of 9.0 replaces nothing here: K stays a name.
  EXPECT_EQ(PrintTrees(vertex->uniform->statements), "STMT(ASSIGN(VAR(float, before), K))");
  EXPECT_EQ(PrintTrees(vertex->program->globals), "STMT(ASSIGN(VAR(float, a), 1.0))");
  // This uniform block follows the closed vertex block and still gets 1.0 from it.
  EXPECT_EQ(PrintTrees(fragment->uniform->statements), "STMT(ASSIGN(VAR(float, after), 1.0))");
  // Opening the fragment block emptied the table, so K is a plain name again, and it remains one
  // in the variant block that follows.
  EXPECT_EQ(PrintTrees(fragment->program->globals), "STMT(ASSIGN(VAR(float, b), K))");
  EXPECT_EQ(PrintTrees(pass->variant->statements), "STMT(ASSIGN(VAR(int, V), K))");
}

TEST(MacroScopeTest, LibraryDefinesStayInTheLibrary) {
  const SCompileRun run = CompileOk(Library("#define K 2.0\nvec3 f(vec3 a) { return a * K; }"));
  ASSERT_TRUE(run.ok);
  const auto& functions = run.compiler->GetLUMOLibDescriptor()->program->functions;
  ASSERT_EQ(functions.size(), 1u);
  // Replacement reaches into function bodies as well as globals, while the parameter a, which no
  // macro names, is kept.
  EXPECT_EQ(PrintTree(functions[0]->body), "BLOCK{RETURN(MUL(a, 2.0))}");
}

}  // namespace
}  // namespace lumotest
