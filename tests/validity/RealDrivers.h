// The real drivers: Mesa's llvmpipe links "#version 430 core" passes
// (tests/drivers/mesa_link.c), headless Chromium's WebGL 1 links WebGL 1
// class passes (tests/drivers/webgl_link.html). Each call links a whole
// batch in one process start, since both start slowly.
#pragma once

#include <string>
#include <vector>

namespace lumovalidity {

struct SStagePair {
  std::string vertex;
  std::string fragment;
};

struct SLinkResult {
  bool linked = false;
  std::string log;  // the drivers' info logs when not linked
};

struct SDriverRun {
  bool ran = false;                  // false: the driver is missing or did not answer
  std::string problem;               // why it did not run
  std::vector<SLinkResult> results;  // one per pair, in order
};

// Whether the Mesa link program was built (EGL and GL found) and runs.
bool MesaAvailable(std::string& problem);
SDriverRun LinkOnMesa(const std::vector<SStagePair>& pairs);

// The Chromium program: the environment variable LUMO_CHROMIUM, else
// chromium, chromium-browser or google-chrome on the PATH; empty when none.
std::string FindChromium();
bool ChromiumAvailable(std::string& problem);
// Loads the pairs as a WebGL host does (see webgl_link.html) and links them.
SDriverRun LinkInWebGL(const std::vector<SStagePair>& pairs);

}  // namespace lumovalidity
