#include "shaderlab/ShaderLabTextWriter.h"

namespace shaderengine {

void CShaderLabTextWriter::IncreaseIndent() {
  ++indentLevel;
  UpdateIndent();
}

void CShaderLabTextWriter::DecreaseIndent() {
  --indentLevel;
  UpdateIndent();
}

void CShaderLabTextWriter::UpdateIndent() {
  indent.assign(indentLevel > 0 ? static_cast<std::size_t>(indentLevel) : std::size_t{0}, '\t');
}

bool CShaderLabTextWriter::Line(std::string& out, std::string_view text) {
  return Append(out, {indent, text, "\n"});
}

}  // namespace shaderengine
