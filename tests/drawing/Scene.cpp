#include "drawing/Scene.h"

#include <cmath>

#include "frontend/CommonCompileParam.h"

namespace drawing {

namespace {

constexpr int kGridCells = 24;  // quads per side
constexpr float kGridHalfExtent = 2.5f;
constexpr float kPi = 3.14159265358979f;

SMatrix Identity() {
  SMatrix m;
  for (int i = 0; i < 4; ++i) m.element[static_cast<size_t>(i * 5)] = 1.0f;
  return m;
}

// The identity with three elements replaced.
SMatrix IdentityWith(size_t a, float x, size_t b, float y, size_t c, float z) {
  SMatrix m = Identity();
  m.element[a] = x;
  m.element[b] = y;
  m.element[c] = z;
  return m;
}

SMatrix Translation(float x, float y, float z) { return IdentityWith(3, x, 7, y, 11, z); }
SMatrix Scale(float x, float y, float z) { return IdentityWith(0, x, 5, y, 10, z); }

// A rotation by `angle` in the plane of the axes a and b (a towards b).
SMatrix Rotation(int a, int b, float angle) {
  SMatrix m = Identity();
  m.element[static_cast<size_t>(a * 5)] = std::cos(angle);
  m.element[static_cast<size_t>(b * 5)] = std::cos(angle);
  m.element[static_cast<size_t>(b * 4 + a)] = std::sin(angle);
  m.element[static_cast<size_t>(a * 4 + b)] = -std::sin(angle);
  return m;
}

SMatrix Perspective(float verticalFieldOfView, float nearPlane, float farPlane) {
  const float f = 1.0f / std::tan(verticalFieldOfView / 2.0f);
  SMatrix m;
  m.element[0] = f;
  m.element[5] = f;
  m.element[10] = (farPlane + nearPlane) / (nearPlane - farPlane);
  m.element[11] = 2.0f * farPlane * nearPlane / (nearPlane - farPlane);
  m.element[14] = -1.0f;
  return m;
}

SScene MakeScene() {
  SScene scene;
  scene.world = Multiply(Multiply(Translation(0.15f, -0.1f, 0.05f), Rotation(0, 1, 0.35f)),
                         Multiply(Rotation(1, 2, 0.25f), Scale(1.25f, 1.1f, 0.9f)));
  scene.view = Multiply(Translation(0.05f, 0.1f, -3.0f), Multiply(Rotation(2, 0, 0.2f), Rotation(1, 2, -0.1f)));
  scene.projection = Perspective(55.0f * kPi / 180.0f, 0.5f, 12.0f);
  scene.shadowViewProjection = Multiply(Scale(0.5f, 0.5f, 0.5f), Multiply(Rotation(1, 2, 0.6f), scene.world));
  const SMatrix cameraToWorld = Inverse(scene.view);
  scene.cameraPosition = {cameraToWorld.At(0, 3), cameraToWorld.At(1, 3), cameraToWorld.At(2, 3), 1.0f};
  scene.lightColor = {0.9f, 0.8f, 0.7f, 1.0f};
  const float length = std::sqrt(0.3f * 0.3f + 0.8f * 0.8f + 0.5f * 0.5f);
  scene.lightDirection = {-0.3f / length, -0.8f / length, -0.5f / length, 0.0f};
  scene.time = 1.75f;
  scene.lightmapScaleOffset = {0.9f, 0.8f, 0.05f, 0.1f};
  scene.reflectionMipSteps = 6.0f;
  return scene;
}

Vec4 Normalized(float x, float y, float z, float w) {
  const float length = std::sqrt(x * x + y * y + z * z);
  return {x / length, y / length, z / length, w};
}

float Fraction(float x) { return x - std::floor(x); }

}  // namespace

SMatrix Multiply(const SMatrix& a, const SMatrix& b) {
  SMatrix product;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      double sum = 0.0;
      for (int k = 0; k < 4; ++k) sum += static_cast<double>(a.At(row, k)) * b.At(k, column);
      product.element[static_cast<size_t>(row * 4 + column)] = static_cast<float>(sum);
    }
  }
  return product;
}

SMatrix Transpose(const SMatrix& m) {
  SMatrix t;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) t.element[static_cast<size_t>(column * 4 + row)] = m.At(row, column);
  }
  return t;
}

// Gauss-Jordan elimination with partial pivoting; the matrices of the scene
// are far from singular.
SMatrix Inverse(const SMatrix& m) {
  double a[4][8] = {};
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) a[row][column] = m.At(row, column);
    a[row][4 + row] = 1.0;
  }
  for (int column = 0; column < 4; ++column) {
    int pivot = column;
    for (int row = column + 1; row < 4; ++row) {
      if (std::fabs(a[row][column]) > std::fabs(a[pivot][column])) pivot = row;
    }
    for (int k = 0; k < 8; ++k) std::swap(a[column][k], a[pivot][k]);
    const double scale = a[column][column];
    for (int k = 0; k < 8; ++k) a[column][k] /= scale;
    for (int row = 0; row < 4; ++row) {
      if (row == column) continue;
      const double factor = a[row][column];
      for (int k = 0; k < 8; ++k) a[row][k] -= factor * a[column][k];
    }
  }
  SMatrix inverse;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      inverse.element[static_cast<size_t>(row * 4 + column)] = static_cast<float>(a[row][4 + column]);
    }
  }
  return inverse;
}

const SScene& TheScene() {
  static const SScene scene = MakeScene();
  return scene;
}

int GridVertexCount() { return (kGridCells + 1) * (kGridCells + 1); }

const std::vector<std::uint32_t>& GridIndices() {
  static const std::vector<std::uint32_t> indices = [] {
    std::vector<std::uint32_t> list;
    const std::uint32_t stride = kGridCells + 1;
    for (std::uint32_t y = 0; y < kGridCells; ++y) {
      for (std::uint32_t x = 0; x < kGridCells; ++x) {
        const std::uint32_t corner = y * stride + x;
        list.insert(list.end(), {corner, corner + 1, corner + stride + 1, corner, corner + stride + 1, corner + stride});
      }
    }
    return list;
  }();
  return indices;
}

Vec4 AttributeRamp(std::uint32_t semantic, int vertex) {
  using namespace shaderengine;
  const float gx = static_cast<float>(vertex % (kGridCells + 1)) / kGridCells;
  const float gy = static_cast<float>(vertex / (kGridCells + 1)) / kGridCells;
  switch (semantic) {
    case VS_POSITION:
      return {kGridHalfExtent * (2.0f * gx - 1.0f), kGridHalfExtent * (2.0f * gy - 1.0f),
              0.4f * std::sin(3.0f * gx) * std::cos(2.0f * gy), 1.0f};
    case VS_NORMAL:
      return Normalized(0.3f * std::sin(5.0f * gx), 0.3f * std::cos(4.0f * gy) - 0.1f, 1.0f, 0.0f);
    case VS_TANGENT:
      return Normalized(1.0f, 0.2f * gy, 0.3f * gx - 0.1f, 0.0f);
    case VS_COLOR:
      return {gx, gy, 1.0f - gx * gy, 0.5f + 0.5f * gx};
    case VS_COLOR2:
      return {1.0f - gy, 0.5f * gx + 0.25f, gy * gy, 1.0f - 0.5f * gy};
    case VS_UV:
      return {1.3f * gx - 0.1f, 1.1f * gy + 0.05f, 0.0f, 1.0f};
    case VS_UV2:
      return {0.8f * gy + 0.1f, 0.9f * gx, 0.0f, 1.0f};
    case VS_UV3:
      return {gx * gy, 0.7f * gx + 0.3f * gy, 0.0f, 1.0f};
    case VS_BLENDINDEX:
      return {static_cast<float>(vertex % 4), static_cast<float>((vertex / 4) % 4), 1.0f, 0.0f};
    case VS_BLENDWEIGHT:
      return {0.4f, 0.3f, 0.2f, 0.1f};
    default:
      return {0.0f, 0.0f, 0.0f, 1.0f};
  }
}

float KeyedFraction(const std::string& key, int index) {
  // FNV-1a of the key and the index.
  std::uint32_t hash = 2166136261u;
  const auto mix = [&hash](std::uint32_t byte) {
    hash ^= byte;
    hash *= 16777619u;
  };
  for (char c : key) mix(static_cast<unsigned char>(c));
  mix(static_cast<std::uint32_t>(index));
  mix(static_cast<std::uint32_t>(index) >> 8);
  return static_cast<float>(hash % 10007u) / 10006.0f;
}

std::vector<float> Texture2DTexels(const std::string& key) {
  const float a = 1.0f + std::floor(3.0f * KeyedFraction(key, 0));
  const float b = 1.0f + std::floor(3.0f * KeyedFraction(key, 1));
  const float phase = KeyedFraction(key, 2);
  std::vector<float> texels;
  texels.reserve(kTextureSize * kTextureSize * 4);
  for (int y = 0; y < kTextureSize; ++y) {
    for (int x = 0; x < kTextureSize; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / kTextureSize;
      const float v = (static_cast<float>(y) + 0.5f) / kTextureSize;
      texels.insert(texels.end(), {0.5f + 0.45f * std::sin(2.0f * kPi * (a * u + phase)),
                                   0.5f + 0.45f * std::cos(2.0f * kPi * (b * v + phase)),
                                   Fraction(u * v * 3.0f + phase), 0.6f + 0.4f * u});
    }
  }
  return texels;
}

int CubeLevelCount() {
  int levels = 1;
  for (int size = kTextureSize; size > 1; size /= 2) ++levels;
  return levels;
}

std::vector<float> CubeFaceTexels(const std::string& key, int face, int level) {
  const int size = kTextureSize >> level;
  const float tint = 1.0f - 0.12f * static_cast<float>(level);
  const float phase = KeyedFraction(key, 3);
  std::vector<float> texels;
  texels.reserve(static_cast<size_t>(size * size * 4));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // The direction of the texel's centre, as the cube's face layout gives it.
      const float s = 2.0f * (static_cast<float>(x) + 0.5f) / static_cast<float>(size) - 1.0f;
      const float t = 2.0f * (static_cast<float>(y) + 0.5f) / static_cast<float>(size) - 1.0f;
      Vec4 d{};
      switch (face) {
        case 0: d = Normalized(1.0f, -t, -s, 0.0f); break;
        case 1: d = Normalized(-1.0f, -t, s, 0.0f); break;
        case 2: d = Normalized(s, 1.0f, t, 0.0f); break;
        case 3: d = Normalized(s, -1.0f, -t, 0.0f); break;
        case 4: d = Normalized(s, -t, 1.0f, 0.0f); break;
        default: d = Normalized(-s, -t, -1.0f, 0.0f); break;
      }
      texels.insert(texels.end(), {tint * (0.5f + 0.5f * d[0]), tint * (0.5f + 0.45f * std::sin(3.0f * d[1] + phase)),
                                   tint * (0.5f + 0.5f * d[2]), (128.0f + 1.5f * d[1]) / 255.0f});
    }
  }
  return texels;
}

}  // namespace drawing
