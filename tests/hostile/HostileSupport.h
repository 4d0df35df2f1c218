// Helpers of the hostile-input tests: one whole call of the exported entry
// (through the shared library, as a host makes it) on a thread with a host's
// 1 MiB stack, and sources built around a hostile piece.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "LUMOCompiler.h"
#include "device/Graph.h"
#include "export/CompileRequest.h"
#include "glsl/GLSLGenerator.h"
#include "support/SmallStack.h"

namespace hostile {

using lumotest::RunOnSmallStack;

// The outcome of one call as the host sees it.
struct SEntryResult {
  bool succeeded = false;
  std::string text;
  std::string message;  // empty unless copied
  int copied = -1;
  int length = -1;
};

using LibraryList = std::vector<std::pair<std::string, std::string>>;  // (given name, source)

// One call on the calling thread, with a buffer big enough for any message
// the source can cause (a located report quotes the whole source line).
inline SEntryResult CallEntry(const std::string& source, const LibraryList& libraries = {}) {
  std::vector<const char*> names;
  std::vector<const char*> sources;
  for (const auto& library : libraries) {
    names.push_back(library.first.c_str());
    sources.push_back(library.second.c_str());
  }
  size_t librariesSize = 0;
  for (const auto& library : libraries) librariesSize += library.second.size();
  std::vector<char> buffer(2 * (source.size() + librariesSize) + (1 << 16), '\0');
  SEntryResult result;
  const char* text = CompileLUMO2Lab(source.c_str(), "Hostile.lumo", sources.data(), names.data(),
                                     static_cast<int>(libraries.size()), buffer.data(),
                                     static_cast<int>(buffer.size()), &result.length,
                                     &result.copied, &result.succeeded);
  result.text = text;
  if (result.copied == 1) result.message = buffer.data();
  return result;
}

// The same call on a thread with a host's stack.
inline SEntryResult CallEntryOnHostStack(const std::string& source, const LibraryList& libraries = {}) {
  SEntryResult result;
  RunOnSmallStack([&] { result = CallEntry(source, libraries); });
  return result;
}

// A shader whose fragment program holds `items` (whole lines, each ending
// in a line feed) before its functions, and whose main holds `body` on a
// line of its own, between a declaration of x and the write of the colour.
inline std::string ShaderWithFragment(const std::string& items, const std::string& body) {
  return "#version 1\n"
         "lumo \"Hostile\"\n"
         "{\n"
         "\tpass Geometry_Opaque\n"
         "\t{\n"
         "\t\tattribute { vec3 position : VS_POSITION; }\n"
         "\t\toutput vertex { vec4 pos : VS_OUT_POSITION; }\n"
         "\t\toutput fragment { vec4 color : FS_COLOR; }\n"
         "\t\tshader vertex { void main() { pos = vec4(position, 1.0); } }\n"
         "\t\tshader fragment {\n" +
         items +
         "\t\tfloat f(float v) { return v; } void main() { float x = 0.0;\n" +
         body +
         "\n"
         "\t\tcolor = vec4(x); } }\n"
         "\t}\n"
         "}\n";
}

inline std::string ShaderWithFragmentBody(const std::string& body) {
  return ShaderWithFragment("", body);
}

// The line of the body in ShaderWithFragment, counted from 1.
inline int BodyLine(const std::string& items) {
  int line = 12;
  for (char c : items) line += c == '\n' ? 1 : 0;
  return line;
}

// The shader compiler's report of a located parse error in the fragment
// main, as the entry puts it into the buffer: the located message, then
// the lines of every enclosing reader.
inline std::string ParseErrorInMain(int line, const std::string& sourceLine,
                                    const std::string& message) {
  return "[ShaderCompileError] Hostile.lumo(" + std::to_string(line) +
         ") : Shader parsing error occurred.\n> " + sourceLine + "\n" + message +
         "Failed to read function.\n"
         "Failed to read shader program.\n"
         "Failed to read render pass.\n"
         "Failed to read LUMO.\n";
}

// The tokenizer's report of a character it cannot read.
inline std::string TokenizeError(const std::string& character, const std::string& message) {
  return "[ShaderCompileError] Hostile.lumo : Shader tokenize error occurred.\n"
         "Invalid charactor : " + character + "\n" + message + "Analyze Token Error.\n";
}

// The GLSL back end on a source, as the fuzz target drives it: the entry's
// compile road, then the generator for one kind of device, every variant
// off. Empty messages and true on success.
struct SGLSLResult {
  bool compiled = false;
  bool generated = false;
  std::vector<std::string> messages;
};

inline SGLSLResult GenerateGLSL(const std::string& source, bool webGL1) {
  SGLSLResult result;
  shaderengine::SCompileRequest request;
  request.source = source;
  request.shaderName = "Hostile.lumo";
  request.printLibraryFailureLine = false;
  shaderengine::SCompileOutcome compiled;
  result.compiled = shaderengine::RunCompileRoad(request, compiled) && compiled.shader != nullptr;
  if (!result.compiled) return result;
  graphgl::CGraph graph(webGL1, 1);
  shaderengine::CGLSLGenerator generator(&graph);
  result.generated = generator.Generate(compiled.shader, compiled.primitiveAttributes,
                                        compiled.libraryMap, {});
  result.messages = generator.GetCompileStatus()->messages;
  return result;
}

inline SGLSLResult GenerateGLSLOnHostStack(const std::string& source, bool webGL1) {
  SGLSLResult result;
  RunOnSmallStack([&] { result = GenerateGLSL(source, webGL1); });
  return result;
}

inline std::string Repeat(const std::string& piece, size_t count) {
  std::string text;
  text.reserve(piece.size() * count);
  for (size_t i = 0; i < count; ++i) text += piece;
  return text;
}

}  // namespace hostile
