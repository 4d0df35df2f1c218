#include "OutsideFaults.h"

namespace lumovalidity {

const std::vector<SOutsideFault>& OutsideFaults() {
  // None today: every feature's faults are mended.
  static const std::vector<SOutsideFault> rows = {};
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
