// The values that the two drawn programs receive, by uniform name.
//
// Engine uniforms come from one table of pairs: the language's name (which
// the GLSL stages declare with the suffix "_vertex" or "_fragment") and the
// name of the global that the ShaderLab text reads for it (as the engine
// stub in tests/support/engine_stub declares it), each with the value its
// side receives for the same scene. User uniforms keep their LUMO name in both texts and get the
// same value on both sides, derived from the name.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "drawing/Scene.h"

namespace drawing {

enum class ETextureKind { NONE, TEXTURE_2D, TEXTURE_CUBE };

// A value as the program reads it: the components of a scalar or vector, a
// matrix in mathematical order (SMatrix::element), or a texture.
struct SUniformValue {
  std::vector<float> numbers;
  ETextureKind texture = ETextureKind::NONE;
  std::string textureKey;  // which procedural texture
};

struct SEngineUniformPair {
  std::string lumoName;
  // The engine's global as the stub declares it; empty where the engine has
  // none. A name that is a constant of the engine (not a uniform) never
  // meets a uniform of that name, so its value only serves the GLSL side.
  std::string engineName;
  SUniformValue lumoValue;
  SUniformValue engineValue;
};

const std::vector<SEngineUniformPair>& EngineUniformPairs();

// The value of a uniform of a user's uniform block, the same in both back
// ends. `components` is 1 to 4 for numbers; a texture kind for samplers.
SUniformValue UserUniformValue(const std::string& name, int components, ETextureKind texture);

// The value of a uniform of each drawn side, by the name its program
// declares (for an array, the name of the array). The GLSL stages name an
// engine uniform with the stage suffix, may name a user uniform (one of
// `userUniforms`, the pass's LUMO names) so too, and have padding floats
// (zero); the Cg program uses the engine's names. False, with no value, for
// a name of the language's engine uniforms that the table has no value for.
bool LookUpGlslStageUniform(const std::string& name, const std::set<std::string>& userUniforms, int components,
                            ETextureKind texture, SUniformValue& value);
bool LookUpCgProgramUniform(const std::string& name, int components, ETextureKind texture,
                            SUniformValue& value);

}  // namespace drawing
