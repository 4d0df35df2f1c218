#include "glsl/GLSLMapper.h"

#include "device/Graph.h"
#include "glsl/GLSLBuiltinFunctions.h"

namespace shaderengine {

namespace {

// How each form of the text spells a call name; empty: as the name stands.
struct SCallSpellings {
  std::string_view form[3];
};
enum ECallForm : std::size_t { CALL_FORM_CORE = 0, CALL_FORM_WEBGL1 = 1, CALL_FORM_WEBGL1_TEXTURE_LOD = 2 };

// Made when the program is compiled; the first row of a name stays.
constexpr SWordRow<SCallSpellings> kCallNameRows[] = {
#include "glsl/GLSLCallNames.inc"
};
constexpr CWordTable<SCallSpellings> kCallNames = MakeWordTable<kCallNameRows>();

}  // namespace

CGLSLMapper::CGLSLMapper(IGraph* graph) {
  InitializeIdentifierMap();
  webGL1 = graph != nullptr && graph->IsWebGL1();
  derivativesInWebGL1 = webGL1 && graph->GetTextureLodSupport() == 1;
  form = !webGL1 ? CALL_FORM_CORE : derivativesInWebGL1 ? CALL_FORM_WEBGL1_TEXTURE_LOD : CALL_FORM_WEBGL1;
}

CGLSLMapper::~CGLSLMapper() = default;

void CGLSLMapper::InitializeIdentifierMap() { identifierMap = {}; }

const std::string_view* CGLSLMapper::FindSpelling(const std::string& name) const {
  const SCallSpellings* spellings = kCallNames.Find(name);
  return spellings != nullptr ? &spellings->form[form] : nullptr;
}

std::size_t CGLSLMapper::GetFunctionCount() const { return kCallNames.Size(); }

void CGLSLMapper::AddUserFunction(const std::string& name) { userFunctions.insert(name); }

void CGLSLMapper::ClearUserFunctions() { userFunctions.clear(); }

bool CGLSLMapper::MapStageFunction(const std::string& name, uint32 shaderType,
                                   std::string& output) const {
  if (!MapFunction(name, output)) {
    return false;
  }
  if (webGL1 && shaderType == SHADER_TYPE_VERTEX) {
    if (name == "zorTextureRaw") output = "texture2D";
    if (name == "zorTextureCubeLODRaw") output = "textureCubeLod";
  }
  return true;
}

std::string CGLSLMapper::UnavailableReason(const std::string& name, uint32 shaderType) const {
  const bool inverse = webGL1 && name == "inverse";
  const bool derivative = name == "dFdx" || name == "dFdy";
  if (!inverse && !derivative) {
    return std::string();
  }
  if (inverse) {
    return "Function inverse is not available in WebGL1.\n";
  }
  if (shaderType != SHADER_TYPE_FRAGMENT) {
    return "Function " + name + " is not available in the vertex stage.\n";
  }
  if (webGL1 && !derivativesInWebGL1) {
    return "Function " + name + " is not available in WebGL1 without the standard derivatives extension.\n";
  }
  return std::string();
}

std::string CGLSLMapper::MapIdentifier(std::string name) const {
  const auto found = identifierMap.find(name);
  return found != identifierMap.end() ? found->second : name;
}

bool CGLSLMapper::RenamesCall(const std::string& name) const {
  const std::string_view* spelling = FindSpelling(name);
  return spelling != nullptr && !spelling->empty() && *spelling != name;
}

bool CGLSLMapper::MapFunction(const std::string& name, std::string& output) const {
  if (const std::string_view* spelling = FindSpelling(name)) {
    if (spelling->empty()) {
      output = name;
    } else {
      output.assign(spelling->data(), spelling->size());
    }
    return true;
  }
  if (userFunctions.count(name) != 0) {
    output = name;
    return true;
  }
  return false;
}

}  // namespace shaderengine
