// The host program's GLSL JSON document: string escaping, and a document
// that a strict parser reads back into the very output description it was
// written from.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GLSLJsonReader.h"
#include "GLSLTestSupport.h"
#include "glsl/GLSLJsonOutput.h"

namespace {

using namespace glsltest;

TEST(GlslJsonTest, StringsAreEscaped) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"plain", "\"plain\""},
      {"quote \" and backslash \\", "\"quote \\\" and backslash \\\\\""},
      {"\n\t\r\b\f", "\"\\n\\t\\r\\b\\f\""},
      {std::string("nul\0x", 5) + "\x01\x1f", "\"nul\\u0000x\\u0001\\u001f\""},
      {"slash / stays", "\"slash / stays\""},
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\""},
      // Bytes that begin no valid UTF-8 sequence: a lone continuation, a
      // Shift-JIS pair, an overlong form, a truncated sequence.
      {"\x80", "\"\\u0080\""},
      {"\x82\xa0", "\"\\u0082\\u00a0\""},
      {"\xc0\xaf", "\"\\u00c0\\u00af\""},
      {"\xe2\x82", "\"\\u00e2\\u0082\""},
      {"\xed\xa0\x80", "\"\\u00ed\\u00a0\\u0080\""},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(shaderengine::JsonString(text), expected);
    // Every result is a string a strict reader accepts.
    const SJson parsed = ParseJson(shaderengine::JsonString(text));
    EXPECT_EQ(parsed.kind, SJson::STRING);
  }
  // The loop checks only the kind of the parsed value; this one reads the escapes back and
  // compares the text with the original bytes.
  EXPECT_EQ(ParseJson(shaderengine::JsonString("a\"b\\c\n\x01")).text, "a\"b\\c\n\x01");
}

TEST(GlslJsonTest, DocumentHoldsTheWholeOutputDescription) {
  const SGeneration result = Generate(
      OnePass("variant { int FANCY = 1; int PLAIN = 1; }\n"
              "attribute { vec3 pos : VS_POSITION; }\n"
              "output vertex { vec4 outPos : VS_OUT_POSITION; vec2 uv; }\n"
              "shader vertex { void main() { outPos = vec4(pos, 1.0); uv = pos.xy; } }\n"
              "input fragment { vec2 uv; }\n"
              "uniform fragment { Texture2D tex; float gloss; }\n"
              "output fragment { vec4 color : FS_COLOR; }\n"
              "shader fragment { void main() { color = zorTexture(tex, uv) * gloss * ZOR_TIME; } }\n",
              "Foreground_AlphaBlending"),
      kCore430, {{"FANCY", true}});
  // An ASSERT, because the next line dereferences the descriptor and every check below reads the
  // document made from it.
  ASSERT_TRUE(result.succeeded);
  const SJson document = ParseJson(shaderengine::WriteGLSLJson(*result.descriptor, "glsl430"));
  EXPECT_EQ(document["name"].text, "test");
  EXPECT_EQ(document["target"].text, "glsl430");
  ASSERT_EQ(document["passes"].items.size(), 1u);
  const SJson& pass = document["passes"].items[0];
  // The pass type is written twice, as a number and under the name that the source gave the pass.
  EXPECT_EQ(pass["passType"].number, 10);
  EXPECT_EQ(pass["passTypeName"].text, "Foreground_AlphaBlending");
  EXPECT_TRUE(pass["renderState"]["zWrite"].boolean);
  EXPECT_EQ(pass["renderState"]["cullMode"].number, 1);
  EXPECT_EQ(pass["renderState"]["renderQueueOffset"].number, 0);
  EXPECT_TRUE(pass["variants"]["FANCY"].boolean);
  // Both variants are declared with the value 1, yet only FANCY, named in the map passed to
  // Generate, reads true: a declared value does not switch a variant on.
  EXPECT_FALSE(pass["variants"]["PLAIN"].boolean);

  const SJson& vertex = pass["stages"]["vertex"];
  // Code(0, 0) is the vertex stage of pass 0 and Code(0, 1) its fragment stage. Comparing the
  // parsed text with them shows that line breaks and tabs in the code survive escaping and
  // reading.
  EXPECT_EQ(vertex["code"].text, result.Code(0, 0));
  ASSERT_EQ(vertex["attributes"].items.size(), 1u);
  EXPECT_EQ(vertex["attributes"].items[0]["name"].text, "pos");
  EXPECT_EQ(vertex["attributes"].items[0]["type"].text, "vec3");
  EXPECT_EQ(vertex["attributes"].items[0]["semantic"].text, "VS_POSITION");
  ASSERT_EQ(vertex["outputs"].items.size(), 2u);
  EXPECT_EQ(vertex["outputs"].items[1]["name"].text, "uv");
  // Uniforms are listed per stage, so those that only the fragment stage uses do not appear here.
  EXPECT_TRUE(vertex["uniforms"].items.empty());

  const SJson& fragment = pass["stages"]["fragment"];
  EXPECT_EQ(fragment["code"].text, result.Code(0, 1));
  EXPECT_EQ(fragment["inputs"].items.size(), 1u);
  // The Texture2D tex goes to the samplers list, which leaves gloss and the ZOR_TIME that main
  // reads.
  ASSERT_EQ(fragment["uniforms"].items.size(), 2u);
  // The rest of the floats share slot 0 in reverse order of entry.
  EXPECT_EQ(fragment["uniforms"].items[0]["name"].text, "gloss");
  EXPECT_EQ(fragment["uniforms"].items[0]["slot"].number, 0);
  EXPECT_EQ(fragment["uniforms"].items[0]["swizzle"].text, ".x");
  EXPECT_EQ(fragment["uniforms"].items[1]["name"].text, "ZOR_TIME_fragment");
  // Each float takes one component: gloss has .x and the time .y, so both fit in a single vec4.
  EXPECT_EQ(fragment["uniforms"].items[1]["swizzle"].text, ".y");
  EXPECT_TRUE(fragment["uniforms"].items[1]["builtin"].boolean);
  ASSERT_EQ(fragment["samplers"].items.size(), 1u);
  EXPECT_EQ(fragment["samplers"].items[0]["type"].text, "sampler2D");
}

// Returns the member names in the order the reader holds them. The lists expected below are not
// alphabetical, so the comparisons rely on members keeping the order of the document.
std::vector<std::string> Keys(const SJson& object) {
  std::vector<std::string> keys;
  for (const auto& member : object.members) keys.push_back(member.first);
  return keys;
}

// The name as written is given only where the stage's text spells the name
// otherwise, so that the document of every other shader keeps its bytes.
TEST(GlslJsonTest, WrittenNameOnlyWhereItDiffers) {
  // Both stages declare tint, which gets a written name for each stage, tint_vertex and
  // tint_fragment. Only one stage declares gain and only one declares tex, and these keep their
  // names.
  const SGeneration result = Generate(
      OnePass("uniform vertex { vec4 tint; float gain; }\n"
              "shader vertex { void main() { vec4 v = tint * gain; } }\n"
              "uniform fragment { vec4 tint; Texture2D tex; }\n"
              "shader fragment { void main() { vec4 c = zorTexture(tex, vec2(0.5)) * tint; } }\n"),
      kCore430);
  ASSERT_TRUE(result.succeeded) << ::testing::PrintToString(result.messages);
  const SJson document = ParseJson(shaderengine::WriteGLSLJson(*result.descriptor, "glsl430"));
  // With no size assertion before it, at(0) is used: it throws on an empty list, which fails the
  // test, where an index would read past the end.
  const SJson& stages = document["passes"].items.at(0)["stages"];
  const SJson& vertexUniforms = stages["vertex"]["uniforms"];
  ASSERT_EQ(vertexUniforms.items.size(), 2u);
  // The whole key list is compared, so an unexpected key fails just as a missing one does.
  EXPECT_EQ(Keys(vertexUniforms.items[0]),
            (std::vector<std::string>{"name", "writtenName", "type", "slot", "swizzle"}));
  EXPECT_EQ(vertexUniforms.items[0]["name"].text, "tint");
  EXPECT_EQ(vertexUniforms.items[0]["writtenName"].text, "tint_vertex");
  // For gain the writtenName key is left out altogether, not written as an empty string.
  EXPECT_EQ(Keys(vertexUniforms.items[1]), (std::vector<std::string>{"name", "type", "slot", "swizzle"}));
  const SJson& fragment = stages["fragment"];
  EXPECT_EQ(fragment["uniforms"].items.at(0)["writtenName"].text, "tint_fragment");
  EXPECT_EQ(Keys(fragment["samplers"].items.at(0)), (std::vector<std::string>{"name", "type"}));
}

TEST(GlslJsonTest, EmptyDescriptorIsAValidDocument) {
  SCustomShaderDescriptor empty;
  empty.name = "na\"me";
  // The exact bytes are compared, because a parser would not notice a change of spacing, of the
  // "[]" for no passes or of the final line break.
  EXPECT_EQ(shaderengine::WriteGLSLJson(empty, "glsl120"),
            "{\n  \"name\": \"na\\\"me\",\n  \"target\": \"glsl120\",\n  \"passes\": []\n}\n");
}

}  // namespace
