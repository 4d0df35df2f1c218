#include "support/ShaderLabTestSupport.h"

#include <filesystem>
#include <map>
#include <memory>
#include <sstream>

#include "device/Graph.h"
#include "export/CompileRequest.h"
#include "shaderlab/ShaderLabGenerator.h"
#include "support/Golden.h"

namespace lumotest {

LibrarySources GoldenLibraries(const std::string& input) {
  const std::filesystem::path path(input);
  const std::string prefix = path.stem().string() + ".";
  LibrarySources libraries;
  for (const std::string& file : ListFiles(path.parent_path().string(), ".lumolib")) {
    const std::string fileStem = std::filesystem::path(file).stem().string();
    if (fileStem.rfind(prefix, 0) == 0) {
      libraries.emplace_back(fileStem.substr(prefix.size()), ReadFileText(file));
    }
  }
  return libraries;
}

SShaderLabRun RunShaderLab(const std::string& source, const LibrarySources& libraries,
                           const std::string& shaderName) {
  SShaderLabRun run;
  shaderengine::SCompileRequest request;
  request.source = source;
  request.shaderName = shaderName;
  request.libraries = libraries;
  request.printLibraryFailureLine = false;
  shaderengine::SCompileOutcome outcome;
  run.compiled = shaderengine::RunCompileRoad(request, outcome);
  if (!run.compiled) {
    run.compileMessage = outcome.message;
    return run;
  }
  graphgl::CGraph graph;
  auto generator = std::make_shared<shaderengine::CShaderLabGenerator>(&graph);
  const std::map<std::string, bool> noVariants;
  run.generated = generator->Generate(outcome.shader, outcome.primitiveAttributes,
                                      outcome.libraryMap, noVariants);
  run.messages = generator->GetCompileStatus()->messages;
  if (run.generated) {
    run.text = generator->GetResult();
  } else {
    run.entryMessage =
        shaderengine::ComposeGenerateFailure(shaderName, *generator->GetCompileStatus());
  }
  return run;
}

std::string MakeShaderSource(const std::vector<SPassText>& passes, const std::string& name) {
  std::string source = "#version 1\nlumo \"" + name + "\"\n{\n";
  for (const SPassText& pass : passes) {
    source += "pass " + pass.queue + "\n{\n";
    source += pass.items;
    source += pass.attribute;
    source += pass.vertexOutput;
    source += pass.fragmentInput;
    source += pass.fragmentOutput;
    source += pass.vertexUniforms;
    source += pass.fragmentUniforms;
    source += "shader vertex\n{\n" + pass.vertexProgram + "}\n";
    source += "shader fragment\n{\n" + pass.fragmentProgram + "}\n";
    source += "}\n";
  }
  source += "}\n";
  return source;
}

std::string ExtractBetween(const std::string& text, const std::string& startLine,
                           const std::string& endLine) {
  std::istringstream in(text);
  std::string line;
  bool inside = false;
  std::string result;
  while (std::getline(in, line)) {
    if (!inside) {
      inside = line == startLine;
      continue;
    }
    if (line == endLine) {
      return result;
    }
    result += line + "\n";
  }
  return std::string();
}

}  // namespace lumotest
