// The golden inputs of a back end, the same rule for both: every NAME.lumo of
// tests/golden/BACKEND (its expected files beside it) and every example shader
// (its expected files in tests/golden/BACKEND/examples). An input's host
// libraries are NAME.GIVEN.lumolib beside it, given the name GIVEN; its
// options (support/GoldenOptions.h) are NAME.options beside its expected
// files. Each input is one case of a parameterised test named after its file.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/GoldenOptions.h"
#include "support/ShaderLabTestSupport.h"

namespace lumotest {

struct SGoldenInput : SInputOptions {
  std::string label;       // "float_packing", or "examples/lit" for an example
  bool example = false;    // an example shader rather than an input of the golden folder
  std::string sourcePath;  // the .lumo file
  std::string goldenStem;  // the expected files are goldenStem + their endings
  std::string source;
  LibrarySources libraries;
  std::string problem;  // why the options could not be read; empty when they could

  bool Refuses(const std::string& form) const { return refusedBy.count(form) != 0; }
};

// backEnd: "shaderlab" or "glsl", the folder of tests/golden.
std::vector<SGoldenInput> GoldenInputs(const std::string& backEnd);

// A test name for a label: every character other than a letter or digit as '_'.
std::string TestNameOf(const std::string& label);
// The test name of a golden input, from its label.
std::string GoldenTestName(const ::testing::TestParamInfo<SGoldenInput>& info);

void PrintTo(const SGoldenInput& input, std::ostream* os);

}  // namespace lumotest
