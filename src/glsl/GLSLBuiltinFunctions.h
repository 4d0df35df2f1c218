// The GLSL text of the system's own shader functions (the prelude) that is
// written into every stage, chosen by shader type, pass flags, device and
// colour space.
#pragma once

#include <string>

#include "frontend/CommonCompileParam.h"

class IGraph;

namespace shaderengine {

// Shadow kinds of the prelude.
inline constexpr int32 kShadowKindNormal = 1;
inline constexpr int32 kShadowKindVariance = 2;

// The prelude's own transpose, which a WebGL 1 class stage calls in place
// of the transpose that GLSL ES 1.00 lacks.
inline constexpr const char* kGLSLTransposeHelper = "zorTranspose";

// Appends the prelude of one stage to text.
void AppendGLSLBuiltinFunctions(std::string& text, IGraph* graph, bool shadow, uint32 shaderType,
                                int32 shadowKind, bool instancing, bool skinning,
                                uint32 colorSpace);

// zorTexture and, in the fragment stage, zorTextureCube and zorTextureCubeLOD.
std::string BuildGLSLTextureFunctions(IGraph* graph, uint32 shaderType, uint32 colorSpace);

// The transpose helper, one overload per matrix size asked for, as a piece
// of the prelude (empty when none is asked for).
std::string BuildGLSLTransposeFunctions(bool mat2, bool mat3, bool mat4);

// The message for a call of a shader function that the stage's prelude does
// not define (a fragment-only function in the vertex stage, a function of a
// pass extension the pass does not enable), or empty when the prelude
// defines it or the name is no function of the prelude.
std::string GLSLPreludeLacks(const std::string& name, uint32 shaderType, bool shadow,
                             bool instancing, bool skinning);

}  // namespace shaderengine
