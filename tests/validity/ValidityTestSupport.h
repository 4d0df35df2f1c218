// Helpers of the validity tests: the tools they need (skipped when missing
// outside CI, a failure in CI), the check of one shader for the targets,
// and the table of faults that lie outside what the suite asserts today.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "GeneratorFeatures.h"
#include "OutsideFaults.h"
#include "ProgramCheck.h"
#include "RealDrivers.h"
#include "StageChecks.h"

namespace validitytest {

using namespace lumovalidity;

inline bool InCI() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::string(ci) == "true";
}

// In a test body: skips the test when a tool is missing, or fails it in CI.
#define VALIDITY_REQUIRE(available, problem)           \
  do {                                                 \
    if (!(available)) {                                \
      if (::validitytest::InCI()) FAIL() << (problem); \
      GTEST_SKIP() << (problem);                       \
    }                                                  \
  } while (false)

#define VALIDITY_REQUIRE_GLSLANG() \
  VALIDITY_REQUIRE(::lumovalidity::HaveGlslang(), "built without the glslang front end (install glslang-dev)")

// The real driver a target's passes link on, if any, and whether it runs.
inline bool DriverAvailable(ETarget target, std::string& problem) {
  if (target == ETarget::Glsl430) return MesaAvailable(problem);
  if (target == ETarget::Glsl120) return ChromiumAvailable(problem);
  return true;
}

// Links the accepted passes of the verdicts on the targets' real drivers.
// A missing driver fails the test in CI and is only noted outside it.
inline void LinkOnRealDrivers(const std::vector<STargetVerdict*>& verdicts) {
  std::string mesaProblem;
  std::string chromiumProblem;
  const bool mesa = MesaAvailable(mesaProblem);
  const bool chromium = ChromiumAvailable(chromiumProblem);
  for (const std::string* problem : {mesa ? nullptr : &mesaProblem, chromium ? nullptr : &chromiumProblem}) {
    if (problem == nullptr) continue;
    if (InCI()) {
      ADD_FAILURE() << *problem;
    } else {
      std::printf("note: not linked: %s\n", problem->c_str());
    }
  }
  std::string problem;
  EXPECT_TRUE(LinkAcceptedPasses(verdicts, mesa, chromium, problem)) << problem;
}

// Every target: a success that the target's compiler (and real driver)
// accepts, or a refusal with an allowed message.
inline void ExpectSound(const SProgramInput& input, const std::string& reproduce) {
  std::vector<STargetVerdict> verdicts;
  for (ETarget target : {ETarget::ShaderLab, ETarget::Glsl430, ETarget::Glsl120}) {
    verdicts.push_back(CheckTarget(input, target));
  }
  std::vector<STargetVerdict*> pointers;
  for (STargetVerdict& verdict : verdicts) pointers.push_back(&verdict);
  LinkOnRealDrivers(pointers);
  for (const STargetVerdict& verdict : verdicts) {
    EXPECT_FALSE(IsFault(verdict.verdict)) << input.name << " (" << reproduce << ")\n"
                                           << DescribeVerdict(verdict, false);
  }
}

}  // namespace validitytest
