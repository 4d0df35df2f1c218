// The cost of the front end: compiling the three built-in libraries, which
// every request pays, and compiling each example shader.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "LUMOCore/BuiltinLibraries.h"
#include "frontend/ShaderCompiler.h"

namespace {

std::string ReadExample(const std::string& file) {
  std::ifstream in(std::string(LUMO_SOURCE_DIR) + "/examples/" + file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void CompileOrFail(benchmark::State& state, const std::string& source, const std::string& name) {
  shaderengine::CShaderCompiler compiler;
  if (!compiler.Compile(source, name)) {
    state.SkipWithError(("does not compile: " + name).c_str());
  }
}

// One compiler per library, as the entry makes them.
void BM_CompileBuiltinLibraries(benchmark::State& state) {
  const auto sources = shaderengine::GetBuiltinLibrarySources();
  size_t bytes = 0;
  for (auto _ : state) {
    for (const auto& [name, text] : sources) {
      CompileOrFail(state, text, name);
      bytes += text.size();
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_CompileBuiltinLibraries);

void BM_CompileExample(benchmark::State& state, const char* file) {
  const std::string source = ReadExample(file);
  if (source.empty()) {
    state.SkipWithError("example not found");
    return;
  }
  for (auto _ : state) {
    CompileOrFail(state, source, file);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * source.size()));
}
BENCHMARK_CAPTURE(BM_CompileExample, unlit_textured, "unlit_textured.lumo");
BENCHMARK_CAPTURE(BM_CompileExample, lit, "lit.lumo");
BENCHMARK_CAPTURE(BM_CompileExample, two_pass_blend, "two_pass_blend.lumo");

// The built-in lighting library alone: the largest text of every request.
void BM_CompileLightingLibrary(benchmark::State& state) {
  const std::string& source = shaderengine::GetBuiltinLightingSource();
  for (auto _ : state) {
    CompileOrFail(state, source, "LUMOCore/Lighting");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * source.size()));
}
BENCHMARK(BM_CompileLightingLibrary);

}  // namespace
