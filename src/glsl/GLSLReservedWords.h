// The words that a name in a GLSL stage cannot be: the words that GLSL 4.30
// core or GLSL ES 1.00 (the WebGL 1 form is loaded as such) keep for
// themselves, their built-in functions, and the names that the generated
// stage itself declares or defines.
#pragma once

#include "generator/ReservedWords.h"

namespace shaderengine {

// Where a word of the table comes from: bits of SReservedWord::sources.
enum EGLSLWordSource : uint32 {
  // GLSL 4.30 core: keywords; words reserved for future use.
  GLSL_WORD_430 = 1u << 0,
  GLSL_WORD_430_RESERVED = 1u << 1,
  // GLSL ES 1.00: keywords; words reserved for future use.
  GLSL_WORD_ES100 = 1u << 2,
  GLSL_WORD_ES100_RESERVED = 1u << 3,
  // Built-in functions of GLSL 4.30 core; of GLSL ES 1.00, with those of the
  // derivative and texture-LOD extensions that the WebGL 1 form enables.
  GLSL_WORD_430_FUNCTION = 1u << 4,
  GLSL_WORD_ES100_FUNCTION = 1u << 5,
  // A function or global of the generated stage: the attribute variables,
  // the uniform blocks and arrays, the functions of the prelude.
  GLSL_WORD_GENERATED = 1u << 6,
  // A macro the generated stage defines, which rewrites the word anywhere.
  GLSL_WORD_GENERATED_MACRO = 1u << 7,
};

// Sorted by word. An object, not a function, so that the tables built on it
// need no code to run when the library is loaded.
extern const SReservedWordTable kGLSLReservedWords;

}  // namespace shaderengine
