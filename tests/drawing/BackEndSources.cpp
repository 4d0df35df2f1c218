#include "drawing/BackEndSources.h"

#include <sstream>

#include "device/Graph.h"
#include "export/CompileRequest.h"
#include "glsl/GLSLTestSupport.h"
#include "glsl/GLSLGenerator.h"
#include "shaderlab/ShaderLabGenerator.h"

namespace drawing {

using namespace shaderengine;

namespace {

// The name glsltest::Compile gives a shader, which generation messages carry.
const char* const kShaderName = "test";

// The render-parameter statement that selects gamma colour space, as the
// parser reads it; a later statement of a block overrides an earlier one.
std::shared_ptr<SASTNode> GammaColourSpaceStatement() {
  static const std::shared_ptr<SASTNode> statement = [] {
    const SCompileOutcome outcome =
        glsltest::Compile(glsltest::OnePass("renderparam\n{\n\tint zor_color_space = ZOR_COLOR_SPACE_GAMMA;\n}\n"));
    if (!outcome.compiled) return std::shared_ptr<SASTNode>();
    return std::get<1>(outcome.shader->passes.at(0))->renderParam->statements.at(0);
  }();
  return statement;
}

void SelectGammaColourSpace(SAstLUMODescriptor& shader) {
  for (auto& [type, pass] : shader.passes) {
    if (!pass->renderParam) pass->renderParam = std::make_shared<SASTRenderParam>();
    pass->renderParam->statements.push_back(GammaColourSpaceStatement());
  }
}

std::string Trimmed(const std::string& line) {
  const size_t start = line.find_first_not_of(" \t");
  return start == std::string::npos ? std::string() : line.substr(start);
}

}  // namespace

std::vector<std::string> CgProgramBlocks(const std::string& shaderLabText) {
  std::vector<std::string> blocks;
  std::istringstream lines(shaderLabText);
  std::string line;
  bool inside = false;
  while (std::getline(lines, line)) {
    const std::string word = Trimmed(line);
    if (!inside && word == "CGPROGRAM") {
      inside = true;
      blocks.emplace_back();
    } else if (inside && word == "ENDCG") {
      inside = false;
    } else if (inside) {
      blocks.back() += line + "\n";
    }
  }
  return blocks;
}

bool GenerateBothBackEnds(const std::string& source, const LibrarySources& libraries,
                          const std::map<std::string, bool>& variantSelection, std::vector<SPassSources>& passes,
                          std::string& error) {
  SCompileOutcome compiled = glsltest::Compile(source, libraries);
  if (!compiled.compiled) {
    error = compiled.message;
    return false;
  }
  graphgl::CGraph graph;
  CShaderLabGenerator shaderLab(&graph);
  if (!shaderLab.Generate(compiled.shader, compiled.primitiveAttributes, compiled.libraryMap, {})) {
    error = "ShaderLab: " + ComposeGenerateFailure(kShaderName, *shaderLab.GetCompileStatus());
    return false;
  }
  SelectGammaColourSpace(*compiled.shader);
  graphgl::CGraph core430(false, 1);
  CGLSLGenerator glsl(&core430);
  if (!glsl.Generate(compiled.shader, compiled.primitiveAttributes, compiled.libraryMap, variantSelection)) {
    error = "GLSL: " + ComposeGenerateFailure(kShaderName, *glsl.GetCompileStatus());
    return false;
  }
  const std::vector<std::string> blocks = CgProgramBlocks(shaderLab.GetResult());
  const auto& glslPasses = glsl.GetCustomShaderDescriptor()->passes;
  if (blocks.size() != compiled.shader->passes.size() || glslPasses.size() != compiled.shader->passes.size()) {
    error = "the back ends wrote " + std::to_string(blocks.size()) + " and " + std::to_string(glslPasses.size()) +
            " passes of " + std::to_string(compiled.shader->passes.size());
    return false;
  }
  passes.clear();
  for (size_t i = 0; i < blocks.size(); ++i) {
    SPassSources pass;
    pass.cgProgram = blocks[i];
    const SCustomShaderPassState& state = std::get<0>(glslPasses[i]);
    pass.vertex = state.stages.count(SHADER_TYPE_VERTEX) != 0 ? state.stages.at(SHADER_TYPE_VERTEX) : nullptr;
    pass.fragment = state.stages.count(SHADER_TYPE_FRAGMENT) != 0 ? state.stages.at(SHADER_TYPE_FRAGMENT) : nullptr;
    pass.flags = std::get<1>(compiled.shader->passes[i])->flags;
    for (const auto& [name, enabled] : std::get<1>(glslPasses[i])) {
      if (enabled) pass.enabledVariants.push_back(name);
    }
    passes.push_back(pass);
  }
  return true;
}

}  // namespace drawing
