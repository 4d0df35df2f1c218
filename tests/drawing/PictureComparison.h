// Compares what the two sides of a pass drew, value by value: the colour
// targets, the depth and the captured vertex outputs.
//
// Two values match when |a - b| <= kAbsoluteTolerance + kRelativeTolerance
// * max(|a|, |b|), or when both are NaN. The two programs compute the same
// arithmetic on the same 32-bit float driver, in another order and with
// other fused multiply-adds (the tools inline, fold constants and contract),
// so their values differ by rounding only; the tolerance is far above that
// and far below what a wrong product or constructor changes (see the
// report of the drawing test for the figures).
#pragma once

#include <string>
#include <vector>

#include "drawing/ProgramDrawer.h"

namespace drawing {

constexpr double kAbsoluteTolerance = 1e-4;
constexpr double kRelativeTolerance = 1e-4;

struct SPictureDifference {
  bool equal = true;
  int differingValues = 0;
  double largestDifference = 0.0;  // |a - b| of the values that differ most
  // The largest |a - b| of any two values as a share of their tolerance
  // (below 1 for every value of equal pictures): how close they come.
  double largestShareOfTolerance = 0.0;
  // The share of pixels of the first colour target (or of the depth when
  // there is none) that a triangle covered on the GLSL side.
  double coverage = 0.0;
  std::string report;  // where the first values differ, and by how much
};

// `components` holds the number of components each colour target's output
// writes (the rest of a target is not compared); `vertexOutputs` names the
// captured vertex outputs in the report.
SPictureDifference ComparePictures(const SPicture& glsl, const SPicture& cg, const std::vector<int>& components,
                                   const std::vector<std::string>& vertexOutputs);

}  // namespace drawing
