#include "shaderlab/ShaderLabVariableTable.h"

namespace shaderengine {

void SShaderLabVariableTable::EnsureScope() {
  if (scopeStarts.empty()) {
    scopeStarts.push_back(visible.Size());
  }
}

void SShaderLabVariableTable::PushScope() { scopeStarts.push_back(visible.Size()); }

void SShaderLabVariableTable::PopScope() {
  if (scopeStarts.empty()) {
    return;
  }
  visible.TruncateTo(scopeStarts.back());
  scopeStarts.pop_back();
}

void SShaderLabVariableTable::Declare(std::string_view name, std::string_view cgType,
                                      bool isArray) {
  EnsureScope();
  if (visible.TryEmplace(name, cgType, isArray) && IsShaderLabMatrixCgType(cgType)) {
    matrixNames.Add(name);
  }
}

}  // namespace shaderengine
