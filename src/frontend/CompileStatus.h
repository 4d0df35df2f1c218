// The ordered message list of one compiler or generator.
#pragma once

#include <string>
#include <vector>

namespace shaderengine {

struct SCompileStatus {
  // Each message is one complete text as its reporter composed it; most end
  // in "\n". Messages are only ever appended.
  std::vector<std::string> messages;
};

}  // namespace shaderengine
