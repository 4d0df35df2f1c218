// How a called name of a LUMO program is written in Cg, and whether it may
// be called at all: a fixed table of the names programs may call without
// defining them (GLSL built-ins, constructors, the system's zor functions)
// and the functions and structs that the current CGPROGRAM block has
// defined so far.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "shaderlab/ShaderLabNameHash.h"
#include "shaderlab/ShaderLabVariableTable.h"

namespace shaderengine {

// Names of a fixed table and their values, as views of the table's own
// texts: an open-addressing hash table in one block (no allocation per
// entry), sized once for the number of names. The first entry of a name
// stays.
template <typename Value>
class CShaderLabFixedNameTable {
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
      if (slot.name == name) {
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
      if (slot.name == name) {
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
  std::size_t Hash(std::string_view name) const {
    return HashShaderLabName(name) & (slots.size() - 1);
  }
  std::vector<SSlot> slots;
  std::size_t used = 0;
};

class CShaderLabMapper {
 public:
  CShaderLabMapper();
  virtual ~CShaderLabMapper();

  // Registers a function (with its return type text as written) or a
  // struct (with its own name); the first registration of a name stays.
  void AddUserFunction(const std::string& name, const std::string& typeText);
  // Forgets every registered name. Called when a new CGPROGRAM block
  // starts: each pass's block is a program of its own, so what an earlier
  // block defined cannot be called from a later one.
  void ClearUserFunctions();

  // The built-in table first, then the registered names (written as they
  // are); false, with result untouched, for an unknown name.
  bool MapFunction(const std::string& name, std::string& result) const;
  // MapFunction for a call with the given number of arguments: atan with
  // one argument is Cg's atan, only the two-argument form is atan2.
  bool MapCall(const std::string& name, std::size_t argumentCount, std::string& result) const;
  // MapCall without a copy: false, with result untouched, for an unknown
  // name. The text is a literal of the table, or for a registered name a
  // view of name itself.
  bool FindCallName(const std::string& name, std::size_t argumentCount,
                    std::string_view& result) const;
  // FindCallName for a call in a vertex program, where a texture fetch
  // cannot choose its level of detail: the fetches that let the hardware
  // choose it in a fragment program read level 0 there, written as the LOD
  // fetch whose last argument is trailing (", 0.0"); trailing is empty for
  // every other call.
  bool FindVertexCallName(const std::string& name, std::size_t argumentCount, std::string_view& result,
                          std::string_view& trailing) const;
  // The registered return type text, or "" (built-ins are not registered).
  std::string GetUserFunctionType(const std::string& name) const;
  // GetUserFunctionType without a copy: null when the name is not
  // registered. Valid until the registered names change.
  const std::string* FindUserFunctionType(const std::string& name) const;
  // Whether a call of the name is written under another name (mix is
  // written lerp): a function the program defines under that name would
  // never be called.
  bool RenamesCall(std::string_view name) const;
  // The message for a call that FindCallName does not know: the LUMO
  // functions that Cg has no counterpart for are named as such.
  std::string DescribeUnknownCall(const std::string& name) const;
  // identifierMap is never filled: returns its argument.
  std::string MapIdentifier(std::string name) const;

  std::size_t GetBuiltinFunctionCount() const { return functionMap.Size(); }

 private:
  void InitializeIdentifierMap();
  void InitializeFunctionMap();

  // Looked up by name, never walked: hash maps.
  std::unordered_map<std::string, std::string> identifierMap;
  // The built-in names are views of the fixed table's literals.
  CShaderLabFixedNameTable<std::string_view> functionMap;
  // Registered names to their type texts. Cleared as a whole, never one
  // by one: a name map, with no allocation per name.
  CShaderLabNameMap<std::string> userFunctions;
};

}  // namespace shaderengine
