// The LUMO inputs that the golden-file, validator and drawing tests run
// over: the GLSL back end's golden inputs (support/GoldenInputs.h), each
// generated for a kind of device with its options.
#pragma once

#include <string>
#include <vector>

#include "GLSLTestSupport.h"
#include "support/GoldenInputs.h"

namespace glsltest {

struct SGoldenInput : lumotest::SGoldenInput {
  // Whether generation for the kind of device succeeds.
  bool Accepted(bool webGL1) const { return !Refuses(webGL1 ? "glsl120" : "glsl430"); }
};

inline std::vector<SGoldenInput> GoldenInputs() {
  std::vector<SGoldenInput> inputs;
  // An input whose options cannot be read fails its golden test.
  for (const lumotest::SGoldenInput& input : lumotest::GoldenInputs("glsl")) inputs.push_back(SGoldenInput{input});
  return inputs;
}

inline SGeneration GenerateInput(const lumotest::SGoldenInput& input, bool webGL1) {
  return Generate(Compile(input.source, input.libraries), SDevice{webGL1, webGL1 ? input.textureLod : 1},
                  input.variants);
}

}  // namespace glsltest
