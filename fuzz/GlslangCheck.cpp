#include "GlslangCheck.h"

#include <glslang/Public/ResourceLimits.h>
#include <glslang/Public/ShaderLang.h>

namespace lumofuzz {

namespace {

// glslang keeps process-wide tables that are built once and kept until the
// process ends.
void InitializeOnce() {
  static const bool initialized = glslang::InitializeProcess();
  (void)initialized;
}

}  // namespace

bool ParseWithGlslang(const std::string& text, EGlslStage stage, std::string& log) {
  InitializeOnce();
  glslang::TShader shader(stage == EGlslStage::Vertex ? EShLangVertex : EShLangFragment);
  const char* strings[] = {text.c_str()};
  const int lengths[] = {static_cast<int>(text.size())};
  shader.setStringsWithLengths(strings, lengths, 1);
  // The text carries its own #version line; 100 is only the default for a
  // text without one.
  const bool accepted = shader.parse(GetDefaultResources(), 100, false, EShMsgDefault);
  log = shader.getInfoLog();
  return accepted;
}

}  // namespace lumofuzz
