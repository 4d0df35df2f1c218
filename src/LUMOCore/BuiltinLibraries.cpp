#include "LUMOCore/BuiltinLibraries.h"

#include <cstddef>

namespace shaderengine {
namespace embedded {

// Defined in the source generated from src/LUMOCore/*.lumo.
extern const char kBuiltinCommonText[];
extern const std::size_t kBuiltinCommonLength;
extern const char kBuiltinTextureText[];
extern const std::size_t kBuiltinTextureLength;
extern const char kBuiltinLightingText[];
extern const std::size_t kBuiltinLightingLength;

}  // namespace embedded

const std::string& GetBuiltinCommonSource() {
  static const std::string text(embedded::kBuiltinCommonText, embedded::kBuiltinCommonLength);
  return text;
}

const std::string& GetBuiltinTextureSource() {
  static const std::string text(embedded::kBuiltinTextureText, embedded::kBuiltinTextureLength);
  return text;
}

const std::string& GetBuiltinLightingSource() {
  static const std::string text(embedded::kBuiltinLightingText, embedded::kBuiltinLightingLength);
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
