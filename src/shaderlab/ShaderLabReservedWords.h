// The words that a name in the Cg text of a CGPROGRAM block cannot be: the
// words Cg and HLSL keep for themselves (the text is compiled as HLSL), their
// type names and built-in functions, and the names that the generated text
// itself declares, calls or takes from the engine's include files.
#pragma once

#include "generator/ReservedWords.h"

namespace shaderengine {

// Where a word of the table comes from: bits of SReservedWord::sources.
enum EShaderLabWordSource : uint32 {
  // Cg's keywords and reserved words.
  CG_WORD_CG = 1u << 0,
  // HLSL's keywords and reserved words (shader model 5).
  CG_WORD_HLSL = 1u << 1,
  // Scalar, vector and matrix type names: float, half, fixed, int, uint,
  // bool, double, dword and the minimum-precision types, each alone, with 1
  // to 4 components and as 1x1 to 4x4 matrices.
  CG_WORD_TYPE = 1u << 2,
  // HLSL's intrinsic functions and Cg's standard library.
  CG_WORD_FUNCTION = 1u << 3,
  // A function, struct or variable of the generated text: the stage structs
  // and their entry points, the functions of the built-in Cg text, and the
  // functions the writer calls on its own (mul, transpose) or in place of a
  // LUMO function (lerp for mix, frac for fract, ...).
  CG_WORD_GENERATED = 1u << 4,
  // A macro or engine name the generated text uses: a name of the engine's
  // include files may be a macro, which rewrites the word anywhere.
  CG_WORD_GENERATED_MACRO = 1u << 5,
};

// Sorted by word. An object, not a function, so that the tables built on it
// need no code to run when the library is loaded.
extern const SReservedWordTable kShaderLabReservedWords;

}  // namespace shaderengine
