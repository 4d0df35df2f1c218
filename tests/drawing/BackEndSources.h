// One LUMO shader through both back ends, pass by pass: the Cg program of
// the ShaderLab text and the "#version 430 core" stages of the GLSL back
// end.
//
// The GLSL stages are generated in gamma colour space, whatever the pass
// says: in linear colour space they decode every texture they read and
// encode their colour outputs themselves (a power of 2.2), which the engine
// leaves to its texture and render-target formats, so only in gamma colour
// space do both texts mean the same. (The ShaderLab text does not depend on
// the colour space.)
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frontend/SyntaxTree.h"
#include "generator/ShaderGenerator.h"

namespace drawing {

struct SPassSources {
  std::string cgProgram;  // the lines between CGPROGRAM and ENDCG
  std::shared_ptr<shaderengine::SCustomShaderStage> vertex;
  std::shared_ptr<shaderengine::SCustomShaderStage> fragment;
  shaderengine::SASTShaderPassFlags flags;
  std::vector<std::string> enabledVariants;
};

using LibrarySources = std::vector<std::pair<std::string, std::string>>;

// False with the compile or generation messages in `error`.
bool GenerateBothBackEnds(const std::string& source, const LibrarySources& libraries,
                          const std::map<std::string, bool>& variantSelection, std::vector<SPassSources>& passes,
                          std::string& error);

// The texts between the lines "CGPROGRAM" and "ENDCG" (each line trimmed of
// its indentation when compared), in order.
std::vector<std::string> CgProgramBlocks(const std::string& shaderLabText);

}  // namespace drawing
