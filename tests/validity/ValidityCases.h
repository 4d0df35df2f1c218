// Shaders kept as files: a generated program (or a hand-made case) as
// NAME.lumo with its host libraries beside it as NAME.GIVEN.lumolib, where
// GIVEN is the library's given name. The leading comment lines of the shader
// carry the GLSL variant selection and texture-LOD support.
#pragma once

#include <string>
#include <vector>

#include "ProgramGenerator.h"
#include "TargetOutputs.h"

namespace lumovalidity {

SProgramInput InputOf(const SGeneratedProgram& program);

// Writes NAME.lumo and its libraries into directory; false when a file cannot be written.
bool SaveCase(const std::string& directory, const std::string& name, const SProgramInput& input);

// Reads a case from its .lumo path (and the libraries beside it).
bool LoadCase(const std::string& lumoPath, SProgramInput& input);

// The .lumo files of a directory, sorted.
std::vector<std::string> CaseFiles(const std::string& directory);

}  // namespace lumovalidity
