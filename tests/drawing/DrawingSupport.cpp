#include "drawing/DrawingSupport.h"

#include <unistd.h>

#include <cstdlib>

#include "drawing/CgProgramCompiler.h"
#include "drawing/NotCompared.h"

namespace drawing {

namespace {

bool InContinuousIntegration() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::string(ci) == "true";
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
  std::error_code ignored;
  if (!workDirectory.empty()) std::filesystem::remove_all(workDirectory, ignored);
}

bool CDrawingTest::Draw(const SPassSources& pass, SPassDrawing& drawing) {
  std::string error;
  const bool drawn = DrawBothSides(context->gl(), pass, workDirectory.string(), drawing, error);
  EXPECT_TRUE(drawn) << error;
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
    if (!Draw(passes[i], drawing)) continue;
    const SPictureDifference difference =
        ComparePictures(drawing.glsl, drawing.cg, drawing.components, drawing.vertexOutputs);
    EXPECT_TRUE(difference.equal) << difference.report;
    RecordProperty("pass" + std::to_string(i), "share of tolerance " + std::to_string(difference.largestShareOfTolerance) +
                                                   ", coverage " + std::to_string(difference.coverage));
    coverage.push_back(difference.coverage);
  }
}

}  // namespace drawing
