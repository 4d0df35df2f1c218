// One whole CompileLUMO2Lab call beside glslang's in-process parse of the
// "#version 430 core" text that our GLSL back end writes for the same
// shader, in one run:
//   Whole/NAME    the exported entry through the shared library (built-in
//                 libraries, the shader, the ShaderLab text), one call;
//   Glslang/NAME  glslang's front end over every "#version 430 core" stage
//                 of the same shader (generated once, before timing).
// The shaders: the minimal shader, every examples/*.lumo, and the lit
// example with its pass repeated 10 and 100 times (Scaled10, Scaled100).
// After the run a table gives, per shader, our time over glslang's (the
// fastest repetition of each) and, for the scaled shaders, the 100x time
// over the 10x time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <sys/resource.h>

#include "GlslangCheck.h"
#include "LUMOCompiler.h"
#include "device/Graph.h"
#include "export/CompileRequest.h"
#include "glsl/GLSLGenerator.h"
#include "../tests/export/EntrySources.h"

namespace {

namespace fs = std::filesystem;
using namespace shaderengine;

struct SStage {
  std::string code;
  lumofuzz::EGlslStage kind;
};

struct SBenchShader {
  std::string name;
  std::string text;
  std::vector<SStage> stages;  // the "#version 430 core" stages
};

// Mean time per iteration in nanoseconds, by benchmark name.
std::map<std::string, double>& Timings() {
  static std::map<std::string, double> timings;
  return timings;
}

std::string ReadText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The shader with its passes written `times` times over: every pass block
// between the shader's outer braces is repeated.
std::string RepeatPasses(const std::string& shader, int times) {
  const size_t open = shader.find('{');
  const size_t close = shader.rfind('}');
  if (open == std::string::npos || close == std::string::npos || close <= open) return shader;
  const std::string body = shader.substr(open + 1, close - open - 1);
  std::string text = shader.substr(0, open + 1);
  for (int i = 0; i < times; ++i) text += body;
  return text + shader.substr(close);
}

// The "#version 430 core" stages our GLSL back end writes for the shader;
// empty when it does not compile or generate.
std::vector<SStage> GenerateStages(const std::string& source) {
  SCompileRequest request;
  request.source = source;
  request.shaderName = "bench";
  request.printLibraryFailureLine = false;
  SCompileOutcome compiled;
  std::vector<SStage> stages;
  if (!RunCompileRoad(request, compiled)) return stages;
  graphgl::CGraph graph(false, 1);
  CGLSLGenerator generator(&graph);
  if (!generator.Generate(compiled.shader, compiled.primitiveAttributes, compiled.libraryMap, {})) {
    return stages;
  }
  for (const SCustomShaderPass& pass : generator.GetCustomShaderDescriptor()->passes) {
    for (const auto& [type, stage] : std::get<0>(pass).stages) {
      if (stage == nullptr || stage->code.rfind("#version 430 core", 0) != 0) continue;
      stages.push_back({stage->code, type == SHADER_TYPE_VERTEX ? lumofuzz::EGlslStage::Vertex
                                                                : lumofuzz::EGlslStage::Fragment});
    }
  }
  return stages;
}

// Keeps the fastest repetition: on a shared machine other jobs only ever
// add time, so the minimum over repetitions is the closest to the
// undisturbed figure (with one repetition it is simply that run's mean).
void RecordTiming(benchmark::State& state, const std::string& name, double totalNanoseconds) {
  if (state.iterations() == 0) return;
  const double perIteration = totalNanoseconds / static_cast<double>(state.iterations());
  const auto [entry, inserted] = Timings().emplace(name, perIteration);
  if (!inserted && perIteration < entry->second) entry->second = perIteration;
}

double Minimum(const std::vector<double>& values) {
  return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

// Page faults of the process so far that needed no disk access: a call that
// takes fresh pages from the system every time pays for them in kernel time.
double MinorPageFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_minflt);
}

void WholeCall(benchmark::State& state, const SBenchShader& shader) {
  char message[4096];
  const double faultsBefore = MinorPageFaults();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    int length = 0;
    int copied = 0;
    bool succeeded = false;
    const char* text = CompileLUMO2Lab(shader.text.c_str(), shader.name.c_str(), nullptr, nullptr, 0,
                                       message, static_cast<int>(sizeof message), &length, &copied,
                                       &succeeded);
    if (!succeeded) {
      state.SkipWithError((shader.name + " does not compile: " + message).c_str());
      return;
    }
    benchmark::DoNotOptimize(text);
  }
  const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
  RecordTiming(state, "Whole/" + shader.name, spent.count());
  state.counters["source_bytes"] = static_cast<double>(shader.text.size());
  state.counters["page_faults_per_call"] =
      benchmark::Counter(MinorPageFaults() - faultsBefore, benchmark::Counter::kAvgIterations);
}

void GlslangParse(benchmark::State& state, const SBenchShader& shader) {
  if (shader.stages.empty()) {
    state.SkipWithError((shader.name + " yields no \"#version 430 core\" stage").c_str());
    return;
  }
  std::string log;
  // glslang builds its built-in symbol tables on first use; that is not
  // part of a parse.
  lumofuzz::ParseWithGlslang(shader.stages.front().code, shader.stages.front().kind, log);
  size_t bytes = 0;
  for (const SStage& stage : shader.stages) bytes += stage.code.size();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    for (const SStage& stage : shader.stages) {
      if (!lumofuzz::ParseWithGlslang(stage.code, stage.kind, log)) {
        state.SkipWithError(("glslang rejects a stage of " + shader.name + ": " + log).c_str());
        return;
      }
    }
  }
  const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
  RecordTiming(state, "Glslang/" + shader.name, spent.count());
  state.counters["stages"] = static_cast<double>(shader.stages.size());
  state.counters["glsl_bytes"] = static_cast<double>(bytes);
}

std::vector<SBenchShader>& Shaders() {
  static std::vector<SBenchShader> shaders;
  return shaders;
}

void RegisterAll() {
  std::vector<SBenchShader>& shaders = Shaders();
  shaders.push_back({"minimal", entrysources::kMinimalShader, {}});
  std::vector<fs::path> files;
  const fs::path examples = fs::path(LUMO_SOURCE_DIR) / "examples";
  std::error_code error;
  for (fs::directory_iterator it(examples, error), end; !error && it != end; it.increment(error)) {
    if (it->path().extension() == ".lumo") files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    shaders.push_back({file.stem().string(), ReadText(file), {}});
  }
  const auto lit = std::find_if(shaders.begin(), shaders.end(),
                                [](const SBenchShader& shader) { return shader.name == "lit"; });
  if (lit != shaders.end()) {
    const std::string base = lit->text;
    shaders.push_back({"lit_Scaled10", RepeatPasses(base, 10), {}});
    shaders.push_back({"lit_Scaled100", RepeatPasses(base, 100), {}});
  }
  for (SBenchShader& shader : shaders) shader.stages = GenerateStages(shader.text);
  for (const SBenchShader& shader : shaders) {
    benchmark::RegisterBenchmark(("Whole/" + shader.name).c_str(),
                                 [&shader](benchmark::State& state) { WholeCall(state, shader); })
        ->Unit(benchmark::kMicrosecond)
        ->ComputeStatistics("min", Minimum);
    benchmark::RegisterBenchmark(("Glslang/" + shader.name).c_str(),
                                 [&shader](benchmark::State& state) { GlslangParse(state, shader); })
        ->Unit(benchmark::kMicrosecond)
        ->ComputeStatistics("min", Minimum);
  }
}

void PrintRatios() {
  const std::map<std::string, double>& timings = Timings();
  std::printf("\n(fastest repetition of each)\n%-22s %14s %14s %10s\n", "shader", "whole (us)", "glslang (us)",
              "ratio");
  for (const SBenchShader& shader : Shaders()) {
    const auto whole = timings.find("Whole/" + shader.name);
    const auto glslang = timings.find("Glslang/" + shader.name);
    if (whole == timings.end() || glslang == timings.end()) continue;
    std::printf("%-22s %14.1f %14.1f %10.3f\n", shader.name.c_str(), whole->second / 1000.0,
                glslang->second / 1000.0, whole->second / glslang->second);
  }
  const auto ten = timings.find("Whole/lit_Scaled10");
  const auto hundred = timings.find("Whole/lit_Scaled100");
  if (ten != timings.end() && hundred != timings.end()) {
    std::printf("scaling: 100x pass time / 10x pass time = %.2f (linear is 10, the bound 11)\n",
                hundred->second / ten->second);
  }
}

}  // namespace

int main(int argc, char** argv) {
  RegisterAll();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintRatios();
  return 0;
}
