// Draws one pass twice, once with its "#version 430 core" stages and once
// with its Cg program (through the HLSL tools), with the same vertex ramps
// by semantic, uniform values by name, textures and engine matrices, and
// reads both pictures.
#pragma once

#include <string>
#include <vector>

#include "drawing/BackEndSources.h"
#include "drawing/OffscreenGL.h"
#include "drawing/PictureComparison.h"
#include "drawing/ProgramDrawer.h"

namespace drawing {

struct SPassDrawing {
  SPicture glsl;
  SPicture cg;
  std::vector<int> components;  // per colour target, the components its output writes
  std::vector<std::string> vertexOutputs;  // the captured vertex outputs' LUMO names
};

// False when a side cannot be drawn, with the reason in `error` (beginning
// with "GLSL: " or "Cg: ").
bool DrawBothSides(const SGLFunctions& gl, const SPassSources& pass, const std::string& workDirectory,
                   SPassDrawing& drawing, std::string& error);

}  // namespace drawing
