// A #define rewrites its word wherever the preprocessor meets it in the rest
// of the text: in the GLSL form attributes, outputs and packed uniforms are
// written as object-like #defines, and in both back ends the variants and the
// program's one-word #defines are macros. Most rewrites are harmless (a
// parameter uv under "#define uv ZOR_Tex" becomes a parameter ZOR_Tex
// throughout its function); this check reads a text by tokens, as the
// preprocessor does, and finds the first rewrite that breaks it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/CommonCompileParam.h"
#include "frontend/WordTable.h"

namespace shaderengine {

// What the scan needs to know of a target.
struct SMacroRewriteRules {
  // The target's words that cannot be declared: the words of the table
  // with one of the sources (the bits of a word's value).
  const CWordTable<uint32>* keywords = nullptr;
  uint32 keywordSources = 0;
  // Bits of the sections (of sectionEnds below) whose defines stand for
  // variables, which cannot be called.
  uint32_t variableSections = 0;
};

// The section of a clash whose macro the target's compiler defines before
// the text.
inline constexpr size_t kPredefinedMacroSection = static_cast<size_t>(-1);

// The first rewrite that breaks a stage.
struct SMacroClash {
  std::string name;         // the defined word
  std::string replacement;  // what the #define puts in its place
  // What else the #define would rewrite: "the member or swizzle .x in main",
  // "the parameter lod of zorTextureCubeLOD", "the local col in zorTexture",
  // "the member color of struct Light", "the global declaration of uv",
  // "the function uv", "the struct uv", "the call of texture in zorTexture",
  // "the use of FOG in main" (a define without a replacement), or "the
  // earlier #define uv ZOR_Tex".
  std::string rewritten;
  // Index of the section (of sectionEnds below) that holds the #define, or
  // kPredefinedMacroSection.
  size_t section = 0;
};

// A letter, digit or underscore (in any locale).
inline bool IsIdentifierCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Whether the word stands in the code as a word of its own: neither
// neighbour is a letter, a digit or '_'.
bool HoldsWord(std::string_view code, std::string_view word);

// Whether the word stands in the code as a word of its own on a line that is
// no directive (a comment counts): a quick test before the scan, which no
// macro whose word the code does not hold can fail.
bool HoldsWordOutsideDirectives(std::string_view code, std::string_view word);

// The #define line of the clash's word as the text writes it.
inline std::string WrittenDefine(const SMacroClash& clash) {
  return "#define " + clash.name + (clash.replacement.empty() ? std::string() : " " + clash.replacement);
}

// Scans code, whose sections end at the ascending offsets of sectionEnds.
// A #define's word breaks the text where it stands after a '.' (but for a
// struct member whose declaration the define rewrote to a name it can take,
// when the word could not also be a swizzle), where it is
// declared at global scope (a declaration beside the interface variable's
// own), where it is declared at all and the replacement cannot be declared
// (a built-in variable, an element of a packed array, a keyword, nothing),
// where it is called and its define stands for a variable (a define of one
// of the sections whose bits the rules' variableSections sets), wherever it
// stands when the define has no replacement, and where it is defined again
// with another replacement. The predefined words are macros from the start
// of the text, which no word of it may be (the value they stand for is the
// compiler's, not the text's).
// Returns true and fills clash for the first such place; linear in the
// length of code.
bool FindBrokenMacroRewrite(std::string_view code, const std::vector<size_t>& sectionEnds,
                            const SMacroRewriteRules& rules, SMacroClash& clash,
                            const std::vector<std::string_view>& predefined = {});

}  // namespace shaderengine
