#include "glsl/GLSLBuiltinFunctions.h"

#include "device/Graph.h"
#include "embedded/GLSLPreludeTexts.h"

namespace shaderengine {

namespace {

// Colours stored gamma-encoded are turned linear as they are read.
const char* const kLinearConversionLines =
    "\tcol.r = pow(col.r, 2.2);\n"
    "\tcol.g = pow(col.g, 2.2);\n"
    "\tcol.b = pow(col.b, 2.2);\n";

const char* const kReturnColor = "\treturn col;\n}\n";

// A null graph counts as not WebGL 1, so a true result also tells callers that graph can be
// dereferenced.
bool IsWebGL1(IGraph* graph) { return graph != nullptr && graph->IsWebGL1(); }

}  // namespace

std::string BuildGLSLTextureFunctions(IGraph* graph, uint32 shaderType, uint32 colorSpace) {
  const bool webGL1 = IsWebGL1(graph);
  const bool linear = colorSpace == ZOR_COLOR_SPACE_LINEAR;
  const bool fragment = shaderType == SHADER_TYPE_FRAGMENT;
  std::string text;
  text += "vec4 zorTexture(sampler2D tex, vec2 uv)\n{\n";
  // A WebGL 1 class fragment stage defines texture as texture2D in its
  // header; its vertex stage has no such define.
  text += shaderType == SHADER_TYPE_VERTEX && webGL1 ? "\tvec4 col = texture2D(tex, uv);\n"
                                                      : "\tvec4 col = texture(tex, uv);\n";
  if (linear) text += kLinearConversionLines;
  text += kReturnColor;
  if (!fragment) {
    return text;
  }

  text += "vec4 zorTextureCube(samplerCube tex, vec3 dir)\n{\n";
  text += webGL1 ? "\tvec4 col = textureCube(tex, dir);\n" : "\tvec4 col = texture(tex, dir);\n";
  if (linear) text += kLinearConversionLines;
  text += kReturnColor;

  text += "vec4 zorTextureCubeLOD(samplerCube tex, vec3 dir, float lod)\n{\n";
  if (webGL1) {
    // GenerateExtension enables GL_EXT_shader_texture_lod under this same condition, and
    // textureCubeLodEXT needs that extension, so change both together.
    text += graph->GetTextureLodSupport() == 1 ? "\tvec4 col = textureCubeLodEXT(tex, dir, lod);\n"
                                               : "\tvec4 col = textureCube(tex, dir, lod);\n";
  } else {
    text += "\tvec4 col = textureLod(tex, dir, lod);\n";
  }
  if (linear) text += kLinearConversionLines;
  text += kReturnColor;
  return text;
}

std::string BuildGLSLTransposeFunctions(bool mat2, bool mat3, bool mat4) {
  std::string text;
  const bool sizes[] = {mat2, mat3, mat4};
  for (int size = 2; size <= 4; ++size) {
    if (!sizes[size - 2]) continue;
    const std::string type = "mat" + std::to_string(size);
    text += "\n\t\t" + type + " " + kGLSLTransposeHelper + "(" + type + " SrcMat)\n\t\t{\n";
    text += "\t\t\treturn " + type + "(";
    // Column c of the result is row c of the source.
    for (int column = 0; column < size; ++column) {
      for (int row = 0; row < size; ++row) {
        if (column != 0 || row != 0) text += ", ";
        text += "SrcMat[" + std::to_string(row) + "][" + std::to_string(column) + "]";
      }
    }
    text += ");\n\t\t}\n\t";
  }
  return text;
}

std::string GLSLPreludeLacks(const std::string& name, uint32 shaderType, bool shadow,
                             bool instancing, bool skinning) {
  // The pass extension that brings a function into the prelude.
  enum EExtension { kAnyPass, kShadow, kInstancing, kSkinning };
  struct SPreludeFunction {
    const char* name;
    uint32 shaderType;
    EExtension extension;
  };
  static const SPreludeFunction kFunctions[] = {
      {"zorTextureCube", SHADER_TYPE_FRAGMENT, kAnyPass},
      {"zorTextureCubeLOD", SHADER_TYPE_FRAGMENT, kAnyPass},
      {"zorCalcShadowCoord", SHADER_TYPE_VERTEX, kShadow},
      {"zorCalcShadowAttenuation", SHADER_TYPE_FRAGMENT, kShadow},
      {"zorCalcInstanceWorldMatrix", SHADER_TYPE_VERTEX, kInstancing},
      {"zorCalcInstanceUVScaleOffset", SHADER_TYPE_VERTEX, kInstancing},
      {"zorCalcInstanceDiffuseColor", SHADER_TYPE_VERTEX, kInstancing},
      {"zorCalcSkinMatrix", SHADER_TYPE_VERTEX, kSkinning},
  };
  const bool enabled[] = {true, shadow, instancing, skinning};
  const char* const extensionNames[] = {"", "normal_shadowmap", "instance_data_map",
                                        "skinmesh_animation"};
  if (name.compare(0, 3, "zor") != 0) return std::string();
  for (const SPreludeFunction& function : kFunctions) {
    if (name != function.name) continue;
    if (shaderType != function.shaderType) {
      return "Function " + name + " is not available in the " +
             (shaderType == SHADER_TYPE_VERTEX ? "vertex" : "fragment") + " stage.\n";
    }
    if (enabled[function.extension]) return std::string();
    return "Function " + name + " is not available without #pragma lumo_enabled_extension " +
           extensionNames[function.extension] + ".\n";
  }
  return std::string();
}

void AppendGLSLBuiltinFunctions(std::string& text, IGraph* graph, bool shadow, uint32 shaderType,
                                int32 shadowKind, bool instancing, bool skinning,
                                uint32 colorSpace) {
  const bool webGL1 = IsWebGL1(graph);
  if (shadow) {
    if (shadowKind == kShadowKindNormal) {
      text += "\n#define LUMO_SHADOW_NORMAL\n";
    } else if (shadowKind == kShadowKindVariance) {
      text += "\n#define LUMO_SHADOW_VARIANCE\n";
    }
  }
  // The fixed pieces come from src/glsl/prelude/*.glsl. Each begins with a
  // line feed and ends with a line holding one tab and no line feed, which
  // the next piece's leading line feed ends.
  text += embedded::kGLSLPreludeGammaConversions;
  text += BuildGLSLTextureFunctions(graph, shaderType, colorSpace);
  if (shaderType == SHADER_TYPE_VERTEX) {
    text += embedded::kGLSLPreludeLightMapFunction;
    if (shadow) text += embedded::kGLSLPreludeShadowCoordFunction;
    if (instancing) {
      // zorFetchElement: element i of the instancing data texture lies in
      // column i mod width and row i div width. A WebGL 1 class device
      // samples the texel centre; the others fetch the texel.
      text += webGL1 ? embedded::kGLSLPreludeElementFetchSampling : embedded::kGLSLPreludeElementFetchTexel;
      text += embedded::kGLSLPreludeInstancingFunctions;
    }
    // Each bone holds the first three rows of its affine matrix; the mat4
    // constructor takes columns, so column j is (row0[j], row1[j], row2[j],
    // 0 or 1).
    if (skinning) text += embedded::kGLSLPreludeSkinningFunctions;
  } else if (shaderType == SHADER_TYPE_FRAGMENT) {
    text += embedded::kGLSLPreludeLightMapFunction;
    if (shadow) {
      // The two forms differ only in the projective lookup of the shadow
      // map: texture2DProj on a WebGL 1 class device, textureProj elsewhere.
      text += webGL1 ? embedded::kGLSLPreludeShadowAttenuationWebGL1 : embedded::kGLSLPreludeShadowAttenuation;
    }
  }
}

}  // namespace shaderengine
