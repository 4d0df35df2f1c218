#include "OutsideFaults.h"

namespace lumovalidity {

const std::vector<SOutsideFault>& OutsideFaults() {
  static const std::vector<SOutsideFault> rows = {
      {EFeature::InterfaceInHelpers, "input_in_helper",
       "ShaderLab: a stage input or output named in a function other than main is written without "
       "ZorInput./ZorOutput."},
      {EFeature::OneArgumentVectorConstructors, "one_arg_vector_ctor",
       "ShaderLab: vec3(v4) is written with its one vector argument repeated"},
      {EFeature::UniformTypeClash, "repeated_global",
       "ShaderLab: vertex and fragment uniforms of one name and two types are declared twice in one Cg program"},
      {EFeature::SamplerParameters, "sampler_parameter",
       "ShaderLab: a sampler parameter is sampled with the engine's texture macros, which name a sampler object the "
       "parameter does not bring"},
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
