// The LUMO inputs that the golden-file and validator tests run over: every
// tests/golden/glsl/*.lumo file and every examples/*.lumo shader, with the
// options a golden input may give in its leading comment lines
// (support/GoldenOptions.h).
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "GLSLTestSupport.h"
#include "support/Golden.h"
#include "support/GoldenOptions.h"

namespace glsltest {

struct SGoldenInput {
  std::string label;       // e.g. "float_packing" or "examples/unlit"
  std::string sourcePath;  // the .lumo file
  std::string goldenStem;  // golden files are goldenStem + ".glsl430.txt" / ".glsl120.txt"
  std::string source;
  std::map<std::string, bool> variants;
  int32 textureLod = 1;
  bool refusedByWebGL1 = false;

  // Whether generation for the kind of device succeeds.
  bool Accepted(bool webGL1) const { return !(webGL1 && refusedByWebGL1); }
};

inline void ReadOptions(SGoldenInput& input) {
  std::set<std::string> refusedBy;
  lumotest::ReadGlslOptions(input.source, input.variants, input.textureLod, &refusedBy);
  input.refusedByWebGL1 = refusedBy.count("glsl120") != 0;
}

inline std::vector<SGoldenInput> GoldenInputs() {
  std::vector<SGoldenInput> inputs;
  const std::string goldenDir = std::string(LUMO_TESTS_DIR) + "/golden/glsl";
  const auto add = [&inputs](const std::string& path, const std::string& label, const std::string& stem) {
    SGoldenInput input;
    input.label = label;
    input.sourcePath = path;
    input.goldenStem = stem;
    input.source = lumotest::ReadFileText(path);
    ReadOptions(input);
    inputs.push_back(input);
  };
  for (const std::string& path : lumotest::ListFiles(goldenDir, ".lumo")) {
    const std::string stem = std::filesystem::path(path).stem().string();
    add(path, stem, goldenDir + "/" + stem);
  }
  for (const std::string& path : lumotest::ListFiles(lumotest::SourcePath("examples"), ".lumo")) {
    const std::string stem = std::filesystem::path(path).stem().string();
    add(path, "examples/" + stem, goldenDir + "/examples/" + stem);
  }
  return inputs;
}

inline SGeneration GenerateInput(const SGoldenInput& input, bool webGL1) {
  return Generate(input.source, SDevice{webGL1, webGL1 ? input.textureLod : 1}, input.variants);
}

}  // namespace glsltest
