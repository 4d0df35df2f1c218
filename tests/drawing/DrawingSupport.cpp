#include "drawing/DrawingSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "drawing/CgProgramCompiler.h"
#include "drawing/NotCompared.h"

namespace drawing {

namespace {

bool InContinuousIntegration() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::string(ci) == "true";
}

bool KeepingWorkFiles() {
  const char* keep = std::getenv("LUMO_DRAWING_KEEP");
  return keep != nullptr && std::string(keep) == "1";
}

// The red, green and blue of an RGBA picture as a PFM file (rows from the
// bottom, as the picture holds them).
void WritePfm(const std::filesystem::path& file, const std::vector<float>& rgba) {
  std::ofstream out(file, std::ios::binary);
  out << "PF\n" << kPictureSize << " " << kPictureSize << "\n-1.0\n";
  for (size_t pixel = 0; pixel * 4 < rgba.size(); ++pixel) {
    out.write(reinterpret_cast<const char*>(&rgba[pixel * 4]), 3 * sizeof(float));
  }
}

}  // namespace

void CDrawingTest::SetUp() {
  std::string missing;
  if (!CgToolsAvailable(missing)) {
    if (InContinuousIntegration()) FAIL() << "missing " << missing << " (install glslang-tools and spirv-cross)";
    GTEST_SKIP() << "missing " << missing;
  }
  // The pictures are compared on Mesa's software rasteriser.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  setenv("GALLIUM_DRIVER", "llvmpipe", 0);
  std::string why;
  context = COffscreenGL::Get(why);
  if (context != nullptr && context->Renderer().find("llvmpipe") == std::string::npos) {
    why = "the pictures are compared on llvmpipe, not on " + context->Renderer();
    context = nullptr;
  }
  if (context == nullptr) {
    if (InContinuousIntegration()) FAIL() << why;
    GTEST_SKIP() << why;
  }
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "." + test->name();
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  workDirectory = std::filesystem::temp_directory_path() /
                  ("lumo_drawing_" + std::to_string(static_cast<long>(getpid())) + "_" + name);
  std::filesystem::create_directories(workDirectory);
}

void CDrawingTest::TearDown() {
  if (workDirectory.empty()) return;
  if (KeepingWorkFiles()) {
    std::cout << "work files kept in " << workDirectory.string() << "\n";
    return;
  }
  std::error_code ignored;
  std::filesystem::remove_all(workDirectory, ignored);
}

bool CDrawingTest::Draw(const SPassSources& pass, const std::string& name, SPassDrawing& drawing) {
  const std::filesystem::path folder = workDirectory / name;
  std::filesystem::create_directories(folder);
  std::string error;
  const bool drawn = DrawBothSides(context->gl(), pass, folder.string(), drawing, error);
  EXPECT_TRUE(drawn) << error;
  if (drawn && KeepingWorkFiles()) {
    std::ofstream(folder / "stage.vert", std::ios::binary) << pass.vertex->code;
    std::ofstream(folder / "stage.frag", std::ios::binary) << pass.fragment->code;
    for (size_t t = 0; t < drawing.glsl.targets.size(); ++t) {
      WritePfm(folder / ("glsl_target" + std::to_string(t) + ".pfm"), drawing.glsl.targets[t]);
      WritePfm(folder / ("cg_target" + std::to_string(t) + ".pfm"), drawing.cg.targets[t]);
    }
  }
  return drawn;
}

void CDrawingTest::ExpectPassesDrawEqual(const std::string& source, std::vector<double>& coverage) {
  std::vector<SPassSources> passes;
  std::string error;
  ASSERT_TRUE(GenerateBothBackEnds(source, {}, {}, passes, error)) << error;
  ExpectPassesDrawEqual(passes, coverage);
}

void CDrawingTest::ExpectPassesDrawEqual(const std::vector<SPassSources>& passes, std::vector<double>& coverage) {
  coverage.clear();
  for (size_t i = 0; i < passes.size(); ++i) {
    SCOPED_TRACE("pass " + std::to_string(i));
    const std::vector<std::string> mechanisms = MechanismsUsedBy(passes[i]);
    if (!mechanisms.empty()) {
      std::string list;
      for (const std::string& name : mechanisms) list += (list.empty() ? "" : ", ") + name;
      RecordProperty("pass" + std::to_string(i), "not compared: " + list);
      continue;
    }
    SPassDrawing drawing;
    if (!Draw(passes[i], "pass" + std::to_string(i), drawing)) continue;
    const SPictureDifference difference =
        ComparePictures(drawing.glsl, drawing.cg, drawing.components, drawing.vertexOutputs);
    EXPECT_TRUE(difference.equal) << difference.report;
    RecordProperty("pass" + std::to_string(i), "share of tolerance " + std::to_string(difference.largestShareOfTolerance) +
                                                   ", coverage " + std::to_string(difference.coverage));
    coverage.push_back(difference.coverage);
  }
}

}  // namespace drawing
