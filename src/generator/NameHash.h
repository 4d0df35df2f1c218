// The hash of the name tables of the writers. Names are short (most
// fit in one or two 8-byte words), so the hash reads whole words instead
// of one byte at a time: a name of up to 16 bytes costs two loads and two
// multiplications.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace shaderengine {

namespace namehash {

inline std::uint64_t Load8(const char* p) {
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

inline std::uint64_t Load4(const char* p) {
  std::uint32_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

// Multiplies in the word and folds the high half down, so that the low
// bits (which pick the slot) depend on every input bit.
inline std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) {
  hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
  return hash ^ (hash >> 32);
}

}  // namespace namehash

inline std::uint32_t HashName(std::string_view name) {
  using namespace namehash;
  const char* p = name.data();
  std::size_t n = name.size();
  std::uint64_t hash = 0xCBF29CE484222325ull ^ n;
  if (n >= 8) {
    // Every word but the last, then the last eight bytes, which may overlap
    // the word before them.
    while (n > 8) {
      hash = Mix(hash, Load8(p));
      p += 8;
      n -= 8;
    }
    return static_cast<std::uint32_t>(Mix(hash, Load8(p + n - 8)));
  }
  std::uint64_t word = 0;
  if (n >= 4) {
    // Two 4-byte loads that may overlap cover 4 to 7 bytes.
    word = (Load4(p) << 32) | Load4(p + n - 4);
  } else if (n > 0) {
    word = (std::uint64_t{static_cast<unsigned char>(p[0])} << 16) |
           (std::uint64_t{static_cast<unsigned char>(p[n / 2])} << 8) |
           std::uint64_t{static_cast<unsigned char>(p[n - 1])};
  }
  return static_cast<std::uint32_t>(Mix(hash, word));
}

// Whether two names are equal, compared a word at a time: for the short
// names of the tables that costs a few loads, where a call of the library's
// comparison would cost more than the comparison itself.
inline bool EqualNames(std::string_view a, std::string_view b) {
  using namespace namehash;
  const std::size_t n = a.size();
  if (n != b.size()) {
    return false;
  }
  const char* p = a.data();
  const char* q = b.data();
  if (n >= 8) {
    if (n > 16) {
      return std::memcmp(p, q, n) == 0;
    }
    // The first and the last eight bytes, which may overlap.
    return Load8(p) == Load8(q) && Load8(p + n - 8) == Load8(q + n - 8);
  }
  if (n >= 4) {
    return Load4(p) == Load4(q) && Load4(p + n - 4) == Load4(q + n - 4);
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (p[i] != q[i]) {
      return false;
    }
  }
  return true;
}

}  // namespace shaderengine
