// Attributes, outputs and packed uniforms are written as object-like
// #defines, and a #define rewrites its word wherever the preprocessor meets it
// in the rest of the stage: in the prelude, the libraries and the program,
// whoever declared the word there. Most rewrites are harmless (a parameter uv
// under "#define uv ZOR_Tex" becomes a parameter ZOR_Tex throughout its
// function); this check reads a stage's text by tokens, as the preprocessor
// does, and finds the first rewrite that breaks it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace shaderengine {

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
  // Index of the section (of sectionEnds below) that holds the #define.
  size_t section = 0;
};

// Scans code, whose sections end at the ascending offsets of sectionEnds.
// A #define's word breaks the text where it stands after a '.' (but for a
// struct member whose declaration the define rewrote to a name it can take,
// when the word could not also be a swizzle), where it is
// declared at global scope (a declaration beside the interface variable's
// own), where it is declared at all and the replacement cannot be declared
// (a built-in variable, an element of a packed array, a keyword, nothing),
// where it is called and its define stands for a variable (a define of one
// of the sections whose bits variableSections sets), wherever it stands
// when the define has no replacement, and where it is defined again with
// another replacement.
// Returns true and fills clash for the first such place; linear in the
// length of code.
bool FindBrokenMacroRewrite(std::string_view code, const std::vector<size_t>& sectionEnds,
                            uint32_t variableSections, SMacroClash& clash);

}  // namespace shaderengine
