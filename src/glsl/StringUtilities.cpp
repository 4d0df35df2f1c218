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

}  // namespace shaderengine
