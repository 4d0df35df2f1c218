// The lookup of every fixed table of words (keywords, type words, reserved
// words, call names): rows of a word and its value, written as constant data
// and never changed, with an open-addressing index over them. A table whose
// rows are constants gets its index when the program is compiled
// (MakeWordTable), so it needs no code at load time and no lock; one whose
// rows are put together at run time (COwnedWordTable) is built once, at
// its first use. Either way a lookup costs a length-and-first-byte filter,
// which turns most non-words away, a hash of a few word loads and mostly one
// comparison; it allocates nothing.
//
// The same hash, comparison and filter serve the scoped name maps of the
// generator (generator/NameMap.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "frontend/Inlining.h"

namespace shaderengine {

namespace wordhash {

// The bytes of a word as a little-endian number. Written byte by byte, so
// that a table's index can be made when the program is compiled; compilers
// merge such an expression into one load.
constexpr std::uint64_t Byte(const char* p, unsigned i) {
  return std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
}
constexpr std::uint64_t LoadBytes4(const char* p) { return Byte(p, 0) | Byte(p, 1) | Byte(p, 2) | Byte(p, 3); }
constexpr std::uint64_t LoadBytes8(const char* p) {
  return Byte(p, 0) | Byte(p, 1) | Byte(p, 2) | Byte(p, 3) | Byte(p, 4) | Byte(p, 5) | Byte(p, 6) | Byte(p, 7);
}

// Multiplies in the word and folds the high half down, so that the low
// bits (which pick the slot) depend on every input bit.
constexpr std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) {
  hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
  return hash ^ (hash >> 32);
}

inline std::uint64_t Load8(const char* p) {
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

inline std::uint32_t Load4(const char* p) {
  std::uint32_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

}  // namespace wordhash

// Words are short (most fit in one or two 8-byte words), so the hash reads
// whole words instead of one byte at a time: a word of up to 16 bytes costs
// two loads and two multiplications.
LUMO_ALWAYS_INLINE constexpr std::uint32_t HashWord(std::string_view word) {
  using wordhash::LoadBytes4;
  using wordhash::LoadBytes8;
  using wordhash::Mix;
  const char* p = word.data();
  std::size_t n = word.size();
  std::uint64_t hash = 0xCBF29CE484222325ull ^ n;
  if (n >= 8) {
    // Every word but the last, then the last eight bytes, which may overlap
    // the word before them.
    while (n > 8) {
      hash = Mix(hash, LoadBytes8(p));
      p += 8;
      n -= 8;
    }
    return static_cast<std::uint32_t>(Mix(hash, LoadBytes8(p + n - 8)));
  }
  std::uint64_t bits = 0;
  if (n >= 4) {
    // Two 4-byte loads that may overlap cover 4 to 7 bytes.
    bits = (LoadBytes4(p) << 32) | LoadBytes4(p + n - 4);
  } else if (n > 0) {
    bits = (std::uint64_t{static_cast<unsigned char>(p[0])} << 16) |
           (std::uint64_t{static_cast<unsigned char>(p[n / 2])} << 8) |
           std::uint64_t{static_cast<unsigned char>(p[n - 1])};
  }
  return static_cast<std::uint32_t>(Mix(hash, bits));
}

// Whether two words are equal, compared a word at a time: for the short
// words of the tables that costs a few loads, where a call of the library's
// comparison would cost more than the comparison itself.
inline bool EqualWords(std::string_view a, std::string_view b) {
  using wordhash::Load4;
  using wordhash::Load8;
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

// A quick test that a text is none of a set of words: one bit per word
// length (modulo 64) and per first byte (that of NUL for the empty word) of
// the words added. A superset: a word that is removed later leaves its
// bits, and words of lengths 64 apart share one, which only costs a lookup.
class CNameFilter {
 public:
  constexpr void Add(std::string_view name) {
    lengths |= LengthBit(name);
    const unsigned first = FirstCharacter(name);
    firstCharacters[first / 64] |= std::uint64_t{1} << (first % 64);
  }
  // False when no word added has this length and first byte.
  constexpr bool MayContain(std::string_view name) const {
    const unsigned first = FirstCharacter(name);
    return ((lengths >> (name.size() % 64)) & (firstCharacters[first / 64] >> (first % 64)) & 1) != 0;
  }
  // Adds every word of other: this may then contain what either may.
  constexpr void AddAll(const CNameFilter& other) {
    lengths |= other.lengths;
    for (std::size_t i = 0; i < 4; ++i) {
      firstCharacters[i] |= other.firstCharacters[i];
    }
  }
  constexpr void Clear() { *this = CNameFilter(); }

 private:
  static constexpr std::uint64_t LengthBit(std::string_view name) { return std::uint64_t{1} << (name.size() % 64); }
  static constexpr unsigned FirstCharacter(std::string_view name) {
    return name.empty() ? 0u : static_cast<unsigned char>(name[0]);
  }
  std::uint64_t lengths = 0;
  std::uint64_t firstCharacters[4] = {};
};

// One row of a table: a word and its value.
template <typename Value>
struct SWordRow {
  std::string_view word;
  Value value;
};

// The slots of a table of count rows: a power of two above twice the count,
// so that probes stay short and at least one slot stays free.
constexpr std::size_t WordSlotsFor(std::size_t count) {
  std::size_t slots = 16;
  while (slots < 2 * count + 2) {
    slots *= 2;
  }
  return slots;
}

// The most rows a table indexes: a slot holds a row's index + 1 in 16 bits.
constexpr std::size_t kMaxWordRows = 0xFFFE;

// Enters the rows into the slots (all free before) and the filter, and
// gives the number of words. A slot holds a row's index + 1, 0 when it is
// free. The first row of a word takes the slot; a later row of the same
// word is left out of the index, so that a lookup finds what a search in
// row order would.
template <typename Value>
constexpr std::size_t IndexWordRows(const SWordRow<Value>* rows, std::size_t count, std::uint16_t* slots,
                                    std::size_t slotCount, CNameFilter& filter) {
  const std::size_t mask = slotCount - 1;
  std::size_t words = 0;
  for (std::size_t i = 0; i < count && i < kMaxWordRows; ++i) {
    std::size_t at = HashWord(rows[i].word) & mask;
    while (slots[at] != 0 && rows[slots[at] - 1].word != rows[i].word) {
      at = (at + 1) & mask;
    }
    if (slots[at] == 0) {
      slots[at] = static_cast<std::uint16_t>(i + 1);
      filter.Add(rows[i].word);
      ++words;
    }
  }
  return words;
}

// The index of a constant table, made when the program is compiled.
template <std::size_t Slots>
struct SWordIndex {
  std::array<std::uint16_t, Slots> slots{};
  CNameFilter filter;
  std::size_t size = 0;
};

template <typename Value, std::size_t Count>
constexpr SWordIndex<WordSlotsFor(Count)> MakeWordIndex(const SWordRow<Value>* rows) {
  static_assert(Count <= kMaxWordRows, "the rows of a word table");
  SWordIndex<WordSlotsFor(Count)> index;
  index.size = IndexWordRows(rows, Count, index.slots.data(), index.slots.size(), index.filter);
  return index;
}

template <typename Value, std::size_t Count>
constexpr SWordIndex<WordSlotsFor(Count)> MakeWordIndex(const SWordRow<Value> (&rows)[Count]) {
  return MakeWordIndex<Value, Count>(&rows[0]);
}

template <typename Value, std::size_t Count>
constexpr SWordIndex<WordSlotsFor(Count)> MakeWordIndex(const std::array<SWordRow<Value>, Count>& rows) {
  return MakeWordIndex<Value, Count>(rows.data());
}

// The lookup over a table's rows and its index; a view, copied freely, of
// data that outlives it (constants, or a COwnedWordTable).
template <typename Value>
class CWordTable {
 public:
  using Row = SWordRow<Value>;

  // The empty table.
  constexpr CWordTable() = default;
  constexpr CWordTable(const Row* rows, std::size_t rowCount, const std::uint16_t* slots, std::size_t slotCount,
                       const CNameFilter& filter, std::size_t size)
      : rows(rows), rowCount(rowCount), slots(slots), mask(slotCount - 1), filter(filter), size(size) {}
  // A table of constant rows and their index (MakeWordIndex of them).
  template <std::size_t Count, std::size_t Slots>
  constexpr CWordTable(const Row (&rows)[Count], const SWordIndex<Slots>& index)
      : CWordTable(&rows[0], Count, index.slots.data(), Slots, index.filter, index.size) {}
  template <std::size_t Count, std::size_t Slots>
  constexpr CWordTable(const std::array<Row, Count>& rows, const SWordIndex<Slots>& index)
      : CWordTable(rows.data(), Count, index.slots.data(), Slots, index.filter, index.size) {}

  // The value of the first row of the word, or null. Inlined: the
  // tokenizer looks up every word of a source.
  LUMO_ALWAYS_INLINE const Value* Find(std::string_view word) const {
    if (!filter.MayContain(word)) {
      return nullptr;
    }
    for (std::size_t at = HashWord(word) & mask; slots[at] != 0; at = (at + 1) & mask) {
      const Row& row = rows[slots[at] - 1];
      if (EqualWords(row.word, word)) {
        return &row.value;
      }
    }
    return nullptr;
  }
  bool Contains(std::string_view word) const { return Find(word) != nullptr; }
  // The value of the word, or absent when the table lacks it.
  Value FindOr(std::string_view word, Value absent) const {
    const Value* value = Find(word);
    return value != nullptr ? *value : absent;
  }
  // The number of words (a word of several rows counts once).
  std::size_t Size() const { return size; }
  // The rows as written, in their order.
  const Row* begin() const { return rows; }
  const Row* end() const { return rows + rowCount; }
  // Whether a text may be a word of the table: false for most texts that
  // are none, at the cost of two bit tests.
  const CNameFilter& Filter() const { return filter; }

 private:
  // A table with no slot at all still finds a free one: this one.
  static constexpr std::uint16_t kNoSlots[1] = {0};

  const Row* rows = nullptr;
  std::size_t rowCount = 0;
  const std::uint16_t* slots = kNoSlots;
  std::size_t mask = 0;
  CNameFilter filter;
  std::size_t size = 0;
};

// The index of a constant array of rows, one object per array.
template <const auto& Rows>
struct SWordIndexOf {
  static constexpr auto kIndex = MakeWordIndex(Rows);
};

// The table of a constant array of rows (an array of SWordRow with static
// storage), made when the program is compiled:
//   constexpr SWordRow<uint32> kRows[] = {...};
//   constexpr CWordTable<uint32> kTable = MakeWordTable<kRows>();
template <const auto& Rows>
constexpr auto MakeWordTable() {
  using Row = std::remove_cv_t<std::remove_reference_t<decltype(Rows[0])>>;
  return CWordTable<decltype(Row::value)>(Rows, SWordIndexOf<Rows>::kIndex);
}

// A table whose rows are put together while the program runs (from other
// tables, or for one device), with its own storage: made once, at first use
// (a function-local static), and read through Table().
template <typename Value>
class COwnedWordTable {
 public:
  explicit COwnedWordTable(std::vector<SWordRow<Value>> rowsToOwn)
      : rows(std::move(rowsToOwn)), slots(WordSlotsFor(rows.size()), 0) {
    CNameFilter filter;
    const std::size_t size = IndexWordRows(rows.data(), rows.size(), slots.data(), slots.size(), filter);
    table = CWordTable<Value>(rows.data(), rows.size(), slots.data(), slots.size(), filter, size);
  }
  // The table views the rows and slots of this object.
  COwnedWordTable(const COwnedWordTable&) = delete;
  COwnedWordTable& operator=(const COwnedWordTable&) = delete;

  const CWordTable<Value>& Table() const { return table; }

 private:
  std::vector<SWordRow<Value>> rows;
  std::vector<std::uint16_t> slots;
  CWordTable<Value> table;
};

}  // namespace shaderengine
