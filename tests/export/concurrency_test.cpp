// Several threads calling the exported entry at once get the same, correct
// results, and each thread keeps its own result text.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "LUMOCompiler.h"
#include "export/EntrySources.h"

namespace {

using namespace entrysources;

// Checks that simultaneous calls of the exported entry neither disturb each other's results nor
// mix up their messages. One successful and one failing compile run first on the main thread as
// references; eight threads then repeat both kinds of call and count deviations in an atomic that
// is asserted after all have joined. The sources and pointer arrays are shared by the threads and
// must stay unchanged until then.
struct SOutcome {
  std::string text;
  std::string message;
  bool succeeded = false;
};

// Copies the returned text into the outcome at once, because the entry's pointer lasts only until
// the thread's next call. The message stays empty when it was not copied to the buffer.
SOutcome Compile(const std::string& source, std::vector<const char*> sources,
                 std::vector<const char*> names) {
  std::vector<char> buffer(4096, '\0');
  int length = 0;
  int copied = 0;
  SOutcome outcome;
  const char* text =
      CompileLUMO2Lab(source.c_str(), "Concurrent.lumo", sources.data(), names.data(),
                      static_cast<int>(sources.size()), buffer.data(),
                      static_cast<int>(buffer.size()), &length, &copied, &outcome.succeeded);
  outcome.text = text;
  if (copied == 1) outcome.message.assign(buffer.data());
  return outcome;
}

TEST(EntryConcurrencyTest, ConcurrentCallsGiveIdenticalResults) {
  const std::string shader = SharedUserShader("sharedA");
  const std::string library = Library("Shared", "sharedA");
  std::vector<const char*> sources = {library.c_str()};
  std::vector<const char*> names = {"shared.lumo"};
  const std::vector<const char*> none;

  const SOutcome good = Compile(shader, sources, names);
  const SOutcome bad = Compile(kUntokenizable, none, none);
  ASSERT_TRUE(good.succeeded) << good.message;
  ASSERT_EQ(good.message, "Success!!");
  ASSERT_NE(good.text.find("sharedA"), std::string::npos);
  ASSERT_FALSE(bad.succeeded);
  ASSERT_EQ(bad.message, "[ShaderCompileError] " + UntokenizableMessages("Concurrent.lumo"));

  constexpr int kThreads = 8;
  constexpr int kRounds = 4;
  std::atomic<int> mismatches{0};
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // The thread number is captured by value since the loop goes on changing it; the rest is by
    // reference and outlives the threads because of the join below.
    threads.emplace_back([&, t] {
      while (!go.load()) std::this_thread::yield();
      for (int round = 0; round < kRounds; ++round) {
        // Alternate the roads so that failures and successes interleave.
        if ((t + round) % 2 == 0) {
          // The entry is called directly here so that its raw pointer, not a copy, is held across
          // the yield. Thread 0 takes this branch in rounds 0 and 2, thread 1 in rounds 1 and 3.
          std::vector<char> buffer(64, '\0');
          int length = 0;
          int copied = 0;
          bool succeeded = false;
          const char* text = CompileLUMO2Lab(shader.c_str(), "Concurrent.lumo", sources.data(),
                                             names.data(), 1, buffer.data(), 64, &length,
                                             &copied, &succeeded);
          // The text stays this thread's until its next call.
          std::this_thread::yield();
          if (!succeeded || good.text != text || std::string(buffer.data()) != "Success!!") {
            ++mismatches;
          }
        } else {
          const SOutcome outcome = Compile(kUntokenizable, none, none);
          if (outcome.succeeded || !outcome.text.empty() || outcome.message != bad.message) {
            ++mismatches;
          }
        }
      }
    });
  }
  // The threads spin until this point, so the calls start together instead of one after another as
  // threads are created.
  go = true;
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(mismatches.load(), 0);
}

}  // namespace
