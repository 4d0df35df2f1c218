// The messages with which a target may refuse a valid shader: what the
// target cannot express, named by the construct. A refusal that carries
// none of them is a fault like a success whose text the target rejects.
// The table is in AllowedFailures.cpp, one row per message; add a row when
// a back end learns to refuse another construct.
#pragma once

#include <string>
#include <vector>

#include "TargetOutputs.h"

namespace lumovalidity {

struct SAllowedFailure {
  const char* pattern;  // ECMAScript regular expression, searched in the whole status message
  const char* what;     // the construct it names
  bool shaderLab;       // which targets may give it
  bool glsl430;
  bool glsl120;
};

const std::vector<SAllowedFailure>& AllowedFailures();

// The row whose message the status message of a refused shader carries for
// that target, or null.
const SAllowedFailure* FindAllowedFailure(const std::string& message, ETarget target);

}  // namespace lumovalidity
