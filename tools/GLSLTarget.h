// The GLSL targets of lumoc: runs the entry's compile road and the GLSL
// generator in the program (the shared library exports only the ShaderLab
// entry) and writes the output description as JSON, with each stage's code
// in a file of its own when the output is a folder or a .json file.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace lumoc {

struct SGlslRequest {
  std::string target;  // "glsl430" or "glsl120"
  int textureLod = 1;
  std::vector<std::string> variants;  // the variant selection
  std::string shaderName;             // the shader's name in messages
  std::string shaderSource;
  std::vector<std::pair<std::string, std::string>> libraries;  // (given name, source)
  // Empty: the JSON goes to standard output. Ending in ".json": the JSON
  // file, each stage beside it as <its stem>.pass<N>.vert or .frag (N counts
  // passes from 0). Otherwise a folder, created when missing, that receives
  // <outputStem>.json and the stages as <outputStem>.pass<N>.vert or .frag.
  std::string outputPath;
  std::string outputStem;
  bool verbose = false;  // print "Success!!" on success
};

// Runs one GLSL request. Messages go to standard error: a library's failure
// line and the failure as the entry composes it, a warning for a selected
// variant that no pass declares, and "Success!!" when verbose. Returns the
// exit status: 0 success, 1 compile or generation failure, 2 an output that
// cannot be written.
int RunGlslTarget(const SGlslRequest& request);

}  // namespace lumoc
