// Constructs whose faults lie outside the mends of the current work (no
// one mends them yet): the suite's generated programs leave them out, and
// the kept cases that show them run only in disabled tests. Each row names
// the fault; remove the row when the fault is mended.
#pragma once

#include <string>
#include <vector>

#include "GeneratorFeatures.h"

namespace lumovalidity {

struct SOutsideFault {
  EFeature feature;
  const char* keptCase;  // the case file (without .lumo) in tests/validity/cases that shows it
  const char* fault;
};

const std::vector<SOutsideFault>& OutsideFaults();

// Every feature but those of OutsideFaults: what the suite's programs use
// (lumo_validity --features suite).
SFeatures SuiteFeatures();

bool IsOutsideCase(const std::string& name);

}  // namespace lumovalidity
