#include "glsl/StringUtilities.h"

namespace shaderengine {

std::string JoinFromIndex(int startIndex, const std::vector<std::string>& items) {
  if (startIndex < 0 || static_cast<size_t>(startIndex) >= items.size()) {
    return std::string();
  }
  std::string result;
  for (size_t i = static_cast<size_t>(startIndex); i < items.size(); ++i) {
    if (i != static_cast<size_t>(startIndex)) {
      result += ',';
    }
    result += items[i];
  }
  return result;
}

std::string ExtractUrl(const std::string& text) {
  if (text.empty()) {
    return std::string();
  }
  const size_t start = text.find("http");
  if (start == std::string::npos) {
    return std::string();
  }
  const size_t end = text.find(' ', start);
  const std::string candidate =
      text.substr(start, end == std::string::npos ? std::string::npos : end - start);
  if (candidate.compare(0, 7, "http://") == 0 || candidate.compare(0, 8, "https://") == 0) {
    return candidate;
  }
  return std::string();
}

bool ContainsWord(const std::string& text, const char* word) {
  const auto isWordChar = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  };
  const size_t length = std::char_traits<char>::length(word);
  if (length == 0) return false;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const bool startsWord = at == 0 || !isWordChar(text[at - 1]);
    const bool endsWord = at + length == text.size() || !isWordChar(text[at + length]);
    if (startsWord && endsWord) return true;
  }
  return false;
}

}  // namespace shaderengine
