// Inlining hints for the few hot helpers whose speed was measured; the
// reasons and figures are in BENCHMARKS.md.
#pragma once

#if defined(__GNUC__) || defined(__clang__)
#define LUMO_ALWAYS_INLINE inline __attribute__((always_inline))
#define LUMO_NEVER_INLINE __attribute__((noinline))
#elif defined(_MSC_VER)
#define LUMO_ALWAYS_INLINE __forceinline
#define LUMO_NEVER_INLINE __declspec(noinline)
#else
#define LUMO_ALWAYS_INLINE inline
#define LUMO_NEVER_INLINE
#endif
