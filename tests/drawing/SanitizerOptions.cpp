// The drawing runs Mesa's driver inside this test program. LeakSanitizer
// stops every thread of the process to look for leaks at exit, and the
// driver's worker threads can crash its tracer there ("Tracer caught signal
// 11", after every test has passed). Leak checking is therefore off in this
// one program when it is built with AddressSanitizer; every other test
// program checks the same library code for leaks.
#if defined(__SANITIZE_ADDRESS__)
#define LUMO_DRAWING_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMO_DRAWING_ASAN 1
#endif
#endif

#ifdef LUMO_DRAWING_ASAN
// Read by AddressSanitizer's runtime at start-up; ASAN_OPTIONS still wins.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
  return "detect_leaks=0";
}
#endif
