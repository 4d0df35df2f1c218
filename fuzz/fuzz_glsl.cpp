// Fuzz target: the GLSL back end. The input, as the shader source, goes
// through the entry's compile road (built-in libraries, then the shader) and
// then through the GLSL generator for both kinds of device: the
// "#version 430 core" device with no variant selected and with every
// variant of the shader selected, and the WebGL 1 class device with every
// variant selected. Every "#version 430 core" stage the generator writes is
// handed to glslang in-process.
//
// Most fuzzed sources that generate are not meaningful LUMO (a float
// assigned a vec3, an undeclared name), and glslang rightly rejects their
// GLSL; so by default a rejection is not a fault. With
// LUMO_FUZZ_STRICT_GLSL=1 in the environment a rejection aborts, which is
// how the seed corpus (valid LUMO only) is checked. With
// LUMO_FUZZ_REJECT_DIR=DIR every rejected stage is written to DIR for
// triage.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "GlslangCheck.h"
#include "device/Graph.h"
#include "export/CompileRequest.h"
#include "glsl/GLSLGenerator.h"

namespace {

using namespace shaderengine;

bool StrictMode() {
  static const bool strict = [] {
    const char* value = std::getenv("LUMO_FUZZ_STRICT_GLSL");
    return value != nullptr && value[0] == '1';
  }();
  return strict;
}

const char* RejectDirectory() {
  static const char* directory = std::getenv("LUMO_FUZZ_REJECT_DIR");
  return directory;
}

void KeepRejectedStage(const std::string& source, const std::string& code, const std::string& log) {
  const char* directory = RejectDirectory();
  if (directory == nullptr) return;
  const std::string stem =
      std::string(directory) + "/" + std::to_string(std::hash<std::string>()(source));
  std::ofstream(stem + ".lumo", std::ios::binary) << source;
  std::ofstream(stem + ".glsl", std::ios::binary) << code;
  std::ofstream(stem + ".log", std::ios::binary) << log;
}

void CheckStages(const std::string& source, const SCustomShaderDescriptor& descriptor) {
  for (const SCustomShaderPass& pass : descriptor.passes) {
    for (const auto& [shaderType, stage] : std::get<0>(pass).stages) {
      if (stage == nullptr || stage->code.rfind("#version 430 core", 0) != 0) continue;
      std::string log;
      if (StrictMode()) std::fprintf(stderr, "checking a %s stage of %zu bytes\n",
                                     shaderType == SHADER_TYPE_VERTEX ? "vertex" : "fragment",
                                     stage->code.size());
      const lumofuzz::EGlslStage kind = shaderType == SHADER_TYPE_VERTEX
                                            ? lumofuzz::EGlslStage::Vertex
                                            : lumofuzz::EGlslStage::Fragment;
      if (lumofuzz::ParseWithGlslang(stage->code, kind, log)) continue;
      KeepRejectedStage(source, stage->code, log);
      if (StrictMode()) {
        std::fprintf(stderr, "glslang rejects a generated stage:\n%s\n--- stage ---\n%s\n",
                     log.c_str(), stage->code.c_str());
        std::abort();
      }
    }
  }
}

// Runs one generation; returns the variant names of every pass.
std::map<std::string, bool> GenerateOnce(const std::string& source, const SCompileOutcome& compiled,
                                         bool webGL1, const std::map<std::string, bool>& selection) {
  graphgl::CGraph graph(webGL1, 1);
  CGLSLGenerator generator(&graph);
  std::map<std::string, bool> variants;
  if (!generator.Generate(compiled.shader, compiled.primitiveAttributes, compiled.libraryMap,
                          selection)) {
    return variants;
  }
  const SCustomShaderDescriptor& descriptor = *generator.GetCustomShaderDescriptor();
  for (const SCustomShaderPass& pass : descriptor.passes) {
    for (const auto& [name, enabled] : std::get<1>(pass)) {
      (void)enabled;
      variants[name] = true;
    }
  }
  if (!webGL1) CheckStages(source, descriptor);
  return variants;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SCompileRequest request;
  request.source.assign(reinterpret_cast<const char*>(data), size);
  request.shaderName = "fuzz";
  request.printLibraryFailureLine = false;
  SCompileOutcome compiled;
  if (!RunCompileRoad(request, compiled) || compiled.shader == nullptr) return 0;

  const std::map<std::string, bool> allVariants = GenerateOnce(request.source, compiled, false, {});
  if (!allVariants.empty()) GenerateOnce(request.source, compiled, false, allVariants);
  GenerateOnce(request.source, compiled, true, allVariants);
  return 0;
}
