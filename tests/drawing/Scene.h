// What both back ends draw: a grid of triangles with an attribute ramp per
// vertex semantic, the engine's matrices and the small procedural textures.
// Every value is fixed, so a picture depends only on the program.
//
// The matrices are deliberately neither symmetric nor commuting, so that a
// product written in the wrong order or component-wise changes the picture.
// The grid reaches beyond the screen both as given (a program that writes
// the position unchanged) and through the engine's matrices, so every pixel
// is covered and no triangle edge of the outline lies on the screen.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace drawing {

// A 4x4 matrix in the mathematical sense: element (row, column) at
// row * 4 + column, applied to column vectors.
struct SMatrix {
  std::array<float, 16> element{};
  float At(int row, int column) const { return element[static_cast<size_t>(row * 4 + column)]; }
};

SMatrix Multiply(const SMatrix& a, const SMatrix& b);
SMatrix Transpose(const SMatrix& m);
SMatrix Inverse(const SMatrix& m);

using Vec4 = std::array<float, 4>;

struct SScene {
  SMatrix world;
  SMatrix view;
  SMatrix projection;
  SMatrix shadowViewProjection;
  Vec4 cameraPosition{};   // the view's origin in world space, w = 1
  Vec4 lightColor{};
  Vec4 lightDirection{};   // the direction the light travels, w = 0
  float time = 0.0f;
  // Scale (xy) and offset (zw) of the light-map coordinates, with the V
  // offset (1 - V scale) / 2: there the two back ends' conventions of the
  // texture origin give the same coordinates (see NotCompared.h).
  Vec4 lightmapScaleOffset{};
  float reflectionMipSteps = 0.0f;  // the engine's constant number of mip steps
};

const SScene& TheScene();

// The grid: vertex count, and the triangle list as indices.
int GridVertexCount();
const std::vector<std::uint32_t>& GridIndices();

// The value of the attribute with the given vertex semantic (ESemantic) at
// a vertex; a vec2 or vec3 attribute reads the first components.
Vec4 AttributeRamp(std::uint32_t semantic, int vertex);

// Texels of the procedural textures, RGBA floats, rows from the bottom.
// The pattern depends on the key, so two textures of different names
// differ.
constexpr int kTextureSize = 32;
std::vector<float> Texture2DTexels(const std::string& key);
// One face (0 to 5 in the order +x, -x, +y, -y, +z, -z) of mip level
// `level` of a cube of kTextureSize texels per side; each level has its own
// tint, so a lookup at another level of detail gives another colour. The
// alpha channel stays near 128/255, a scale of about one for colours that
// are read as RGBM.
std::vector<float> CubeFaceTexels(const std::string& key, int face, int level);
int CubeLevelCount();

// A number from 0 to 1 that depends on the key and the index: values of
// user uniforms and texture patterns.
float KeyedFraction(const std::string& key, int index);

}  // namespace drawing
