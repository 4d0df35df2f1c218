// The ShaderLab request: the compile road, then the ShaderLab generator for
// a fresh graphics-device description.
#include <map>
#include <memory>
#include <string>

#include "device/Graph.h"
#include "export/CompileRequest.h"
#include "shaderlab/ShaderLabGenerator.h"

namespace shaderengine {

bool RunShaderLabRequest(const SCompileRequest& request, SShaderLabOutcome& outcome) {
  outcome = SShaderLabOutcome();
  // The device description lives until the generator is gone.
  graphgl::CGraph graph;
  SCompileOutcome compiled;
  const bool ok = RunCompileRoad(request, compiled);
  outcome.standardOutputLine = compiled.standardOutputLine;
  if (!ok) {
    outcome.message = compiled.message;
    return false;
  }
  const std::map<std::string, bool> variantSelection;
  auto generator = std::make_shared<CShaderLabGenerator>(&graph);
  if (!generator->Generate(compiled.shader, compiled.primitiveAttributes, compiled.libraryMap,
                           variantSelection)) {
    outcome.message = ComposeGenerateFailure(request.shaderName, *generator->GetCompileStatus());
    return false;
  }
  outcome.text = generator->TakeResult();
  outcome.message = "Success!!";
  outcome.succeeded = true;
  return true;
}

}  // namespace shaderengine
