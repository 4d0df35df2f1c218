/*
 * Holds GLSL source, as string constants, for the helper functions that generated programs call;
 * most of their names are ones the mapper passes through unchanged. The pieces depend on each
 * other in order: the instancing functions call zorFetchElement, so exactly one of its two forms
 * has to come before them in a shader. The uniforms they read, such as ZOR_INSTANCE_DATA_PARAM_0
 * and ZOR_SHADOW_PARAM_1, are used but not declared here, so the surrounding text has to declare
 * them first.
 */
#include "glsl/GLSLPreludeTexts.h"

namespace shaderengine {
namespace prelude {

// Both functions work on r, g and b only and hand alpha back unchanged. They undo each other up to
// rounding: 0.5 becomes about 0.218 in zorGammatoLinear, and zorLineartoGamma brings that back to
// 0.5. GLSL leaves pow undefined for a negative base, so colour channels have to be zero or more.
// The node writer inserts calls to zorLineartoGamma by name around colour output values, so its
// name and its vec4 signature have to stay as they are.
const char* const kGammaConversions =
    "\n"
    "\tvec4 zorGammatoLinear(vec4 SrcCol)\n"
    "\t{\n"
    "\t\tvec4 DstCol = SrcCol;\n"
    "\t\tDstCol.r = pow(DstCol.r, 2.2);\n"
    "\t\tDstCol.g = pow(DstCol.g, 2.2);\n"
    "\t\tDstCol.b = pow(DstCol.b, 2.2);\n"
    "\t\treturn DstCol;\n"
    "\t}\n"
    "\n"
    "\tvec4 zorLineartoGamma(vec4 SrcCol)\n"
    "\t{\n"
    "\t\tvec4 DstCol = SrcCol;\n"
    "\t\tDstCol.r = pow(DstCol.r, 1.0 / 2.2);\n"
    "\t\tDstCol.g = pow(DstCol.g, 1.0 / 2.2);\n"
    "\t\tDstCol.b = pow(DstCol.b, 1.0 / 2.2);\n"
    "\t\treturn DstCol;\n"
    "\t}\n"
    "\t";

// V is flipped before the scale (TexST.xy) and offset (TexST.zw) are applied and flipped back
// afterwards, so TexST is read in a space whose V runs the other way. With SrcUV (0.25, 0.25) and
// TexST (0.5, 0.5, 0.0, 0.5), the flip gives (0.25, 0.75), scale and offset give (0.125, 0.875),
// and the last flip gives (0.125, 0.125). A TexST of (1, 1, 0, 0) returns SrcUV.
const char* const kLightMapFunction =
    "\n"
    "\t\tvec2 zorCalcLightMapUV(vec2 SrcUV, vec4 TexST)\n"
    "\t\t{\n"
    "\t\t\tvec2 DstUV = vec2(SrcUV.x, 1.0 - SrcUV.y) * TexST.xy + TexST.zw;\n"
    "\t\t\tDstUV.y = 1.0 - DstUV.y;\n"
    "\t\t\treturn DstUV;\n"
    "\t\t}\n"
    "\t";

// The result is not yet divided by w; zorCalcShadowAttenuation does that itself and through its
// projective lookup, so a division here would be applied twice. The 1.0 in the fourth component
// lets the matrix's translation take effect.
const char* const kShadowCoordFunction =
    "\n"
    "\t\tvec4 zorCalcShadowCoord(vec3 worldPos)\n"
    "\t\t{\n"
    "\t\t\treturn ZOR_MATRIX_SHADOW_VP * vec4(worldPos, 1.0);\n"
    "\t\t}\n"
    "\t";

// Element i of the instancing data texture lies in column i mod width and row
// i div width; this form samples the texel centre.
const char* const kElementFetchSampling =
    "\n"
    "\t\thighp vec4 zorFetchElement(int vec4_idx) {\n"
    "\t\t\thighp vec2 invSize = vec2(1.0 / ZOR_INSTANCE_DATA_PARAM_0.x, 1.0 / ZOR_INSTANCE_DATA_PARAM_0.y);\n"
    "\t\t\thighp float t = (float(vec4_idx) + 0.5) * invSize.x;\n"
    "\t\t\thighp float u = fract(t);\n"
    "\t\t\thighp float v = (floor(t) + 0.5) * invSize.y;\n"
    "\t\t\treturn texture2D(ZOR_INSTANCE_DATA_MAP, vec2(u, v));\n"
    "\t\t}\n"
    "\t";

// Works in whole texels: with a width of 4, element 6 lies in column 2, row 1. The sampling form
// reaches the same texel through t = 6.5 / 4 = 1.625, whose fraction 0.625 is the centre of column
// 2. Integer % and texelFetch need GLSL ES 3.00, hence the separate form. Both have the same
// signature, so the instancing functions work with either.
const char* const kElementFetchTexel =
    "\n"
    "\t\thighp vec4 zorFetchElement(int vec4_idx) {\n"
    "\t\t\thighp int width = int(ZOR_INSTANCE_DATA_PARAM_0.x);\n"
    "\t\t\thighp ivec2 texel = ivec2(vec4_idx % width, vec4_idx / width);\n"
    "\t\t\treturn texelFetch(ZOR_INSTANCE_DATA_MAP, texel, 0);\n"
    "\t\t}\n"
    "\t";

// Offsets in ZOR_INSTANCE_DATA_PARAM_1 count vec4 elements; visibility is one float per instance,
// so its offset is multiplied by 4 to get a scalar index. With x = 10 and instance 6, scalar 46 is
// component z of element 11. With y = 20, the same instance's matrix columns are elements 44 to
// 47. A visibility of 0.0 yields an all-zero matrix, which collapses the instance's vertices to
// one point. An offset of -1.0 in w or z means no such data: the UV scale and offset then change
// nothing, and the colour is white.
const char* const kInstancingFunctions =
    "\n"
    "\t\tfloat zorFetchScalarNo16BytesAligned(int scalar_idx) {\n"
    "\t\t  int p = int(mod(float(scalar_idx), 4.0));\n"
    "\t\t  vec4 element = zorFetchElement((scalar_idx - p) / 4);\n"
    "\t\t  float scalar = element.x;\n"
    "\t\t  if (p == 0)\n"
    "\t\t    scalar = element.x;\n"
    "\t\t  else if (p == 1)\n"
    "\t\t    scalar = element.y;\n"
    "\t\t  else if (p == 2)\n"
    "\t\t    scalar = element.z;\n"
    "\t\t  else if (p == 3)\n"
    "\t\t    scalar = element.w;\n"
    "\t\t  return scalar;\n"
    "\t\t}\n"
    "\n"
    "\t\tmat4 zorFetchMat4(int vec4_idx) {\n"
    "\t\t  vec4 column0 = zorFetchElement(vec4_idx);\n"
    "\t\t  vec4 column1 = zorFetchElement(vec4_idx + 1);\n"
    "\t\t  vec4 column2 = zorFetchElement(vec4_idx + 2);\n"
    "\t\t  vec4 column3 = zorFetchElement(vec4_idx + 3);\n"
    "\t\t  return mat4(column0, column1, column2, column3);\n"
    "\t\t}\n"
    "\n"
    "\t\tmat4 zorCalcInstanceWorldMatrix(float InstanceID)\n"
    "\t\t{\n"
    "\t\t  mat4 WorldMatrix = mat4(0.0);\n"
    "\t\t  float Visible = zorFetchScalarNo16BytesAligned(int(ZOR_INSTANCE_DATA_PARAM_1.x) * 4 + int(InstanceID));\n"
    "\t\t  if (Visible != 0.0)\n"
    "\t\t  {\n"
    "\t\t    WorldMatrix = zorFetchMat4(int(ZOR_INSTANCE_DATA_PARAM_1.y) + int(InstanceID) * 4);\n"
    "\t\t  }\n"
    "\t\t  return WorldMatrix;\n"
    "\t\t}\n"
    "\n"
    "\t\tvec4 zorCalcInstanceUVScaleOffset(float InstanceID)\n"
    "\t\t{\n"
    "\t\t  vec4 UVScaleOffset = vec4(1.0, 1.0, 0.0, 0.0);\n"
    "\t\t  if (ZOR_INSTANCE_DATA_PARAM_1.w != -1.0)\n"
    "\t\t  {\n"
    "\t\t    UVScaleOffset = zorFetchElement(int(ZOR_INSTANCE_DATA_PARAM_1.w) + int(InstanceID));\n"
    "\t\t  }\n"
    "\t\t  return UVScaleOffset;\n"
    "\t\t}\n"
    "\n"
    "\t\tvec4 zorCalcInstanceDiffuseColor(float InstanceID)\n"
    "\t\t{\n"
    "\t\t  vec4 DiffuseColor = vec4(1.0, 1.0, 1.0, 1.0);\n"
    "\t\t  if (ZOR_INSTANCE_DATA_PARAM_1.z != -1.0)\n"
    "\t\t  {\n"
    "\t\t    DiffuseColor = zorFetchElement(int(ZOR_INSTANCE_DATA_PARAM_1.z) + int(InstanceID));\n"
    "\t\t  }\n"
    "\t\t  return DiffuseColor;\n"
    "\t\t}\n"
    "\t";

// Each bone holds the first three rows of its affine matrix; the mat4
// constructor takes columns, so column j is (row0[j], row1[j], row2[j], 0 or 1).
const char* const kSkinningFunctions =
    "\n"
    "\t\tmat4 zorGetMatrixFromDualQuaternion(int Index)\n"
    "\t\t{\n"
    "\t\t\tvec4 Row0 = g_ZOR_Matrix4x3Array_vertex[Index * 3];\n"
    "\t\t\tvec4 Row1 = g_ZOR_Matrix4x3Array_vertex[Index * 3 + 1];\n"
    "\t\t\tvec4 Row2 = g_ZOR_Matrix4x3Array_vertex[Index * 3 + 2];\n"
    "\t\t\treturn mat4(Row0.x, Row1.x, Row2.x, 0.0,\n"
    "\t\t\t            Row0.y, Row1.y, Row2.y, 0.0,\n"
    "\t\t\t            Row0.z, Row1.z, Row2.z, 0.0,\n"
    "\t\t\t            Row0.w, Row1.w, Row2.w, 1.0);\n"
    "\t\t}\n"
    "\n"
    "\t\tmat4 zorCalcSkinMatrix(vec4 Index, vec4 Weight)\n"
    "\t\t{\n"
    "\t\t\treturn zorGetMatrixFromDualQuaternion(int(Index.x)) * Weight.x +\n"
    "\t\t\t       zorGetMatrixFromDualQuaternion(int(Index.y)) * Weight.y +\n"
    "\t\t\t       zorGetMatrixFromDualQuaternion(int(Index.z)) * Weight.z +\n"
    "\t\t\t       zorGetMatrixFromDualQuaternion(int(Index.w)) * Weight.w;\n"
    "\t\t}\n"
    "\t";

// The two forms differ only in the projective lookup of the shadow map.
#define LUMO_SHADOW_ATTENUATION_TEXT(PROJECTIVE_LOOKUP)                                        \
  "\n"                                                                                         \
  "float zorCalcShadowAttenuation(vec4 shadowCoord, vec3 worldPos)\n"                          \
  "{\n"                                                                                        \
  "#ifdef LUMO_SHADOW_NORMAL // normal shadow map\n"                                           \
  "\t// Shadows cast onto the reverse side are cut off: they do not suit interiors.\n"         \
  "\tvec2 projected = shadowCoord.xy / shadowCoord.w;\n"                                       \
  "\tif (projected.x <= 0.01 || projected.x >= 0.99 || projected.y <= 0.01 || projected.y >= 0.99)\n" \
  "\t{\n"                                                                                      \
  "\t\treturn 1.0;\n"                                                                          \
  "\t}\n"                                                                                      \
  "\t// Fade the shadow out over the border of the shadowed area.\n"                           \
  "\tfloat bias = ZOR_SHADOW_PARAM_0.x;\n"                                                     \
  "\tfloat radius = ZOR_SHADOW_PARAM_1.x;\n"                                                   \
  "\tfloat border = ZOR_SHADOW_PARAM_1.y;\n"                                                   \
  "\tfloat dist = distance(worldPos, ZOR_SHADOW_PARAM_0.yzw);\n"                               \
  "\tfloat fadeRate = 0.0;\n"                                                                  \
  "\tif (dist < radius - border)\n"                                                            \
  "\t\tfadeRate = 1.0;\n"                                                                      \
  "\telse if (dist < radius)\n"                                                                \
  "\t\tfadeRate = (radius - dist) / border;\n"                                                 \
  "\tfloat depth = clamp(shadowCoord.z - bias / shadowCoord.w, 0.0, 1.0);\n"                   \
  "\tfloat lit = " PROJECTIVE_LOOKUP "(ZOR_SHADOWMAP, shadowCoord).r >= depth ? 1.0 : 0.0;\n"  \
  "\tfloat shadow = (1.0 - lit) * fadeRate;\n"                                                 \
  "\treturn (1.0 - shadow) * 0.5 + 0.5;\n"                                                     \
  "#elif defined(LUMO_SHADOW_VARIANCE) // variance shadow map\n"                               \
  "\t// Variance shadow maps are not supported.\n"                                             \
  "\treturn 1.0;\n"                                                                            \
  "#else // shadow map off\n"                                                                  \
  "\treturn 1.0;\n"                                                                            \
  "#endif\n"                                                                                   \
  "}\n"                                                                                        \
  "\t"

// The factor runs from 0.5 in full shadow to 1.0 when lit, outside the map's border or without a
// shadow define. With radius 50 and border 10, a shadowed point at distance 45 has a fade rate of
// 0.5 and gets 0.75. A border of 0 never reaches the division, because the first distance test
// already covers everything below radius.
const char* const kShadowAttenuationWebGL1 = LUMO_SHADOW_ATTENUATION_TEXT("texture2DProj");
// The lookup name is a string literal that joins its neighbours at compile time. The #ifdef lines
// are inside the literals too, so the GLSL compiler evaluates them, and each needs its line feed
// to stand on a line of its own.
const char* const kShadowAttenuation = LUMO_SHADOW_ATTENUATION_TEXT("textureProj");

#undef LUMO_SHADOW_ATTENUATION_TEXT

}  // namespace prelude
}  // namespace shaderengine
