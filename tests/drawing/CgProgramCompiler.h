// Turns the Cg program of one ShaderLab pass (the text between CGPROGRAM
// and ENDCG, entry points vert and frag) into two GLSL 430 stages that
// Mesa can draw: glslangValidator's HLSL front end, with the engine stub's
// include folder, compiles each entry point to SPIR-V, and spirv-cross
// writes the SPIR-V as GLSL.
//
// The stage interfaces are read from the SPIR-V by semantic (glslang keeps
// the HLSL semantics as decorations), so the drawing can feed each vertex
// input with the ramp of its semantic and take each render target, whatever
// names the tools give the variables.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace drawing {

struct SCgStages {
  std::string vertexGlsl;
  std::string fragmentGlsl;
  // By HLSL semantic, in upper case as the tools keep it ("POSITION",
  // "TEXCOORD0", "SV_TARGET0").
  std::map<std::string, int> vertexInputLocations;
  std::map<std::string, int> vertexOutputLocations;
  std::map<std::string, int> fragmentOutputLocations;
  // The names spirv-cross gives the vertex stage's outputs, by location.
  std::map<int, std::string> vertexOutputNames;
};

// True when the tools are on the PATH; otherwise `missing` names them.
bool CgToolsAvailable(std::string& missing);

// Compiles `program` with the given macros defined (the enabled variants)
// in `workDirectory`. On failure, false with the failing tool's command
// and output in `log`.
bool CompileCgProgram(const std::string& program, const std::vector<std::string>& defines,
                      const std::string& workDirectory, SCgStages& stages, std::string& log);

// The texture of one of spirv-cross's combined samplers: the stub declares
// texture T with the sampler "sampler" + T, which spirv-cross combines into
// "SPIRV_Cross_Combined" + T + "sampler" + T. Other names are returned
// unchanged.
std::string CombinedSamplerTexture(const std::string& name);

// The names of the "layout(location = N) out" declarations of a GLSL text,
// by location.
std::map<int, std::string> OutputNamesByLocation(const std::string& glsl);

// The location by semantic (in upper case) of the Input (or Output)
// variables of a SPIR-V module that have both a location and a semantic
// decoration.
bool ReadSpirvSemantics(const std::vector<unsigned char>& module, bool inputs,
                        std::map<std::string, int>& locations, std::string& why);

}  // namespace drawing
