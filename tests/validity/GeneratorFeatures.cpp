#include "GeneratorFeatures.h"

namespace lumovalidity {

namespace {

const char* const kNames[] = {
    "reserved-names",
    "interface-names",
    "main-locals-named-like-inputs",
    "shared-uniforms",
    "camera-position-value",
    "unmapped-engine-uniforms",
    "transpose",
    "inverse",
    "depth-output",
    "multiple-color-outputs",
    "array-initialisers",
    "raw-texture-in-vertex",
    "fragment-functions-in-vertex",
    "directive-before-decrement",
    "interface-in-helpers",
    "struct-constructors",
    "untracked-matrix-products",
    "matrix-column-updates",
    "fragment-engine-matrices",
    "atan-of-one",
    "integer-varyings",
    "sampler-parameters",
    "shadowing",
    "global-writes",
    "derivatives-without-extension",
    "raw-cube-lod-in-vertex",
    "one-argument-vector-constructors",
    "library-in-both-stages",
    "uniform-type-clash",
    "interface-in-libraries",
};
static_assert(sizeof(kNames) / sizeof(kNames[0]) == static_cast<size_t>(EFeature::Count), "one name per feature");

}  // namespace

const char* FeatureName(EFeature feature) { return kNames[static_cast<size_t>(feature)]; }

bool FindFeature(const std::string& name, EFeature& feature) {
  for (size_t i = 0; i < static_cast<size_t>(EFeature::Count); ++i) {
    if (name == kNames[i]) {
      feature = static_cast<EFeature>(i);
      return true;
    }
  }
  return false;
}

SFeatures AllFeatures() {
  SFeatures features;
  features.set();
  return features;
}

}  // namespace lumovalidity
