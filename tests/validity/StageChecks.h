// The targets' own front ends, in process (glslang, as glslangValidator
// runs it): a "#version 430 core" stage, a WebGL 1 class stage in the form
// a WebGL host loads it, and a ShaderLab pass's Cg program through the HLSL
// front end with the engine stub (tests/support/engine_stub).
#pragma once

#include <string>

namespace lumovalidity {

enum class EStageKind { Vertex, Fragment };

struct SCheck {
  bool accepted = false;
  std::string log;  // the compiler's messages
};

// Whether this build has the glslang front end (Debian's glslang-dev).
bool HaveGlslang();

// A "#version 430 core" stage, parsed, linked and translated as
// glslangValidator does for a .vert or .frag file.
SCheck CheckGlsl430(const std::string& code, EStageKind stage);

// The form in which a WebGL host loads a WebGL 1 class stage: the first
// line ("#version 120") removed, so that the stage is GLSL ES 1.00 ("#version
// 100"); in the fragment stage "precision mediump float;" is put in as
// the default float precision right after the leading #extension lines.
std::string WebGLHostForm(const std::string& code, EStageKind stage);

// A WebGL 1 class stage as GLSL ES 1.00 in its host form, with the loop and
// indexing limits that WebGL 1 enforces.
SCheck CheckWebGL1(const std::string& code, EStageKind stage);

// The Cg program of one ShaderLab pass through the HLSL front end, entry
// "vert" as a vertex stage or "frag" as a fragment stage, compiled to
// SPIR-V (glslangValidator -D -V -e vert -S vert), with the engine stub as
// include directory.
SCheck CheckCg(const std::string& program, EStageKind stage);

// The directory of the engine stub.
std::string EngineStubDirectory();

}  // namespace lumovalidity
