// The variables of the function being written, by the name written into
// the Cg text, with their Cg type; and the flags record that each operand
// write shares with its parent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace shaderengine {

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
// building a string for it: the keys are views of names kept in a deque,
// which never moves what it holds. Looked up, never walked: a hash map.
template <typename T>
class CShaderLabNameMap {
 public:
  // Adds the entry unless the name has one; true when it was added.
  template <typename... Args>
  bool TryEmplace(std::string_view name, Args&&... args) {
    if (entries.find(name) != entries.end()) {
      return false;
    }
    names.emplace_back(name);
    entries.emplace(std::piecewise_construct, std::forward_as_tuple(std::string_view(names.back())),
                    std::forward_as_tuple(std::forward<Args>(args)...));
    filter.Add(name);
    return true;
  }
  const T* Find(std::string_view name) const {
    // Most operand texts (expressions, numbers, prefixed stage values) have
    // a length or a first character that no name has: those need no hashing.
    if (!filter.MayContain(name)) {
      return nullptr;
    }
    const auto it = entries.find(name);
    return it == entries.end() ? nullptr : &it->second;
  }
  // The number of names added so far.
  std::size_t Size() const { return names.size(); }
  // Removes the names added last, until count are left.
  void TruncateTo(std::size_t count) {
    while (names.size() > count) {
      entries.erase(std::string_view(names.back()));
      names.pop_back();
    }
  }
  void Clear() {
    entries.clear();
    names.clear();
    filter.Clear();
  }

 private:
  std::unordered_map<std::string_view, T> entries;
  std::deque<std::string> names;
  CShaderLabNameFilter filter;
};

// A stack of scopes. A new scope sees every variable of the enclosing one,
// and a declaration never replaces a visible entry (the first entry of a
// name stays, also when it was inherited). Kept as one map plus, per
// scope, where its names start, so that opening a scope costs nothing and
// closing one removes only what it added.
struct SShaderLabVariableTable {
  // cgType, isArray.
  using SEntry = std::tuple<std::string, bool>;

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
  // Forgets every scope and entry, as a new table has none, but keeps the
  // memory for the next function.
  void Reset() {
    visible.Clear();
    scopeStarts.clear();
  }

 private:
  CShaderLabNameMap<SEntry> visible;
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
