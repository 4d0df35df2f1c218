// Whole message chains of the parser: the located report, the unlocated
// primitive messages and every enclosing reader's line, innermost first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParserTestSupport.h"

namespace lumotest {
namespace {

struct SChainRow {
  const char* name;
  std::string fileName;
  std::string source;
  std::vector<std::string> messages;
};

void PrintTo(const SChainRow& row, std::ostream* out) { *out << row.name; }

class ParserChainTest : public ::testing::TestWithParam<SChainRow> {};

TEST_P(ParserChainTest, GivesTheWholeChain) {
  const SChainRow& row = GetParam();
  const SCompileRun run = CompileSource(row.source, row.fileName);
  EXPECT_FALSE(run.ok);
  EXPECT_EQ(run.messages, row.messages);
}

// The examples given with the grammar itself.
INSTANTIATE_TEST_SUITE_P(
    GrammarExamples, ParserChainTest,
    ::testing::Values(
        SChainRow{"MisspeltQueueName", "Water",
                  "#version 1\nlumo \"Water\"\n{\n\t// the only pass\n\tpass Geometry_Opaqe\n\t{\n\t}\n}\n",
                  Chain({Located(5, "\tpass Geometry_Opaqe",
                                 "Failed to parse shader pass. Invalid ShaderPassName -> Geometry_Opaqe", "Water")},
                        kPassLines)},
        SChainRow{"MissingInitialiserOperator", "T", Library("\tvoid f()\n\t{\n\t\tint x 5;\n\t}"),
                  Chain({"Unexpected token: 5\n", Located(6, "\t\tint x 5;", kUnexpected), "Failed to read function.\n"},
                        kLibraryLines)},
        SChainRow{"BlanksAndCommentsOnly", "T", "  // nothing here\n\t/* nor here */  \n",
                  {kEndOfFile, "Failed to read version preprocessor.\n"}},
        SChainRow{"EmptySource", "T", "", {kEndOfFile, "Failed to read version preprocessor.\n"}}),
    [](const ::testing::TestParamInfo<SChainRow>& info) { return std::string(info.param.name); });

// The file, pass and block roads.
INSTANTIATE_TEST_SUITE_P(
    FileAndPass, ParserChainTest,
    ::testing::Values(
        // Nothing has been consumed, so the located report is dropped.
        SChainRow{"FirstTokenNotDirective", "T", "\n\nlumo \"T\" {}\n",
                  {"Unexpected token: lumo\n", "Failed to read version preprocessor.\n"}},
        SChainRow{"VersionWithTwoArguments", "T", "#version 1 2\nlumolib \"T\" {}\n", {"Failed to read version.\n"}},
        SChainRow{"NegativeVersion", "T", "#version -1\nlumolib \"T\" {}\n", {"Failed to read version.\n"}},
        SChainRow{"OtherDirectiveFirst", "T", "#include \"T\"\nlumolib \"T\" {}\n", {"Failed to read version.\n"}},
        SChainRow{"VersionBeyondInt32", "T", "#version 2147483648\nlumolib \"T\" {}\n", {"Failed to read version.\n"}},
        SChainRow{"VersionFarBeyondInt32", "T", "#version 99999999999999999999.5\nlumolib \"T\" {}\n",
                  {"Failed to read version.\n"}},
        SChainRow{"UnknownFileKeyword", "T", "#version 1\nshader \"T\" {}\n",
                  {"Unknown file format. Expected 'lumo' or 'lumolib'.\n"}},
        SChainRow{"ShaderNameMissing", "T", "#version 1\nlumo {\n}\n",
                  {"Unexpected token: {\n", Located(2, "lumo {", kUnexpected), "Failed to read LUMO.\n"}},
        SChainRow{"LibraryNameMissing", "T", "#version 1\nlumolib\n{\n}\n",
                  {"Unexpected token: {\n", Located(2, "lumolib", kUnexpected), "Failed to read LUMOLib.\n"}},
        SChainRow{"PassWordMissing", "T", "#version 1\nlumo \"T\"\n{\n\tpas Geometry_Opaque {}\n}\n",
                  Chain({"Unexpected token: pas\n", Located(3, "{", kUnexpected)}, kPassLines)},
        SChainRow{"QueueNameInWrongCase", "T", "#version 1\nlumo \"T\"\n{\n\tpass geometry_opaque {}\n}\n",
                  Chain({Located(4, "\tpass geometry_opaque {}",
                                 "Failed to parse shader pass. Invalid ShaderPassName -> geometry_opaque")},
                        kPassLines)},
        SChainRow{"UnknownPassItem", "T", Shader("\t\tshaders vertex {}"),
                  Chain({Located(6, "\t\tshaders vertex {}", "Unkown Shader Group.\n")}, kPassLines)},
        SChainRow{"UnknownShaderType", "T", Shader("\t\tshader pixel\n\t\t{\n\t\t}"),
                  Chain({Located(8, "\t\t}", "Invalid shader type: pixel\n")}, kPassLines)},
        SChainRow{"UnknownBlockShaderType", "T", Shader("\t\tuniform pixel { float a; }"),
                  Chain({Located(6, "\t\tuniform pixel { float a; }", "Invalid shader type: pixel\n")}, kPassLines)},
        SChainRow{"SecondAttributeBlock", "T", Shader("\t\tattribute { vec3 p : VS_POSITION; }\n\t\tattribute { }"),
                  Chain({Located(6, "\t\tattribute { vec3 p : VS_POSITION; }", "Attribute already exist.\n")},
                        kPassLines)},
        SChainRow{"SecondRenderParamBlock", "T", Shader("\t\trenderparam { }\n\t\trenderparam { }"),
                  Chain({Located(6, "\t\trenderparam { }", "RenderParam already exist.\n")}, kPassLines)},
        SChainRow{"UniformBlockWithoutShaderType", "T", Shader("\t\tuniform { float a; }"),
                  Chain({"Unexpected token: {\n", Located(6, "\t\tuniform { float a; }", kUnexpected),
                         "Failed to read shader uniform.\n"},
                        kPassLines)},
        SChainRow{"UniformStatementFails", "T", Shader("\t\tuniform vertex { vec4 x }"),
                  Chain({"Unexpected token: }\n", Located(6, "\t\tuniform vertex { vec4 x }", kUnexpected),
                         "Failed to read shader uniform statement.\n", "Failed to read shader uniform.\n"},
                        kPassLines)},
        SChainRow{"AttributeStatementFails", "T", Shader("\t\tattribute { vec3 p : ; }"),
                  Chain({"Unexpected token: ;\n", Located(6, "\t\tattribute { vec3 p : ; }", kUnexpected),
                         "Failed to read shader attribute statement.\n", "Failed to read shader attribute.\n"},
                        kPassLines)},
        SChainRow{"InputStatementFails", "T", Shader("\t\tinput fragment { vec2 uv = ; }"),
                  Chain({"Unexpected token: ;\n", Located(6, "\t\tinput fragment { vec2 uv = ; }", kUnexpected),
                         "Failed to read shader input statement.\n", "Failed to read shader input.\n"},
                        kPassLines)},
        SChainRow{"OutputStatementFails", "T", Shader("\t\toutput fragment { vec4 c : FS_COLOR }"),
                  Chain({"Unexpected token: }\n", Located(6, "\t\toutput fragment { vec4 c : FS_COLOR }", kUnexpected),
                         "Failed to read shader output statement.\n", "Failed to read shader output.\n"},
                        kPassLines)},
        SChainRow{"RenderParamStatementFails", "T", Shader("\t\trenderparam { int zor_cull_mode 1; }"),
                  Chain({"Unexpected token: 1\n",
                         Located(6, "\t\trenderparam { int zor_cull_mode 1; }", kUnexpected),
                         "Failed to read render param statement.\n", "Failed to read render param.\n"},
                        kPassLines)},
        // The variant block has no statement-failure line of its own.
        SChainRow{"VariantStatementFails", "T", Shader("\t\tvariant { int A 1; }"),
                  Chain({"Unexpected token: 1\n", Located(6, "\t\tvariant { int A 1; }", kUnexpected),
                         "Failed to read shader variant.\n"},
                        kPassLines)},
        SChainRow{"PassDirectiveWithoutArgument", "T", Shader("\t\t#endif"),
                  Chain({Located(6, "\t\t#endif", "Failed to read preprocessor.\n")}, kPassLines)},
        SChainRow{"PassDirectiveUnreadable", "T", Shader("\t\t# pragma x"),
                  Chain({"Unexpected token: pragma\n", Located(6, "\t\t# pragma x", kUnexpected),
                         "Failed to read preprocessor.\n"},
                        kPassLines)},
        SChainRow{"ShaderBlockFails", "T", Shader("\t\tshader vertex\n\t\t{\n\t\t\tx = ;\n\t\t}"),
                  Chain({"Unexpected token: ;\n", Located(8, "\t\t\tx = ;", kUnexpected),
                         "Failed to read global variable.\n", "Failed to read shader program.\n"},
                        kPassLines)}),
    [](const ::testing::TestParamInfo<SChainRow>& info) { return std::string(info.param.name); });

// Programs, statements and expressions.
INSTANTIATE_TEST_SUITE_P(
    ProgramAndStatements, ParserChainTest,
    ::testing::Values(
        SChainRow{"ElseDirectiveInProgram", "T", Library("#else"),
                  Chain({Located(4, "#else", "Failed to read preprocessor.\n")}, kLibraryLines)},
        SChainRow{"GlobalStatementFails", "T", Library("\tx = ;"),
                  Chain({"Unexpected token: ;\n", Located(4, "\tx = ;", kUnexpected), "Failed to read global variable.\n"},
                        kLibraryLines)},
        SChainRow{"StructWithoutSemicolon", "T", Library("\tstruct S\n\t{\n\t\tfloat a;\n\t}"),
                  Chain({"Unexpected token: }\n", Located(7, "\t}", kUnexpected),
                         "Failed to read struct declaration.\n"},
                        kLibraryLines)},
        SChainRow{"StructMemberFails", "T", Library("\tstruct S { float a }; "),
                  Chain({"Unexpected token: }\n", Located(4, "\tstruct S { float a }; ", kUnexpected),
                         "Failed to read struct declaration.\n"},
                        kLibraryLines)},
        SChainRow{"FunctionNamedByTypeWord", "T", Library("\tvoid vec4() {}"),
                  Chain({"Unexpected token: vec4\n", Located(4, "\tvoid vec4() {}", kUnexpected),
                         "Failed to read function.\n"},
                        kLibraryLines)},
        SChainRow{"ReturnWithoutValue", "T", Library("\tvoid f() { return; }"),
                  Chain({"Unexpected token: ;\n", Located(4, "\tvoid f() { return; }", kUnexpected),
                         "Failed to read function.\n"},
                        kLibraryLines)},
        SChainRow{"ElseWithoutIf", "T", Library("\tvoid f() { else x; }"),
                  Chain({"Unexpected token: else\n", Located(4, "\tvoid f() { else x; }", kUnexpected),
                         "Failed to read function.\n"},
                        kLibraryLines)},
        SChainRow{"StatementStartingWithConstructor", "T", Library("\tvoid f() { vec4(1.0); }"),
                  Chain({"Unexpected token: (\n", Located(4, "\tvoid f() { vec4(1.0); }", kUnexpected),
                         "Failed to read function.\n"},
                        kLibraryLines)},
        SChainRow{"DeclaratorWithoutEquals", "T", Library("\tfloat a b;"),
                  Chain({"Unexpected token: b\n", Located(4, "\tfloat a b;", kUnexpected),
                         "Failed to read global variable.\n"},
                        kLibraryLines)},
        SChainRow{"ArraySizeIsAName", "T", Library("\tfloat a[N];"),
                  Chain({"Unexpected token: N\n", Located(4, "\tfloat a[N];", kUnexpected),
                         "Failed to read global variable.\n"},
                        kLibraryLines)},
        SChainRow{"ParametersWithoutComma", "T", Library("\tvoid f(int a int b) {}"),
                  Chain({"Unexpected token: int\n", Located(4, "\tvoid f(int a int b) {}", kUnexpected),
                         "Failed to read function.\n"},
                        kLibraryLines)},
        SChainRow{"TrailingCommaInCall", "T", Library("\tx = f(a,);"),
                  Chain({"Unexpected token: )\n", Located(4, "\tx = f(a,);", kUnexpected),
                         "Failed to read global variable.\n"},
                        kLibraryLines)},
        SChainRow{"IndexNotClosed", "T", Library("\tx = m[1;"),
                  Chain({"Unexpected token: ;\n", Located(4, "\tx = m[1;", kUnexpected),
                         "Failed to read global variable.\n"},
                        kLibraryLines)},
        SChainRow{"MemberNameMissing", "T", Library("\tx = v.;"),
                  Chain({"Unexpected token: ;\n", Located(4, "\tx = v.;", kUnexpected),
                         "Failed to read global variable.\n"},
                        kLibraryLines)},
        SChainRow{"ParenthesisNotClosed", "T", Library("\tx = (a;"),
                  Chain({"Unexpected token: ;\n", Located(4, "\tx = (a;", kUnexpected),
                         "Failed to read global variable.\n"},
                        kLibraryLines)},
        SChainRow{"ForInitialiserConsumesSemicolon", "T", Library("\tvoid f() { for (int i; i < 4; i++) x; }"),
                  Chain({"Unexpected token: i\n", Located(4, "\tvoid f() { for (int i; i < 4; i++) x; }", kUnexpected),
                         "Failed to read function.\n"},
                        kLibraryLines)},
        SChainRow{"IfWithoutParenthesis", "T", Library("\tvoid f() { if a) x; }"),
                  Chain({"Unexpected token: a\n", Located(4, "\tvoid f() { if a) x; }", kUnexpected),
                         "Failed to read function.\n"},
                        kLibraryLines)},
        SChainRow{"DirectiveStatementUnreadable", "T", Library("\tvoid f()\n\t{\n\t\t# define X\n\t}"),
                  Chain({"Unexpected token: define\n", Located(6, "\t\t# define X", kUnexpected),
                         "Failed to read preprocessor.\n", "Failed to read function.\n"},
                        kLibraryLines)},
        // A directive's arguments end at its line feed: an operator there has
        // no operand, and the next line gives it none.
        SChainRow{"DirectiveOperatorAtTheLineEnd", "T", Library("\t#define X 1 +\n\t2;"),
                  Chain({kEndOfFile, Located(4, "\t#define X 1 +", kUnexpected), "Failed to read preprocessor.\n"},
                        kLibraryLines)},
        SChainRow{"DirectiveCallOpenAtTheLineEnd", "T", Library("\t#define F(a,\n\tb) a\n"),
                  Chain({kEndOfFile, Located(4, "\t#define F(a,", kUnexpected), "Failed to read preprocessor.\n"},
                        kLibraryLines)}),
    [](const ::testing::TestParamInfo<SChainRow>& info) { return std::string(info.param.name); });

// Sources that stop in the middle of a construct: once the last token has
// been consumed nothing can be matched again, and the located report still
// points at that token.
INSTANTIATE_TEST_SUITE_P(
    EndOfTokens, ParserChainTest,
    ::testing::Values(
        SChainRow{"EndsInOpeningBrace", "T", "#version 1\nlumolib \"T\"\n{",
                  Chain({kEndOfFile, Located(3, "{", kUnexpected), "Failed to read global variable.\n"}, kLibraryLines)},
        SChainRow{"EndsInOpeningBraceAndLineFeed", "T", "#version 1\nlumolib \"T\"\n{\n\n",
                  Chain({kEndOfFile, Located(3, "{", kUnexpected), "Failed to read global variable.\n"}, kLibraryLines)},
        SChainRow{"EndsInOpeningParenthesis", "T", "#version 1\nlumolib \"T\"\n{\n\tx = (",
                  Chain({kEndOfFile, Located(4, "\tx = (", kUnexpected), "Failed to read global variable.\n"},
                        kLibraryLines)},
        SChainRow{"EndsInMinus", "T", "#version 1\nlumolib \"T\"\n{\n\tx = -",
                  Chain({kEndOfFile, Located(4, "\tx = -", kUnexpected), "Failed to read global variable.\n"},
                        kLibraryLines)},
        SChainRow{"EndsInPlus", "T", "#version 1\nlumolib \"T\"\n{\n\tx = +",
                  Chain({kEndOfFile, Located(4, "\tx = +", kUnexpected), "Failed to read global variable.\n"},
                        kLibraryLines)},
        SChainRow{"EndsInIncrement", "T", "#version 1\nlumolib \"T\"\n{\n\tx = ++",
                  Chain({kEndOfFile, Located(4, "\tx = ++", kUnexpected), "Failed to read global variable.\n"},
                        kLibraryLines)},
        SChainRow{"EndsInDecrement", "T", "#version 1\nlumolib \"T\"\n{\n\tx = --",
                  Chain({kEndOfFile, Located(4, "\tx = --", kUnexpected), "Failed to read global variable.\n"},
                        kLibraryLines)},
        SChainRow{"EndsInPostIncrement", "T", "#version 1\nlumolib \"T\"\n{\n\tx++",
                  Chain({kEndOfFile, Located(4, "\tx++", kUnexpected), "Failed to read global variable.\n"},
                        kLibraryLines)},
        SChainRow{"EndsInDirective", "T", "#version 1\nlumolib \"T\"\n{\n#define A 1",
                  Chain({kEndOfFile, Located(4, "#define A 1", kUnexpected), "Failed to read global variable.\n"},
                        kLibraryLines)},
        SChainRow{"VersionLineOnly", "T", "#version 1", {"Unknown file format. Expected 'lumo' or 'lumolib'.\n"}},
        SChainRow{"LibraryEndsInInnerBrace", "T", "#version 1\nlumolib \"T\"\n{\n\tvoid f()\n\t{\n\t}",
                  Chain({kEndOfFile, Located(6, "\t}", kUnexpected), "Failed to read global variable.\n"},
                        kLibraryLines)},
        SChainRow{"ShaderEndsInPassBrace", "T", "#version 1\nlumo \"T\"\n{\n\tpass Geometry_Opaque\n\t{\n\t}",
                  Chain({kEndOfFile, Located(6, "\t}", kUnexpected)}, kPassLines)},
        SChainRow{"PassCutOff", "T", "#version 1\nlumo \"T\"\n{\n\tpass Geometry_Opaque\n\t{\n",
                  Chain({Located(5, "\t{", "Unkown Shader Group.\n")}, kPassLines)},
        SChainRow{"PassCutOffWithoutLineFeed", "T", "#version 1\nlumo \"T\"\n{\n\tpass Geometry_Opaque\n\t{",
                  Chain({Located(5, "\t{", "Unkown Shader Group.\n")}, kPassLines)},
        SChainRow{"ShaderBlockEndsInBrace", "T",
                  "#version 1\nlumo \"T\"\n{\n\tpass Geometry_Opaque\n\t{\n\t\tshader vertex\n\t\t{\n\t\t}",
                  Chain({Located(8, "\t\t}", "Unkown Shader Group.\n")}, kPassLines)},
        SChainRow{"EndsAfterTypeName", "T", "#version 1\nlumolib \"T\"\n{\n\tvec4",
                  Chain({"Unexpected token: \n", Located(4, "\tvec4", kUnexpected), "Failed to read global variable.\n"},
                        kLibraryLines)},
        SChainRow{"EndsInMemberDot", "T", "#version 1\nlumolib \"T\"\n{\n\tx = v.",
                  Chain({"Unexpected token: \n", Located(4, "\tx = v.", kUnexpected), "Failed to read global variable.\n"},
                        kLibraryLines)}),
    [](const ::testing::TestParamInfo<SChainRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumotest
