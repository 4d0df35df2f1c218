// The verdict on one shader for each target: a success whose every stage
// the target's compiler accepts, or a refusal that names what the target
// cannot express, is sound; anything else is a fault.
#pragma once

#include <string>
#include <vector>

#include "StageChecks.h"
#include "TargetOutputs.h"

namespace lumovalidity {

enum class EVerdict {
  Accepted,               // success, and the target's compiler accepts every stage
  Refused,                // failure with one of the allowed messages
  RejectedByTarget,       // success, but the target's compiler rejects a stage
  RefusedWithoutMessage,  // failure without an allowed message (also a front-end refusal)
};

struct SStageFailure {
  size_t pass = 0;
  EStageKind stage = EStageKind::Vertex;
  std::string code;  // the stage as the target's compiler got it
  std::string log;
};

struct STargetVerdict {
  ETarget target = ETarget::ShaderLab;
  EVerdict verdict = EVerdict::Accepted;
  std::string message;  // the status message
  std::vector<SStageFailure> failures;
};

inline bool IsFault(EVerdict verdict) {
  return verdict == EVerdict::RejectedByTarget || verdict == EVerdict::RefusedWithoutMessage;
}

STargetVerdict CheckTarget(const SProgramInput& input, ETarget target);

// A short, stable description of a fault for grouping faults of one kind:
// the target, the verdict and the first error line with names and numbers
// replaced.
std::string FaultKey(const STargetVerdict& verdict);

// A readable report of one verdict (message, failing stages with logs).
std::string DescribeVerdict(const STargetVerdict& verdict, bool withCode);

}  // namespace lumovalidity
