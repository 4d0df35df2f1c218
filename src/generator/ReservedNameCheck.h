// The check that refuses the declared names a target's text cannot take,
// shared by both back ends: each gives its table of words, which of the
// table's sources count for which roles, and the names its own text makes.
#pragma once

#include <string>
#include <string_view>

#include "frontend/WordTable.h"
#include "generator/DeclaredNames.h"

namespace shaderengine {

// What a target's table says and how its words are refused.
struct SReservedNameRules {
  // The target's words, each with the sources that reserve it: a set of
  // bits that the back end's own table defines.
  const CWordTable<uint32>* table = nullptr;
  // Sources of words that the language keeps in every role.
  uint32 languageWords = 0;
  // Sources of built-in functions: refused as the name of a struct (which
  // hides the function) and of a function without a struct parameter (which
  // could redefine it; one with a struct parameter overloads it, as the
  // built-in functions take built-in types only).
  uint32 functionWords = 0;
  // Sources of the functions, structs and globals of the generated text:
  // refused in every role but that of a struct member, which stands after a
  // "." only, where none of them can.
  uint32 generatedNames = 0;
  // Sources of the macros of the generated text, which rewrite the word
  // everywhere: refused in every role.
  uint32 generatedMacros = 0;
  // The target's name in the messages ("Cg", "GLSL").
  const char* language = "";
  // The name of the stage's entry function in the target text, or null when
  // the text names its entries otherwise: no global, struct or macro can
  // have it (CheckEntryFunction refuses every other function of the name).
  const char* entryName = nullptr;
};

// Whether the name holds two underscores in a row, which both target
// languages reserve.
inline bool HoldsDoubleUnderscore(std::string_view name) {
  // Most names hold no underscore at all, which one search tells.
  for (std::size_t at = name.find('_'); at != std::string_view::npos && at + 1 < name.size();
       at = name.find('_', at + 1)) {
    if (name[at + 1] == '_') {
      return true;
    }
  }
  return false;
}

// Whether the name begins with the prefix (a literal).
inline bool BeginsWith(std::string_view name, std::string_view prefix) {
  return name.size() >= prefix.size() && name.substr(0, prefix.size()) == prefix;
}

class CReservedNameCheck : public CDeclaredNameWalker {
 public:
  CReservedNameCheck(const CCommonCompileParam& param, const SReservedNameRules& rules)
      : CDeclaredNameWalker(param), rules(rules) {}

  // The message of the name refused, once a walk has returned false.
  const std::string& GetMessage() const { return message; }

 protected:
  // Names the language reserves by their form (a prefix, two underscores).
  virtual bool IsReservedByPattern(std::string_view name) const = 0;
  // Names of the generated text that the table does not list, in every role.
  virtual bool IsGeneratedName(const std::string& name) const = 0;
  // A LUMO function whose calls the back end writes under another name: a
  // function or struct of the program under its name would never be called.
  virtual bool RenamesCall(const std::string& name) const = 0;

 private:
  bool OnName(const SDeclaredName& declared) final;
  // The name is the entry name where only the entry function can have it.
  bool TakesEntryName(const SDeclaredName& declared) const;

  const SReservedNameRules& rules;
  std::string message;
};

}  // namespace shaderengine
