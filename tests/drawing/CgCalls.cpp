#include "drawing/CgCalls.h"

#include <cctype>

namespace drawing {

namespace {

bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\n");
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

// The word before position `at`, over blanks.
std::string WordBefore(const std::string& text, size_t at) {
  size_t end = at;
  while (end > 0 && text[end - 1] == ' ') --end;
  size_t start = end;
  while (start > 0 && IsNameCharacter(text[start - 1])) --start;
  return text.substr(start, end - start);
}

}  // namespace

std::vector<SCgCall> FindCgCalls(const std::string& text, const std::string& function) {
  std::vector<SCgCall> calls;
  const std::string opening = function + "(";
  for (size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at + 1)) {
    if ((at > 0 && IsNameCharacter(text[at - 1])) || WordBefore(text, at).rfind("float", 0) == 0) continue;
    SCgCall call;
    call.start = at;
    int depth = 0;
    std::string argument;
    size_t i = at + opening.size();
    for (; i < text.size(); ++i) {
      const char c = text[i];
      if (c == '(') ++depth;
      if (c == ')' && depth-- == 0) break;
      if (c == ',' && depth == 0) {
        call.arguments.push_back(Trimmed(argument));
        argument.clear();
        continue;
      }
      argument += c;
    }
    if (i == text.size()) break;  // unbalanced: the text ends inside the call
    call.arguments.push_back(Trimmed(argument));
    call.end = i + 1;
    calls.push_back(call);
  }
  return calls;
}

}  // namespace drawing
