// Tables of names that any piece of text can be looked up with, without
// building a string for it: a quick filter, a map whose entries are removed
// newest first (scopes), and a fixed table filled once.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "generator/NameHash.h"

namespace shaderengine {

// A quick test that a text is none of a set of names: one bit per name
// length (63 for every longer one) and per first byte (256 for the empty
// name) of the names added. A superset: a name that is removed later
// leaves its bits, which only costs a lookup.
class CNameFilter {
 public:
  void Add(std::string_view name) {
    lengths |= LengthBit(name);
    const unsigned first = FirstCharacter(name);
    firstCharacters[first / 64] |= std::uint64_t{1} << (first % 64);
  }
  // False when no name added has this length and first byte.
  bool MayContain(std::string_view name) const {
    const unsigned first = FirstCharacter(name);
    return (lengths & LengthBit(name)) != 0 &&
           (firstCharacters[first / 64] & (std::uint64_t{1} << (first % 64))) != 0;
  }
  // Adds every name of other: this may then contain what either may.
  void AddAll(const CNameFilter& other) {
    lengths |= other.lengths;
    for (std::size_t i = 0; i < 5; ++i) {
      firstCharacters[i] |= other.firstCharacters[i];
    }
  }
  void Clear() { *this = CNameFilter(); }

 private:
  static std::uint64_t LengthBit(std::string_view name) {
    return std::uint64_t{1} << (name.size() < 63 ? name.size() : 63);
  }
  static unsigned FirstCharacter(std::string_view name) {
    return name.empty() ? 256u : static_cast<unsigned char>(name[0]);
  }
  std::uint64_t lengths = 0;
  std::uint64_t firstCharacters[5] = {};
};

// Entries by name. Entries are only ever removed in the reverse order of
// their adding (scopes close innermost first), so they are kept as a stack
// (one vector, and the names one after the other in one string: no
// allocation per entry) with an open-addressing index of slots into it:
// removing the newest entry only empties its slot, because every entry
// added after it, which might have probed past that slot, is gone already.
// An entry that hides an older one of the same name takes over the older
// one's slot and gives it back when it is removed.
//
// Every change either completes or, when an allocation fails, leaves the
// map as it was: room is made before anything is entered, so that the
// index always holds every visible entry and removal always finds it.
template <typename T>
class CNameMap {
 public:
  // Adds the entry unless the name has one; true when it was added.
  template <typename... Args>
  bool TryEmplace(std::string_view name, Args&&... args) {
    const std::uint32_t hash = Hash(name);
    if (FindIndexOfNew(name, hash) != kNoIndex) {
      return false;
    }
    Add(name, hash, kNoIndex, std::forward<Args>(args)...);
    return true;
  }
  // Adds the entry; an older entry of the same name is hidden until this
  // one is removed.
  template <typename... Args>
  void Push(std::string_view name, Args&&... args) {
    const std::uint32_t hash = Hash(name);
    Add(name, hash, FindIndexOfNew(name, hash), std::forward<Args>(args)...);
  }
  // The newest entry of name, or null. The pointer stays valid until the
  // next entry is added or removed.
  const T* Find(std::string_view name) const {
    // Most operand texts (expressions, numbers, prefixed stage values) have
    // a length or a first character that no name has: those need no hashing.
    if (!filter.MayContain(name)) {
      return nullptr;
    }
    const std::size_t index = FindIndex(name, Hash(name));
    return index == kNoIndex ? nullptr : &items[index].value;
  }
  // The number of entries added and not removed.
  std::size_t Size() const { return items.size(); }
  // Removes the entries added last, until count are left.
  void TruncateTo(std::size_t count) {
    while (items.size() > count) {
      slots[SlotOf(items.size() - 1)] = items.back().hidden;
      names.resize(items.back().nameStart);
      items.pop_back();
    }
  }
  // Removes every entry; keeps the memory for the next use. Emptying every
  // slot at once costs less than finding each entry's slot.
  void Clear() {
    std::fill(slots.begin(), slots.end(), std::uint32_t{0});
    items.clear();
    names.clear();
    filter.Clear();
  }

 private:
  struct SItem {
    template <typename... Args>
    SItem(std::size_t nameStart, std::size_t nameLength, std::uint32_t hash, std::uint32_t hidden,
          Args&&... args)
        : nameStart(nameStart),
          nameLength(nameLength),
          hash(hash),
          hidden(hidden),
          value(std::forward<Args>(args)...) {}
    // Where the name stands in names.
    std::size_t nameStart;
    std::size_t nameLength;
    std::uint32_t hash;
    // The slot value of the entry this one hides (its index + 1), 0 for none.
    std::uint32_t hidden;
    T value;
  };
  static constexpr std::size_t kNoIndex = ~std::size_t{0};

  static std::uint32_t Hash(std::string_view name) { return HashName(name); }
  std::size_t Mask() const { return slots.size() - 1; }

  // FindIndex for a name about to be added: most are new, and the filter
  // tells so without a probe.
  std::size_t FindIndexOfNew(std::string_view name, std::uint32_t hash) const {
    return filter.MayContain(name) ? FindIndex(name, hash) : kNoIndex;
  }
  // Adds the entry, which hides the item of that index (kNoIndex: none).
  // Item indices stay as they are when the slots grow.
  template <typename... Args>
  void Add(std::string_view name, std::uint32_t hash, std::size_t index, Args&&... args) {
    MakeRoom(name.size());
    // Nothing below allocates except the value's own construction, which
    // leaves the vector as it was when it fails.
    const std::uint32_t hidden = index == kNoIndex ? 0 : static_cast<std::uint32_t>(index + 1);
    items.emplace_back(names.size(), name.size(), hash, hidden, std::forward<Args>(args)...);
    names.append(name.data(), name.size());
    const std::size_t slot = hidden != 0 ? SlotOf(index) : FreeSlot(hash);
    slots[slot] = static_cast<std::uint32_t>(items.size());
    filter.Add(name);
  }
  // Room for one more entry with a name of this length, made before
  // anything changes. Capacity grows by doubling, as the containers' own
  // growth would.
  void MakeRoom(std::size_t nameLength) {
    // At most half the slots are used, so that probes stay short.
    if (2 * (items.size() + 1) > slots.size()) {
      Grow();
    }
    if (items.size() == items.capacity()) {
      items.reserve(items.empty() ? 8 : 2 * items.size());
    }
    if (names.size() + nameLength > names.capacity()) {
      names.reserve(std::max(2 * names.capacity(), names.size() + nameLength));
    }
  }
  // The item index of name, or kNoIndex. A slot holds an item index + 1,
  // 0 when it is free.
  std::size_t FindIndex(std::string_view name, std::uint32_t hash) const {
    if (slots.empty()) {
      return kNoIndex;
    }
    for (std::size_t i = hash & Mask();; i = (i + 1) & Mask()) {
      const std::uint32_t slot = slots[i];
      if (slot == 0) {
        return kNoIndex;
      }
      const SItem& item = items[slot - 1];
      if (item.hash == hash &&
          EqualNames(std::string_view(names.data() + item.nameStart, item.nameLength), name)) {
        return slot - 1;
      }
    }
  }
  // The first free slot on the probe path of hash.
  std::size_t FreeSlot(std::uint32_t hash) const {
    std::size_t i = hash & Mask();
    while (slots[i] != 0) {
      i = (i + 1) & Mask();
    }
    return i;
  }
  // The slot that holds the item of this index (which no newer item hides).
  std::size_t SlotOf(std::size_t index) const {
    std::size_t i = items[index].hash & Mask();
    while (slots[i] != index + 1) {
      i = (i + 1) & Mask();
    }
    return i;
  }
  // Doubles the slots and enters every item again, in the order added (the
  // layout that adding them one by one into the larger index gives). The
  // new index is built aside, so a failed allocation changes nothing.
  void Grow() {
    std::vector<std::uint32_t> grown(slots.empty() ? 16 : 2 * slots.size(), 0);
    slots.swap(grown);
    for (std::size_t index = 0; index < items.size(); ++index) {
      const std::uint32_t hidden = items[index].hidden;
      const std::size_t slot = hidden != 0 ? SlotOf(hidden - 1) : FreeSlot(items[index].hash);
      slots[slot] = static_cast<std::uint32_t>(index + 1);
    }
  }

  std::vector<SItem> items;
  std::string names;
  std::vector<std::uint32_t> slots;
  CNameFilter filter;
};

// Names of a fixed table and their values, as views of the table's own
// texts: an open-addressing hash table in one block (no allocation per
// entry), sized once for the number of names. The first entry of a name
// stays.
template <typename Value>
class CFixedNameTable {
 public:
  // Makes room for count names (and drops every entry).
  void Prepare(std::size_t count) {
    std::size_t size = 16;
    while (size < 2 * count + 1) {
      size *= 2;
    }
    slots.assign(size, SSlot());
    used = 0;
  }
  // False when the name has an entry already, or when the table has no
  // room left (Prepare was given too small a count).
  bool Insert(std::string_view name, const Value& value) {
    if (used + 1 >= slots.size()) {
      return false;
    }
    for (std::size_t i = Hash(name);; i = (i + 1) & (slots.size() - 1)) {
      SSlot& slot = slots[i];
      if (!slot.used) {
        slot.name = name;
        slot.value = value;
        slot.used = true;
        ++used;
        return true;
      }
      if (EqualNames(slot.name, name)) {
        return false;
      }
    }
  }
  // The value of name, or null.
  const Value* Find(std::string_view name) const {
    if (slots.empty()) {
      return nullptr;
    }
    for (std::size_t i = Hash(name);; i = (i + 1) & (slots.size() - 1)) {
      const SSlot& slot = slots[i];
      if (!slot.used) {
        return nullptr;
      }
      if (EqualNames(slot.name, name)) {
        return &slot.value;
      }
    }
  }
  std::size_t Size() const { return used; }

 private:
  struct SSlot {
    std::string_view name;
    Value value{};
    bool used = false;
  };
  std::size_t Hash(std::string_view name) const { return HashName(name) & (slots.size() - 1); }
  std::vector<SSlot> slots;
  std::size_t used = 0;
};

}  // namespace shaderengine
