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

bool CShaderLabTextWriter::LineOf(std::string& out, std::initializer_list<std::string_view> pieces) {
  // The same guard as Append over the whole line.
  std::size_t total = indent.size() + 1;
  for (std::string_view piece : pieces) {
    total += piece.size();
  }
  if (overflowed || out.size() + total > maxTextSize) {
    overflowed = true;
    return false;
  }
  out.append(indent);
  for (std::string_view piece : pieces) {
    out.append(piece.data(), piece.size());
  }
  out.push_back('\n');
  return true;
}

}  // namespace shaderengine
