#include "shaderlab/ShaderLabVariableTable.h"

namespace shaderengine {

void SShaderLabVariableTable::EnsureScope() {
  if (scopeNames.empty()) {
    scopeNames.emplace_back();
  }
}

void SShaderLabVariableTable::PushScope() { scopeNames.emplace_back(); }

void SShaderLabVariableTable::PopScope() {
  if (scopeNames.empty()) {
    return;
  }
  for (const std::string& name : scopeNames.back()) {
    visible.erase(name);
  }
  scopeNames.pop_back();
}

void SShaderLabVariableTable::Declare(const std::string& name, const std::string& cgType,
                                      bool isArray) {
  EnsureScope();
  if (visible.emplace(name, SEntry(cgType, isArray)).second) {
    scopeNames.back().push_back(name);
  }
}

const SShaderLabVariableTable::SEntry* SShaderLabVariableTable::Find(const std::string& name) const {
  if (scopeNames.empty()) {
    return nullptr;
  }
  const auto it = visible.find(name);
  return it == visible.end() ? nullptr : &it->second;
}

}  // namespace shaderengine
