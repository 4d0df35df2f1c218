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

// Appends the prelude of one stage to text.
void AppendGLSLBuiltinFunctions(std::string& text, IGraph* graph, bool shadow, uint32 shaderType,
                                int32 shadowKind, bool instancing, bool skinning,
                                uint32 colorSpace);

// zorTexture and, in the fragment stage, zorTextureCube and zorTextureCubeLOD.
std::string BuildGLSLTextureFunctions(IGraph* graph, uint32 shaderType, uint32 colorSpace);

}  // namespace shaderengine
