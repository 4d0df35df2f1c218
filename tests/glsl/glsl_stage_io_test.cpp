// Attributes, inputs and outputs of the GLSL stages: their sections, their
// value lists and their checks.
#include <gtest/gtest.h>

#include "GLSLTestSupport.h"

namespace {

using namespace glsltest;

// Puts a ";" after every name, so one string comparison checks names, count and order together:
// uv, id and pos give "uv;id;pos;", and an empty list gives "".
std::string Names(const std::vector<std::shared_ptr<SCustomShaderValue>>& values) {
  std::string names;
  for (const auto& value : values) names += value->name + ";";
  return names;
}

// The block declares uv, id, pos, which is not the order the text is expected in (id, pos, uv), so
// an implementation that used one order for both the text and the list would fail one of the
// checks.
TEST(GLSLAttributesTest, AttributesAreWrittenInBitOrderAndListedInSourceOrder) {
  const SGeneration result = Generate(
      OnePass("attribute { vec2 uv : VS_UV; float id : VS_INSTANCEID; vec3 pos : VS_POSITION; }\n" +
              std::string(kEmptyVertex) + kEmptyFragment),
      kCore430);
  // An ASSERT rather than an EXPECT: a failed generation ends the test here with its messages,
  // before the code and stages of the result are read.
  ASSERT_TRUE(result.succeeded) << ::testing::PrintToString(result.messages);
  // The searched text is one unbroken run from the last header define to the uniform block, so an
  // extra line or a swapped pair between them fails the match. Each attribute is declared under
  // the engine's fixed name, and a #define then maps the name from the source onto it: uv becomes
  // ZOR_Tex.
  EXPECT_NE(result.Code(0, 0).find("#define LUMO_COLOR_SPACE_IS_LINEAR\n"
                                   "IN float ZOR_InstanceId;\n#define id ZOR_InstanceId\n"
                                   "IN vec3 ZOR_Pos;\n#define pos ZOR_Pos\n"
                                   "IN vec2 ZOR_Tex;\n#define uv ZOR_Tex\n"
                                   "layout(std140)"),
            std::string::npos);
  const SCustomShaderStage& vertex = result.Stage(0, 0);
  EXPECT_EQ(Names(vertex.attributes), "uv;id;pos;");
  // Index 2 is pos because the list follows the source; in the written text pos comes second.
  EXPECT_EQ(vertex.attributes[2]->semantic, static_cast<int32>(VS_POSITION));
  EXPECT_EQ(vertex.attributes[2]->type, static_cast<int32>(TYPE_VEC3));
  EXPECT_TRUE(vertex.inputs.empty());
}

// Holds no state of its own; it only turns each SFailureCase into a separate test, so one failing
// row does not hide the others.
class GLSLStageIOFailureTest : public ::testing::TestWithParam<SFailureCase> {};

TEST_P(GLSLStageIOFailureTest, FailsWithTheWholeChain) { ExpectFailsWithTheWholeChain(GetParam()); }

// Added after the block under test in every row, so the sources differ only in that block and the
// expected failure comes from it.
const std::string kStages = std::string(kEmptyVertex) + kEmptyFragment;
const std::string kAttributeLine = "Failed to generate Attribute code.\n";
const std::string kInputLine = "Failed to generate Input code.\n";
const std::string kOutputLine = "Failed to generate Output code.\n";

// A row expects the specific cause first and the line of the failing section last; StructInput has
// no cause line and expects the section line alone. Some rows also pin the order of checks:
// VectorDepth runs on WebGL 1, where a depth output is refused anyway, yet expects the type
// message, so the type is checked before the device. DepthOnWebGL1 therefore uses a correct float,
// to get past the type check and reach the device check.
INSTANTIATE_TEST_SUITE_P(
    Cases, GLSLStageIOFailureTest,
    ::testing::Values(
        SFailureCase{"MorphPositionNotProvided", "attribute { vec3 m : VS_MORPHPOS0; }\n" + kStages, kCore430,
                     {"Primitive does not have the attribute MORPHPOS0\n", kAttributeLine}},
        SFailureCase{"WrongAttributeType", "attribute { vec4 pos : VS_POSITION; }\n" + kStages, kCore430,
                     {"Attribute pos type is incorrect. Correct type: vec3\n", kAttributeLine}},
        SFailureCase{"DuplicatedAttribute",
                     "attribute { vec3 pos : VS_POSITION; vec3 again : VS_POSITION; }\n" + kStages, kCore430,
                     {"Attribute POSITION is duplicated.\n", kAttributeLine}},
        SFailureCase{"AttributeWithoutSemantic", "attribute { vec3 pos; }\n" + kStages, kCore430,
                     {"Invalid semantic found: \n", kAttributeLine}},
        SFailureCase{"AttributeWithOutputSemantic", "attribute { vec4 c : FS_COLOR; }\n" + kStages, kCore430,
                     {"Invalid semantic found: FS_COLOR\n", kAttributeLine}},
        SFailureCase{"StructInput", "input fragment { Light l; }\n" + kStages, kCore430, {kInputLine}},
        SFailureCase{"MultipleTargetsOnWebGL1", "output fragment { vec4 c : FS_COLOR1; }\n" + kStages, kWebGL1,
                     {"WebGL1 does not support MRT.\n", kOutputLine}},
        SFailureCase{"PlainFragmentOutputOnWebGL1", "output fragment { vec4 c; }\n" + kStages, kWebGL1,
                     {"WebGL1 does not support MRT.\n", kOutputLine}},
        SFailureCase{"FloatColourCore", "output fragment { float c : FS_COLOR; }\n" + kStages, kCore430,
                     {"FS_COLOR must be vec4.\n", kOutputLine}},
        SFailureCase{"FloatColourWebGL1", "output fragment { float c : FS_COLOR; }\n" + kStages, kWebGL1,
                     {"FS_COLOR must be vec4.\n", kOutputLine}},
        SFailureCase{"VectorDepth", "output fragment { vec4 d : FS_DEPTH; }\n" + kStages, kWebGL1,
                     {"FS_DEPTH must be float.\n", kOutputLine}},
        SFailureCase{"DepthOnWebGL1", "output fragment { vec4 c : FS_COLOR; float d : FS_DEPTH; }\n" + kStages,
                     kWebGL1, {"WebGL1 does not support depth output.\n", kOutputLine}},
        // The stage of a semantic is checked before its type.
        SFailureCase{"VectorDepthInVertexStage", "output vertex { vec2 d : FS_DEPTH; }\n" + kStages, kCore430,
                     {"Output d of the vertex stage cannot have the semantic FS_DEPTH.\n", kOutputLine}},
        SFailureCase{"ThreeComponentPosition", "output vertex { vec3 p : VS_OUT_POSITION; }\n" + kStages, kWebGL1,
                     {"VS_OUT_POSITION must be vec4.\n", kOutputLine}},
        SFailureCase{"IntegerVaryingOutOnWebGL1", "output vertex { int k; }\n" + kStages, kWebGL1,
                     {"WebGL1 does not support integer varying k.\n", kOutputLine}},
        SFailureCase{"IntegerVaryingInOnWebGL1", "input fragment { ivec2 k; }\n" + kStages, kWebGL1,
                     {"WebGL1 does not support integer varying k.\n", kInputLine}}),
    FailureCaseName);

TEST(GLSLAttributesTest, InstanceIdNeedsNoPrimitiveBit) {
  SCompileOutcome compiled = Compile(OnePass("attribute { float id : VS_INSTANCEID; vec3 p : VS_POSITION; }\n" + kStages));
  // One compiled shader serves both generations and only this list changes, so the different
  // results come from the primitive's attributes alone.
  compiled.primitiveAttributes = {1};
  EXPECT_TRUE(Generate(compiled, kCore430).succeeded);
  compiled.primitiveAttributes = {};
  const SGeneration missing = Generate(compiled, kCore430);
  // The whole message list is compared: with nothing provided, POSITION is reported and the
  // instance id, declared first, is not.
  EXPECT_EQ(missing.messages, (std::vector<std::string>{"Primitive does not have the attribute POSITION\n", kAttributeLine}));
}

TEST(GLSLOutputsTest, CoreOutputsMapPositionAndDepthAndDeclareTheRest) {
  const SGeneration result = Generate(
      OnePass("output vertex { vec4 outPos : VS_OUT_POSITION; vec2 vUV : VS_UV; int id; ivec4 mask; }\n"
              "input fragment { vec2 vUV; int id; ivec4 mask; }\n"
              "output fragment { vec4 color : FS_COLOR; vec4 extra : FS_COLOR3; float depth : FS_DEPTH; ivec4 code; }\n" +
              kStages),
      kCore430);
  ASSERT_TRUE(result.succeeded) << ::testing::PrintToString(result.messages);
  // Integers between the stages are flat; a fragment output never is.
  EXPECT_NE(result.Code(0, 0).find("#define outPos gl_Position\nOUT vec2 vUV;\nflat OUT int id;\n"
                                   "flat OUT ivec4 mask;\nlayout(std140)"),
            std::string::npos);
  EXPECT_NE(result.Code(0, 1).find("IN vec2 vUV;\nflat IN int id;\nflat IN ivec4 mask;\n"
                                   "OUT vec4 color;\nOUT vec4 extra;\n#define depth gl_FragDepth\n"
                                   "OUT ivec4 code;\nlayout(std140)"),
            std::string::npos);
  // outPos and depth stay in the lists although the text declares no variable for them, only a
  // #define onto the built-in one.
  EXPECT_EQ(Names(result.Stage(0, 0).outputs), "outPos;vUV;id;mask;");
  EXPECT_EQ(Names(result.Stage(0, 1).inputs), "vUV;id;mask;");
  EXPECT_EQ(Names(result.Stage(0, 1).outputs), "color;extra;depth;code;");
  // The written line "OUT vec4 extra;" shows no target number, so the semantic is checked in the
  // list.
  EXPECT_EQ(result.Stage(0, 1).outputs[1]->semantic, static_cast<int32>(FS_COLOR3));
}

TEST(GLSLOutputsTest, WebGL1OutputsBecomeTheBuiltinVariables) {
  const SGeneration result = Generate(
      OnePass("output vertex { vec4 outPos : VS_OUT_POSITION; vec2 vUV; }\n"
              "input fragment { vec2 vUV; }\n"
              "output fragment { vec4 color : FS_COLOR; }\n" +
              kStages),
      kWebGL1);
  ASSERT_TRUE(result.succeeded) << ::testing::PrintToString(result.messages);
  // The section is followed by plain uniforms here, where the 4.30 text has a layout(std140)
  // block: GLSL ES 1.00 has no uniform blocks.
  EXPECT_NE(result.Code(0, 0).find("#define outPos gl_Position\nOUT vec2 vUV;\nuniform mat4"), std::string::npos);
  EXPECT_NE(result.Code(0, 1).find("IN vec2 vUV;\n#define color gl_FragColor\nuniform vec4"), std::string::npos);
}

// A semantic of the other stage would make the output that stage's
// built-in variable (gl_FragDepth in a vertex stage, gl_Position in a
// fragment stage) or a value no stage reads; both forms refuse it.
class GLSLWrongStageSemanticTest : public ::testing::TestWithParam<SFailureCase> {};

TEST_P(GLSLWrongStageSemanticTest, FailsWithTheWholeChain) { ExpectFailsWithTheWholeChain(GetParam()); }

// Crosses each row with both devices, giving 12 cases from 6 rows. The expected messages do not
// depend on the device, so on WebGL 1 the stage of the semantic must be refused before any limit
// of that form is reported.
std::vector<SFailureCase> WrongStageCases() {
  struct SRow {
    const char* label;
    const char* block;
    const char* message;
  };
  const SRow rows[] = {
      {"DepthInVertex", "output vertex { vec4 o : VS_OUT_POSITION; float d : FS_DEPTH; }",
       "Output d of the vertex stage cannot have the semantic FS_DEPTH.\n"},
      {"ColourInVertex", "output vertex { vec4 o : VS_OUT_POSITION; vec4 c : FS_COLOR; }",
       "Output c of the vertex stage cannot have the semantic FS_COLOR.\n"},
      {"NumberedColourInVertex", "output vertex { vec4 o : VS_OUT_POSITION; vec4 c7 : FS_COLOR7; }",
       "Output c7 of the vertex stage cannot have the semantic FS_COLOR7.\n"},
      {"PositionInFragment", "output fragment { vec4 c : FS_COLOR; vec4 p : VS_OUT_POSITION; }",
       "Output p of the fragment stage cannot have the semantic VS_OUT_POSITION.\n"},
      {"AttributeSemanticInFragment", "output fragment { vec2 uv : VS_UV; }",
       "Output uv of the fragment stage cannot have the semantic VS_UV.\n"},
      {"InstanceSemanticInFragment", "output fragment { vec4 c : FS_COLOR; float i : VS_INSTANCEID; }",
       "Output i of the fragment stage cannot have the semantic VS_INSTANCEID.\n"},
  };
  std::vector<SFailureCase> cases;
  for (const SRow& row : rows) {
    for (const SDevice device : {kCore430, kWebGL1}) {
      // The label, block and message point to string literals, which outlive the local array, so
      // the returned cases may keep the pointers.
      cases.push_back(SFailureCase{row.label, std::string(row.block) + "\n" + kStages, device, {row.message, kOutputLine}});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, GLSLWrongStageSemanticTest, ::testing::ValuesIn(WrongStageCases()),
                         [](const ::testing::TestParamInfo<SFailureCase>& info) {
                           // Each label occurs once per device and GoogleTest needs unique names
                           // within a suite, hence the suffix: DepthInVertexCore430 and
                           // DepthInVertexWebGL1.
                           return std::string(info.param.label) + (info.param.device.webGL1 ? "WebGL1" : "Core430");
                         });

// The fragment inputs carry no semantics, so n and t correspond to the vertex outputs by name.
TEST(GLSLOutputsTest, AttributeSemanticsLabelVertexOutputs) {
  // The attribute semantics name what a vertex output carries; the output
  // is passed on like one without a semantic.
  for (const SDevice device : {kCore430, kWebGL1}) {
    const SGeneration result = Generate(
        OnePass("output vertex { vec4 o : VS_OUT_POSITION; vec3 n : VS_NORMAL; vec2 t : VS_UV2; }\n"
                "input fragment { vec3 n; vec2 t; }\n" + kStages),
        device);
    ASSERT_TRUE(result.succeeded) << ::testing::PrintToString(result.messages);
    // Unlike an attribute, an output with VS_NORMAL or VS_UV2 keeps its own name and gets no
    // #define. The match stops after t because the text that follows differs between the two
    // forms.
    EXPECT_NE(result.Code(0, 0).find("#define o gl_Position\nOUT vec3 n;\nOUT vec2 t;\n"), std::string::npos);
  }
}

}  // namespace
