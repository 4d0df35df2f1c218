/*
 * Puts together the prelude, the GLSL functions placed ahead of a stage's own code, chosen by
 * shader type, pass flags, device class and colour space. AppendGLSLBuiltinFunctions adds the
 * shadow define, the gamma conversions and the texture functions from BuildGLSLTextureFunctions,
 * then the blocks that only a vertex or only a fragment stage gets.
 */
#include "glsl/GLSLBuiltinFunctions.h"

#include "device/Graph.h"
#include "glsl/GLSLPreludeTexts.h"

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

void AppendGLSLBuiltinFunctions(std::string& text, IGraph* graph, bool shadow, uint32 shaderType,
                                int32 shadowKind, bool instancing, bool skinning,
                                uint32 colorSpace) {
  const bool webGL1 = IsWebGL1(graph);
  // The define goes ahead of the functions because the preprocessor works from top to bottom. A
  // kind other than these two adds no define, but the shadow functions below still follow, as they
  // depend on shadow alone.
  if (shadow) {
    if (shadowKind == kShadowKindNormal) {
      text += "\n#define LUMO_SHADOW_NORMAL\n";
    } else if (shadowKind == kShadowKindVariance) {
      text += "\n#define LUMO_SHADOW_VARIANCE\n";
    }
  }
  text += prelude::kGammaConversions;
  text += BuildGLSLTextureFunctions(graph, shaderType, colorSpace);
  if (shaderType == SHADER_TYPE_VERTEX) {
    text += prelude::kLightMapFunction;
    if (shadow) text += prelude::kShadowCoordFunction;
    if (instancing) {
      text += webGL1 ? prelude::kElementFetchSampling : prelude::kElementFetchTexel;
      text += prelude::kInstancingFunctions;
    }
    if (skinning) text += prelude::kSkinningFunctions;
  } else if (shaderType == SHADER_TYPE_FRAGMENT) {
    text += prelude::kLightMapFunction;
    if (shadow) {
      text += webGL1 ? prelude::kShadowAttenuationWebGL1 : prelude::kShadowAttenuation;
    }
  }
}

}  // namespace shaderengine
