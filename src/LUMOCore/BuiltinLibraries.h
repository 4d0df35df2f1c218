// The three LUMO libraries that are part of the system, held as source text.
// The texts are embedded at build time from src/LUMOCore/*.lumo, the one
// place where they are edited.
#pragma once

#include <map>
#include <string>

namespace shaderengine {

// Library name to source text: "LUMOCore/Common", "LUMOCore/Lighting" and
// "LUMOCore/Texture". Each text declares, after lumolib, its own key.
std::map<std::string, std::string> GetBuiltinLibrarySources();

const std::string& GetBuiltinCommonSource();
const std::string& GetBuiltinTextureSource();
const std::string& GetBuiltinLightingSource();

}  // namespace shaderengine
