// The variables of the function being written, by the name written into
// the Cg text, with their Cg type; and the flags record that each operand
// write shares with its parent.
#pragma once

#include <cstddef>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace shaderengine {

// A stack of scopes. A new scope sees every variable of the enclosing one,
// and a declaration never replaces a visible entry (the first entry of a
// name stays, also when it was inherited). Kept as one map plus, per
// scope, the names the scope added, so that opening a scope costs nothing
// and closing one removes only what it added.
struct SShaderLabVariableTable {
  // cgType, isArray.
  using SEntry = std::tuple<std::string, bool>;

  SShaderLabVariableTable() = default;
  virtual ~SShaderLabVariableTable() = default;

  bool IsEmpty() const { return scopeNames.empty(); }
  std::size_t GetScopeDepth() const { return scopeNames.size(); }
  // Opens the bottom scope when none is open.
  void EnsureScope();
  // Opens a scope that starts with every visible variable.
  void PushScope();
  // Closes the current scope, dropping what it declared.
  void PopScope();
  // Enters name unless it is visible already; opens the bottom scope first
  // when none is open.
  void Declare(const std::string& name, const std::string& cgType, bool isArray);
  // The visible entry of name, or null (also when no scope is open).
  const SEntry* Find(const std::string& name) const;

 private:
  // Looked up once per name written, never walked: a hash map.
  std::unordered_map<std::string, SEntry> visible;
  std::vector<std::vector<std::string>> scopeNames;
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
