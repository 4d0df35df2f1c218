// The uniform packing as the output description gives it (slots, swizzles,
// the uniform and sampler lists, the padding numbers) and the two written
// forms of the packing.
#include <gtest/gtest.h>

#include "GLSLTestSupport.h"

namespace {

using namespace glsltest;

// "name slot swizzle" per value.
std::vector<std::string> Placement(const std::vector<std::shared_ptr<SCustomShaderValue>>& values) {
  std::vector<std::string> rows;
  for (const auto& value : values) {
    // A value that fills its whole slot has an empty swizzle, so its row ends in a space, as in "a
    // 0 ". The expected lists must keep that space.
    rows.push_back(value->name + " " + std::to_string(value->slot) + " " + value->swizzle);
  }
  return rows;
}

// The declarations go in as written, so each needs its own semicolon. The empty shaders mention
// none of them: a declared uniform is packed whether or not it is used.
std::string FragmentUniforms(const std::string& declarations) {
  return OnePass("uniform fragment { " + declarations + " }\n" + kEmptyVertex + kEmptyFragment);
}

// The lines of the std140 block of a stage, without its frame.
std::vector<std::string> BlockLines(const std::string& code, const std::string& blockHeader) {
  std::vector<std::string> lines;
  size_t at = code.find(blockHeader);
  // An absent block gives an empty list, not a failure. Callers check the size before they index,
  // or a wrong header would turn into an access out of range.
  if (at == std::string::npos) return lines;
  // Reading starts right behind the header, so the header passed in must include the brace and its
  // newline. Its beginning may be left out, because find matches anywhere in a line; some callers
  // drop the layout qualifier.
  at += blockHeader.size();
  while (true) {
    const size_t end = code.find('\n', at);
    const std::string line = code.substr(at, end - at);
    // The closing line is dropped along with the frame. The npos test also ends the loop when the
    // text runs out: npos + 1 is 0, and without the test the search would start again at the top
    // of the code.
    if (line == "};" || end == std::string::npos) break;
    lines.push_back(line);
    at = end + 1;
  }
  return lines;
}

// A stage is filled up to its whole budget even when it declares nothing. The fragment budget is
// 480 bytes, which is 120 floats of 4 bytes.
TEST(GLSLPackingTest, EmptyFragmentStageHoldsOneHundredTwentyPaddings) {
  const SGeneration result = Generate(OnePass(std::string(kEmptyVertex) + kEmptyFragment), kCore430);
  ASSERT_TRUE(result.succeeded);
  const std::vector<std::string> lines =
      BlockLines(result.Code(0, 1), "layout(std140) uniform ConstantBuffer2 {\n");
  ASSERT_EQ(lines.size(), 120u);
  // The vertex stage took the numbers 0 to 75 before.
  for (size_t i = 0; i < lines.size(); ++i) {
    // Numbering goes on from the vertex stage, so the first line is ZOR_PADDING76 and the last,
    // with i = 119, is ZOR_PADDING195.
    EXPECT_EQ(lines[i], "\tfloat ZOR_PADDING" + std::to_string(76 + i) + ";");
  }
  // Paddings exist in the written code alone; the lists that describe the stage to the caller stay
  // empty.
  EXPECT_TRUE(result.Stage(0, 1).uniforms.empty());
  EXPECT_TRUE(result.Stage(0, 1).samplers.empty());
  // 76 paddings of the vertex stage and 120 of the fragment stage.
  EXPECT_EQ(result.paddingCount, 196u);
}

// The seven matrices take 7 * 64 = 448 bytes and the 76 paddings 304, which together fill the
// vertex budget of 752 bytes.
TEST(GLSLPackingTest, EmptyVertexStageHoldsTheSevenMatricesAndPaddings) {
  const SGeneration result = Generate(OnePass(std::string(kEmptyVertex) + kEmptyFragment), kCore430);
  ASSERT_TRUE(result.succeeded);
  const std::vector<std::string> lines =
      BlockLines(result.Code(0, 0), "layout(std140) uniform ConstantBuffer0 {\n");
  ASSERT_EQ(lines.size(), 7u + 76u);
  const char* const matrices[] = {"ZOR_MATRIX_W", "ZOR_MATRIX_V", "ZOR_MATRIX_P", "ZOR_MATRIX_INV_W",
                                  "ZOR_MATRIX_INV_V", "ZOR_MATRIX_INV_P", "ZOR_MATRIX_SHADOW_VP"};
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(lines[i], std::string("\tmat4 ") + matrices[i] + "_vertex;");
  for (size_t i = 0; i < 76; ++i) EXPECT_EQ(lines[7 + i], "\tfloat ZOR_PADDING" + std::to_string(i) + ";");
  // The matrices and paddings are not handed to the caller.
  EXPECT_TRUE(result.Stage(0, 0).uniforms.empty());
}

// The WebGL 1 form has no uniform blocks. Values live in one mat4 array and one vec4 array per
// stage, and a define maps each name to its element or component. The amounts match the 430 form:
// 76 paddings fill 19 vec4 elements and 120 fill 30.
TEST(GLSLPackingTest, EmptyStagesOnWebGL1AreArraysWithDefines) {
  const SGeneration result = Generate(OnePass(std::string(kEmptyVertex) + kEmptyFragment), kWebGL1);
  ASSERT_TRUE(result.succeeded);
  const std::string& vertex = result.Code(0, 0);
  EXPECT_NE(vertex.find("uniform mat4 g_ZOR_Mat4Array_vertex[7];\n"
                        "\t#define ZOR_MATRIX_W_vertex g_ZOR_Mat4Array_vertex[0]\n"
                        "\t#define ZOR_MATRIX_V_vertex g_ZOR_Mat4Array_vertex[1]\n"),
            std::string::npos);
  EXPECT_NE(vertex.find("\t#define ZOR_MATRIX_SHADOW_VP_vertex g_ZOR_Mat4Array_vertex[6]\n"
                        "uniform vec4 g_ZOR_Vec4Array_vertex[19];\n"
                        "\t#define ZOR_PADDING0 g_ZOR_Vec4Array_vertex[0].x\n"
                        "\t#define ZOR_PADDING1 g_ZOR_Vec4Array_vertex[0].y\n"),
            std::string::npos);
  // Padding n of the vertex stage sits in element n / 4, component n % 4: 75 gives element 18 and
  // component 3, written .w.
  EXPECT_NE(vertex.find("\t#define ZOR_PADDING75 g_ZOR_Vec4Array_vertex[18].w\n"), std::string::npos);
  const std::string& fragment = result.Code(0, 1);
  // The fragment stage has no matrices, so the mat4 array is left out altogether rather than
  // written with size 0.
  EXPECT_EQ(fragment.find("g_ZOR_Mat4Array"), std::string::npos);
  EXPECT_NE(fragment.find("uniform vec4 g_ZOR_Vec4Array_fragment[30];\n"
                          "\t#define ZOR_PADDING76 g_ZOR_Vec4Array_fragment[0].x\n"),
            std::string::npos);
  // The number runs on across the stages but the element index starts again: 195 - 76 = 119, which
  // is element 29, component 3.
  EXPECT_NE(fragment.find("\t#define ZOR_PADDING195 g_ZOR_Vec4Array_fragment[29].w\n"), std::string::npos);
}

// One packing case for the fragment stage. The uniforms are rows in the form that Placement gives,
// in slot order. blockHead holds just the start of the block, so a case lists as many paddings as
// it needs to show where they begin.
struct SPackingCase {
  const char* label;
  std::string declarations;
  std::vector<std::string> uniforms;  // the stage's uniform list
  std::vector<std::string> blockHead;  // the first lines of the std140 block
};

class GLSLFragmentPackingTest : public ::testing::TestWithParam<SPackingCase> {};

TEST_P(GLSLFragmentPackingTest, ValuesGetTheirSlotsAndSwizzles) {
  const SPackingCase& row = GetParam();
  const SGeneration result = Generate(FragmentUniforms(row.declarations), kCore430);
  ASSERT_TRUE(result.succeeded) << ::testing::PrintToString(result.messages);
  EXPECT_EQ(Placement(result.Stage(0, 1).uniforms), row.uniforms);
  std::vector<std::string> lines =
      BlockLines(result.Code(0, 1), "layout(std140) uniform ConstantBuffer2 {\n");
  // Checked before the resize below, which would otherwise lengthen a short block with empty lines
  // and blur the report.
  ASSERT_GE(lines.size(), row.blockHead.size());
  lines.resize(row.blockHead.size());
  EXPECT_EQ(lines, row.blockHead);
}

// The order is by size, not by declaration: vec4 values take the first slots and floats follow. A
// full group of four floats keeps its order (f1 to f4), while a rest of fewer than four is taken
// from the back, so a, b, c become c, b, a. Paddings complete the last slot that was begun and go
// on into the next: after f5 at 1 .x come ZOR_PADDING76 to 78, and 79 opens slot 2.
INSTANTIATE_TEST_SUITE_P(
    Orders, GLSLFragmentPackingTest,
    ::testing::Values(
        SPackingCase{"ThreeFloats", "float a; float b; float c;",
                     {"c 0 .x", "b 0 .y", "a 0 .z"},
                     {"\tfloat c;", "\tfloat b;", "\tfloat a;", "\tfloat ZOR_PADDING76;"}},
        SPackingCase{"FiveFloats", "float f1; float f2; float f3; float f4; float f5;",
                     {"f1 0 .x", "f2 0 .y", "f3 0 .z", "f4 0 .w", "f5 1 .x"},
                     {"\tfloat f1;", "\tfloat f2;", "\tfloat f3;", "\tfloat f4;", "\tfloat f5;",
                      "\tfloat ZOR_PADDING76;", "\tfloat ZOR_PADDING77;", "\tfloat ZOR_PADDING78;",
                      "\tfloat ZOR_PADDING79;"}},
        SPackingCase{"VectorFloatVector", "vec4 a; float b; vec4 c;",
                     {"a 0 ", "c 1 ", "b 2 .x"},
                     {"\tvec4 a;", "\tvec4 c;", "\tfloat b;", "\tfloat ZOR_PADDING76;",
                      "\tfloat ZOR_PADDING77;", "\tfloat ZOR_PADDING78;", "\tfloat ZOR_PADDING79;"}},
        // true and false leave no value bytes; the declared type decides.
        SPackingCase{"BooleanInitialisers", "float on = true; vec4 off = false; float x = 2.0;",
                     {"off 0 ", "x 1 .x", "on 1 .y"},
                     {"\tvec4 off;", "\tfloat x;", "\tfloat on;", "\tfloat ZOR_PADDING76;",
                      "\tfloat ZOR_PADDING77;"}},
        // Samplers are listed apart and take no slot.
        SPackingCase{"SamplersApart", "Texture2D tex; samplerCube sky; float gloss;",
                     {"gloss 0 .x"},
                     {"\tfloat gloss;", "\tfloat ZOR_PADDING76;"}}),
    [](const ::testing::TestParamInfo<SPackingCase>& info) { return std::string(info.param.label); });

// Engine names need no declaration. Their use in a stage's code brings them in, once however often
// they occur, and under the name of that stage.
TEST(GLSLPackingTest, EngineUniformsGetTheStageSuffixAndEnterOnce) {
  const SGeneration result = Generate(
      OnePass("uniform fragment { Texture2D tex; }\n"
              "shader vertex { void main() { mat4 m = ZOR_MATRIX_W * ZOR_MATRIX_W; float t = ZOR_TIME; } }\n"
              "shader fragment { void main() { float t = ZOR_TIME + ZOR_TIME; vec4 c = ZOR_LIGHT_COLOR;"
              " vec4 s = zorTextureCube(ZOR_REFLECTION_CUBE, vec3(0.0)); vec4 l = zorTexture(ZOR_LIGHTMAP, vec2(0.0)); } }\n"),
      kCore430);
  ASSERT_TRUE(result.succeeded) << ::testing::PrintToString(result.messages);
  const SCustomShaderStage& vertex = result.Stage(0, 0);
  // The matrix is used too but is not in the list, and it does not shift the slots: the slot
  // numbers count vec4 slots after the matrices, so the time gets slot 0.
  EXPECT_EQ(Placement(vertex.uniforms), (std::vector<std::string>{"ZOR_TIME_vertex 0 .x"}));
  EXPECT_NE(result.Code(0, 0).find("\tmat4 m = ZOR_MATRIX_W_vertex * ZOR_MATRIX_W_vertex;\n"), std::string::npos);
  const SCustomShaderStage& fragment = result.Stage(0, 1);
  // The time is used first in the source, yet the vec4 colour goes before it, by the same order of
  // sizes that declared uniforms follow.
  EXPECT_EQ(Placement(fragment.uniforms),
            (std::vector<std::string>{"ZOR_LIGHT_COLOR_fragment 0 ", "ZOR_TIME_fragment 1 .x"}));
  EXPECT_TRUE(fragment.uniforms[0]->isBuiltin);
  // An engine value arrives with its bytes in place: 16 of them for a vec4.
  EXPECT_EQ(fragment.uniforms[0]->data.size(), 16u);
  // Built-in samplers in name order, then the declared ones.
  ASSERT_EQ(fragment.samplers.size(), 3u);
  EXPECT_EQ(fragment.samplers[0]->name, "ZOR_LIGHTMAP_fragment");
  EXPECT_EQ(fragment.samplers[1]->name, "ZOR_REFLECTION_CUBE_fragment");
  EXPECT_EQ(fragment.samplers[2]->name, "tex");
  // Samplers cannot be members of a uniform block, so they follow its closing line as separate
  // uniforms. Texture2D in the source is written as sampler2D.
  EXPECT_NE(result.Code(0, 1).find("};\nuniform sampler2D ZOR_LIGHTMAP_fragment;\n"
                                   "uniform samplerCube ZOR_REFLECTION_CUBE_fragment;\n"
                                   "uniform sampler2D tex;\n"),
            std::string::npos);
}

TEST(GLSLPackingTest, WebGL1DefinesNameTheArrayElementAndComponents) {
  // (A float named b would rewrite the swizzles .b of the prelude.)
  const SGeneration result = Generate(FragmentUniforms("vec4 a; float k; vec4 c;"), kWebGL1);
  ASSERT_TRUE(result.succeeded) << ::testing::PrintToString(result.messages);
  // The array has 30 elements whatever the stage declares, because paddings make up the rest. Both
  // vectors go before k although k is declared between them, and the first padding takes the
  // component right after k.
  EXPECT_NE(result.Code(0, 1).find("uniform vec4 g_ZOR_Vec4Array_fragment[30];\n"
                                   "\t#define a g_ZOR_Vec4Array_fragment[0]\n"
                                   "\t#define c g_ZOR_Vec4Array_fragment[1]\n"
                                   "\t#define k g_ZOR_Vec4Array_fragment[2].x\n"
                                   "\t#define ZOR_PADDING76 g_ZOR_Vec4Array_fragment[2].y\n"),
            std::string::npos);
}

TEST(GLSLPackingTest, PaddingNumbersRunOnAcrossStagesAndPasses) {
  // The float a replaces one padding, so this fragment stage has (480 - 4) / 4 = 119 of them and
  // not 120. The same text serves for both passes, which leaves the running number as the
  // difference between them.
  const std::string pass = std::string("\tpass Geometry_Opaque\n\t{\n") + kEmptyVertex +
                           "uniform fragment { float a; }\n" + kEmptyFragment + "\t}\n";
  const SGeneration result = Generate("#version 1\nlumo \"test\"\n{\n" + pass + pass + "}\n", kCore430);
  ASSERT_TRUE(result.succeeded);
  // Per pass: 76 in the vertex stage, 119 in the fragment stage.
  EXPECT_NE(result.Code(0, 1).find("\tfloat a;\n\tfloat ZOR_PADDING76;\n"), std::string::npos);
  // The first pass used 76 + 119 = 195 numbers, 0 to 194, so the second starts at 195. Its
  // fragment stage starts 76 later, at 271.
  EXPECT_NE(result.Code(1, 0).find("\tmat4 ZOR_MATRIX_SHADOW_VP_vertex;\n\tfloat ZOR_PADDING195;\n"),
            std::string::npos);
  EXPECT_NE(result.Code(1, 1).find("\tfloat a;\n\tfloat ZOR_PADDING271;\n"), std::string::npos);
  EXPECT_EQ(result.paddingCount, 2u * (76 + 119));
}

// The bone array is extra to the stage's packed values: the last padding is still number 75, so
// the array takes nothing from the 752 bytes. In the 430 form it gets a block of its own, in the
// WebGL 1 form it is a plain uniform array. Three vec4 per matrix make 462 elements.
TEST(GLSLPackingTest, SkinnedVertexStageEndsWithTheBoneArrayBeforeSamplers) {
  const std::string source = OnePass("#pragma lumo_enabled_extension skinmesh_animation\n"
                                     "uniform vertex { Texture2D heightMap; }\n"
                                     "uniform fragment { Texture2D tex; }\n" +
                                     std::string(kEmptyVertex) + kEmptyFragment);
  const SGeneration core = Generate(source, kCore430);
  ASSERT_TRUE(core.succeeded);
  EXPECT_NE(core.Code(0, 0).find("\tfloat ZOR_PADDING75;\n};\n"
                                 "layout(std140) uniform ConstantBuffer1 {\n"
                                 "\tvec4\t\tg_ZOR_Matrix4x3Array_vertex[154 * 3];\n};\n"
                                 "uniform sampler2D heightMap;\n"),
            std::string::npos);
  const SGeneration webGL1 = Generate(source, kWebGL1);
  ASSERT_TRUE(webGL1.succeeded);
  EXPECT_NE(webGL1.Code(0, 0).find("\t#define ZOR_PADDING75 g_ZOR_Vec4Array_vertex[18].w\n"
                                   "uniform vec4\tg_ZOR_Matrix4x3Array_vertex[154 * 3];\n"
                                   "uniform sampler2D heightMap;\n"),
            std::string::npos);
  // The extension is set for the whole pass, but the fragment stage must not get the array.
  EXPECT_EQ(core.Code(0, 1).find("g_ZOR_Matrix4x3Array_vertex["), std::string::npos);
}

TEST(GLSLPackingTest, TwentyNineVectorsFitTheFragmentBudgetAndThirtyDoNot) {
  // Builds "vec4 v0;vec4 v1;" and so on, with distinct names, so that the count is the one thing
  // that varies.
  const auto vectors = [](int count) {
    std::string declarations;
    for (int i = 0; i < count; ++i) declarations += "vec4 v" + std::to_string(i) + ";";
    return declarations;
  };
  const SGeneration fits = Generate(FragmentUniforms(vectors(29)), kCore430);
  ASSERT_TRUE(fits.succeeded);
  EXPECT_EQ(fits.Stage(0, 1).uniforms.size(), 29u);
  // Slots count from 0, so the last vector is in slot 28 and slot 29 is left for the closing
  // paddings: 29 * 16 + 16 = 480 bytes, exactly the budget.
  EXPECT_EQ(fits.Stage(0, 1).uniforms.back()->slot, 28);

  // With the slot of paddings that closes the packing they need 496 bytes.
  const SGeneration over = Generate(FragmentUniforms(vectors(30)), kCore430);
  EXPECT_FALSE(over.succeeded);
  // The whole chain is compared, from the cause to the step that gave up. No program message
  // follows, because generation ends at the uniforms.
  EXPECT_EQ(over.messages,
            (std::vector<std::string>{"The uniforms of the fragment stage need 496 bytes, more than its budget of 480 bytes.\n",
                                      "Failed to sort uniform values.\n", "Failed to generate Uniform code.\n"}));
}

// 448 bytes of matrices, 19 * 16 = 304 of vectors and the 16 of the closing paddings make 768. The
// vectors and matrices alone would fit in 752 exactly, so it is the closing slot that goes over;
// 18 vectors are the most that fit.
TEST(GLSLPackingTest, VertexBudgetCountsTheMatrices) {
  std::string declarations;
  for (int i = 0; i < 19; ++i) declarations += "vec4 v" + std::to_string(i) + ";";
  const SGeneration over = Generate(
      OnePass("uniform vertex { " + declarations + " }\n" + kEmptyVertex + kEmptyFragment), kCore430);
  EXPECT_FALSE(over.succeeded);
  EXPECT_EQ(over.messages.front(),
            "The uniforms of the vertex stage need 768 bytes, more than its budget of 752 bytes.\n");
}

TEST(GLSLPackingTest, UnpackableTypesFailWithTheUniformMessage) {
  // The type decides, not the size: int has the 4 bytes of a float and ivec4 the 16 of a vec4, and
  // both are refused. The message names the type and the uniform, and since no packing is tried
  // there is no line about sorting.
  for (const char* type : {"mat4", "int", "vec2", "vec3", "bool", "mat3", "ivec4"}) {
    const SGeneration result = Generate(FragmentUniforms(std::string(type) + " u;"), kCore430);
    EXPECT_FALSE(result.succeeded) << type;
    EXPECT_EQ(result.messages, (std::vector<std::string>{std::string(type) + " cannot be used in Uniform. / UniformName: u\n",
                                                         "Failed to generate Uniform code.\n"}));
  }
}

// The engine matrices belong to the vertex stage, so a fragment program that names one fails while
// its uniforms are collected, before any sorting. The message names the engine uniform without a
// stage suffix.
TEST(GLSLPackingTest, MatrixEngineUniformInAFragmentProgramFails) {
  const SGeneration result = Generate(
      OnePass(std::string(kEmptyVertex) + "shader fragment { void main() { mat4 m = ZOR_MATRIX_V; } }\n"),
      kCore430);
  EXPECT_FALSE(result.succeeded);
  EXPECT_EQ(result.messages,
            (std::vector<std::string>{"ZOR_MATRIX_V is not available in the fragment stage.\n",
                                      "Failed to generate Uniform code.\n"}));
}

// SortUniformValues knows the stages 0 and 1. For any other, such as 5 here, it returns false and
// adds no message of its own, so a caller has to go by the result and not by the message list.
TEST(GLSLPackingTest, SortingAnUnknownStageFails) {
  graphgl::CGraph graph;
  CGLSLGenerator generator(&graph);
  GLSLValueList uniforms;
  GLSLValueList packed;
  EXPECT_FALSE(generator.SortUniformValues(5, uniforms, packed, {}));
  EXPECT_TRUE(generator.GetCompileStatus()->messages.empty());
}

TEST(GLSLPackingTest, GeneralSizesShareSlotsInComponentOrder) {
  // Sizes the uniform writer does not admit still pack by the same rules.
  graphgl::CGraph graph;
  CGLSLGenerator generator(&graph);
  // Fills in what the packing reads; slot and swizzle are left for SortUniformValues to set.
  const auto value = [](const char* name, int32 type, uint64 size) {
    auto made = std::make_shared<SCustomShaderValue>();
    made->name = name;
    made->type = type;
    made->size = size;
    return made;
  };
  // The buckets are keyed by size in bytes, so a value must be put under the key that equals its
  // own size.
  GLSLSizeBuckets buckets;
  buckets[8] = {value("p", TYPE_VEC2, 8), value("q", TYPE_VEC2, 8), value("r", TYPE_VEC2, 8)};
  buckets[12] = {value("s", TYPE_VEC3, 12)};
  buckets[4] = {value("f", TYPE_FLOAT, 4), value("g", TYPE_FLOAT, 4)};
  GLSLValueList uniforms;
  GLSLValueList packed;
  ASSERT_TRUE(generator.SortUniformValues(1, uniforms, packed, buckets));
  // p and q make up slot 0 with 8 + 8 bytes. The vec3 s shares slot 1 with a float, which goes in
  // front of it: 4 + 12. The rest, g and r, take 4 + 8 bytes of slot 2 and leave its .w free.
  EXPECT_EQ(Placement(uniforms), (std::vector<std::string>{"p 0 .xy", "q 0 .zw", "f 1 .x", "s 1 .yzw",
                                                           "g 2 .x", "r 2 .yz"}));
  // uniforms gets the six values alone, packed also the paddings: one closes slot 2 and four fill
  // each of the 27 slots left of the fragment stage's 30.
  EXPECT_EQ(packed.size(), 6u + 1u + 27u * 4u);
  // Numbering belongs to the generator and starts at 0 in a new one; no vertex stage was packed
  // here before.
  EXPECT_EQ(packed[6]->name, "ZOR_PADDING0");
  EXPECT_EQ(packed[6]->swizzle, ".w");
  EXPECT_EQ(packed[6]->slot, 2);
}

// A user uniform that both stages declare would be one program-wide name in
// two std140 blocks, which do not link; each stage writes it with its own
// suffix, as the engine uniforms are written.
std::vector<std::string> WrittenNames(const std::vector<std::shared_ptr<SCustomShaderValue>>& values) {
  std::vector<std::string> rows;
  // Sets the name from the source beside the one in the generated code. The caller keeps finding a
  // value by the first, while the second is what the program really contains.
  for (const auto& value : values) rows.push_back(value->name + " as " + value->writtenName);
  return rows;
}

// Covers the ways a name can meet another: tint is a vec4 in both stages and also a struct member
// and a parameter, mask is a vec4 in one stage and a sampler in the other, and gain occurs in the
// vertex stage alone.
const std::string kSharedUniforms =
    "uniform vertex { vec4 tint; float gain; vec4 mask; }\n"
    "output vertex { vec4 outPos : VS_OUT_POSITION; }\n"
    "shader vertex {\n"
    "struct Paint { vec4 tint; };\n"
    "vec4 lit(vec4 tint) { return tint * gain; }\n"
    "void main() { Paint p; p.tint = tint; outPos = lit(p.tint) + mask; }\n"
    "}\n"
    "uniform fragment { vec4 tint; Texture2D mask; }\n"
    "output fragment { vec4 color : FS_COLOR; }\n"
    "shader fragment { void main() { color = zorTexture(mask, vec2(0.5)) * tint; } }\n";

TEST(GLSLSharedUniformTest, CoreStagesWriteTheirOwnSuffix) {
  const SGeneration result = Generate(OnePass(kSharedUniforms), kCore430);
  ASSERT_TRUE(result.succeeded) << ::testing::PrintToString(result.messages);
  const std::string& vertex = result.Code(0, 0);
  const std::vector<std::string> vertexBlock = BlockLines(vertex, "uniform ConstantBuffer0 {\n");
  ASSERT_GE(vertexBlock.size(), 10u);
  // mask takes the suffix because the fragment stage has a sampler of that name, though it
  // declares no such value. gain has no namesake and stays as it is.
  EXPECT_EQ(std::vector<std::string>(vertexBlock.begin() + 7, vertexBlock.begin() + 10),
            (std::vector<std::string>{"\tvec4 tint_vertex;", "\tvec4 mask_vertex;", "\tfloat gain;"}));
  // The struct member keeps its name (it is reached after a '.'); the
  // parameter and every other use take the suffix.
  EXPECT_NE(vertex.find("struct Paint\n{\n\tvec4 tint;\n};\n"
                        "vec4 lit(vec4 tint_vertex){\n\treturn tint_vertex * gain;\n}\n"
                        "void main(){\n\tPaint p;\n\tp.tint = tint_vertex;\n"
                        "\toutPos = lit(p.tint) + mask_vertex;\n}"),
            std::string::npos);
  EXPECT_EQ(WrittenNames(result.Stage(0, 0).uniforms),
            (std::vector<std::string>{"tint as tint_vertex", "mask as mask_vertex", "gain as gain"}));
  // The suffix changes the written name alone: slots and swizzles follow the usual order, vectors
  // first, with the plain names.
  EXPECT_EQ(Placement(result.Stage(0, 0).uniforms), (std::vector<std::string>{"tint 0 ", "mask 1 ", "gain 2 .x"}));

  // The sampler of the same name keeps it: samplers are program-wide by
  // nature, and the vertex stage's vec4 no longer takes the name.
  const std::string& fragment = result.Code(0, 1);
  EXPECT_EQ(BlockLines(fragment, "uniform ConstantBuffer2 {\n").front(), "\tvec4 tint_fragment;");
  EXPECT_NE(fragment.find("\nuniform sampler2D mask;\n"), std::string::npos);
  // A write to the FS_COLOR output is wrapped in zorLineartoGamma, and the new name must also
  // reach the expression inside that call.
  EXPECT_NE(fragment.find("color = zorLineartoGamma(zorTexture(mask, vec2(0.5)) * tint_fragment);"),
            std::string::npos);
  EXPECT_EQ(WrittenNames(result.Stage(0, 1).uniforms), (std::vector<std::string>{"tint as tint_fragment"}));
  EXPECT_EQ(WrittenNames(result.Stage(0, 1).samplers), (std::vector<std::string>{"mask as mask"}));
}

// No suffix is needed in this form. A define holds within its own stage, and what the linker sees
// are the arrays, whose names already carry the stage.
TEST(GLSLSharedUniformTest, WebGL1StagesKeepTheNameInTheirOwnArrays) {
  // (Without the struct, whose member tint the define would rewrite.)
  const SGeneration result = Generate(
      OnePass("uniform vertex { vec4 tint; float gain; vec4 mask; }\n"
              "output vertex { vec4 outPos : VS_OUT_POSITION; }\n"
              "shader vertex { void main() { outPos = tint * gain + mask; } }\n"
              "uniform fragment { vec4 tint; Texture2D mask; }\n"
              "output fragment { vec4 color : FS_COLOR; }\n"
              "shader fragment { void main() { color = zorTexture(mask, vec2(0.5)) * tint; } }\n"),
      kWebGL1);
  ASSERT_TRUE(result.succeeded) << ::testing::PrintToString(result.messages);
  EXPECT_NE(result.Code(0, 0).find("\t#define tint g_ZOR_Vec4Array_vertex[0]\n"), std::string::npos);
  EXPECT_NE(result.Code(0, 1).find("\t#define tint g_ZOR_Vec4Array_fragment[0]\n"), std::string::npos);
  // The written names are the plain ones here, even for mask, which is a vec4 define in one stage
  // and a sampler in the other.
  EXPECT_EQ(WrittenNames(result.Stage(0, 0).uniforms),
            (std::vector<std::string>{"tint as tint", "mask as mask", "gain as gain"}));
  EXPECT_EQ(WrittenNames(result.Stage(0, 1).uniforms), (std::vector<std::string>{"tint as tint"}));
}

// One program cannot have a sampler of two types: a sampler that the two
// stages declare with two types takes each stage's suffix, in both forms; one
// of one type in both stages stays the program's one sampler.
TEST(GLSLSharedUniformTest, SamplersOfOneNameAndTwoTypesTakeTheStageSuffix) {
  // env has two types and albedo one, so a single source shows both outcomes side by side. The
  // function parameter named env checks that a local name follows the renaming as well.
  const std::string source = OnePass(
      "attribute { vec3 p : VS_POSITION; vec2 uv : VS_UV; }\n"
      "uniform vertex { sampler2D env; sampler2D albedo; }\n"
      "output vertex { vec4 outPos : VS_OUT_POSITION; }\n"
      "shader vertex {\n"
      "vec4 fetch(sampler2D env) { return zorTextureRaw(env, uv); }\n"
      "void main() { outPos = vec4(p, 1.0) + fetch(env) + zorTextureRaw(albedo, uv); }\n"
      "}\n"
      "uniform fragment { samplerCube env; sampler2D albedo; }\n"
      "output fragment { vec4 color : FS_COLOR; }\n"
      "shader fragment { void main() { color = zorTextureCube(env, vec3(1.0)) * zorTexture(albedo, vec2(0.5)); } }\n");
  // Samplers are plain uniforms in both forms, not block members or array elements, so unlike the
  // values above they need the suffix on WebGL 1 too.
  for (const SDevice device : {kCore430, kWebGL1}) {
    SCOPED_TRACE(device.webGL1 ? "WebGL 1" : "430");
    const SGeneration result = Generate(source, device);
    ASSERT_TRUE(result.succeeded) << ::testing::PrintToString(result.messages);
    // The name of the raw fetch is the one part of the vertex stage's expected text that depends
    // on the device.
    const std::string fetch = device.webGL1 ? "texture2D" : "texture";
    const std::string& vertex = result.Code(0, 0);
    EXPECT_NE(vertex.find("\nuniform sampler2D env_vertex;\nuniform sampler2D albedo;\n"), std::string::npos);
    // The parameter and its use inside the function are renamed together, so the parameter still
    // hides the uniform there and the call in main passes the uniform.
    EXPECT_NE(vertex.find("vec4 fetch(sampler2D env_vertex){\n\treturn " + fetch +
                          "(env_vertex, uv);\n}\nvoid main(){\n"
                          "\toutPos = vec4(p, 1.0) + fetch(env_vertex) + " + fetch + "(albedo, uv);\n}"),
              std::string::npos);
    EXPECT_EQ(WrittenNames(result.Stage(0, 0).samplers),
              (std::vector<std::string>{"env as env_vertex", "albedo as albedo"}));
    const std::string& fragment = result.Code(0, 1);
    EXPECT_NE(fragment.find("\nuniform samplerCube env_fragment;\nuniform sampler2D albedo;\n"), std::string::npos);
    EXPECT_NE(fragment.find("color = zorLineartoGamma(zorTextureCube(env_fragment, vec3(1.0)) * "
                            "zorTexture(albedo, vec2(0.5)));"),
              std::string::npos);
    // The caller still gets both under their source names; env differs from stage to stage in its
    // written name, while albedo is the same uniform in both.
    EXPECT_EQ(WrittenNames(result.Stage(0, 1).samplers),
              (std::vector<std::string>{"env as env_fragment", "albedo as albedo"}));
  }
}

// A uniform of one name with another type in each stage: the 430 form's
// suffixes keep the two block members apart, the WebGL 1 form's arrays are
// the stage's own.
TEST(GLSLSharedUniformTest, UniformsOfOneNameAndTwoTypesStayApart) {
  // A float against a vec4: the declarations differ in type and also in the space they take, one
  // component against a whole slot.
  const std::string source = OnePass(
      "uniform vertex { float shade; }\n"
      "output vertex { vec4 outPos : VS_OUT_POSITION; }\n"
      "shader vertex { void main() { outPos = vec4(shade); } }\n"
      "uniform fragment { vec4 shade; }\n"
      "output fragment { vec4 color : FS_COLOR; }\n"
      "shader fragment { void main() { color = shade; } }\n");
  const SGeneration core = Generate(source, kCore430);
  ASSERT_TRUE(core.succeeded) << ::testing::PrintToString(core.messages);
  const std::vector<std::string> vertexBlock = BlockLines(core.Code(0, 0), "uniform ConstantBuffer0 {\n");
  // Seven matrices and at least one line more, so that index 7, the first user value, exists.
  ASSERT_GE(vertexBlock.size(), 8u);
  EXPECT_EQ(vertexBlock[7], "\tfloat shade_vertex;");
  EXPECT_EQ(BlockLines(core.Code(0, 1), "uniform ConstantBuffer2 {\n").front(), "\tvec4 shade_fragment;");
  EXPECT_NE(core.Code(0, 0).find("\toutPos = vec4(shade_vertex);\n"), std::string::npos);
  EXPECT_NE(core.Code(0, 1).find("\tcolor = zorLineartoGamma(shade_fragment);\n"), std::string::npos);
  EXPECT_EQ(WrittenNames(core.Stage(0, 0).uniforms), (std::vector<std::string>{"shade as shade_vertex"}));
  EXPECT_EQ(WrittenNames(core.Stage(0, 1).uniforms), (std::vector<std::string>{"shade as shade_fragment"}));

  const SGeneration webGL1 = Generate(source, kWebGL1);
  ASSERT_TRUE(webGL1.succeeded) << ::testing::PrintToString(webGL1.messages);
  // The float is one component of element 0 and the vec4 the whole of it. The two defines may
  // share the name because each stands in the code of its own stage.
  EXPECT_NE(webGL1.Code(0, 0).find("\t#define shade g_ZOR_Vec4Array_vertex[0].x\n"), std::string::npos);
  EXPECT_NE(webGL1.Code(0, 1).find("\t#define shade g_ZOR_Vec4Array_fragment[0]\n"), std::string::npos);
  EXPECT_EQ(WrittenNames(webGL1.Stage(0, 0).uniforms), (std::vector<std::string>{"shade as shade"}));
  EXPECT_EQ(WrittenNames(webGL1.Stage(0, 1).uniforms), (std::vector<std::string>{"shade as shade"}));
}

}  // namespace
