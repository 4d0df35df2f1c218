// A table of names that any piece of text can be looked up with, without
// building a string for it, whose entries are removed newest first (scopes).
// Fixed tables of words are CWordTable (frontend/WordTable.h), whose hash,
// comparison and filter this map shares.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frontend/WordTable.h"

namespace shaderengine {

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

  static std::uint32_t Hash(std::string_view name) { return HashWord(name); }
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
          EqualWords(std::string_view(names.data() + item.nameStart, item.nameLength), name)) {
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

}  // namespace shaderengine
