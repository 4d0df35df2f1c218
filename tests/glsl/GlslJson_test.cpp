// The host program's GLSL JSON document: string escaping, and a document
// that a strict parser reads back into the very output description it was
// written from.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GlslJsonOutput.h"
#include "GlslTestSupport.h"

namespace {

using namespace glsltest;

// A strict JSON reader, enough to check documents: objects, arrays,
// strings (with every escape), integers, true, false and null.
struct SJson {
  enum EKind { NUL, BOOLEAN, NUMBER, STRING, ARRAY, OBJECT } kind = NUL;
  bool boolean = false;
  long long number = 0;
  std::string text;
  std::vector<SJson> items;
  std::vector<std::pair<std::string, SJson>> members;

  const SJson& operator[](const std::string& key) const {
    for (const auto& member : members) {
      if (member.first == key) return member.second;
    }
    static const SJson missing;
    ADD_FAILURE() << "no member " << key;
    return missing;
  }
};

class CJsonReader {
 public:
  explicit CJsonReader(const std::string& text) : text(text) {}

  bool ReadDocument(SJson& value) {
    if (!ReadValue(value)) return false;
    SkipBlanks();
    return at == text.size();
  }

 private:
  void SkipBlanks() {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\t' || text[at] == '\r')) ++at;
  }
  bool Take(char c) {
    SkipBlanks();
    if (at < text.size() && text[at] == c) {
      ++at;
      return true;
    }
    return false;
  }
  bool Word(const char* word) {
    const std::string w = word;
    if (text.compare(at, w.size(), w) != 0) return false;
    at += w.size();
    return true;
  }
  static void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  bool ReadString(std::string& out) {
    if (!Take('"')) return false;
    while (at < text.size()) {
      const unsigned char c = static_cast<unsigned char>(text[at++]);
      if (c == '"') return true;
      if (c < 0x20) return false;  // control characters must be escaped
      if (c != '\\') {
        out += static_cast<char>(c);
        continue;
      }
      if (at >= text.size()) return false;
      const char e = text[at++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          if (at + 4 > text.size()) return false;
          const unsigned code = static_cast<unsigned>(std::stoul(text.substr(at, 4), nullptr, 16));
          at += 4;
          AppendUtf8(out, code);
          break;
        }
        default: return false;
      }
    }
    return false;
  }
  bool ReadValue(SJson& value) {
    SkipBlanks();
    if (at >= text.size()) return false;
    const char c = text[at];
    if (c == '{') {
      ++at;
      value.kind = SJson::OBJECT;
      if (Take('}')) return true;
      do {
        std::string key;
        SJson member;
        if (!ReadString(key) || !Take(':') || !ReadValue(member)) return false;
        value.members.emplace_back(key, member);
      } while (Take(','));
      return Take('}');
    }
    if (c == '[') {
      ++at;
      value.kind = SJson::ARRAY;
      if (Take(']')) return true;
      do {
        SJson item;
        if (!ReadValue(item)) return false;
        value.items.push_back(item);
      } while (Take(','));
      return Take(']');
    }
    if (c == '"') {
      value.kind = SJson::STRING;
      return ReadString(value.text);
    }
    if (Word("true")) {
      value.kind = SJson::BOOLEAN;
      value.boolean = true;
      return true;
    }
    if (Word("false")) {
      value.kind = SJson::BOOLEAN;
      return true;
    }
    if (Word("null")) return true;
    size_t used = 0;
    try {
      value.number = std::stoll(text.substr(at), &used);
    } catch (...) {
      return false;
    }
    at += used;
    value.kind = SJson::NUMBER;
    return true;
  }

  const std::string& text;
  size_t at = 0;
};

SJson Parse(const std::string& text) {
  SJson value;
  EXPECT_TRUE(CJsonReader(text).ReadDocument(value)) << text.substr(0, 400);
  return value;
}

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
    EXPECT_EQ(lumoc::JsonString(text), expected);
    // Every result is a string a strict reader accepts.
    const SJson parsed = Parse(lumoc::JsonString(text));
    EXPECT_EQ(parsed.kind, SJson::STRING);
  }
  EXPECT_EQ(Parse(lumoc::JsonString("a\"b\\c\n\x01")).text, "a\"b\\c\n\x01");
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
  ASSERT_TRUE(result.succeeded);
  const SJson document = Parse(lumoc::WriteGlslJson(*result.descriptor, "glsl430"));
  EXPECT_EQ(document["name"].text, "test");
  EXPECT_EQ(document["target"].text, "glsl430");
  ASSERT_EQ(document["passes"].items.size(), 1u);
  const SJson& pass = document["passes"].items[0];
  EXPECT_EQ(pass["passType"].number, 10);
  EXPECT_EQ(pass["passTypeName"].text, "Foreground_AlphaBlending");
  EXPECT_TRUE(pass["renderState"]["zWrite"].boolean);
  EXPECT_EQ(pass["renderState"]["cullMode"].number, 1);
  EXPECT_EQ(pass["renderState"]["renderQueueOffset"].number, 0);
  EXPECT_TRUE(pass["variants"]["FANCY"].boolean);
  EXPECT_FALSE(pass["variants"]["PLAIN"].boolean);

  const SJson& vertex = pass["stages"]["vertex"];
  EXPECT_EQ(vertex["code"].text, result.Code(0, 0));
  ASSERT_EQ(vertex["attributes"].items.size(), 1u);
  EXPECT_EQ(vertex["attributes"].items[0]["name"].text, "pos");
  EXPECT_EQ(vertex["attributes"].items[0]["type"].text, "vec3");
  EXPECT_EQ(vertex["attributes"].items[0]["semantic"].text, "VS_POSITION");
  ASSERT_EQ(vertex["outputs"].items.size(), 2u);
  EXPECT_EQ(vertex["outputs"].items[1]["name"].text, "uv");
  EXPECT_TRUE(vertex["uniforms"].items.empty());

  const SJson& fragment = pass["stages"]["fragment"];
  EXPECT_EQ(fragment["code"].text, result.Code(0, 1));
  EXPECT_EQ(fragment["inputs"].items.size(), 1u);
  ASSERT_EQ(fragment["uniforms"].items.size(), 2u);
  // The rest of the floats share slot 0 in reverse order of entry.
  EXPECT_EQ(fragment["uniforms"].items[0]["name"].text, "gloss");
  EXPECT_EQ(fragment["uniforms"].items[0]["slot"].number, 0);
  EXPECT_EQ(fragment["uniforms"].items[0]["swizzle"].text, ".x");
  EXPECT_EQ(fragment["uniforms"].items[1]["name"].text, "ZOR_TIME_fragment");
  EXPECT_EQ(fragment["uniforms"].items[1]["swizzle"].text, ".y");
  EXPECT_TRUE(fragment["uniforms"].items[1]["builtin"].boolean);
  ASSERT_EQ(fragment["samplers"].items.size(), 1u);
  EXPECT_EQ(fragment["samplers"].items[0]["type"].text, "sampler2D");
}

TEST(GlslJsonTest, EmptyDescriptorIsAValidDocument) {
  SCustomShaderDescriptor empty;
  empty.name = "na\"me";
  EXPECT_EQ(lumoc::WriteGlslJson(empty, "glsl120"),
            "{\n  \"name\": \"na\\\"me\",\n  \"target\": \"glsl120\",\n  \"passes\": []\n}\n");
}

}  // namespace
