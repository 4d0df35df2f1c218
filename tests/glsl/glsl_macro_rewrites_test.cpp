// The #define rewrites of a stage: the token scan that finds the first one
// that breaks the text, and the generations that it refuses or lets pass.
#include <gtest/gtest.h>

#include "GLSLTestSupport.h"
#include "generator/MacroRewriteCheck.h"
#include "glsl/GLSLReservedWords.h"

namespace {

using namespace glsltest;

// One row of the scan table. The label becomes the test's name, so it must be unique and hold only
// letters, digits and underscores. In clash a define without a replacement leaves the middle part
// empty, as in "x||the member or swizzle .x in main".
struct SScanCase {
  const char* label;
  const char* code;
  // "name|replacement|rewritten", or empty when nothing breaks.
  const char* clash;
};

// GLSL's keywords, and the sections whose defines stand for variables.
SMacroRewriteRules GLSLRules(uint32_t variableSections) {
  SMacroRewriteRules rules;
  // The rules keep the address of the word table, not a copy, so the table has to outlive them.
  rules.keywords = &kGLSLReservedWords;
  // The four sources are combined, so a word from any of these lists counts as a keyword,
  // whichever form the text is meant for.
  rules.keywordSources = GLSL_WORD_430 | GLSL_WORD_430_RESERVED | GLSL_WORD_ES100 | GLSL_WORD_ES100_RESERVED;
  // A bit set in which bit n stands for section n of the scanned text: 1u marks section 0, 2u
  // marks section 1, and 0u says that no section's defines stand for variables.
  rules.variableSections = variableSections;
  return rules;
}

// The one section of a scanned text holds defines that stand for variables.
std::string Scan(const std::string& code) {
  SMacroClash clash;
  // The list gives the end offset of each section, so {code.size()} makes the whole text section
  // 0, which is the one that 1u marks. When nothing breaks the result is the empty string,
  // matching the "" in the table.
  if (!FindBrokenMacroRewrite(code, {code.size()}, GLSLRules(1u), clash)) return std::string();
  return clash.name + "|" + clash.replacement + "|" + clash.rewritten;
}

// A rewrite passes when the text still means the same with the replacement in place. With #define
// uv ZOR_Tex, f(vec2 uv) becomes f(vec2 ZOR_Tex) and its uses change with it. Position counts too:
// a define acts only from its own line up to an #undef, and comments and directives such as #ifdef
// x are not rewritten. So the member shine passes when the struct follows the define, but is
// refused when the struct comes first, since then only the access l.shine would change.
class GLSLMacroScanTest : public ::testing::TestWithParam<SScanCase> {};

// A rewrite breaks the text when the replacement cannot stand where the word stands. With #define
// x g[0].x, v.x would turn into v.g[0].x, and a parameter "float lod" replaced by g[0].x would be
// no declaration. Names that begin with gl_ and keywords cannot be declared either. A plain name
// such as ZOR_Tex is accepted for a local or parameter, which has its own scope, but not for a
// global declaration. The member xy is refused even though its struct follows the define, because
// .xy could as well be a swizzle.
TEST_P(GLSLMacroScanTest, FindsTheFirstBrokenRewrite) {
  EXPECT_EQ(Scan(GetParam().code), GetParam().clash);
}

// The last part of an expected clash says what would be rewritten and, for a place inside a
// function, in which one; at global scope the "in main" falls away, as SwizzleOfACallAtGlobalScope
// shows. Repeating an identical define passes (SameDefineTwice), whereas a second define with
// another replacement is reported against the earlier one (Redefinition). The lambda at the end
// turns each label into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, GLSLMacroScanTest,
    ::testing::Values(
        // Rewrites that the replacement can take over.
        SScanCase{"ParameterAndItsUses", "#define uv ZOR_Tex\nvec4 f(vec2 uv){\n\treturn vec4(uv, 0.0, 1.0);\n}\n", ""},
        SScanCase{"LocalInNestedScopes",
                  "#define i ZOR_I\nvoid main(){\n\tfor(int i = 0;i < 4;i++)\t{\n\t\tint i = 2;\n\t}\n}\n", ""},
        SScanCase{"PlainUses", "#define c gl_FragColor\nvoid main(){\n\tc = vec4(1.0);\n\tc.rgb = c.bgr;\n}\n", ""},
        SScanCase{"StructMemberAndItsAccess",
                  "#define shine ZOR_Tangent\nstruct Light\n{\n\tvec4 shine;\n};\n"
                  "void main(){\n\tLight l;\n\tl.shine = vec4(1.0);\n}\n",
                  ""},
        SScanCase{"SameDefineTwice", "#define a b\n#define a b\nvoid main(){ vec4 v; v = a; }\n", ""},
        // What the preprocessor does not rewrite.
        SScanCase{"CommentsAndDirectives",
                  "#define x g[0].x\n// v.x and vec4 x;\n/* v.x\nvec4 x; */\n#ifdef x\n#endif\nvoid main(){}\n", ""},
        SScanCase{"NumbersAreNoMemberAccess", "#define e g[0].x\nvoid main(){ float f = 1.5e-3 + .5 + 2.e1; }\n", ""},
        SScanCase{"UseBeforeTheDefine", "vec4 v;\nvoid main(){ v.x = 1.0; }\n#define x g[0].x\n", ""},
        SScanCase{"Undefined", "#define x g[0].x\n#undef x\nvoid main(){ vec4 v; v.x = 1.0; }\n", ""},
        SScanCase{"NoReplacementTestedOnly", "#define FOG\n#ifdef FOG\n#endif\n#if defined(FOG)\n#endif\nvoid main(){}\n",
                  ""},
        SScanCase{"FunctionLikeDefine", "#define x(a) a\nvoid main(){ vec4 v; v.x = 1.0; }\n", ""},
        // Rewrites that break the text.
        // A define without a replacement deletes its word wherever it stands.
        SScanCase{"NoReplacementSwizzle", "#define x\nvoid main(){ vec4 v; v.x = 1.0; }\n",
                  "x||the member or swizzle .x in main"},
        SScanCase{"NoReplacementParameter", "#define uv\nvec4 f(sampler2D tex, vec2 uv){\n\treturn texture(tex, uv);\n}\n",
                  "uv||the parameter uv of f"},
        SScanCase{"NoReplacementCgParameter", "#define col\nfloat4 shade(float4 col)\n{\n\treturn col;\n}\n",
                  "col||the parameter col of shade"},
        SScanCase{"NoReplacementLocal", "#define FOG\nvoid main(){\n\tfloat FOG = 1.0;\n}\n",
                  "FOG||the local FOG in main"},
        SScanCase{"NoReplacementUse", "#define FOG\nvoid main(){\n\tfloat f = FOG;\n}\n", "FOG||the use of FOG in main"},
        SScanCase{"NoReplacementCall", "#define shade\nvoid main(){\n\tfloat f = shade(1.0);\n}\n",
                  "shade||the call of shade in main"},
        SScanCase{"Swizzle", "#define x g[0].x\nvoid main(){\n\tvec4 v;\n\tv.x = 1.0;\n}\n",
                  "x|g[0].x|the member or swizzle .x in main"},
        SScanCase{"MemberThatCouldBeASwizzle",
                  "#define xy ZOR_Tex\nstruct P\n{\n\tvec2 xy;\n};\nvoid main(){\n\tP p;\n\tp.xy = vec2(1.0);\n}\n",
                  "xy|ZOR_Tex|the member or swizzle .xy in main"},
        SScanCase{"MemberDeclaredBeforeTheDefine",
                  "struct Light\n{\n\tvec4 shine;\n};\n#define shine ZOR_Tangent\n"
                  "void main(){\n\tLight l;\n\tl.shine = vec4(1.0);\n}\n",
                  "shine|ZOR_Tangent|the member or swizzle .shine in main"},
        SScanCase{"SwizzleOfACallAtGlobalScope", "#define xy ZOR_Tex\nvec2 k = vec2(1.0).xy;\n",
                  "xy|ZOR_Tex|the member or swizzle .xy"},
        SScanCase{"ParameterOfAnArrayElement",
                  "#define lod g[0].x\nvec4 f(samplerCube t, vec3 d, float lod)\n{\n\treturn vec4(lod);\n}\n",
                  "lod|g[0].x|the parameter lod of f"},
        SScanCase{"LocalOfAnArrayElement", "#define col g[0]\nvec4 f()\n{\n\tvec4 col = vec4(1.0);\n\treturn col;\n}\n",
                  "col|g[0]|the local col in f"},
        SScanCase{"LocalOfABuiltinVariable", "#define depth gl_FragDepth\nvoid main(){\n\tfloat depth = 0.5;\n}\n",
                  "depth|gl_FragDepth|the local depth in main"},
        SScanCase{"LocalOfAKeyword", "#define IN attribute\nvoid main(){\n\thighp float IN = 1.0;\n}\n",
                  "IN|attribute|the local IN in main"},
        SScanCase{"LocalOfAStructType",
                  "#define l g[0]\nstruct Light\n{\n\tfloat a;\n};\nvoid main(){\n\tLight l;\n}\n",
                  "l|g[0]|the local l in main"},
        SScanCase{"StructMember", "#define color gl_FragColor\nstruct Light\n{\n\tvec3 dir;\n\tvec4 color;\n};\n",
                  "color|gl_FragColor|the member color of struct Light"},
        SScanCase{"GlobalVariable", "#define uv ZOR_Tex\nvec2 uv;\n", "uv|ZOR_Tex|the global declaration of uv"},
        SScanCase{"GlobalFunction", "#define uv ZOR_Tex\nvec2 uv (vec2 a){\n\treturn a;\n}\n",
                  "uv|ZOR_Tex|the function uv"},
        SScanCase{"GlobalStruct", "#define uv ZOR_Tex\nstruct uv\n{\n\tfloat a;\n};\n", "uv|ZOR_Tex|the struct uv"},
        SScanCase{"UniformBlockMember",
                  "#define position ZOR_Pos\nlayout(std140) uniform ConstantBuffer0 {\n\tvec4 position;\n};\n",
                  "position|ZOR_Pos|the global declaration of position"},
        SScanCase{"CallOfAVariable", "#define texture ZOR_Tex\nvec4 f(sampler2D t)\n{\n\treturn texture (t, vec2(0.5));\n}\n",
                  "texture|ZOR_Tex|the call of texture in f"},
        SScanCase{"Redefinition", "#define pos ZOR_Pos\n\t#define pos g[0] // a comment\n",
                  "pos|g[0]|the earlier #define pos ZOR_Pos"}),
    [](const ::testing::TestParamInfo<SScanCase>& info) { return std::string(info.param.label); });

TEST(GLSLMacroScanTest, TheClashNamesTheSectionOfItsDefine) {
  const std::string first = "#define x g[0].x\n";
  const std::string second = "#define y g[0].y\n";
  const std::string third = "void main(){\n\tvec4 v;\n\tv.y = 1.0;\n}\n";
  const std::string code = first + second + third;
  SMacroClash clash;
  // Each define line is 17 bytes long, so section 0 ends at 17, section 1 at 34, and section 2
  // holds main. The rules mark no section as holding variables, yet the clash is found: a broken
  // swizzle does not depend on what the define stands for.
  ASSERT_TRUE(FindBrokenMacroRewrite(code, {first.size(), first.size() + second.size(), code.size()}, GLSLRules(0u), clash));
  EXPECT_EQ(clash.name, "y");
  // The section is that of the define, 1, and not that of the use v.y, which stands in section 2.
  // A caller can thus tell which part of the stage wrote the define.
  EXPECT_EQ(clash.section, 1u);
}

// A define that renames a function (the WebGL 1 fragment stage's texture)
// may be called; one of a variable may not.
TEST(GLSLMacroScanTest, OnlyDefinesOfVariablesCannotBeCalled) {
  // This line alone forms section 0, and the function that calls texture forms section 1.
  const std::string functionDefine = "#define texture texture2D\n";
  const std::string code = functionDefine + "vec4 f(sampler2D t)\n{\n\treturn texture(t, vec2(0.5));\n}\n";
  SMacroClash clash;
  // Here 2u marks section 1, which holds no define, so the define in section 0 counts as renaming
  // a function and the call becomes texture2D(t, vec2(0.5)).
  EXPECT_FALSE(FindBrokenMacroRewrite(code, {functionDefine.size(), code.size()}, GLSLRules(2u), clash));
  // With 1u the same define counts as one of a variable, and the same call is now refused. The
  // clash is read only after this call, which is the one that reports it.
  EXPECT_TRUE(FindBrokenMacroRewrite(code, {functionDefine.size(), code.size()}, GLSLRules(1u), clash));
  EXPECT_EQ(clash.rewritten, "the call of texture in f");
}

// The macros that a compiler defines before the text (a ShaderLab pass's
// variants) are followed from its start, and none of its words may be one;
// a define of the text after them is no redefinition.
TEST(GLSLMacroScanTest, PredefinedWordsAreMacrosFromTheStart) {
  const std::string code = "#define FOG\nfloat f(float uv)\n{\n\treturn uv;\n}\n";
  SMacroClash clash;
  // FOG stands only in its own #define line and LIGHT nowhere, so neither word has a place in the
  // text that it could break.
  EXPECT_FALSE(FindBrokenMacroRewrite(code, {code.size()}, GLSLRules(0u), clash, {"FOG", "LIGHT"}));
  // With uv as a macro from the start, the parameter in f(float uv) would lose its name, although
  // no line of the text defines uv.
  ASSERT_TRUE(FindBrokenMacroRewrite(code, {code.size()}, GLSLRules(0u), clash, {"FOG", "uv"}));
  EXPECT_EQ(clash.name, "uv");
  // A predefined word is followed like a define without a replacement, so it clashes wherever the
  // word stands as code.
  EXPECT_EQ(clash.replacement, "");
  EXPECT_EQ(clash.rewritten, "the parameter uv of f");
  // No section of the text holds this define, so the clash carries a value of its own in place of
  // a section index.
  EXPECT_EQ(clash.section, kPredefinedMacroSection);
}

// Whole message chains of the generations that a #define breaks.
class GLSLMacroRefusalTest : public ::testing::TestWithParam<SFailureCase> {};

// Each row gives a label, the items of one pass, the device and the full list of messages, the
// cause first and then the step that failed.
TEST_P(GLSLMacroRefusalTest, FailsWithTheWholeChain) { ExpectFailsWithTheWholeChain(GetParam()); }

// These are std::string objects so that the table can join them with + to the literals on either
// side; two literals cannot be added.
const std::string kVertex = kEmptyVertex;
const std::string kFragment = kEmptyFragment;
const std::string kUniformLine = "Failed to generate Uniform code.\n";

// The word may clash with the prelude as well as with the program: the uniform r is refused for
// the .r in zorGammatoLinear although the fragment main never uses it. The two position rows share
// one source but differ by device. In kCore430 the uniform is declared by its own name, so the
// attribute's define is blamed for rewriting that declaration. In kWebGL1 the uniform is itself a
// define, so it is blamed for redefining the attribute's. The second message follows the blamed
// define, naming Attribute or Uniform code.
INSTANTIATE_TEST_SUITE_P(
    Cases, GLSLMacroRefusalTest,
    ::testing::Values(
        SFailureCase{"OutputAndStructMember",
                     "output fragment { vec4 color : FS_COLOR; }\n" + kVertex +
                         "shader fragment { struct Light { vec4 color; }; void main() { Light p; p.color = "
                         "vec4(1.0); color = p.color; } }\n",
                     kWebGL1,
                     {"Output color is written as #define color gl_FragColor, which would also rewrite the member "
                      "color of struct Light.\n",
                      "Failed to generate Output code.\n"}},
        SFailureCase{"UniformAndAPreludeSwizzle", "uniform fragment { float r; }\n" + kVertex + kFragment, kWebGL1,
                     {"Uniform r is written as #define r g_ZOR_Vec4Array_fragment[0].x, which would also rewrite "
                      "the member or swizzle .r in zorGammatoLinear.\n",
                      kUniformLine}},
        SFailureCase{"UniformAndASwizzleOfTheProgram",
                     "uniform fragment { vec4 rgb; }\n" + kVertex +
                         "output fragment { vec4 c : FS_COLOR; }\n"
                         "shader fragment { void main() { c = rgb; c.rgb = vec3(0.0); } }\n",
                     kWebGL1,
                     {"Uniform rgb is written as #define rgb g_ZOR_Vec4Array_fragment[0], which would also rewrite "
                      "the member or swizzle .rgb in main.\n",
                      kUniformLine}},
        SFailureCase{"UniformAndAPreludeParameter", "uniform fragment { float lod; }\n" + kVertex + kFragment,
                     kWebGL1,
                     {"Uniform lod is written as #define lod g_ZOR_Vec4Array_fragment[0].x, which would also "
                      "rewrite the parameter lod of zorTextureCubeLOD.\n",
                      kUniformLine}},
        SFailureCase{"UniformAndAPreludeLocal", "uniform vertex { vec4 col; }\n" + kVertex + kFragment, kWebGL1,
                     {"Uniform col is written as #define col g_ZOR_Vec4Array_vertex[0], which would also rewrite "
                      "the local col in zorTexture.\n",
                      kUniformLine}},
        SFailureCase{"DepthOutputAndALocal",
                     "output fragment { vec4 c : FS_COLOR; float depth : FS_DEPTH; }\n" + kVertex +
                         "shader fragment { void main() { float depth = 0.5; c = vec4(depth); } }\n",
                     kCore430,
                     {"Output depth is written as #define depth gl_FragDepth, which would also rewrite the local "
                      "depth in main.\n",
                      "Failed to generate Output code.\n"}},
        SFailureCase{"AttributeAndAUniformBlockMember",
                     "attribute { vec3 position : VS_POSITION; }\nuniform vertex { vec4 position; }\n" + kVertex +
                         kFragment,
                     kCore430,
                     {"Attribute position is written as #define position ZOR_Pos, which would also rewrite the "
                      "global declaration of position.\n",
                      "Failed to generate Attribute code.\n"}},
        SFailureCase{"AttributeAndAPackedUniform",
                     "attribute { vec3 position : VS_POSITION; }\nuniform vertex { vec4 position; }\n" + kVertex +
                         kFragment,
                     kWebGL1,
                     {"Uniform position is written as #define position g_ZOR_Vec4Array_vertex[0], which would also "
                      "rewrite the earlier #define position ZOR_Pos.\n",
                      kUniformLine}},
        SFailureCase{"AttributeAndAFunction",
                     "attribute { vec2 uv : VS_UV; }\n"
                     "shader vertex { vec2 uv(vec2 a) { return a; } void main() {} }\n" + kFragment,
                     kCore430,
                     {"Attribute uv is written as #define uv ZOR_Tex, which would also rewrite the function uv.\n",
                      "Failed to generate Attribute code.\n"}}),
    FailureCaseName);

// An attribute's word as a parameter and a local of the program, and the
// prelude's parameter uv: each becomes the attribute variable's name
// throughout its scope, which keeps the text's meaning.
TEST(GLSLMacroRewriteTest, DeclarationsThatTheReplacementTakesOverPass) {
  // After preprocessing, the first statement of main reads vec2 ZOR_Tex = twice(ZOR_Tex). In GLSL
  // a declared name comes into scope only after its initializer, so the argument is still the
  // attribute and the new local hides it from the next statement on.
  const std::string items =
      "attribute { vec3 pos : VS_POSITION; vec2 uv : VS_UV; }\n"
      "output vertex { vec4 outPos : VS_OUT_POSITION; vec2 vUV; }\n"
      "shader vertex {\n"
      "vec2 twice(vec2 uv) { return uv * 2.0; }\n"
      "void main() { vec2 uv = twice(uv); vUV = zorTexture(ZOR_LIGHTMAP, uv).xy; outPos = vec4(pos, 1.0); }\n"
      "}\n" +
      kFragment;
  // Both devices are tried because each form has its own text around the program, and the
  // attribute's define must pass in both.
  for (const SDevice device : {kCore430, kWebGL1}) {
    const SGeneration result = Generate(OnePass(items), device);
    ASSERT_TRUE(result.succeeded) << ::testing::PrintToString(result.messages);
    // The line breaks in the searched text make it match a whole line, not the start of a longer
    // define.
    EXPECT_NE(result.Code(0, 0).find("\n#define uv ZOR_Tex\n"), std::string::npos);
    // The stage's code still spells uv in the function and in main; the renaming is left to the
    // GLSL preprocessor, which is why the scan has to judge its effect beforehand.
    EXPECT_NE(result.Code(0, 0).find("\tvec2 twice(vec2 uv){\n\treturn uv * 2.0;\n}\n"
                                     "void main(){\n\tvec2 uv = twice(uv);\n"),
              std::string::npos);
  }
}

}  // namespace
