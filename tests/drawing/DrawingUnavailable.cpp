// Built instead of the drawing tests when the EGL or GL development files
// were missing at configure time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

TEST(DrawingBothBackEnds, NeedsEglAndGlDevelopmentFiles) {
  const char* ci = std::getenv("CI");
  if (ci != nullptr && std::string(ci) == "true") {
    FAIL() << "the drawing tests were not built: install libegl-dev, libgl-dev and libopengl-dev and configure again";
  }
  GTEST_SKIP() << "the drawing tests were not built: libegl-dev, libgl-dev or libopengl-dev is missing";
}
