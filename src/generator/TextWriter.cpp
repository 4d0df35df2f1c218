#include "generator/TextWriter.h"

namespace shaderengine {

CTextWriter::CTextWriter(std::string_view targetName) {
  tooLargeMessage.append("Generated ").append(targetName).append(" text is too large: it would exceed 64 MiB.\n");
}

void CTextWriter::Reset() {
  indentLevel = 0;
  indent.clear();
  held = 0;
  UpdateRoom();
  overflowed = false;
}

void CTextWriter::IncreaseIndent() {
  ++indentLevel;
  UpdateIndent();
}

void CTextWriter::DecreaseIndent() {
  --indentLevel;
  UpdateIndent();
}

void CTextWriter::UpdateIndent() {
  indent.assign(indentLevel > 0 ? static_cast<std::size_t>(indentLevel) : std::size_t{0}, '\t');
}

bool CTextWriter::Line(std::string& out, std::string_view text) { return Append(out, {indent, text, "\n"}); }

bool CTextWriter::LineOf(std::string& out, std::initializer_list<std::string_view> pieces) {
  // The same guard as Append over the whole line.
  std::size_t total = indent.size() + 1;
  for (std::string_view piece : pieces) {
    total += piece.size();
  }
  if (!Admits(out.size() + total)) {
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
