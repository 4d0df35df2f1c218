// The tables of words that a target language keeps for itself, which each
// back end keeps as plain data beside itself, and their lookup.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "frontend/CommonCompileParam.h"

namespace shaderengine {

// One word of a table: the word and the sources that reserve it, a set of
// bits that the back end's own table defines.
struct SReservedWord {
  std::string_view word;
  uint32 sources;
};

// A table's entries (sorted by word in byte order, each word once, so that
// the data file reads as a list) and a hash index over them, both made when
// the program is compiled: every declared name of a stage is looked up, so
// one lookup costs a hash and mostly one comparison.
struct SReservedWordTable {
  const SReservedWord* begin;
  const SReservedWord* end;
  // Open addressing: an entry's index + 1, or 0 for an empty slot; the
  // number of slots is a power of two above twice the number of entries.
  const std::uint16_t* slots;
  std::size_t slotMask;
};

// FNV-1a.
constexpr std::uint32_t HashReservedWord(std::string_view word) {
  std::uint32_t hash = 2166136261u;
  for (const char c : word) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

template <std::size_t Slots>
using ReservedWordSlots = std::array<std::uint16_t, Slots>;

// The index of a table's words; a table's data file makes it as a
// constant.
template <std::size_t Slots, std::size_t Count>
constexpr ReservedWordSlots<Slots> MakeReservedWordSlots(const SReservedWord (&words)[Count]) {
  static_assert((Slots & (Slots - 1)) == 0 && Slots > 2 * Count && Count < 65535, "the slots of the index");
  ReservedWordSlots<Slots> slots{};
  for (std::size_t i = 0; i < Count; ++i) {
    std::size_t at = HashReservedWord(words[i].word) & (Slots - 1);
    while (slots[at] != 0) {
      at = (at + 1) & (Slots - 1);
    }
    slots[at] = static_cast<std::uint16_t>(i + 1);
  }
  return slots;
}

// The sources of the word in the table; 0 when the table lacks it.
uint32 FindReservedWord(const SReservedWordTable& table, std::string_view word);

}  // namespace shaderengine
