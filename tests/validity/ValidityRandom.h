// The random source of the program generator: SplitMix64, so that one seed
// gives the same program with every compiler and standard library (the
// standard distributions differ between library implementations).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lumovalidity {

class CRandom {
 public:
  explicit CRandom(uint64_t seed) : state(seed) {}

  uint64_t Next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 .. count - 1 (0 when count is 0 or 1).
  size_t Below(size_t count) { return count <= 1 ? 0 : static_cast<size_t>(Next() % count); }
  int Range(int low, int high) { return low + static_cast<int>(Below(static_cast<size_t>(high - low + 1))); }
  bool Chance(int percent) { return static_cast<int>(Below(100)) < percent; }
  template <class T>
  const T& Pick(const std::vector<T>& values) {
    return values[Below(values.size())];
  }

 private:
  uint64_t state;
};

}  // namespace lumovalidity
