// The GLSL output description as one JSON document (lumoc's GLSL targets
// write it).
#pragma once

#include <string>

#include "generator/ShaderGenerator.h"

namespace shaderengine {

// A JSON string literal, quotes included. Valid UTF-8 passes through; a byte
// that begins no valid UTF-8 sequence is written as the code point of the
// same number (\u00XX), so the document is always valid JSON.
std::string JsonString(const std::string& text);

// The output description as JSON: name, target, and per pass its pass
// type, render state, variants and, per stage ("vertex", "fragment"), the
// code and the attribute, input, output, uniform and sampler lists. A
// uniform or sampler whose name the stage's text spells otherwise (with the
// stage's suffix) also carries "writtenName".
std::string WriteGLSLJson(const SCustomShaderDescriptor& descriptor, const std::string& target);

}  // namespace shaderengine
