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

#include "generator/NameMap.h"

namespace shaderengine {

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

  // The number of names of the fixed table (ShaderLabCallNames.inc).
  std::size_t GetBuiltinFunctionCount() const;

 private:
  void InitializeIdentifierMap();

  // Looked up by name, never walked: hash maps.
  std::unordered_map<std::string, std::string> identifierMap;
  // Registered names to their type texts. Cleared as a whole, never one
  // by one: a name map, with no allocation per name.
  CNameMap<std::string> userFunctions;
};

}  // namespace shaderengine
