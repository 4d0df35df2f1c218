#include "OutsideFaults.h"

namespace lumovalidity {

const std::vector<SOutsideFault>& OutsideFaults() {
  static const std::vector<SOutsideFault> rows = {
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
