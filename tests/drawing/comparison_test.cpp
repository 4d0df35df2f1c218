// The gate of the drawing tests: which values count as equal, and what a
// difference report says.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "drawing/PictureComparison.h"

namespace {

using namespace drawing;

// A picture of one pixel with no colour target: only its depth.
SPicture DepthOnly(float depth) {
  SPicture picture;
  picture.depth = {depth};
  return picture;
}

struct SValuePair {
  float glsl;
  float cg;
  bool equal;
};

TEST(PictureComparison, ValuesMatchWithinTheirToleranceOnly) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float infinity = std::numeric_limits<float>::infinity();
  const std::vector<SValuePair> pairs = {
      {0.5f, 0.5f, true},
      {0.0f, -0.0f, true},
      {0.5f, 0.50009f, true},      // within the absolute part
      {0.5f, 0.5003f, false},
      {1000.0f, 1000.09f, true},   // within the relative part
      {1000.0f, 1000.3f, false},
      {nan, nan, true},
      {nan, 0.5f, false},
      {0.5f, nan, false},
      {infinity, infinity, true},
      {infinity, -infinity, false},
      {infinity, 1e30f, false},
  };
  for (const SValuePair& pair : pairs) {
    SCOPED_TRACE(std::to_string(pair.glsl) + " and " + std::to_string(pair.cg));
    EXPECT_EQ(ComparePictures(DepthOnly(pair.glsl), DepthOnly(pair.cg), {}, {}).equal, pair.equal);
  }
}

TEST(PictureComparison, ReportsWhereTheValuesDiffer) {
  SPicture glsl;
  glsl.targets = {{0.25f, 0.5f, 0.75f, 1.0f, 0.1f, 0.2f, 0.3f, 0.4f}};
  glsl.depth = {0.5f, 0.5f};
  glsl.vertexOutputs = {{1.0f, 2.0f, 3.0f, 4.0f}};
  glsl.vertexOutputComponents = {2};
  SPicture cg = glsl;
  cg.targets[0][2] = 0.5f;  // blue of the first pixel
  cg.targets[0][7] = 0.0f;  // alpha of the second pixel, which a vec3 output does not write
  cg.vertexOutputs[0][3] = 5.0f;  // y of the second vertex
  const SPictureDifference difference = ComparePictures(glsl, cg, {3}, {"shade"});
  EXPECT_FALSE(difference.equal);
  EXPECT_EQ(difference.differingValues, 2);
  EXPECT_EQ(difference.report,
            "2 values differ, by up to 1:\n"
            "  vertex output shade.y at vertex 1: GLSL 4, Cg 5\n"
            "  target 0.z at (0, 0): GLSL 0.75, Cg 0.5\n");
  EXPECT_EQ(difference.coverage, 1.0);
}

TEST(PictureComparison, CoverageCountsThePixelsATriangleReached) {
  SPicture glsl;
  glsl.targets = {{kClearColor, kClearColor, kClearColor, kClearColor, 0.5f, 0.5f, 0.5f, 1.0f}};
  glsl.depth = {1.0f, 0.25f};
  EXPECT_EQ(ComparePictures(glsl, glsl, {4}, {}).coverage, 0.5);
  glsl.targets.clear();
  EXPECT_EQ(ComparePictures(glsl, glsl, {}, {}).coverage, 0.5);
}

}  // namespace
