// An allocation that fails anywhere inside a request ends the call like any
// other failure: an empty text, the success flag false and the internal
// error message; nothing is thrown to the caller.
//
// The test program replaces the global allocation functions, which the
// shared library's allocations resolve to as well; they fail only while a
// test has armed them on its own thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>

#include "LUMOCompiler.h"
#include "entry/EntrySources.h"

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

TEST(AllocationFailureTest, EveryFailingAllocationEndsTheCallCleanly) {
  const std::string shader = SharedUserShader("sharedA");
  // Count the allocations of one whole request.
  const SCall full = CallWithFailure(shader, 1L << 40, false);
  ASSERT_TRUE(full.succeeded) << full.message;
  const long total = counted;
  ASSERT_GT(total, 100);

  const std::string internal = "[ShaderCompileError] Internal error: out of memory\n";
  long checked = 0;
  // Every point early on, then a spread over the whole request.
  for (long at = 0; at < total; at += at < 600 ? 1 : 1 + total / 400) {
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
  // Every one of the first 600 points, each failing once and for good.
  EXPECT_GE(checked, 2 * std::min(total, 600L));
  // And the next call on this thread works as before.
  const SCall after = CallWithFailure(shader, 1L << 40, false);
  EXPECT_TRUE(after.succeeded);
  EXPECT_EQ(after.text, full.text);
}

}  // namespace
