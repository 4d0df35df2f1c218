// Fuzz target: one whole CompileLUMO2Lab call with one host library. The
// input is split at its first NUL byte: the bytes before it are the
// library's source, the bytes after it the shader's. An input without a NUL
// byte is the library alone, given with a shader that includes the
// library's usual seed name.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "FuzzEntryCall.h"

namespace {

const char kDefaultShader[] =
    "#version 1\n"
    "lumo \"Fuzz/Shader\" {\n"
    "  pass Geometry_Opaque {\n"
    "    attribute { vec3 position : VS_POSITION; }\n"
    "    output vertex { vec4 pos : VS_OUT_POSITION; }\n"
    "    output fragment { vec4 color : FS_COLOR; }\n"
    "    shader vertex {\n"
    "      #include \"Fuzz/Library\"\n"
    "      void main() { pos = vec4(position, 1.0); }\n"
    "    }\n"
    "    shader fragment {\n"
    "      #include \"Fuzz/Library\"\n"
    "      void main() { color = vec4(1.0); }\n"
    "    }\n"
    "  }\n"
    "}\n";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A library that fails to compile prints one line to standard output on
  // every such input; libFuzzer reports on standard error.
  if (std::freopen("/dev/null", "w", stdout) == nullptr) return 0;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find('\0');
  const std::string library = split == std::string::npos ? input : input.substr(0, split);
  const std::string shader = split == std::string::npos ? std::string(kDefaultShader)
                                                        : input.substr(split + 1);
  lumofuzz::CallEntryAndCheck(shader, {library}, {"Fuzz/Library.lumo"});
  return 0;
}
