// Helpers of the GLSL back-end tests: compile a LUMO source through the
// entry's compile road and run the GLSL generator over it for one kind of
// device.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "device/Graph.h"
#include "export/CompileRequest.h"
#include "glsl/GLSLGenerator.h"

namespace glsltest {

using namespace shaderengine;

// The two kinds of device the back end writes for.
struct SDevice {
  bool webGL1 = false;
  int32 textureLod = 1;
};
inline constexpr SDevice kCore430{false, 1};
inline constexpr SDevice kWebGL1{true, 1};

// Compiles a shader source (and host libraries) as the entry does; fails the
// current test when it does not compile.
inline SCompileOutcome Compile(const std::string& source,
                               const std::vector<std::pair<std::string, std::string>>& libraries = {}) {
  SCompileRequest request;
  request.source = source;
  request.shaderName = "test";
  request.libraries = libraries;
  request.printLibraryFailureLine = false;
  SCompileOutcome outcome;
  const bool compiled = RunCompileRoad(request, outcome);
  EXPECT_TRUE(compiled) << outcome.message;
  return outcome;
}

// One generation: its result, messages and output description.
struct SGeneration {
  bool succeeded = false;
  std::vector<std::string> messages;
  std::shared_ptr<SCustomShaderDescriptor> descriptor;
  uint32 paddingCount = 0;

  const SCustomShaderPassState& Pass(size_t index) const {
    return std::get<0>(descriptor->passes.at(index));
  }
  const std::map<std::string, bool>& Variants(size_t index) const {
    return std::get<1>(descriptor->passes.at(index));
  }
  const SCustomShaderStage& Stage(size_t pass, int32 shaderType) const {
    return *Pass(pass).stages.at(shaderType);
  }
  const std::string& Code(size_t pass, int32 shaderType) const { return Stage(pass, shaderType).code; }
};

inline SGeneration Generate(const SCompileOutcome& compiled, SDevice device,
                            const std::map<std::string, bool>& selection = {}) {
  SGeneration result;
  graphgl::CGraph graph(device.webGL1, device.textureLod);
  CGLSLGenerator generator(&graph);
  if (compiled.shader != nullptr) {
    result.succeeded = generator.Generate(compiled.shader, compiled.primitiveAttributes,
                                          compiled.libraryMap, selection);
  }
  result.messages = generator.GetCompileStatus()->messages;
  result.descriptor = generator.GetCustomShaderDescriptor();
  result.paddingCount = generator.GetPaddingCount();
  return result;
}

inline SGeneration Generate(const std::string& source, SDevice device,
                            const std::map<std::string, bool>& selection = {}) {
  return Generate(Compile(source), device, selection);
}

// A shader of one pass with the given pass items.
inline std::string OnePass(const std::string& items, const std::string& queue = "Geometry_Opaque") {
  return "#version 1\nlumo \"test\"\n{\n\tpass " + queue + "\n\t{\n" + items + "\n\t}\n}\n";
}

// A pass whose generation fails, and the whole message chain it fails with.
struct SFailureCase {
  const char* label;
  std::string items;  // the pass items (OnePass)
  SDevice device;
  std::vector<std::string> messages;
};

// The generation of the case fails with its messages and keeps no pass.
inline void ExpectFailsWithTheWholeChain(const SFailureCase& row) {
  const SGeneration result = Generate(OnePass(row.items), row.device);
  EXPECT_FALSE(result.succeeded);
  EXPECT_EQ(result.messages, row.messages);
  EXPECT_TRUE(result.descriptor->passes.empty());
}

inline std::string FailureCaseName(const ::testing::TestParamInfo<SFailureCase>& info) {
  return std::string(info.param.label);
}

// Minimal programs for a stage whose own program does not matter.
inline const char* const kEmptyVertex = "shader vertex { void main() {} }\n";
inline const char* const kEmptyFragment = "shader fragment { void main() {} }\n";

// The text of the lines of a stage's code between the first line that
// starts with `from` and the first later line that starts with `to`.
inline std::string Section(const std::string& code, const std::string& from, const std::string& to) {
  const size_t start = code.find(from);
  if (start == std::string::npos) return std::string();
  const size_t end = code.find(to, start + from.size());
  return code.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace glsltest
