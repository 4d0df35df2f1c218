// The engine's own mechanisms that the stub of its include files cannot
// model. The ShaderLab text leaves them to the engine (constant stand-ins,
// system values, the engine's texture formats and conventions) while the
// GLSL stages compute them, so a pass that uses one is not compared.
#pragma once

#include <string>
#include <vector>

#include "drawing/BackEndSources.h"

namespace drawing {

struct SEngineMechanism {
  const char* name;
  const char* why;
  bool (*usedBy)(const SPassSources& pass);
};

const std::vector<SEngineMechanism>& EngineMechanisms();

// The names of the mechanisms of the list that a pass uses.
std::vector<std::string> MechanismsUsedBy(const SPassSources& pass);

}  // namespace drawing
