// ShaderLab generation alone (the compile road runs once, outside the
// timed loop): each shader of examples/, and one program scaled to 1, 10
// and 100 times its size, whose times should grow linearly.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "device/Graph.h"
#include "export/CompileRequest.h"
#include "shaderlab/ShaderLabGenerator.h"

namespace {

namespace fs = std::filesystem;
using namespace shaderengine;

std::string ReadText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void GenerateLoop(benchmark::State& state, const std::string& source) {
  SCompileRequest request;
  request.source = source;
  request.shaderName = "bench.lumo";
  request.printLibraryFailureLine = false;
  SCompileOutcome compiled;
  if (!RunCompileRoad(request, compiled)) {
    state.SkipWithError(("does not compile: " + compiled.message).c_str());
    return;
  }
  const std::map<std::string, bool> noVariants;
  std::size_t bytes = 0;
  for (auto _ : state) {
    graphgl::CGraph graph;
    CShaderLabGenerator generator(&graph);
    if (!generator.Generate(compiled.shader, compiled.primitiveAttributes, compiled.libraryMap,
                            noVariants)) {
      state.SkipWithError("generation failed");
      return;
    }
    const std::string text = generator.GetResult();
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["output_bytes"] = static_cast<double>(bytes);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}

// One pass whose vertex program holds `functions` functions of matrix and
// vector arithmetic, all called from main.
std::string ScaledShader(int functions) {
  std::string program;
  std::string calls;
  for (int i = 0; i < functions; ++i) {
    const std::string name = "f" + std::to_string(i);
    program += "vec4 " + name + "(mat4 m, vec4 v)\n{\n"
               "\tvec4 r = m * v + vec4(0.5) * (v - vec4(1.0, 2.0, 3.0, 4.0));\n"
               "\tif (r.x > 0.0 && r.y < 1.0) { r.z = mix(r.x, r.y, 0.5); }\n"
               "\tfor (int i = 0; i < 4; i++) { m[i] = m[i] * 2.0; }\n"
               "\treturn ZOR_MATRIX_P * (m * r);\n}\n";
    calls += "\tacc = acc + " + name + "(ZOR_MATRIX_W, acc);\n";
  }
  return "#version 1\nlumo \"Scaled\"\n{\npass Geometry_Opaque\n{\n"
         "attribute { vec3 position : VS_POSITION; }\n"
         "output vertex { vec4 pos : VS_OUT_POSITION; }\n"
         "output fragment { vec4 color : FS_COLOR; }\n"
         "shader vertex\n{\n" + program + "void main()\n{\n\tvec4 acc = vec4(position, 1.0);\n" +
         calls + "\tpos = acc;\n}\n}\n"
         "shader fragment { void main() { color = vec4(1.0); } }\n}\n}\n";
}

void RegisterBenchmarks() {
  const fs::path examples = fs::path(LUMO_SOURCE_DIR) / "examples";
  if (fs::exists(examples)) {
    for (const auto& entry : fs::directory_iterator(examples)) {
      if (entry.path().extension() != ".lumo") continue;
      const std::string source = ReadText(entry.path());
      if (source.find("lumolib") != std::string::npos) continue;
      benchmark::RegisterBenchmark(("ShaderLabGenerate/" + entry.path().stem().string()).c_str(),
                                   [source](benchmark::State& state) { GenerateLoop(state, source); });
    }
  }
  for (int scale : {10, 100, 1000}) {
    const std::string source = ScaledShader(scale);
    benchmark::RegisterBenchmark(("ShaderLabGenerate/scaled_functions_" + std::to_string(scale)).c_str(),
                                 [source](benchmark::State& state) { GenerateLoop(state, source); });
  }
}

const bool kRegistered = (RegisterBenchmarks(), true);

}  // namespace
