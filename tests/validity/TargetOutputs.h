// Compiles one LUMO shader for each of the three targets and cuts the
// result into the stages that the targets' own compilers check: the Cg
// program of every ShaderLab pass, and the vertex and fragment stage of
// every GLSL pass.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace lumovalidity {

enum class ETarget { ShaderLab, Glsl430, Glsl120 };

const char* TargetName(ETarget target);  // "shaderlab", "glsl430", "glsl120"
bool FindTarget(const std::string& name, ETarget& target);

// One shader as a host hands it over.
struct SProgramInput {
  std::string name;  // used in messages and as the file name of parse errors
  std::string source;
  std::vector<std::pair<std::string, std::string>> libraries;  // (given name, source)
  std::map<std::string, bool> variantSelection;                // GLSL targets
  int textureLod = 1;                                          // WebGL 1 device
};

// The text of one pass for one target.
struct SPassText {
  std::string vertex;    // GLSL: the vertex stage; ShaderLab: the whole Cg program
  std::string fragment;  // GLSL: the fragment stage; ShaderLab: the same Cg program
};

struct STargetOutput {
  ETarget target = ETarget::ShaderLab;
  bool succeeded = false;
  // False when the front end refused the shader (no target was reached).
  bool compiled = false;
  // The whole status message, as the entry would report it.
  std::string message;
  std::vector<SPassText> passes;
};

STargetOutput CompileForTarget(const SProgramInput& input, ETarget target);

// The Cg programs between "CGPROGRAM" and "ENDCG" of a ShaderLab text.
std::vector<std::string> CgPrograms(const std::string& shaderLab);

}  // namespace lumovalidity
