// The shapes of the trees that the statement and expression grammar builds,
// printed compactly (see support/TreePrinter.h).
#include <gtest/gtest.h>

#include <string>

#include "ParserTestSupport.h"

namespace lumotest {
namespace {

struct STreeRow {
  const char* name;
  std::string source;
  std::string tree;
};

void PrintTo(const STreeRow& row, std::ostream* out) { *out << row.name; }

std::string RowName(const ::testing::TestParamInfo<STreeRow>& info) { return info.param.name; }

// Global statements of a library body.
class GlobalTreeTest : public ::testing::TestWithParam<STreeRow> {};

TEST_P(GlobalTreeTest, BuildsTheTree) { EXPECT_EQ(PrintGlobals(GetParam().source), GetParam().tree); }

INSTANTIATE_TEST_SUITE_P(
    Expressions, GlobalTreeTest,
    ::testing::Values(
        STreeRow{"AssignmentIsRightAssociative", "a = b = c;", "STMT(ASSIGN(a, ASSIGN(b, c)))"},
        STreeRow{"CompoundAssignmentNests", "a = b += c;", "STMT(ASSIGN(a, ADD_ASSIGN(b, c)))"},
        STreeRow{"EveryAssignmentOperator", "a -= b; a *= b; a /= b;",
                 "STMT(SUB_ASSIGN(a, b)); STMT(MUL_ASSIGN(a, b)); STMT(DIV_ASSIGN(a, b))"},
        STreeRow{"SubtractionIsLeftAssociative", "a - b - c;", "STMT(SUB(SUB(a, b), c))"},
        STreeRow{"AndOrShareALevel", "a && b || c; a || b && c;",
                 "STMT(OR(AND(a, b), c)); STMT(AND(OR(a, b), c))"},
        STreeRow{"ComparisonsBindTighterThanEquality", "a < b == c < d;", "STMT(EQ(LT(a, b), LT(c, d)))"},
        STreeRow{"AllComparisons", "a <= b != c >= d; a > b;", "STMT(NE(LE(a, b), GE(c, d))); STMT(GT(a, b))"},
        STreeRow{"ProductBindsTighterThanSum", "a + b * c;", "STMT(ADD(a, MUL(b, c)))"},
        STreeRow{"DivisionIsLeftAssociative", "a / b * c;", "STMT(MUL(DIV(a, b), c))"},
        STreeRow{"UnaryMinusIsSubtractionFromNothing", "-x;", "STMT(SUB(_, x))"},
        STreeRow{"UnaryPlusMakesNoNode", "+x;", "STMT(x)"},
        STreeRow{"PrefixOperatorsNest", "- -x; ++x; --x;", "STMT(SUB(_, SUB(_, x))); STMT(PRE_INC(x)); STMT(PRE_DEC(x))"},
        STreeRow{"PostfixOperators", "x++; x--;", "STMT(POST_INC(x)); STMT(POST_DEC(x))"},
        STreeRow{"MemberAndSwizzle", "v.xyz; s.light.rgb;", "STMT(MEMBER(v, xyz)); STMT(MEMBER(MEMBER(s, light), rgb))"},
        STreeRow{"IndexTwice", "m[1][2];", "STMT(INDEX(INDEX(m, 1), 2))"},
        STreeRow{"PostfixInSourceOrder", "a[i].x++;", "STMT(POST_INC(MEMBER(INDEX(a, i), x)))"},
        STreeRow{"ArrayConstructor", "float a[3] = float[3](1.0, 2.0, 3.0);",
                 "STMT(ASSIGN(ARR_DECL(VAR(float, a), 3), ARR_CTOR(INDEX(float, 3), CALL NODE_ARR_INIT(1.0, 2.0, "
                 "3.0))))"},
        STreeRow{"ParenthesesMarkTheNode", "(a + b) * c;", "STMT(MUL(P:ADD(a, b), c))"},
        STreeRow{"NestedParenthesesMakeNoNode", "((a));", "STMT(P:a)"},
        STreeRow{"BooleansAndStrings", "true; false; \"some text\";", "STMT(true); STMT(false); STMT(\"some text\")"},
        STreeRow{"ConstructorsAreCalls", "x = vec4(1.0); y = float(z); w = f();",
                 "STMT(ASSIGN(x, CALL vec4(1.0))); STMT(ASSIGN(y, CALL float(z))); STMT(ASSIGN(w, CALL f()))"},
        STreeRow{"CallArgumentsStayWhole", "x = mix(a, b + c, d * e);",
                 "STMT(ASSIGN(x, CALL mix(a, ADD(b, c), MUL(d, e))))"},
        STreeRow{"OperatorsAreMatchedByText", "x = a \"*\" b;", "STMT(ASSIGN(x, MUL(a, b)))"}),
    RowName);

INSTANTIATE_TEST_SUITE_P(
    Declarations, GlobalTreeTest,
    ::testing::Values(
        STreeRow{"Plain", "vec4 color;", "STMT(VAR(vec4, color))"},
        STreeRow{"WithInitialiser", "float x = 1.0;", "STMT(ASSIGN(VAR(float, x), 1.0))"},
        STreeRow{"Array", "float a[3];", "STMT(ARR_DECL(VAR(float, a), 3))"},
        STreeRow{"Semantic", "vec4 pos : VS_POSITION;", "STMT(SEMANTIC(VAR(vec4, pos), VS_POSITION))"},
        STreeRow{"ArraySemanticInitialiserNestInThatOrder", "float a[2] : VS_UV = x;",
                 "STMT(ASSIGN(SEMANTIC(ARR_DECL(VAR(float, a), 2), VS_UV), x))"},
        STreeRow{"StructTypeIsTwoIdentifiers", "ZORIBLResult result; result;",
                 "STMT(VAR(ZORIBLResult, result)); STMT(result)"},
        STreeRow{"DeclaredNameTrueIsABoolean", "bool true;", "STMT(VAR(bool, true))"},
        STreeRow{"KeywordLikeWordsAreNames", "discard; while;", "STMT(discard); STMT(while)"},
        STreeRow{"GlobalIfAndFor", "if (a) x; for (;;) y;", "IF(a){STMT(x)}; FOR(_; _; _){STMT(y)}"}),
    RowName);

// Statements of a function body.
class FunctionBodyTreeTest : public ::testing::TestWithParam<STreeRow> {};

TEST_P(FunctionBodyTreeTest, BuildsTheTree) { EXPECT_EQ(PrintFunctionBody(GetParam().source), GetParam().tree); }

INSTANTIATE_TEST_SUITE_P(
    Statements, FunctionBodyTreeTest,
    ::testing::Values(
        STreeRow{"EmptyBlock", "{}", "BLOCK{BLOCK{}}"},
        STreeRow{"Return", "return a + b;", "BLOCK{RETURN(ADD(a, b))}"},
        STreeRow{"ElseIfChain", "if (a) x = 1; else if (b) x = 2; else if (c) x = 3; else x = 4;",
                 "BLOCK{IF(a){STMT(ASSIGN(x, 1))} ELSEIF(b){STMT(ASSIGN(x, 2))} ELSEIF(c){STMT(ASSIGN(x, 3))} "
                 "ELSE{STMT(ASSIGN(x, 4))}}"},
        STreeRow{"ElseAndIfOnDifferentLines", "if (a) x;\nelse\nif (b) y;", "BLOCK{IF(a){STMT(x)} ELSEIF(b){STMT(y)}}"},
        STreeRow{"DanglingElseGoesToInnerIf", "if (a) if (b) x; else y;", "BLOCK{IF(a){IF(b){STMT(x)} ELSE{STMT(y)}}}"},
        STreeRow{"EmptyFor", "for (;;) x++;", "BLOCK{FOR(_; _; _){STMT(POST_INC(x))}}"},
        STreeRow{"ForWithDeclaration", "for (int i = 0; i < 4; i++) x;",
                 "BLOCK{FOR(DECL(ASSIGN(VAR(int, i), 0)); LT(i, 4); POST_INC(i)){STMT(x)}}"},
        STreeRow{"ForWithAssignment", "for (i = 0; i < 4; i++) { x; }",
                 "BLOCK{FOR(ASSIGN(i, 0); LT(i, 4); POST_INC(i)){BLOCK{STMT(x)}}}"},
        STreeRow{"DirectiveLinesStayInTheTree", "#ifdef X\nx = 1;\n#endif\n#define K 2.0\ny = K;",
                 "BLOCK{#ifdef(X); STMT(ASSIGN(x, 1)); #endif(); #define(K, 2.0); STMT(ASSIGN(y, K))}"}),
    RowName);

// A directive's arguments end at the line feed of its line: no operator of
// the next line continues them, and a line comment ends the line too. (An
// operator at the end of the line has no operand: see the message chains.)
INSTANTIATE_TEST_SUITE_P(
    DirectiveLineEnds, FunctionBodyTreeTest,
    ::testing::Values(
        STreeRow{"PrefixDecrementOnTheNextLine", "#ifdef USE_FOG\n--x;\n#endif",
                 "BLOCK{#ifdef(USE_FOG); STMT(PRE_DEC(x)); #endif()}"},
        STreeRow{"PrefixIncrementOnTheNextLine", "#if A\n++x;", "BLOCK{#if(A); STMT(PRE_INC(x))}"},
        STreeRow{"MemberAndCallOnTheNextLine", "#ifdef A\n(b).x = f\n(c);",
                 "BLOCK{#ifdef(A); STMT(ASSIGN(MEMBER(P:b, x), CALL f(c)))}"},
        STreeRow{"BinaryOperatorOnTheNextLine", "#if A\n-b;", "BLOCK{#if(A); STMT(SUB(_, b))}"},
        STreeRow{"LineCommentEndsTheLine", "#define K 1.0 // one\nfloat y = K;",
                 "BLOCK{#define(K, 1.0); STMT(ASSIGN(VAR(float, y), K))}"},
        STreeRow{"BlankLinesAfterTheDirective", "#ifdef A\n\n\n--x;", "BLOCK{#ifdef(A); STMT(PRE_DEC(x))}"}),
    RowName);

TEST(FunctionTreeTest, ReadsParameterForms) {
  const SCompileRun run = CompileSource(Library(
      "void none() {}\nvoid some(float x = 1.0, vec4 p : VS_POSITION, S s) {}\nvoid semicolon(int a;) {}\n"
      "vec2 single(vec2 a) return a;"));
  ASSERT_TRUE(run.ok) << ::testing::PrintToString(run.messages);
  const auto& functions = run.compiler->GetLUMOLibDescriptor()->program->functions;
  ASSERT_EQ(functions.size(), 4u);
  EXPECT_EQ(PrintTrees(functions[0]->params), "");
  EXPECT_EQ(PrintTrees(functions[1]->params),
            "DECL(ASSIGN(VAR(float, x), 1.0)); DECL(SEMANTIC(VAR(vec4, p), VS_POSITION)); DECL(VAR(S, s))");
  EXPECT_EQ(PrintTrees(functions[2]->params), "STMT(VAR(int, a))");
  EXPECT_EQ(functions[3]->returnType, "vec2");
  EXPECT_EQ(functions[3]->name, "single");
  EXPECT_EQ(PrintTree(functions[3]->body), "RETURN(a)");
}

// Two-child nodes flag their children; one-child nodes leave them alone; a
// binary node takes the text of the token after its right operand.
TEST(NodeFlagsTest, BinaryNodesFlagTheirChildrenAndTakeTheNextTokenText) {
  const SCompileRun run = CompileSource(Library("x = a + b;\nv.y;\nfloat k = 1.0;"));
  ASSERT_TRUE(run.ok) << ::testing::PrintToString(run.messages);
  const auto& globals = run.compiler->GetLUMOLibDescriptor()->program->globals;
  ASSERT_EQ(globals.size(), 3u);
  const auto& assign = globals[0]->left;
  EXPECT_EQ(assign->text, ";");
  EXPECT_TRUE(assign->left->isLeft);
  EXPECT_FALSE(assign->right->isLeft);
  EXPECT_EQ(assign->right->text, ";");
  EXPECT_TRUE(assign->right->left->isLeft);
  EXPECT_FALSE(assign->right->right->isLeft);
  EXPECT_TRUE(globals[1]->left->left->isLeft);
  const auto& declaration = globals[2]->left;
  EXPECT_FALSE(declaration->right->isLeft);
  EXPECT_TRUE(declaration->left->left->isLeft);
  EXPECT_FALSE(declaration->left->right->isLeft);
}

}  // namespace
}  // namespace lumotest
