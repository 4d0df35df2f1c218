// An allocation that fails anywhere inside a request ends the call like any
// other failure: an empty text, the success flag false and the internal
// error message; nothing is thrown to the caller.
//
// The test program replaces the global allocation functions, which the
// shared library's allocations resolve to as well; they fail only while a
// test has armed them on its own thread.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <new>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "LUMOCompiler.h"
#include "export/EntrySources.h"
#include "generator/TypeDeclarations.h"
#include "support/Golden.h"

namespace {

// While armed: the number of allocations still allowed, and whether every
// later one fails too (else only the one that exhausts the count).
thread_local bool armed = false;
thread_local long allowed = 0;
thread_local bool failForever = false;
thread_local long counted = 0;

bool ShouldFail() {
  if (!armed) return false;
  ++counted;
  if (allowed > 0) {
    --allowed;
    return false;
  }
  if (!failForever) armed = false;
  return true;
}

void* Allocate(std::size_t size) {
  if (ShouldFail()) throw std::bad_alloc();
  void* memory = std::malloc(size == 0 ? 1 : size);
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

using namespace entrysources;

struct SCall {
  std::string text;
  std::string message;
  bool succeeded = true;
  int copied = -7;
};

SCall CallWithFailure(const std::string& source, long allow, bool forever) {
  const std::string library = Library("Shared", "sharedA");
  const char* sources[] = {library.c_str()};
  const char* names[] = {"shared.lumo"};
  char buffer[256] = {};
  int length = 0;
  SCall call;
  allowed = allow;
  failForever = forever;
  counted = 0;
  armed = true;
  const char* text = CompileLUMO2Lab(source.c_str(), "S", sources, names, 1, buffer,
                                     static_cast<int>(sizeof buffer), &length, &call.copied,
                                     &call.succeeded);
  armed = false;
  call.text = text;
  call.message = buffer;
  return call;
}

struct SAllocationCase {
  std::string name;
  std::string source;
};

void PrintTo(const SAllocationCase& allocationCase, std::ostream* os) { *os << allocationCase.name; }

// A shader that calls a host library, and every example.
std::vector<SAllocationCase> AllocationCases() {
  std::vector<SAllocationCase> cases = {{"shared_library", SharedUserShader("sharedA")}};
  for (const std::string& path : lumotest::ListFiles(lumotest::SourcePath("examples"), ".lumo")) {
    cases.push_back({std::filesystem::path(path).stem().string(), lumotest::ReadFileText(path)});
  }
  return cases;
}

class AllocationFailureTest : public ::testing::TestWithParam<SAllocationCase> {};

// Every allocation of the request fails in turn, once (the later ones
// succeed) and from there on (every later one fails too).
TEST_P(AllocationFailureTest, EveryFailingAllocationEndsTheCallCleanly) {
  const std::string& shader = GetParam().source;
  // Count the allocations of one whole request.
  const SCall full = CallWithFailure(shader, 1L << 40, false);
  ASSERT_TRUE(full.succeeded) << full.message;
  const long total = counted;
  ASSERT_GT(total, 100);

  const std::string internal = "[ShaderCompileError] Internal error: out of memory\n";
  long checked = 0;
  for (long at = 0; at < total; ++at) {
    for (const bool forever : {false, true}) {
      SCOPED_TRACE("allocation " + std::to_string(at) + (forever ? " and all later" : ""));
      const SCall call = CallWithFailure(shader, at, forever);
      ASSERT_EQ(call.copied, 1);
      if (call.succeeded) {
        // A failure that the request could work around (a release that
        // falls back to another order) must leave the result whole.
        ASSERT_EQ(call.message, "Success!!");
        ASSERT_EQ(call.text, full.text);
      } else {
        ASSERT_EQ(call.text, "");
        ASSERT_EQ(call.message, internal);
      }
      ++checked;
    }
  }
  EXPECT_EQ(checked, 2 * total);
  // And the next call on this thread works as before.
  const SCall after = CallWithFailure(shader, 1L << 40, false);
  EXPECT_TRUE(after.succeeded);
  EXPECT_EQ(after.text, full.text);
}

std::string CaseName(const ::testing::TestParamInfo<SAllocationCase>& info) { return info.param.name; }

// One step of a sequence of scope operations.
struct SScopeStep {
  enum EKind { PUSH, DECLARE, POP } kind;
  std::string name;
  shaderengine::SExpressionType type;
};

// A sequence that opens and closes scopes and declares enough names, many
// of them hiding outer ones, that the table grows several times.
std::vector<SScopeStep> ScopeSteps() {
  std::vector<SScopeStep> steps;
  for (int round = 0; round < 6; ++round) {
    steps.push_back({SScopeStep::PUSH, "", {}});
    for (int i = 0; i < 40; ++i) {
      // Names long enough to live outside the string itself.
      const std::string name = "variable_with_a_long_name_" + std::to_string(i % 25);
      steps.push_back({SScopeStep::DECLARE, name,
                       shaderengine::SExpressionType::Of(static_cast<shaderengine::uint32>(1 + (round + i) % 11))});
    }
    if (round % 2 == 1) {
      steps.push_back({SScopeStep::POP, "", {}});
    }
  }
  return steps;
}

// The visible type of name in a model of the scopes (innermost first).
const shaderengine::SExpressionType* FindInModel(
    const std::vector<std::vector<std::pair<std::string, shaderengine::SExpressionType>>>& model,
    const std::string& name) {
  for (auto scope = model.rbegin(); scope != model.rend(); ++scope) {
    for (auto entry = scope->rbegin(); entry != scope->rend(); ++entry) {
      if (entry->first == name) return &entry->second;
    }
  }
  return nullptr;
}

// Every allocation of the sequence fails in turn. A failed step changes
// nothing, so the table then answers as a model of the steps that
// completed does, and closing every scope (which once looped for ever over
// an entry left without its slot) empties it.
TEST(AllocationFailureScopes, AFailedStepLeavesTheScopesAsTheyWere) {
  using shaderengine::CVariableScopes;
  using shaderengine::SExpressionType;
  const std::vector<SScopeStep> steps = ScopeSteps();
  for (long at = 0;; ++at) {
    SCOPED_TRACE("allocation " + std::to_string(at));
    CVariableScopes scopes;
    std::vector<char> done(steps.size(), 0);
    bool failed = false;
    allowed = at;
    failForever = false;
    armed = true;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      try {
        switch (steps[i].kind) {
          case SScopeStep::PUSH: scopes.PushScope(); break;
          case SScopeStep::DECLARE: scopes.Declare(steps[i].name, steps[i].type); break;
          case SScopeStep::POP: scopes.PopScope(); break;
        }
        done[i] = 1;
      } catch (const std::bad_alloc&) {
        failed = true;
      }
    }
    armed = false;
    std::vector<std::vector<std::pair<std::string, SExpressionType>>> model;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      if (!done[i]) continue;
      switch (steps[i].kind) {
        case SScopeStep::PUSH: model.emplace_back(); break;
        case SScopeStep::DECLARE:
          if (model.empty()) model.emplace_back();
          model.back().emplace_back(steps[i].name, steps[i].type);
          break;
        case SScopeStep::POP:
          if (!model.empty()) model.pop_back();
          break;
      }
    }
    for (const SScopeStep& step : steps) {
      if (step.kind != SScopeStep::DECLARE) continue;
      const SExpressionType* expected = FindInModel(model, step.name);
      const SExpressionType* found = scopes.Find(step.name);
      ASSERT_EQ(found == nullptr, expected == nullptr) << step.name;
      if (found) {
        EXPECT_EQ(*found, *expected) << step.name;
      }
    }
    while (!scopes.IsEmpty()) scopes.PopScope();
    EXPECT_EQ(scopes.Find(steps[1].name), nullptr);
    if (!failed) break;  // the sequence makes fewer allocations than at
  }
}

INSTANTIATE_TEST_SUITE_P(Shaders, AllocationFailureTest, ::testing::ValuesIn(AllocationCases()), CaseName);

}  // namespace
