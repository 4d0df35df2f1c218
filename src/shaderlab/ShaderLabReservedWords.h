// The words that a name in the Cg text of a CGPROGRAM block cannot be: the
// words Cg and HLSL keep for themselves (the text is compiled as HLSL), their
// type names and built-in functions, and the names that the generated text
// itself declares, calls or takes from the engine's include files.
#pragma once

#include "frontend/CommonCompileParam.h"
#include "frontend/WordTable.h"

namespace shaderengine {

// Where a word of the table comes from: the bits of its value, each
// explained where it is defined.
enum EShaderLabWordSource : uint32 {
#include "shaderlab/ShaderLabWordSources.inc"
};

// Each word once, in byte order (ShaderLabVocabulary.inc). An object made
// when the program is compiled, so that the tables built on it need no code
// to run when the library is loaded.
extern const CWordTable<uint32> kShaderLabReservedWords;

}  // namespace shaderengine
