// The seeded generator of valid LUMO shaders: one seed gives one shader
// (with its host libraries and the GLSL device settings it is compiled
// for), the same on every platform.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "GeneratorFeatures.h"

namespace lumovalidity {

struct SGeneratedProgram {
  uint64_t seed = 0;
  // The shader source. It starts with comment lines that record the seed,
  // the features it uses, the GLSL variant selection and the WebGL 1
  // device's texture-LOD support ("// glsl-variants:" and
  // "// glsl-texture-lod:", the option lines of support/GoldenOptions.h).
  std::string source;
  // Host libraries: (given name, source).
  std::vector<std::pair<std::string, std::string>> libraries;
  std::map<std::string, bool> variantSelection;
  int textureLod = 1;
  // The features this program uses (a few of the allowed ones, or none).
  SFeatures used;
};

// allowed: the features a program may use; each program uses at most a few.
SGeneratedProgram GenerateProgram(uint64_t seed, const SFeatures& allowed);

// Reads the variant selection and texture-LOD support from a source's
// leading comment lines (the format GenerateProgram writes).
void ReadProgramOptions(const std::string& source, std::map<std::string, bool>& variantSelection, int& textureLod);

}  // namespace lumovalidity
