#include "glsl/FormatString.h"

#include <cstdarg>
#include <cstdio>

#include "glsl/StackMemory.h"

namespace shaderengine {

std::string FormatString(const char* format, ...) {
  if (format == nullptr) {
    return std::string();
  }
  va_list args;
  va_start(args, format);
  // The measuring pass consumes its own copy, so the writing pass below reads
  // the arguments from the start.
  va_list measureArgs;
  va_copy(measureArgs, args);
  const int length = std::vsnprintf(nullptr, 0, format, measureArgs);
  va_end(measureArgs);
  if (length <= 0) {
    va_end(args);
    return std::string();
  }

  // The stack area lives in this frame, so a block carved from it stays
  // valid until this function returns.
  alignas(16) unsigned char stackArea[memory::kStackScratchLimit];
  const std::size_t size = static_cast<std::size_t>(length) + 1;
  memory::StackMemory scratch(memory::ReserveScratchBlock(size, stackArea));
  if (scratch.Get() == nullptr) {
    va_end(args);
    return std::string();
  }
  char* text = static_cast<char*>(scratch.Get());
  std::vsnprintf(text, size, format, args);
  va_end(args);
  return std::string(text);
}

}  // namespace shaderengine
