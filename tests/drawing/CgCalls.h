// Finds the calls of a function in a Cg program text, with their arguments
// (split at the commas outside parentheses), so that the tests can look at
// an argument or rewrite a call.
#pragma once

#include <string>
#include <vector>

namespace drawing {

struct SCgCall {
  size_t start = 0;  // where the function's name begins
  size_t end = 0;    // just past the closing parenthesis
  std::vector<std::string> arguments;  // each without the blanks around it
};

// The calls of `function` in `text` in order; a definition (the name after
// a type word "float...") is no call.
std::vector<SCgCall> FindCgCalls(const std::string& text, const std::string& function);

}  // namespace drawing
