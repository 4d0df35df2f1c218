// The GLSL targets of lumoc: runs the entry's compile road and the GLSL
// generator, and writes the whole output description as one JSON document.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "generator/ShaderGenerator.h"

namespace lumoc {

// A JSON string literal, quotes included. Valid UTF-8 passes through; a byte
// that begins no valid UTF-8 sequence is written as the code point of the
// same number (\u00XX), so the document is always valid JSON.
std::string JsonString(const std::string& text);

// The output description as JSON: name, target, and per pass its pass
// type, render state, variants and, per stage ("vertex", "fragment"), the
// code and the attribute, input, output, uniform and sampler lists. A
// uniform or sampler whose name the stage's text spells otherwise (with the
// stage's suffix) also carries "writtenName".
std::string WriteGlslJson(const shaderengine::SCustomShaderDescriptor& descriptor,
                          const std::string& target);

struct SGlslRequest {
  std::string target;  // "glsl430" or "glsl120"
  int textureLod = 1;
  std::map<std::string, bool> variants;  // the variant selection
  std::string shaderPath;                // the shader's name in messages
  std::string shaderSource;
  std::vector<std::pair<std::string, std::string>> libraries;  // (given name, source)
  std::string outputDirectory;  // empty: the JSON goes to standard output
};

// Runs one GLSL request. Without an output directory the JSON goes to
// standard output; with one it goes to DIR/<stem>.json and each stage's code
// to DIR/<stem>.pass<N>.vert or .frag (N counts passes from 0). The status
// goes to standard error: "Success!!", or the failure as the entry composes
// it. Returns the exit status: 0
// success, 1 compile or generation failure, 2 an output that cannot be
// written.
int RunGlslTarget(const SGlslRequest& request);

}  // namespace lumoc
