#include "GeneratorNames.h"

#include <cstring>

namespace lumovalidity {

const std::vector<std::string>& CgReservedWords() {
  // Scalar, vector and matrix type names and keywords of Cg and HLSL that are
  // no LUMO keyword or type word.
  static const std::vector<std::string> words = {
      "half",        "half2",     "half3",   "half4",     "half3x3",         "fixed",        "fixed2",    "fixed3",
      "fixed4",      "fixed4x4",  "float1",  "float2",    "float3",          "float4",       "float2x2",  "float4x4",
      "int2",        "int3",      "int4",    "uint",      "uint4",           "double",       "dword",     "vector",
      "matrix",      "string",    "sampler", "sampler1D", "sampler3D",       "samplerCUBE",  "texture",   "texture2D",
      "textureCUBE", "technique", "pass",    "compile",   "register",        "packoffset",   "static",    "uniform",
      "extern",      "inline",    "shared",  "volatile",  "row_major",       "column_major", "cbuffer",   "tbuffer",
      "typedef",     "in",        "out",     "inout",     "discard",         "do",           "while",     "switch",
      "case",        "default",   "break",   "continue",  "const",           "template",     "this",      "namespace",
      "snorm",       "unorm",     "linear",  "centroid",  "nointerpolation", "sample",       "interface", "class",
      "union",       "enum",      "long",    "short",     "unsigned",        "goto",         "sizeof",    "asm",
      "emit",        "packed",
  };
  return words;
}

const std::vector<std::string>& GlslReservedWords() {
  static const std::vector<std::string> words = {
      "attribute",
      "varying",
      "uniform",
      "const",
      "buffer",
      "shared",
      "coherent",
      "volatile",
      "restrict",
      "readonly",
      "writeonly",
      "layout",
      "centroid",
      "flat",
      "smooth",
      "noperspective",
      "patch",
      "sample",
      "break",
      "continue",
      "do",
      "while",
      "switch",
      "case",
      "default",
      "subroutine",
      "in",
      "out",
      "inout",
      "uint",
      "uvec2",
      "bvec3",
      "dvec4",
      "dmat2",
      "lowp",
      "mediump",
      "highp",
      "precision",
      "invariant",
      "precise",
      "discard",
      "image2D",
      "isampler2D",
      "usampler2D",
      "sampler3D",
      "sampler2DShadow",
      "atomic_uint",
      "common",
      "partition",
      "active",
      "asm",
      "class",
      "union",
      "enum",
      "typedef",
      "template",
      "this",
      "resource",
      "goto",
      "inline",
      "noinline",
      "public",
      "static",
      "extern",
      "external",
      "interface",
      "long",
      "short",
      "half",
      "fixed",
      "unsigned",
      "superp",
      "input",
      "output",
      "hvec2",
      "hvec4",
      "fvec3",
      "filter",
      "sizeof",
      "cast",
      "namespace",
      "using",
      "double",
      "sampler2DRect",
      "samplerBuffer",
  };
  return words;
}

const std::vector<std::string>& TargetFunctionNames() {
  static const std::vector<std::string> words = {
      // GLSL
      "texture",
      "texture2D",
      "textureCube",
      "textureLod",
      "texelFetch",
      "texture2DLod",
      "fwidth",
      "round",
      "trunc",
      "any",
      "all",
      "not",
      "lessThan",
      "equal",
      "faceforward",
      "matrixCompMult",
      "outerProduct",
      "determinant",
      "fma",
      "noise1",
      // Cg / HLSL
      "lerp",
      "saturate",
      "frac",
      "rsqrt",
      "mul",
      "tex2D",
      "texCUBE",
      "tex2Dlod",
      "ddx",
      "ddy",
      "fmod",
      "atan2",
      "clip",
      "rcp",
      "log10",
      "isnan",
      "sincos",
  };
  return words;
}

const std::vector<std::string>& PreludeNames() {
  static const std::vector<std::string> words = {
      "uv",        "col",      "lod",        "tex",        "dir",          "albedo",      "depth",
      "color",     "SrcCol",   "SrcUV",      "TexST",      "worldPos",     "shadowCoord", "InstanceID",
      "Index",     "Weight",   "eye",        "refl",       "mip",          "specular",    "diffuse",
      "roughness", "metallic", "lightColor", "lightDir",   "surfaceColor", "cameraPos",   "worldNormal",
      "element",   "width",    "texel",      "irradiance", "radiance",     "shadow",      "scalar",
  };
  return words;
}

namespace {

const char* const kWords[] = {
    "tint",  "glow", "rim",    "fog",    "shade", "bias",  "gain",  "ramp",  "pulse", "band",
    "mask",  "wave", "detail", "amount", "base",  "spark", "haze",  "gloss", "ember", "tide",
    "blend", "warp", "drift",  "flare",  "veil",  "grain", "crest", "dusk",  "halo",  "smear",
};

}  // namespace

std::string CNamePool::Fresh(const char* kind) {
  for (;;) {
    std::string name = std::string(kWords[random.Below(sizeof(kWords) / sizeof(kWords[0]))]);
    // The kind's letter keeps the kinds of names apart when reading a program.
    name += kind[0] == '\0' ? 'x' : kind[0];
    name += std::to_string(++counter);
    if (!IsUsed(name)) {
      used.insert(name);
      return name;
    }
  }
}

std::string CNamePool::Reserved(const char* kind) {
  for (int attempt = 0; attempt < 50; ++attempt) {
    std::string name;
    const size_t choice = random.Below(10);
    if (choice < 4) {
      name = random.Pick(CgReservedWords());
    } else if (choice < 8) {
      name = random.Pick(GlslReservedWords());
    } else if (choice == 8) {
      name = std::strcmp(kind, "function") == 0 ? random.Pick(TargetFunctionNames()) : "gl_" + Fresh(kind);
    } else {
      name = Fresh(kind);
      name.insert(name.size() / 2, "__");
    }
    if (!IsUsed(name)) {
      used.insert(name);
      return name;
    }
  }
  return Fresh(kind);
}

}  // namespace lumovalidity
