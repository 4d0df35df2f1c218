// Draws the scene's grid with one linked pair of GLSL stages into float
// render targets and reads the pictures back: every colour target as RGBA
// floats and the depth buffer. Before that, the vertex stage's outputs of
// every grid vertex are captured (transform feedback), so that they are
// compared also where the picture shows nothing of them.
//
// The state is the same for every program: no culling, no blending, the
// depth test passing always with depth writes on (so the depth buffer holds
// what the last triangle wrote at each pixel, FS_DEPTH included), targets
// cleared to kClearColor and depth 1.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "drawing/EngineUniforms.h"
#include "drawing/OffscreenGL.h"

namespace drawing {

constexpr int kPictureSize = 64;
constexpr float kClearColor = -7.5f;

struct SPicture {
  std::vector<std::vector<float>> targets;  // per colour target: RGBA per pixel, rows from the bottom
  std::vector<float> depth;                 // one value per pixel
  // Per captured vertex output: its values at every grid vertex, and its
  // number of components.
  std::vector<std::vector<float>> vertexOutputs;
  std::vector<int> vertexOutputComponents;
};

// One side of the comparison: its two stages and how they meet the scene.
struct SProgramSide {
  std::string vertexCode;
  std::string fragmentCode;
  // The vertex inputs: the ramp of `semantic` goes to the input called
  // `name`, or, when `location` is not -1, to that location.
  struct SAttribute {
    std::uint32_t semantic = 0;
    std::string name;
    int location = -1;
  };
  std::vector<SAttribute> attributes;
  // Fragment outputs that the stages declare without a location, bound by
  // name before linking.
  std::vector<std::pair<std::string, int>> outputLocations;
  int colourTargets = 1;
  // The vertex outputs to capture, by name ("gl_Position" for the position).
  std::vector<std::string> capturedOutputs;
  // Stages translated from HLSL read a matrix of the HLSL program as its
  // transpose (the tools keep the HLSL product order by reversing it), so
  // they receive each matrix value transposed.
  bool matricesFromHlsl = false;
  // The value of a uniform by the name the stages declare (see
  // EngineUniforms.h); a sampler's name may be translated on the way.
  std::function<bool(const std::string& name, int components, ETextureKind texture, SUniformValue& value)> lookUp;
};

// False with the reason (a compile or link log, a uniform without a value,
// an input without a ramp) in `error`.
bool DrawProgram(const SGLFunctions& gl, const SProgramSide& side, SPicture& picture, std::string& error);

}  // namespace drawing
