// GLSL generation for each examples/*.lumo shader, for both kinds of device:
// the shader and its libraries are compiled once, each iteration runs one
// generator over them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "device/Graph.h"
#include "export/CompileRequest.h"
#include "glsl/GLSLGenerator.h"

namespace {

using namespace shaderengine;

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void GenerateGLSL(benchmark::State& state, std::shared_ptr<SCompileOutcome> compiled, bool webGL1) {
  graphgl::CGraph graph(webGL1, 1);
  size_t bytes = 0;
  for (auto _ : state) {
    CGLSLGenerator generator(&graph);
    const bool ok = generator.Generate(compiled->shader, compiled->primitiveAttributes,
                                       compiled->libraryMap, {});
    if (!ok) {
      state.SkipWithError("generation failed");
      break;
    }
    bytes = 0;
    for (const auto& pass : generator.GetCustomShaderDescriptor()->passes) {
      for (const auto& stage : std::get<0>(pass).stages) bytes += stage.second->code.size();
    }
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["text_bytes"] = static_cast<double>(bytes);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}

// Registers one benchmark per example and device kind before main runs.
const bool kRegistered = [] {
  std::vector<std::filesystem::path> examples;
  const std::filesystem::path dir = std::filesystem::path(LUMO_SOURCE_DIR) / "examples";
  if (std::filesystem::exists(dir)) {
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      if (entry.path().extension() == ".lumo") examples.push_back(entry.path());
    }
  }
  std::sort(examples.begin(), examples.end());
  for (const auto& path : examples) {
    SCompileRequest request;
    request.source = ReadText(path);
    request.shaderName = path.stem().string();
    request.printLibraryFailureLine = false;
    auto compiled = std::make_shared<SCompileOutcome>();
    if (!RunCompileRoad(request, *compiled)) continue;
    for (const bool webGL1 : {false, true}) {
      const std::string name = "GLSL/" + path.stem().string() + (webGL1 ? "/glsl120" : "/glsl430");
      benchmark::RegisterBenchmark(name.c_str(), [compiled, webGL1](benchmark::State& state) {
        GenerateGLSL(state, compiled, webGL1);
      });
    }
  }
  return true;
}();

}  // namespace
