// The frame of the drawing tests: the tools and the context they need, a
// work folder per test, and drawing and comparing every pass of a shader
// that uses none of the engine mechanisms of NotCompared.h.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "drawing/BackEndSources.h"
#include "drawing/OffscreenGL.h"
#include "drawing/PassDrawing.h"

namespace drawing {

// Checks the tools and the context (a failure when CI=true, else a skip),
// and gives each test a work folder of its own. With LUMO_DRAWING_KEEP=1 in
// the environment the folder stays, with each pass's texts and its pictures
// (PFM files, red, green and blue of each colour target), for a look at a
// difference.
class CDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Draws every pass of the shader that uses none of the engine mechanisms
  // and expects the same from both sides. `coverage` receives, per drawn
  // pass, the share of the screen that its GLSL picture covers (a pass
  // whose program puts its triangles off the screen is still compared by
  // its vertex outputs).
  void ExpectPassesDrawEqual(const std::vector<SPassSources>& passes, std::vector<double>& coverage);
  // The same for a shader source that both back ends generate.
  void ExpectPassesDrawEqual(const std::string& source, std::vector<double>& coverage);

  // Draws one pass in the work folder's subfolder `name`; false (with a
  // failure added) when a side cannot be drawn.
  bool Draw(const SPassSources& pass, const std::string& name, SPassDrawing& drawing);

  const COffscreenGL* context = nullptr;
  std::filesystem::path workDirectory;
};

}  // namespace drawing
