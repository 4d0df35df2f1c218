// The words that a name in a GLSL stage cannot be: the words that GLSL 4.30
// core or GLSL ES 1.00 (the WebGL 1 form is loaded as such) keep for
// themselves, their built-in functions, and the names that the generated
// stage itself declares or defines.
#pragma once

#include "frontend/CommonCompileParam.h"
#include "frontend/WordTable.h"

namespace shaderengine {

// Where a word of the table comes from: the bits of its value, each
// explained where it is defined.
enum EGLSLWordSource : uint32 {
#include "glsl/GLSLWordSources.inc"
};

// Each word once, in byte order (GLSLVocabulary.inc); made when the
// program is compiled.
extern const CWordTable<uint32> kGLSLReservedWords;

}  // namespace shaderengine
