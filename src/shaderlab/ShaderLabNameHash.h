// The hash of the ShaderLab writer's name tables. Names are short (most
// fit in one or two 8-byte words), so the hash reads whole words instead
// of one byte at a time: a name of up to 16 bytes costs two loads and two
// multiplications.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace shaderengine {

namespace shaderlabhash {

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

}  // namespace shaderlabhash

inline std::uint32_t HashShaderLabName(std::string_view name) {
  using namespace shaderlabhash;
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

}  // namespace shaderengine
