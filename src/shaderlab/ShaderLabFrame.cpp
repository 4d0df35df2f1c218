// The outer frame of the ShaderLab text: Properties (a toggle per variant,
// a property per uniform), SubShader with its tags and level of detail, one
// Pass per LUMO pass with its render states, and the shadow-caster UsePass.
#include <algorithm>
#include <charconv>
#include <system_error>
#include <cstdint>
#include <cstring>
#include <limits>
#include <set>
#include <utility>

#include "shaderlab/ShaderLabGenerator.h"

namespace shaderengine {

namespace {

// The room reserved for the text of the passes of a shader: a pass with the
// built-in functions and a library or two writes some 16 KiB. Reserving only
// reserves address space; what is never written costs nothing.
constexpr std::size_t kExpectedPassSize = std::size_t{16} << 10;
constexpr std::size_t kMinimumPassesSize = std::size_t{32} << 10;
// No more than this is reserved however many passes a shader has.
constexpr std::size_t kMaximumPassesReserve = std::size_t{16} << 20;

std::string CullLine(uint32 cullMode) {
  switch (cullMode) {
    case ZOR_CULL_NONE: return "Cull Off";
    case ZOR_CULL_FRONT: return "Cull Front";
    default: return "Cull Back";
  }
}

// A float with six decimals, as printf "%f" writes it in the C locale
// (0.5 gives 0.500000), whatever locale the host has set: a decimal comma
// would make the property unreadable. Appended to out (nothing when it
// cannot be written).
void AppendPropertyFloat(std::string& out, float value) {
  char buffer[64];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                    std::chars_format::fixed, 6);
  if (error == std::errc()) {
    out.append(buffer, end);
  }
}

std::string DepthFuncWord(uint32 depthFunc) {
  switch (depthFunc) {
    case ZOR_DEPTH_FUNC_EQUAL: return "Equal";
    case ZOR_DEPTH_FUNC_LEQUAL: return "LEqual";
    case ZOR_DEPTH_FUNC_GREATER: return "Greater";
    case ZOR_DEPTH_FUNC_NOTEQUAL: return "NotEqual";
    case ZOR_DEPTH_FUNC_GEQUAL: return "GEqual";
    case ZOR_DEPTH_FUNC_ALWAYS: return "Always";
    default: return "Less";
  }
}

}  // namespace

bool CShaderLabGenerator::GetPassTypeProperties(uint32 passType, bool& blending) {
  switch (passType) {
    case Background_Opaque:
    case Geometry_Opaque:
    case GeometryEdge_Opaque:
    case Geometry_ShadowMap:
    case PostGeometry_Opaque:
    case Foreground_Opaque:
      blending = false;
      return true;
    case Background_AlphaBlending:
    case Geometry_AlphaBlending:
    case GeometryEdge_AlphaBlending:
    case PostGeometry_AlphaBlending:
    case Foreground_AlphaBlending:
      blending = true;
      return true;
    default:
      return false;
  }
}

std::string CShaderLabGenerator::GetBlendState(uint32 passType, bool& transparent) {
  bool blending = false;
  if (!GetPassTypeProperties(passType, blending) || !blending) {
    return std::string();
  }
  transparent = true;
  return "Blend SrcAlpha OneMinusSrcAlpha\n";
}

std::string CShaderLabGenerator::GetPropertyTypeName(uint32 type) {
  switch (type) {
    case TYPE_INT: return "Int";
    case TYPE_IVEC2:
    case TYPE_IVEC3:
    case TYPE_IVEC4:
    case TYPE_VEC2:
    case TYPE_VEC3:
    case TYPE_VEC4: return "Vector";
    case TYPE_FLOAT:
    case TYPE_BOOL: return "Float";
    case TYPE_MAT2:
    case TYPE_MAT3:
    case TYPE_MAT4: return "Matrix";
    case TYPE_SAMPLER2D: return "2D";
    case TYPE_SAMPLERCUBE: return "Cube";
    default: return std::string();
  }
}

std::string CShaderLabGenerator::GetPropertyDefaultValue(
    const std::shared_ptr<SCustomShaderValue>& value) {
  if (!value) {
    return std::string();
  }
  if (value->type == static_cast<int32>(TYPE_SAMPLER2D)) {
    return "\"white\" {}";
  }
  if (value->type == static_cast<int32>(TYPE_SAMPLERCUBE)) {
    return "\"defaulttexture\" {}";
  }
  // The value bytes hold size / 4 floats; a value whose bytes are missing
  // (an initialiser of true or false) has no default.
  if (value->size == 0 || value->data.empty() || value->data.size() < value->size) {
    return std::string();
  }
  const std::size_t count = static_cast<std::size_t>(value->size / 4);
  // The floats are written into the one result text.
  std::string text;
  auto appendFloatAt = [&value, &text](std::size_t index) {
    float f = 0.0f;
    std::memcpy(&f, value->data.data() + index * 4, sizeof f);
    AppendPropertyFloat(text, f);
  };
  if (value->type == static_cast<int32>(TYPE_FLOAT)) {
    if (count != 1) {
      return "0.0";
    }
    appendFloatAt(0);
    return text;
  }
  if (value->type == static_cast<int32>(TYPE_VEC4)) {
    if (count != 4) {
      return "(0, 0, 0, 0)";
    }
    // Four floats of at most 46 characters each (FLT_MAX in fixed form).
    text.reserve(5 + 4 * 46);
    text.push_back('(');
    for (std::size_t i = 0; i < 4; ++i) {
      if (i > 0) {
        text.push_back(',');
      }
      appendFloatAt(i);
    }
    text.push_back(')');
    return text;
  }
  return std::string();
}

bool CShaderLabGenerator::GenerateProperties(std::string& out, const SAstLUMODescriptor& shader) {
  CScopedIndent level1(writer);
  WriteLine(out, "Properties");
  WriteLine(out, "{");
  // (name, type) pairs written so far, over every pass and shader type.
  std::set<std::pair<std::string, int32>> written;
  for (const auto& entry : shader.passes) {
    const std::shared_ptr<SASTShaderPassDescriptor>& pass = std::get<1>(entry);
    if (!pass) {
      return false;
    }
    std::map<std::string, bool> variants;
    if (!ReadShaderVariant(variants, pass->variant)) {
      return AddError("Failed to generate ShaderVariant code.\n");
    }
    {
      CScopedIndent level2(writer);
      for (const auto& variant : variants) {
        const std::string& name = variant.first;
        WriteLineOf(out, {"[Toggle(", name, ")] ", name, "(\"", name, "\", Int) = ", variant.second ? "1" : "0"});
      }
    }
    for (const auto& stage : pass->shaders) {
      if (!stage.second || !stage.second->uniform) {
        continue;
      }
      for (const std::shared_ptr<SASTNode>& statement : stage.second->uniform->statements) {
        std::shared_ptr<SCustomShaderValue> value;
        if (!ReadUniformValue(statement, value)) {
          return false;
        }
        if (!written.emplace(value->name, value->type).second) {
          continue;
        }
        const std::string typeName = GetPropertyTypeName(static_cast<uint32>(value->type));
        const std::string defaultValue = GetPropertyDefaultValue(value);
        if (value->name.empty() || typeName.empty() || defaultValue.empty()) {
          return false;
        }
        CScopedIndent level2(writer);
        WriteLineOf(out, {value->name, "(\"", value->name, "\",", typeName, ") = ", defaultValue});
      }
    }
  }
  WriteLine(out, "}");
  return CheckTextSize();
}

bool CShaderLabGenerator::GenerateSubShader(std::string& out, const SAstLUMODescriptor& shader,
                                            const LibraryMap& libraryMap) {
  CScopedIndent level1(writer);
  WriteLine(out, "SubShader");
  WriteLine(out, "{");
  std::string tags;
  std::string lod;
  std::string passes;
  std::string usePass;
  // The passes hold nearly all of the text (the built-in functions and the
  // libraries of every pass): room for them up front spares the
  // reallocations, each of which copies all text so far, of growing from
  // empty.
  passes.reserve(std::min(std::max(kMinimumPassesSize, kExpectedPassSize * shader.passes.size()), kMaximumPassesReserve));
  {
    CScopedIndent level2(writer);
    WriteLine(lod, "LOD 100");
    bool transparent = false;
    // The largest offset of any pass; a shader without passes writes the
    // plain queue (offset 0).
    int32 queueOffset = shader.passes.empty() ? 0 : std::numeric_limits<int32>::min();
    bool shadowCaster = false;
    for (const auto& entry : shader.passes) {
      const std::shared_ptr<SASTShaderPassDescriptor>& pass = std::get<1>(entry);
      if (!pass || !GeneratePass(passes, transparent, queueOffset, std::get<0>(entry), pass,
                                 libraryMap)) {
        return false;
      }
      shadowCaster = shadowCaster || pass->flags.normalShadowMap;
    }
    const std::string renderType = transparent ? "Transparent" : "Opaque";
    const std::string queue = transparent ? "Transparent" : "Geometry";
    const std::string offset = queueOffset == 0 ? std::string() : "+" + std::to_string(queueOffset);
    WriteLineOf(tags, {"Tags { \"RenderType\"=\"", renderType, "\" \"Queue\"=\"", queue, offset, "\" }"});
    if (shadowCaster) {
      WriteLine(usePass, "UsePass \"Legacy Shaders/VertexLit/SHADOWCASTER\"");
    }
  }
  // One allocation for the pieces and the closing line.
  out.reserve(out.size() + tags.size() + lod.size() + passes.size() + usePass.size() +
              writer.GetIndent().size() + 2);
  Write(out, {tags, lod, passes, usePass});
  WriteLine(out, "}");
  return CheckTextSize();
}

bool CShaderLabGenerator::GeneratePass(std::string& out, bool& transparent, int32& queueOffset,
                                       uint32 passType,
                                       const std::shared_ptr<SASTShaderPassDescriptor>& pass,
                                       const LibraryMap& libraryMap) {
  WriteLine(out, "Pass");
  WriteLine(out, "{");
  {
    CScopedIndent level3(writer);
    SRenderState state;
    if (!ReadRenderParam(state, pass->renderParam)) {
      return AddError("Failed to generate RenderParam code.\n");
    }
    WriteLine(out, CullLine(state.cullMode));
    WriteLineOf(out, {"ZWrite ", state.zWrite ? "On" : "Off"});
    WriteLineOf(out, {"ZTest ", DepthFuncWord(state.depthFunc)});
    // The blend line ends in its own line feed, so a blending pass gets an
    // empty line after it and any other pass a line of indentation only.
    WriteLine(out, GetBlendState(passType, transparent));
    if (passType == Geometry_ShadowMap) {
      WriteLine(out, "Tags { \"LightMode\"=\"ShadowCaster\" }");
    }
    if (state.renderQueueOffset > queueOffset) {
      queueOffset = state.renderQueueOffset;
    }
    // The passes before this one may have filled the text.
    if (!CheckTextSize() || !GenerateProgramBlock(out, pass, libraryMap)) {
      return false;
    }
  }
  WriteLine(out, "}");
  return CheckTextSize();
}

}  // namespace shaderengine
