#include "OutsideFaults.h"

namespace lumovalidity {

const std::vector<SOutsideFault>& OutsideFaults() {
  static const std::vector<SOutsideFault> rows = {
      {EFeature::FragmentEngineMatrices, "engine_matrix_in_fragment",
       "GLSL: an engine matrix in a fragment program is refused with a message about a uniform the user never wrote"},
      {EFeature::UniformTypeClash, "repeated_global",
       "glsl430: vertex and fragment uniforms of one name and two types do not link"},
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
