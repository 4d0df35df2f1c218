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

bool CShaderLabTextWriter::Append(std::string& out, std::initializer_list<std::string_view> pieces) {
  std::size_t total = 0;
  for (std::string_view piece : pieces) {
    total += piece.size();
  }
  // Checked before anything grows: out.size() never exceeds the limit.
  if (overflowed || out.size() > maxTextSize || total > maxTextSize - out.size()) {
    overflowed = true;
    return false;
  }
  for (std::string_view piece : pieces) {
    out.append(piece.data(), piece.size());
  }
  return true;
}

bool CShaderLabTextWriter::Line(std::string& out, std::string_view text) {
  return Append(out, {indent, text, "\n"});
}

}  // namespace shaderengine
