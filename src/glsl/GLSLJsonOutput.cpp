#include "glsl/GLSLJsonOutput.h"

#include <memory>

#include "glsl/GLSLGenerator.h"

namespace shaderengine {

namespace {

// The length of the valid UTF-8 sequence that starts at text[i], or 0.
size_t Utf8SequenceLength(const std::string& text, size_t i) {
  const auto byte = [&text](size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(i);
  size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    const unsigned char next = byte(i + k);
    const unsigned char min = k == 1 ? low : 0x80;
    const unsigned char max = k == 1 ? high : 0xBF;
    if (next < min || next > max) return 0;
  }
  return length;
}

void AppendUnicodeEscape(std::string& out, unsigned char byte) {
  static const char* const kHex = "0123456789abcdef";
  out += "\\u00";
  out += kHex[byte >> 4];
  out += kHex[byte & 0x0F];
}

const char* const kPassTypeNames[] = {
    "Background_Opaque",   "Background_AlphaBlending",   "Geometry_Opaque",
    "Geometry_AlphaBlending", "GeometryEdge_Opaque",     "GeometryEdge_AlphaBlending",
    "Geometry_ShadowMap",  "PostGeometry_Opaque",        "PostGeometry_AlphaBlending",
    "Foreground_Opaque",   "Foreground_AlphaBlending"};

std::string PassTypeName(uint32 passType) {
  return passType < sizeof(kPassTypeNames) / sizeof(kPassTypeNames[0]) ? kPassTypeNames[passType] : "";
}

// Writes JSON with two-blank indentation.
class CJsonWriter {
 public:
  std::string& Text() { return text; }
  void Open(char bracket) {
    text += bracket;
    ++depth;
    first = true;
  }
  void Close(char bracket) {
    --depth;
    if (!first) NewLine();
    text += bracket;
    first = false;
  }
  // Starts a member of an object; Value or Open follows.
  void Key(const std::string& key) {
    Separate();
    text += JsonString(key) + ": ";
  }
  // Starts an element of an array.
  void Element() { Separate(); }
  void Raw(const std::string& value) {
    text += value;
    first = false;
  }
  void Member(const std::string& key, const std::string& rawValue) {
    Key(key);
    Raw(rawValue);
  }

 private:
  void Separate() {
    if (!first) text += ",";
    NewLine();
  }
  void NewLine() {
    text += "\n";
    text.append(static_cast<size_t>(depth) * 2, ' ');
  }

  std::string text;
  int depth = 0;
  bool first = true;
};

void WriteValues(CJsonWriter& json, const char* key,
                 const std::vector<std::shared_ptr<SCustomShaderValue>>& values, bool packed,
                 const CCommonCompileParam& param) {
  json.Key(key);
  json.Open('[');
  for (const auto& value : values) {
    json.Element();
    json.Open('{');
    json.Member("name", JsonString(value->name));
    // Only where the stage's text spells the name otherwise, so that the
    // document of a shader without such a uniform keeps its bytes.
    if (!value->writtenName.empty() && value->writtenName != value->name) {
      json.Member("writtenName", JsonString(value->writtenName));
    }
    json.Member("type", JsonString(CGLSLGenerator::GetGLSLTypeName(value->type, {})));
    if (packed) {
      json.Member("slot", std::to_string(value->slot));
      json.Member("swizzle", JsonString(value->swizzle));
    } else if (value->semantic != -1) {
      json.Member("semantic", JsonString(param.GetSemanticName(static_cast<uint32>(value->semantic))));
    }
    if (value->isBuiltin) json.Member("builtin", "true");
    json.Close('}');
  }
  json.Close(']');
}

}  // namespace

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (size_t i = 0; i < text.size();) {
    const unsigned char byte = static_cast<unsigned char>(text[i]);
    switch (byte) {
      case '"': out += "\\\""; ++i; continue;
      case '\\': out += "\\\\"; ++i; continue;
      case '\b': out += "\\b"; ++i; continue;
      case '\f': out += "\\f"; ++i; continue;
      case '\n': out += "\\n"; ++i; continue;
      case '\r': out += "\\r"; ++i; continue;
      case '\t': out += "\\t"; ++i; continue;
      default: break;
    }
    if (byte < 0x20) {
      AppendUnicodeEscape(out, byte);
      ++i;
    } else if (byte < 0x80) {
      out += static_cast<char>(byte);
      ++i;
    } else if (const size_t length = Utf8SequenceLength(text, i)) {
      out.append(text, i, length);
      i += length;
    } else {
      AppendUnicodeEscape(out, byte);
      ++i;
    }
  }
  out += "\"";
  return out;
}

std::string WriteGLSLJson(const SCustomShaderDescriptor& descriptor, const std::string& target) {
  const CCommonCompileParam param;
  CJsonWriter json;
  json.Open('{');
  json.Member("name", JsonString(descriptor.name));
  json.Member("target", JsonString(target));
  json.Key("passes");
  json.Open('[');
  for (const SCustomShaderPass& pass : descriptor.passes) {
    const SCustomShaderPassState& state = std::get<0>(pass);
    const SRenderState& render = state.renderState;
    json.Element();
    json.Open('{');
    json.Member("passType", std::to_string(state.passType));
    json.Member("passTypeName", JsonString(PassTypeName(state.passType)));
    json.Key("renderState");
    json.Open('{');
    json.Member("zWrite", render.zWrite ? "true" : "false");
    json.Member("cullMode", std::to_string(render.cullMode));
    json.Member("depthFunc", std::to_string(render.depthFunc));
    json.Member("renderQueueOffset", std::to_string(render.renderQueueOffset));
    json.Member("colorSpace", std::to_string(render.colorSpace));
    json.Close('}');
    json.Key("variants");
    json.Open('{');
    for (const auto& [name, enabled] : std::get<1>(pass)) json.Member(name, enabled ? "true" : "false");
    json.Close('}');
    json.Key("stages");
    json.Open('{');
    for (const auto& [type, stage] : state.stages) {
      if (stage == nullptr) continue;
      json.Key(param.GetShaderTypeName(static_cast<uint32>(type)));
      json.Open('{');
      json.Member("code", JsonString(stage->code));
      WriteValues(json, "attributes", stage->attributes, false, param);
      WriteValues(json, "inputs", stage->inputs, false, param);
      WriteValues(json, "outputs", stage->outputs, false, param);
      WriteValues(json, "uniforms", stage->uniforms, true, param);
      WriteValues(json, "samplers", stage->samplers, false, param);
      json.Close('}');
    }
    json.Close('}');
    json.Close('}');
  }
  json.Close(']');
  json.Close('}');
  json.Text() += "\n";
  return json.Text();
}

}  // namespace shaderengine
