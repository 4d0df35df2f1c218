#include "TargetOutputs.h"

#include <memory>

#include "device/Graph.h"
#include "export/CompileRequest.h"
#include "glsl/GLSLGenerator.h"

namespace lumovalidity {

using namespace shaderengine;

const char* TargetName(ETarget target) {
  switch (target) {
    case ETarget::ShaderLab:
      return "shaderlab";
    case ETarget::Glsl430:
      return "glsl430";
    case ETarget::Glsl120:
      return "glsl120";
  }
  return "";
}

bool FindTarget(const std::string& name, ETarget& target) {
  for (ETarget candidate : {ETarget::ShaderLab, ETarget::Glsl430, ETarget::Glsl120}) {
    if (name == TargetName(candidate)) {
      target = candidate;
      return true;
    }
  }
  return false;
}

std::vector<std::string> CgPrograms(const std::string& shaderLab) {
  std::vector<std::string> programs;
  const std::string open = "CGPROGRAM\n";
  const std::string close = "ENDCG";
  size_t at = 0;
  while ((at = shaderLab.find(open, at)) != std::string::npos) {
    const size_t start = at + open.size();
    const size_t end = shaderLab.find(close, start);
    if (end == std::string::npos) break;
    // The Cg text ends with the line before ENDCG (its indentation is dropped).
    const size_t lineStart = shaderLab.rfind('\n', end);
    programs.push_back(
        shaderLab.substr(start, lineStart == std::string::npos || lineStart < start ? 0 : lineStart + 1 - start));
    at = end;
  }
  return programs;
}

namespace {

SCompileRequest Request(const SProgramInput& input) {
  SCompileRequest request;
  request.source = input.source;
  request.shaderName = input.name;
  request.libraries = input.libraries;
  request.printLibraryFailureLine = false;
  return request;
}

STargetOutput ShaderLab(const SProgramInput& input) {
  STargetOutput output;
  output.target = ETarget::ShaderLab;
  SShaderLabOutcome outcome;
  output.succeeded = RunShaderLabRequest(Request(input), outcome);
  output.compiled = output.succeeded || outcome.message.rfind("[ShaderGenerateError]", 0) == 0;
  output.message = outcome.message;
  if (output.succeeded) {
    for (const std::string& program : CgPrograms(outcome.text)) output.passes.push_back(SPassText{program, program});
  }
  return output;
}

STargetOutput Glsl(const SProgramInput& input, ETarget target) {
  STargetOutput output;
  output.target = target;
  SCompileOutcome compiled;
  if (!RunCompileRoad(Request(input), compiled)) {
    output.message = compiled.message;
    return output;
  }
  output.compiled = true;
  const bool webGL1 = target == ETarget::Glsl120;
  graphgl::CGraph graph(webGL1, webGL1 ? input.textureLod : 1);
  CGLSLGenerator generator(&graph);
  output.succeeded =
      generator.Generate(compiled.shader, compiled.primitiveAttributes, compiled.libraryMap, input.variantSelection);
  if (!output.succeeded) {
    output.message = ComposeGenerateFailure(input.name, *generator.GetCompileStatus());
    return output;
  }
  output.message = "Success!!";
  for (const SCustomShaderPass& pass : generator.GetCustomShaderDescriptor()->passes) {
    const SCustomShaderPassState& state = std::get<0>(pass);
    SPassText text;
    const auto vertex = state.stages.find(0);
    const auto fragment = state.stages.find(1);
    if (vertex != state.stages.end()) text.vertex = vertex->second->code;
    if (fragment != state.stages.end()) text.fragment = fragment->second->code;
    output.passes.push_back(text);
  }
  return output;
}

}  // namespace

STargetOutput CompileForTarget(const SProgramInput& input, ETarget target) {
  if (target == ETarget::ShaderLab) return ShaderLab(input);
  return Glsl(input, target);
}

}  // namespace lumovalidity
