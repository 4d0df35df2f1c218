// The Cg text of the built-in shader functions, embedded from
// src/shaderlab/builtins/*.cginc. Headers and braces stand at two tabs,
// statements at three; zorMod and zorUpdateMatrix open their body on the
// header line. zorUpdateMatrix replaces one column of a matrix (Cg indexes
// rows, so the column is a row of the transpose).
#include "shaderlab/ShaderLabBuiltinFunctions.h"

#include "embedded/CgBuiltinTexts.h"

namespace shaderengine {

std::string_view GetShaderLabBaseFunctionsText() { return embedded::kCgBuiltinBaseFunctions; }
std::string_view GetShaderLabShadowFunctionsText() { return embedded::kCgBuiltinShadowFunctions; }
std::string_view GetShaderLabInstancingFunctionsText() { return embedded::kCgBuiltinInstancingFunctions; }
std::string_view GetShaderLabSkinningFunctionsText() { return embedded::kCgBuiltinSkinningFunctions; }

void AppendShaderLabBuiltinFunctions(std::string& out, bool shadow, bool instancing, bool skinning) {
  out += embedded::kCgBuiltinBaseFunctions;
  if (shadow) {
    out += embedded::kCgBuiltinShadowFunctions;
  }
  if (instancing) {
    out += embedded::kCgBuiltinInstancingFunctions;
  }
  if (skinning) {
    out += embedded::kCgBuiltinSkinningFunctions;
  }
}

}  // namespace shaderengine
