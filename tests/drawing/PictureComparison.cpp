#include "drawing/PictureComparison.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace drawing {

namespace {

constexpr int kReportedValues = 4;

// |a - b| as a share of the tolerance of the two values: 0 for equal values
// (equal infinities and two NaN included), infinite for a NaN beside a number.
double ShareOfTolerance(float a, float b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b) ? 0.0 : HUGE_VAL;
  if (a == b) return 0.0;
  const double difference = std::fabs(static_cast<double>(a) - b);
  return difference / (kAbsoluteTolerance + kRelativeTolerance * std::max(std::fabs(a), std::fabs(b)));
}

// Compares two arrays of `stride` values per element, of which the first
// `components` count; `where` names an element for the report.
template <typename Where>
void CompareValues(const std::vector<float>& glsl, const std::vector<float>& cg, int stride, int components,
                   const std::string& what, Where where, SPictureDifference& difference, std::ostringstream& report) {
  const char* const channels = "xyzw";
  if (glsl.size() != cg.size()) {
    difference.equal = false;
    report << "  " << what << ": " << glsl.size() << " values on the GLSL side, " << cg.size() << " on the Cg side\n";
    return;
  }
  for (size_t i = 0; i + static_cast<size_t>(stride) <= glsl.size(); i += static_cast<size_t>(stride)) {
    for (int c = 0; c < components; ++c) {
      const float a = glsl[i + static_cast<size_t>(c)];
      const float b = cg[i + static_cast<size_t>(c)];
      const double share = ShareOfTolerance(a, b);
      difference.largestShareOfTolerance = std::max(difference.largestShareOfTolerance, share);
      if (share <= 1.0) continue;
      difference.equal = false;
      const double gap = std::fabs(static_cast<double>(a) - b);
      if (!std::isnan(gap)) difference.largestDifference = std::max(difference.largestDifference, gap);
      if (difference.differingValues++ < kReportedValues) {
        report << "  " << what << (stride > 1 ? std::string(".") + channels[c] : std::string()) << " "
               << where(i / static_cast<size_t>(stride)) << ": GLSL " << a << ", Cg " << b << "\n";
      }
    }
  }
}

std::string AtPixel(size_t pixel) {
  return "at (" + std::to_string(pixel % kPictureSize) + ", " + std::to_string(pixel / kPictureSize) + ")";
}

std::string AtVertex(size_t vertex) { return "at vertex " + std::to_string(vertex); }

}  // namespace

SPictureDifference ComparePictures(const SPicture& glsl, const SPicture& cg, const std::vector<int>& components,
                                   const std::vector<std::string>& vertexOutputs) {
  SPictureDifference difference;
  std::ostringstream report;
  report.precision(9);
  for (size_t i = 0; i < vertexOutputs.size(); ++i) {
    if (i >= glsl.vertexOutputs.size() || i >= cg.vertexOutputs.size() ||
        glsl.vertexOutputComponents[i] != cg.vertexOutputComponents[i]) {
      difference.equal = false;
      report << "  vertex output " << vertexOutputs[i] << " is not captured alike\n";
      continue;
    }
    const int width = glsl.vertexOutputComponents[i];
    CompareValues(glsl.vertexOutputs[i], cg.vertexOutputs[i], width, width, "vertex output " + vertexOutputs[i],
                  AtVertex, difference, report);
  }
  for (size_t t = 0; t < glsl.targets.size() && t < cg.targets.size() && t < components.size(); ++t) {
    CompareValues(glsl.targets[t], cg.targets[t], 4, components[t], "target " + std::to_string(t), AtPixel,
                  difference, report);
  }
  CompareValues(glsl.depth, cg.depth, 1, 1, "depth", AtPixel, difference, report);
  const size_t pixels = glsl.targets.empty() ? glsl.depth.size() : glsl.targets[0].size() / 4;
  size_t covered = 0;
  for (size_t p = 0; p < pixels; ++p) {
    const bool drawn = glsl.targets.empty() ? glsl.depth[p] != 1.0f : glsl.targets[0][p * 4] != kClearColor;
    if (drawn) ++covered;
  }
  difference.coverage = pixels == 0 ? 0.0 : static_cast<double>(covered) / static_cast<double>(pixels);
  if (!difference.equal) {
    std::ostringstream summary;
    summary.precision(3);
    summary << difference.differingValues << " values differ, by up to " << difference.largestDifference << ":\n"
            << report.str();
    difference.report = summary.str();
  }
  return difference;
}

}  // namespace drawing
