// The Cg text of the system's own shader functions, which every CGPROGRAM
// block carries: the base text (zorMod, zorUpdateMatrix, light-map UV,
// colour-space stubs) always, and the shadow, instancing and skinning texts
// when the pass enables them. The texts are the files
// src/shaderlab/builtins/*.cginc, embedded at build time.
#pragma once

#include <string>
#include <string_view>

namespace shaderengine {

std::string_view GetShaderLabBaseFunctionsText();
std::string_view GetShaderLabShadowFunctionsText();
std::string_view GetShaderLabInstancingFunctionsText();
std::string_view GetShaderLabSkinningFunctionsText();

// Appends the base text, then each enabled text in the order shadow,
// instancing, skinning. Each text starts with a line feed and ends with a
// line of one tab and no line feed.
void AppendShaderLabBuiltinFunctions(std::string& out, bool shadow, bool instancing, bool skinning);

}  // namespace shaderengine
