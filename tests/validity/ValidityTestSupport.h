// Helpers of the validity tests: the check of one shader for the three
// targets as test expectations, and the skip-or-fail rule for a build
// without the targets' compilers.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ProgramCheck.h"
#include "StageChecks.h"

namespace validitytest {

using namespace lumovalidity;

inline bool InCI() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::string(ci) == "true";
}

// Skips the current test without glslang, or fails it in CI.
#define VALIDITY_REQUIRE_GLSLANG()                                                       \
  do {                                                                                    \
    if (!::lumovalidity::HaveGlslang()) {                                                 \
      if (::validitytest::InCI()) FAIL() << "glslang-dev is missing (install glslang-dev)"; \
      GTEST_SKIP() << "built without glslang-dev";                                        \
    }                                                                                     \
  } while (false)

// Every target: a success that the target's compiler accepts, or a refusal
// with an allowed message.
inline void ExpectSound(const SProgramInput& input) {
  for (ETarget target : {ETarget::ShaderLab, ETarget::Glsl430, ETarget::Glsl120}) {
    const STargetVerdict verdict = CheckTarget(input, target);
    EXPECT_FALSE(IsFault(verdict.verdict)) << input.name << "\n" << DescribeVerdict(verdict, false);
  }
}

}  // namespace validitytest
