#include "OutsideFaults.h"

namespace lumovalidity {

const std::vector<SOutsideFault>& OutsideFaults() {
  static const std::vector<SOutsideFault> rows = {
      {EFeature::InterfaceInHelpers, "input_in_helper",
       "ShaderLab: a stage input or output named in a function other than main is written without "
       "ZorInput./ZorOutput."},
      {EFeature::OneArgumentVectorConstructors, "one_arg_vector_ctor",
       "ShaderLab: vec3(v4) is written with its one vector argument repeated"},
      {EFeature::FragmentEngineMatrices, "engine_matrix_in_fragment",
       "GLSL: an engine matrix in a fragment program is refused with a message about a uniform the user never wrote"},
      {EFeature::UniformTypeClash, "repeated_global",
       "ShaderLab: vertex and fragment uniforms of one name and two types are declared twice in one Cg program; "
       "glsl430: they do not link"},
      {EFeature::DerivativesWithoutExtension, "derivatives_without_lod",
       "WebGL 1: without texture-LOD support 1 the derivatives extension line is missing"},
      {EFeature::SamplerParameters, "sampler_parameter",
       "ShaderLab: a sampler parameter is sampled with the engine's texture macros, which name a sampler object the "
       "parameter does not bring"},
      {EFeature::RawCubeLodInVertex, "raw_cube_lod_in_vertex",
       "WebGL 1: zorTextureCubeLODRaw in a vertex stage writes textureCubeLodEXT, which only the fragment stage "
       "enables"},
  };
  return rows;
}

SFeatures SuiteFeatures() {
  SFeatures features = AllFeatures();
  for (const SOutsideFault& row : OutsideFaults()) features.reset(static_cast<size_t>(row.feature));
  return features;
}

bool IsOutsideCase(const std::string& name) {
  for (const SOutsideFault& row : OutsideFaults()) {
    if (name == row.keptCase) return true;
  }
  return false;
}

}  // namespace lumovalidity
