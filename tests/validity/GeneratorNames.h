// Names for generated programs: fresh plain names that no target reserves,
// and the words the targets do reserve, which a program may use on purpose.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "ValidityRandom.h"

namespace lumovalidity {

// Keywords, reserved words and type names of Cg/HLSL that LUMO accepts as names.
const std::vector<std::string>& CgReservedWords();
// Keywords and reserved words of GLSL 4.30 and GLSL ES 1.00 that LUMO accepts as names.
const std::vector<std::string>& GlslReservedWords();
// Built-in functions of the targets that LUMO does not know (texture2D, lerp, saturate ...).
const std::vector<std::string>& TargetFunctionNames();
// Names of the parameters and locals of the GLSL prelude, the ShaderLab
// built-in text and the built-in libraries (uv, col, lod, albedo ...).
const std::vector<std::string>& PreludeNames();

// Hands out names that are unique in one program.
class CNamePool {
 public:
  explicit CNamePool(CRandom& random) : random(random) {}

  // A plain name built from a word of the given kind and a number.
  std::string Fresh(const char* kind);
  // A name that the targets reserve (or a gl_ / __ name) for a declaration of the
  // given kind ("function" draws from the target function names as well).
  std::string Reserved(const char* kind);
  // Marks a name as used so that Fresh never returns it.
  void Claim(const std::string& name) { used.insert(name); }
  bool IsUsed(const std::string& name) const { return used.count(name) != 0; }

 private:
  CRandom& random;
  std::set<std::string> used;
  int counter = 0;
};

}  // namespace lumovalidity
