#include "LUMOCore/BuiltinLibraries.h"

#include "embedded/BuiltinLibraryTexts.h"

namespace shaderengine {

const std::string& GetBuiltinCommonSource() {
  static const std::string text(embedded::kBuiltinLibraryCommon);
  return text;
}

const std::string& GetBuiltinTextureSource() {
  static const std::string text(embedded::kBuiltinLibraryTexture);
  return text;
}

const std::string& GetBuiltinLightingSource() {
  static const std::string text(embedded::kBuiltinLibraryLighting);
  return text;
}

std::map<std::string, std::string> GetBuiltinLibrarySources() {
  return {
      {"LUMOCore/Common", GetBuiltinCommonSource()},
      {"LUMOCore/Texture", GetBuiltinTextureSource()},
      {"LUMOCore/Lighting", GetBuiltinLightingSource()},
  };
}

}  // namespace shaderengine
