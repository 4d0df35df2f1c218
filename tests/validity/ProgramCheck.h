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
  bool link = false;  // the pass did not link on the real driver (code: both stages)
  std::string code;   // the stage as the target's compiler got it
  std::string log;
};

struct STargetVerdict {
  ETarget target = ETarget::ShaderLab;
  EVerdict verdict = EVerdict::Accepted;
  std::string message;  // the status message
  std::vector<SStageFailure> failures;
  std::vector<SPassText> passes;  // the generated passes, kept for the real drivers
};

inline bool IsFault(EVerdict verdict) {
  return verdict == EVerdict::RejectedByTarget || verdict == EVerdict::RefusedWithoutMessage;
}

STargetVerdict CheckTarget(const SProgramInput& input, ETarget target);

// Links the passes of every accepted glsl430 verdict on Mesa (when mesa)
// and of every accepted glsl120 verdict in headless Chromium's WebGL 1
// (when webGL), one driver start for all; a pass that does not link makes
// its verdict RejectedByTarget. False, with problem, when a driver that is
// asked for cannot run.
bool LinkAcceptedPasses(const std::vector<STargetVerdict*>& verdicts, bool mesa, bool webGL, std::string& problem);

// A short, stable description of a fault for grouping faults of one kind:
// the target, the verdict and the first error line with names and numbers
// replaced.
std::string FaultKey(const STargetVerdict& verdict);

// A readable report of one verdict (message, failing stages with logs).
std::string DescribeVerdict(const STargetVerdict& verdict, bool withCode);

}  // namespace lumovalidity
