// One whole CompileLUMO2Lab call, through the shared library: the built-in
// libraries, the host libraries and the shader compiled, the ShaderLab text
// generated. One benchmark for the minimal shader and one for each shader
// in examples/ (every examples/*.lumo library is passed to each of them).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "LUMOCompiler.h"
#include "../tests/export/EntrySources.h"

namespace {

namespace fs = std::filesystem;

struct SBenchSource {
  std::string name;
  std::string text;
};

std::string ReadText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool IsLibrary(const std::string& text) { return text.find("lumolib") != std::string::npos; }

void CompileOnce(benchmark::State& state, const SBenchSource& shader,
                 const std::vector<SBenchSource>& libraries) {
  std::vector<const char*> sources;
  std::vector<const char*> names;
  for (const SBenchSource& library : libraries) {
    sources.push_back(library.text.c_str());
    names.push_back(library.name.c_str());
  }
  char message[4096];
  size_t bytes = 0;
  for (auto _ : state) {
    int length = 0;
    int copied = 0;
    bool succeeded = false;
    const char* text = CompileLUMO2Lab(shader.text.c_str(), shader.name.c_str(), sources.data(),
                                       names.data(), static_cast<int>(sources.size()), message,
                                       static_cast<int>(sizeof message), &length, &copied,
                                       &succeeded);
    if (!succeeded) {
      state.SkipWithError((shader.name + " does not compile: " + message).c_str());
      break;
    }
    bytes = std::char_traits<char>::length(text);
    benchmark::DoNotOptimize(text);
  }
  state.counters["output_bytes"] = static_cast<double>(bytes);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(shader.text.size()));
}

// Registers the benchmarks before benchmark_main runs them. A missing
// examples directory leaves only the minimal shader.
[[maybe_unused]] const bool registered = [] {
  static std::vector<SBenchSource> shaders = {{"minimal", entrysources::kMinimalShader}};
  static std::vector<SBenchSource> libraries;
  const fs::path examples = fs::path(LUMO_SOURCE_DIR) / "examples";
  std::error_code error;
  std::vector<fs::path> files;
  for (fs::recursive_directory_iterator it(examples, error), end; !error && it != end;
       it.increment(error)) {
    if (it->is_regular_file() && it->path().extension() == ".lumo") files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    SBenchSource source{fs::relative(file, LUMO_SOURCE_DIR).generic_string(), ReadText(file)};
    (IsLibrary(source.text) ? libraries : shaders).push_back(std::move(source));
  }
  for (const SBenchSource& shader : shaders) {
    benchmark::RegisterBenchmark(("CompileLUMO2Lab/" + shader.name).c_str(),
                                 [&shader](benchmark::State& state) {
                                   CompileOnce(state, shader, libraries);
                                 })
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
