// The variables of the function being written, by the name written into
// the Cg text, with their Cg type; and the flags record that each operand
// write shares with its parent.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "shaderlab/ShaderLabNameHash.h"

namespace shaderengine {

// Whether a Cg type name is one of the matrix types. Each is eight
// characters long; most types are not.
inline bool IsShaderLabMatrixCgType(std::string_view cgType) {
  return cgType.size() == 8 && (cgType == "float4x4" || cgType == "float3x3" || cgType == "float2x2");
}

// A quick test that a text is none of a set of names: one bit per name
// length (63 for every longer one) and per first byte (256 for the empty
// name) of the names added. A superset: a name that is removed later
// leaves its bits, which only costs a lookup.
class CShaderLabNameFilter {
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
  void AddAll(const CShaderLabNameFilter& other) {
    lengths |= other.lengths;
    for (std::size_t i = 0; i < 5; ++i) {
      firstCharacters[i] |= other.firstCharacters[i];
    }
  }
  void Clear() { *this = CShaderLabNameFilter(); }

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

// Entries by name that any piece of text can be looked up with, without
// building a string for it. Entries are only ever removed in the reverse
// order of their adding (scopes close innermost first), so they are kept
// as a stack (one vector, and the names one after the other in one string:
// no allocation per entry) with an open-addressing index of slots into it:
// removing the newest entry only empties its slot, because every entry
// added after it, which might have probed past that slot, is gone already.
template <typename T>
class CShaderLabNameMap {
 public:
  // Adds the entry unless the name has one; true when it was added.
  template <typename... Args>
  bool TryEmplace(std::string_view name, Args&&... args) {
    const std::uint32_t hash = Hash(name);
    if (FindIndex(name, hash) != kNoIndex) {
      return false;
    }
    // At most half the slots are used, so that probes stay short.
    if (2 * (items.size() + 1) > slots.size()) {
      Grow();
    }
    items.emplace_back(names.size(), name.size(), hash, std::forward<Args>(args)...);
    names.append(name.data(), name.size());
    slots[FreeSlot(hash)] = static_cast<std::uint32_t>(items.size());
    filter.Add(name);
    return true;
  }
  // The entry of name, or null. The pointer stays valid until the next
  // entry is added or removed.
  const T* Find(std::string_view name) const {
    // Most operand texts (expressions, numbers, prefixed stage values) have
    // a length or a first character that no name has: those need no hashing.
    if (!filter.MayContain(name)) {
      return nullptr;
    }
    const std::size_t index = FindIndex(name, Hash(name));
    return index == kNoIndex ? nullptr : &items[index].value;
  }
  // The number of names added so far.
  std::size_t Size() const { return items.size(); }
  // Removes the names added last, until count are left.
  void TruncateTo(std::size_t count) {
    while (items.size() > count) {
      slots[SlotOf(items.size() - 1)] = 0;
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
    SItem(std::size_t nameStart, std::size_t nameLength, std::uint32_t hash, Args&&... args)
        : nameStart(nameStart), nameLength(nameLength), hash(hash), value(std::forward<Args>(args)...) {}
    // Where the name stands in names.
    std::size_t nameStart;
    std::size_t nameLength;
    std::uint32_t hash;
    T value;
  };
  static constexpr std::size_t kNoIndex = ~std::size_t{0};

  static std::uint32_t Hash(std::string_view name) { return HashShaderLabName(name); }
  std::size_t Mask() const { return slots.size() - 1; }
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
          std::string_view(names.data() + item.nameStart, item.nameLength) == name) {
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
  // The slot that holds the item of this index.
  std::size_t SlotOf(std::size_t index) const {
    std::size_t i = items[index].hash & Mask();
    while (slots[i] != index + 1) {
      i = (i + 1) & Mask();
    }
    return i;
  }
  // Doubles the slots and enters every item again, in the order added (the
  // layout that adding them one by one into the larger index gives).
  void Grow() {
    slots.assign(slots.empty() ? 16 : 2 * slots.size(), 0);
    for (std::size_t index = 0; index < items.size(); ++index) {
      slots[FreeSlot(items[index].hash)] = static_cast<std::uint32_t>(index + 1);
    }
  }

  std::vector<SItem> items;
  std::string names;
  std::vector<std::uint32_t> slots;
  CShaderLabNameFilter filter;
};

// Keeps the Cg type texts that entries view: the name of a built-in Cg
// type is a view of a literal (no copy), any other (a struct's name) is
// copied once into storage whose texts never move.
class CShaderLabTypeTexts {
 public:
  CShaderLabTypeTexts() = default;
  // Not copyable: a copy's views would still point at the original's texts.
  CShaderLabTypeTexts(const CShaderLabTypeTexts&) = delete;
  CShaderLabTypeTexts& operator=(const CShaderLabTypeTexts&) = delete;

  // A view of the same text that lives until Clear.
  std::string_view Keep(std::string_view cgType);
  void Clear() { others.clear(); }

 private:
  std::deque<std::string> others;
};

// A stack of scopes. A new scope sees every variable of the enclosing one,
// and a declaration never replaces a visible entry (the first entry of a
// name stays, also when it was inherited). Kept as one map plus, per
// scope, where its names start, so that opening a scope costs nothing and
// closing one removes only what it added.
struct SShaderLabVariableTable {
  // cgType, isArray. The type text is kept by the table (see
  // CShaderLabTypeTexts) until Reset.
  using SEntry = std::tuple<std::string_view, bool>;

  SShaderLabVariableTable() = default;
  virtual ~SShaderLabVariableTable() = default;

  bool IsEmpty() const { return scopeStarts.empty(); }
  std::size_t GetScopeDepth() const { return scopeStarts.size(); }
  // Opens the bottom scope when none is open.
  void EnsureScope();
  // Opens a scope that starts with every visible variable.
  void PushScope();
  // Closes the current scope, dropping what it declared.
  void PopScope();
  // Enters name unless it is visible already; opens the bottom scope first
  // when none is open.
  void Declare(std::string_view name, std::string_view cgType, bool isArray);
  // The visible entry of name, or null (also when no scope is open).
  // Inline: it is asked about every operand written.
  const SEntry* Find(std::string_view name) const {
    return scopeStarts.empty() ? nullptr : visible.Find(name);
  }
  // False when name has no entry of a matrix type (plain or array): the
  // writer asks this about both operands of every operator, and most
  // functions declare no matrix at all.
  bool MayHoldMatrix(std::string_view name) const { return matrixNames.MayContain(name); }
  // Makes MayHoldMatrix also say maybe for the names of filter (the
  // writer adds the matrix globals that the function sees, so that one
  // test covers both), until Reset.
  void AddMatrixNames(const CShaderLabNameFilter& filter) { matrixNames.AddAll(filter); }
  // Forgets every scope and entry, as a new table has none, but keeps the
  // memory for the next function.
  void Reset() {
    visible.Clear();
    matrixNames.Clear();
    scopeStarts.clear();
    typeTexts.Clear();
  }

 private:
  CShaderLabNameMap<SEntry> visible;
  CShaderLabTypeTexts typeTexts;
  // The names of the entries of a matrix type entered since the last Reset
  // (and those of AddMatrixNames).
  CShaderLabNameFilter matrixNames;
  // Per open scope, the number of names entered before it opened.
  std::vector<std::size_t> scopeStarts;
};

// One record per written operand.
struct SShaderLabNodeFlags {
  // From the parent: false inside the value of an assignment.
  bool targetSide = true;
  // To the parent: the operand's value is a matrix.
  bool isMatrix = false;
  // To the parent: the operand has written the parent's whole text.
  bool parentWritten = false;
  // From the parent: the operand is what an assignment, an increment or a
  // decrement changes (or the object of a member access that is).
  bool assignTarget = false;
};

}  // namespace shaderengine
