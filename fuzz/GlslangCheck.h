// glslang's front end in-process: parses one GLSL stage text the way a
// driver's compiler would, so that the fuzz targets and the benchmark can
// check or time the GLSL the back end writes without starting a program.
#pragma once

#include <string>

namespace lumofuzz {

enum class EGlslStage { Vertex, Fragment };

// Parses text as one stage; true when glslang accepts it. The info log
// (errors and warnings) goes to log. Initialises glslang on first use; safe
// to call from one thread at a time.
bool ParseWithGlslang(const std::string& text, EGlslStage stage, std::string& log);

}  // namespace lumofuzz
