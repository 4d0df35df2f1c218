#include "shaderlab/ShaderLabMapper.h"

namespace shaderengine {

namespace {

// Made when the program is compiled; the first row of a name stays.
constexpr SWordRow<std::string_view> kCallNameRows[] = {
#include "shaderlab/ShaderLabCallNames.inc"
};
constexpr CWordTable<std::string_view> kCallNames = MakeWordTable<kCallNameRows>();

}  // namespace

CShaderLabMapper::CShaderLabMapper() { InitializeIdentifierMap(); }

CShaderLabMapper::~CShaderLabMapper() = default;

void CShaderLabMapper::InitializeIdentifierMap() { identifierMap.clear(); }

void CShaderLabMapper::AddUserFunction(const std::string& name, const std::string& typeText) {
  userFunctions.TryEmplace(name, typeText);
}

void CShaderLabMapper::ClearUserFunctions() { userFunctions.Clear(); }

bool CShaderLabMapper::MapFunction(const std::string& name, std::string& result) const {
  if (const std::string_view* builtin = kCallNames.Find(name)) {
    result.assign(builtin->data(), builtin->size());
    return true;
  }
  if (userFunctions.Find(name) != nullptr) {
    result = name;
    return true;
  }
  return false;
}

bool CShaderLabMapper::MapCall(const std::string& name, std::size_t argumentCount,
                               std::string& result) const {
  if (!MapFunction(name, result)) {
    return false;
  }
  // Cg's atan2 takes two arguments; the one-argument arc tangent is atan.
  if (name == "atan" && argumentCount == 1 && kCallNames.Find(name) != nullptr) {
    result = "atan";
  }
  return true;
}

bool CShaderLabMapper::FindCallName(const std::string& name, std::size_t argumentCount,
                                    std::string_view& result) const {
  if (const std::string_view* builtin = kCallNames.Find(name)) {
    // Cg's atan2 takes two arguments; the one-argument arc tangent is atan.
    result = argumentCount == 1 && name == "atan" ? std::string_view("atan") : *builtin;
    return true;
  }
  if (userFunctions.Find(name) == nullptr) {
    return false;
  }
  result = name;
  return true;
}

bool CShaderLabMapper::FindVertexCallName(const std::string& name, std::size_t argumentCount,
                                          std::string_view& result, std::string_view& trailing) const {
  trailing = std::string_view();
  if (!FindCallName(name, argumentCount, result)) {
    return false;
  }
  if (result == "UNITY_SAMPLE_TEX2D") {
    result = "UNITY_SAMPLE_TEX2D_LOD";
    trailing = ", 0.0";
  } else if (result == "UNITY_SAMPLE_TEXCUBE") {
    result = "UNITY_SAMPLE_TEXCUBE_LOD";
    trailing = ", 0.0";
  }
  return true;
}

const std::string* CShaderLabMapper::FindUserFunctionType(const std::string& name) const {
  return userFunctions.Find(name);
}

std::string CShaderLabMapper::GetUserFunctionType(const std::string& name) const {
  const std::string* type = userFunctions.Find(name);
  return type ? *type : std::string();
}

bool CShaderLabMapper::RenamesCall(std::string_view name) const {
  const std::string_view* builtin = kCallNames.Find(name);
  return builtin != nullptr && *builtin != name;
}

std::string CShaderLabMapper::DescribeUnknownCall(const std::string& name) const {
  if (name == "inverse") {
    return "Function inverse is not available in Cg.\n";
  }
  return "Undefined function " + name + " found.\n";
}

std::string CShaderLabMapper::MapIdentifier(std::string name) const {
  const auto it = identifierMap.find(name);
  return it == identifierMap.end() ? name : it->second;
}

std::size_t CShaderLabMapper::GetBuiltinFunctionCount() const { return kCallNames.Size(); }

}  // namespace shaderengine
