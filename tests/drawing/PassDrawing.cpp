#include "drawing/PassDrawing.h"

#include <set>

#include "drawing/CgProgramCompiler.h"
#include "frontend/CommonCompileParam.h"

namespace drawing {

using namespace shaderengine;

namespace {

// A vertex input by semantic: the GLSL stage's attribute variable and the
// semantic (upper case) of the member of the ShaderLab text's appdata
// struct. The blend index and weight are no inputs of the Cg program (it
// declares them beside the struct).
struct SInputNames {
  uint32 semantic;
  const char* glsl;
  const char* cg;
};
constexpr SInputNames kInputNames[] = {
    {VS_INSTANCEID, "ZOR_InstanceId", "SV_INSTANCEID"},
    {VS_POSITION, "ZOR_Pos", "POSITION"},
    {VS_NORMAL, "ZOR_Normal", "NORMAL"},
    {VS_TANGENT, "ZOR_Tangent", "TANGENT"},
    {VS_COLOR, "ZOR_VertexDiffuse", "COLOR"},
    {VS_COLOR2, "ZOR_Color1", "COLOR1"},
    {VS_UV, "ZOR_Tex", "TEXCOORD0"},
    {VS_UV2, "ZOR_Tex2", "TEXCOORD1"},
    {VS_UV3, "ZOR_Tex3", "TEXCOORD2"},
    {VS_BLENDINDEX, "ZOR_Index", ""},
    {VS_BLENDWEIGHT, "ZOR_Weight", ""},
};

const SInputNames* InputNames(int32 semantic) {
  for (const SInputNames& names : kInputNames) {
    if (static_cast<int32>(names.semantic) == semantic) return &names;
  }
  return nullptr;
}

int Components(int32 type) {
  switch (type) {
    case TYPE_VEC2: case TYPE_IVEC2: return 2;
    case TYPE_VEC3: case TYPE_IVEC3: return 3;
    case TYPE_VEC4: case TYPE_IVEC4: return 4;
    default: return 1;
  }
}

SProgramSide GlslSide(const SPassSources& pass) {
  SProgramSide side;
  side.vertexCode = pass.vertex->code;
  side.fragmentCode = pass.fragment->code;
  std::set<std::string> userUniforms;
  for (const auto* stage : {pass.vertex.get(), pass.fragment.get()}) {
    for (const auto* list : {&stage->uniforms, &stage->samplers}) {
      for (const auto& value : *list) {
        if (!value->isBuiltin) userUniforms.insert(value->name);
      }
    }
  }
  side.lookUp = [userUniforms](const std::string& name, int components, ETextureKind texture, SUniformValue& value) {
    return LookUpGlslStageUniform(name, userUniforms, components, texture, value);
  };
  return side;
}

SProgramSide CgSide(const SCgStages& cg) {
  SProgramSide side;
  side.vertexCode = cg.vertexGlsl;
  side.fragmentCode = cg.fragmentGlsl;
  side.matricesFromHlsl = true;
  side.lookUp = [](const std::string& name, int components, ETextureKind texture, SUniformValue& value) {
    return LookUpCgProgramUniform(CombinedSamplerTexture(name), components, texture, value);
  };
  return side;
}

bool MatchInputs(const SPassSources& pass, const SCgStages& cg, SProgramSide& glsl, SProgramSide& cgSide,
                 std::string& error) {
  for (const auto& attribute : pass.vertex->attributes) {
    const SInputNames* names = InputNames(attribute->semantic);
    if (names == nullptr) {
      error = "GLSL: the attribute " + attribute->name + " has a semantic without a ramp";
      return false;
    }
    glsl.attributes.push_back({names->semantic, names->glsl, -1});
    const auto location = cg.vertexInputLocations.find(names->cg);
    if (location != cg.vertexInputLocations.end()) {
      cgSide.attributes.push_back({names->semantic, "", location->second});
    }
  }
  return true;
}

// The position is captured first, then the other vertex outputs in source
// order, which are the Cg program's TEXCOORD0, TEXCOORD1, ...
bool MatchVertexOutputs(const SPassSources& pass, const SCgStages& cg, SProgramSide& glsl, SProgramSide& cgSide,
                        SPassDrawing& drawing, std::string& error) {
  drawing.vertexOutputs.clear();
  int texcoord = 0;
  for (const auto& output : pass.vertex->outputs) {
    if (output->semantic == static_cast<int32>(VS_OUT_POSITION)) {
      drawing.vertexOutputs.insert(drawing.vertexOutputs.begin(), output->name);
      glsl.capturedOutputs.insert(glsl.capturedOutputs.begin(), "gl_Position");
      cgSide.capturedOutputs.insert(cgSide.capturedOutputs.begin(), "gl_Position");
      continue;
    }
    const std::string semantic = "TEXCOORD" + std::to_string(texcoord++);
    const auto location = cg.vertexOutputLocations.find(semantic);
    const auto name = location == cg.vertexOutputLocations.end() ? cg.vertexOutputNames.end()
                                                                 : cg.vertexOutputNames.find(location->second);
    if (name == cg.vertexOutputNames.end()) {
      error = "Cg: the vertex output " + output->name + " is not " + semantic;
      return false;
    }
    drawing.vertexOutputs.push_back(output->name);
    glsl.capturedOutputs.push_back(output->name);
    cgSide.capturedOutputs.push_back(name->second);
  }
  return true;
}

// The colour outputs, in source order, are the Cg program's render targets
// SV_Target0, SV_Target1, ...; the GLSL stage's get the same locations.
bool MatchColourOutputs(const SPassSources& pass, const SCgStages& cg, SProgramSide& glsl, SProgramSide& cgSide,
                        SPassDrawing& drawing, std::string& error) {
  drawing.components.clear();
  for (const auto& output : pass.fragment->outputs) {
    if (output->semantic == static_cast<int32>(FS_DEPTH)) continue;
    const int target = static_cast<int>(drawing.components.size());
    const auto location = cg.fragmentOutputLocations.find("SV_TARGET" + std::to_string(target));
    if (location == cg.fragmentOutputLocations.end() || location->second != target) {
      error = "Cg: the output " + output->name + " is not render target " + std::to_string(target);
      return false;
    }
    glsl.outputLocations.emplace_back(output->name, target);
    drawing.components.push_back(Components(output->type));
  }
  glsl.colourTargets = static_cast<int>(drawing.components.size());
  cgSide.colourTargets = glsl.colourTargets;
  return true;
}

}  // namespace

bool DrawBothSides(const SGLFunctions& gl, const SPassSources& pass, const std::string& workDirectory,
                   SPassDrawing& drawing, std::string& error) {
  if (pass.vertex == nullptr || pass.fragment == nullptr) {
    error = "GLSL: the pass has no vertex or no fragment stage";
    return false;
  }
  SCgStages cg;
  std::string log;
  if (!CompileCgProgram(pass.cgProgram, pass.enabledVariants, workDirectory, cg, log)) {
    error = "Cg: " + log;
    return false;
  }
  SProgramSide glslSide = GlslSide(pass);
  SProgramSide cgSide = CgSide(cg);
  if (!MatchInputs(pass, cg, glslSide, cgSide, error) ||
      !MatchVertexOutputs(pass, cg, glslSide, cgSide, drawing, error) ||
      !MatchColourOutputs(pass, cg, glslSide, cgSide, drawing, error)) {
    return false;
  }
  if (!DrawProgram(gl, glslSide, drawing.glsl, error)) {
    error = "GLSL: " + error;
    return false;
  }
  if (!DrawProgram(gl, cgSide, drawing.cg, error)) {
    error = "Cg: " + error;
    return false;
  }
  return true;
}

}  // namespace drawing
