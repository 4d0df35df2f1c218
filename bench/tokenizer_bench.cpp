// Tokenizer throughput on realistic LUMO text of growing size; the bytes per
// second should stay roughly constant (linear time).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "frontend/ShaderTokenizer.h"

namespace {

// One pass of a lit, textured shader with the usual mix of blocks, comments,
// directives, declarations and arithmetic.
const char kSnippet[] =
    "\tpass Geometry_Opaque\n"
    "\t{\n"
    "\t\t// Per-vertex inputs of the mesh\n"
    "\t\tattribute\n"
    "\t\t{\n"
    "\t\t\tvec3 position : VS_POSITION;\n"
    "\t\t\tvec3 normal : VS_NORMAL;\n"
    "\t\t\tvec2 uv : VS_UV;\n"
    "\t\t}\n"
    "\t\tuniform fragment\n"
    "\t\t{\n"
    "\t\t\tTexture2D albedoMap;\n"
    "\t\t\tvec4 tintColor = vec4(1.0, 0.5, 0.25, 1.0);\n"
    "\t\t\tfloat roughness = 0.5;\n"
    "\t\t}\n"
    "\t\trenderparam\n"
    "\t\t{\n"
    "\t\t\tint cullMode = ZOR_CULL_BACK;\n"
    "\t\t\tbool depthWrite = true;\n"
    "\t\t}\n"
    "\t\tshader fragment\n"
    "\t\t{\n"
    "\t\t\t#include \"LUMOCore/Lighting\"\n"
    "\t\t\t#define SATURATE(v) clamp(v, 0.0, 1.0)\n"
    "\t\t\t/* Lambert diffuse with a soft specular term,\n"
    "\t\t\t   written out by hand. */\n"
    "\t\t\tvoid main()\n"
    "\t\t\t{\n"
    "\t\t\t\tvec4 base = zorTexture(albedoMap, IN.uv) * tintColor;\n"
    "\t\t\t\tvec3 n = normalize(IN.worldNormal);\n"
    "\t\t\t\tfloat ndl = SATURATE(dot(n, -ZOR_LIGHT_DIR.xyz));\n"
    "\t\t\t\tfor (int i = 0; i < 4; i++)\n"
    "\t\t\t\t{\n"
    "\t\t\t\t\tndl += 0.125 * float(i) / 16.0;\n"
    "\t\t\t\t}\n"
    "\t\t\t\tif (ndl >= 0.99 && roughness != 0.0)\n"
    "\t\t\t\t{\n"
    "\t\t\t\t\tndl = 1.0;\n"
    "\t\t\t\t}\n"
    "\t\t\t\tOUT.color = vec4(base.rgb * ZOR_LIGHT_COLOR.rgb * ndl, base.a);\n"
    "\t\t\t}\n"
    "\t\t}\n"
    "\t}\n";

std::string MakeSource(size_t size) {
  std::string source = "#version 1\nlumo \"Bench\"\n{\n";
  while (source.size() < size) {
    source += kSnippet;
  }
  source.resize(size);
  // Cut at a line end so that no token or comment is split.
  const size_t lastLineFeed = source.rfind('\n');
  source.resize(lastLineFeed + 1);
  return source;
}

void BM_Tokenize(benchmark::State& state) {
  const std::string source = MakeSource(static_cast<size_t>(state.range(0)));
  auto param = std::make_shared<shaderengine::CCommonCompileParam>();
  size_t tokenCount = 0;
  for (auto _ : state) {
    auto status = std::make_shared<shaderengine::SCompileStatus>();
    shaderengine::CShaderTokenizer tokenizer(source, "Bench", status, param);
    if (!tokenizer.Tokenize()) {
      state.SkipWithError("tokenizing failed");
      return;
    }
    tokenCount = tokenizer.GetTokenStorage()->GetTokenCount();
    benchmark::DoNotOptimize(tokenCount);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(source.size()));
  state.counters["tokens"] = static_cast<double>(tokenCount);
}

BENCHMARK(BM_Tokenize)->Arg(1 << 10)->Arg(100 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

}  // namespace
