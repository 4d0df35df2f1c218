// Runs a piece of a test on a thread of its own with a small stack, as a
// host's thread would call the library: 1 MiB is the default stack of a
// thread on Windows. A body that has not ended after the time limit stops
// the whole test program, since a hanging compile cannot be interrupted.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>

#if defined(_WIN32)
#include <thread>
#else
#include <pthread.h>
#endif

namespace lumotest {

inline constexpr std::size_t kHostStackBytes = std::size_t{1} << 20;
inline constexpr std::chrono::seconds kBodyTimeLimit{300};

namespace detail {

// What the waiting thread and the running thread share.
struct SRun {
  const std::function<void()>* body = nullptr;
  std::mutex mutex;
  std::condition_variable ended;
  bool done = false;
};

inline void RunBody(SRun& run) {
  (*run.body)();
  std::lock_guard<std::mutex> lock(run.mutex);
  run.done = true;
  run.ended.notify_all();
}

inline void WaitWithLimit(SRun& run) {
  std::unique_lock<std::mutex> lock(run.mutex);
  if (!run.ended.wait_for(lock, kBodyTimeLimit, [&run] { return run.done; })) {
    std::fprintf(stderr, "a hostile input did not finish within %lld s\n",
                 static_cast<long long>(kBodyTimeLimit.count()));
    std::abort();
  }
}

#if !defined(_WIN32)
inline void* ThreadMain(void* argument) {
  RunBody(*static_cast<SRun*>(argument));
  return nullptr;
}
#endif

}  // namespace detail

// Runs body on a new thread with a stack of stackBytes and waits for it.
inline void RunOnSmallStack(const std::function<void()>& body,
                            std::size_t stackBytes = kHostStackBytes) {
  detail::SRun run;
  run.body = &body;
#if defined(_WIN32)
  // std::thread cannot choose its stack size; a Windows thread gets 1 MiB by
  // default, the size under test.
  (void)stackBytes;
  std::thread thread([&run] { detail::RunBody(run); });
  detail::WaitWithLimit(run);
  thread.join();
#else
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, stackBytes);
  pthread_t thread;
  const int created = pthread_create(&thread, &attributes, detail::ThreadMain, &run);
  pthread_attr_destroy(&attributes);
  if (created != 0) {
    std::fprintf(stderr, "cannot start a thread with a %zu-byte stack\n", stackBytes);
    std::abort();
  }
  detail::WaitWithLimit(run);
  pthread_join(thread, nullptr);
#endif
}

}  // namespace lumotest
