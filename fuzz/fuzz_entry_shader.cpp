// Fuzz target: one whole CompileLUMO2Lab call with the input as the shader
// source (up to its first NUL byte, as a C caller would pass it).
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzEntryCall.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string shader(reinterpret_cast<const char*>(data), size);
  lumofuzz::CallEntryAndCheck(shader, {}, {});
  return 0;
}
