// Runs statements inside the vertex entry function of a small shader and
// gives back the lines they were written as.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "support/ShaderLabTestSupport.h"

namespace snippets {

// Variables the snippets may use: matrices m and n, a vector v, a float
// x, an array a of mat3, a vec3 w and a mat2 small.
inline const std::string kDeclarations =
    "mat4 m = mat4(1.0);\nmat4 n = mat4(2.0);\nvec4 v = vec4(1.0);\nfloat x = 1.0;\n"
    "mat3 a[3];\nvec3 w = vec3(0.0);\nmat2 small = mat2(1.0);\n";

// The written statements of the vertex main (after the declarations),
// each without its four tabs of indentation; or the generator's messages
// prefixed with "error: " when generation fails.
inline std::vector<std::string> VertexMainLines(const std::string& statements,
                                                const std::string& programItems = "",
                                                bool withDeclarations = true) {
  lumotest::SPassText pass;
  pass.attribute = "attribute\n{\n\tvec3 position : VS_POSITION;\n}\n";
  pass.vertexProgram = programItems + "void main()\n{\n" +
                       (withDeclarations ? kDeclarations : std::string()) + statements + "\n}\n";
  const lumotest::SShaderLabRun run = lumotest::RunShaderLab(lumotest::MakeShaderSource({pass}));
  std::vector<std::string> lines;
  if (!run.compiled) {
    lines.push_back("compile error: " + run.compileMessage);
    return lines;
  }
  if (!run.generated) {
    for (const std::string& message : run.messages) lines.push_back("error: " + message);
    return lines;
  }
  const std::string body = lumotest::ExtractBetween(run.text, "\t\t\t\tv2f ZorOutput;",
                                                    "\t\t\t\treturn ZorOutput;");
  std::istringstream in(body);
  std::string line;
  std::size_t skip = 0;
  if (withDeclarations) {
    for (char c : kDeclarations) skip += c == '\n' ? 1 : 0;
  }
  while (std::getline(in, line)) {
    if (skip > 0) {
      --skip;
      continue;
    }
    lines.push_back(line.rfind("\t\t\t\t", 0) == 0 ? line.substr(4) : line);
  }
  return lines;
}

}  // namespace snippets
