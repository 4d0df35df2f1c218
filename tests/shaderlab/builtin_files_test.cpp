// The Cg built-in functions (src/shaderlab/builtins/*.cginc): the library
// carries each file byte for byte, and each compiles through glslang's HLSL
// front end with the engine stub (tests/support/engine_stub), after the
// lines that stand before it in a CGPROGRAM block and before a fragment
// entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "shaderlab/ShaderLabBuiltinFunctions.h"
#include "support/Golden.h"
#include "support/TestDirectory.h"
#include "support/ValidatorBatch.h"

namespace {

const std::string kBuiltinsDirectory = std::string(LUMO_SOURCE_DIR) + "/src/shaderlab/builtins/";

std::string ReadBuiltin(const std::string& name) { return lumotest::ReadFileText(kBuiltinsDirectory + name); }

struct SBuiltinFile {
  std::string name;
  std::string_view embedded;
};

std::vector<SBuiltinFile> BuiltinFiles() {
  return {
      {"BaseFunctions.cginc", shaderengine::GetShaderLabBaseFunctionsText()},
      {"ShadowFunctions.cginc", shaderengine::GetShaderLabShadowFunctionsText()},
      {"InstancingFunctions.cginc", shaderengine::GetShaderLabInstancingFunctionsText()},
      {"SkinningFunctions.cginc", shaderengine::GetShaderLabSkinningFunctionsText()},
  };
}

TEST(BuiltinFiles, AreTheTextsTheLibraryWritesByteForByte) {
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(kBuiltinsDirectory)) {
    files.insert(entry.path().filename().string());
  }
  std::set<std::string> named;
  for (const SBuiltinFile& file : BuiltinFiles()) {
    named.insert(file.name);
    EXPECT_EQ(std::string(file.embedded), ReadBuiltin(file.name)) << file.name;
  }
  EXPECT_EQ(files, named);
}

// What the block holds before the built-in functions: the engine includes,
// AutoLight.cginc in a pass with a shadow map, and the platform define.
const char* const kBlockHead = "#include \"UnityCG.cginc\"\n#include \"Lighting.cginc\"\n";
const char* const kShadowHead = "#include \"AutoLight.cginc\"\n";
const char* const kPlatform = "#define LUMO_PLATFORM_UNITY\n";
// The engine defines SHADOWS_SCREEN in the variants with a screen-space
// shadow, which the shadow attenuation samples.
const char* const kScreenShadow = "#define SHADOWS_SCREEN\n";

struct SCgFrame {
  std::string label;
  std::string head;
  std::string file;
};

const std::vector<SCgFrame> kFrames = {
    {"base", std::string(kBlockHead) + kPlatform, "BaseFunctions.cginc"},
    {"shadow", std::string(kBlockHead) + kShadowHead + kPlatform, "ShadowFunctions.cginc"},
    {"shadow, screen-space shadow", std::string(kScreenShadow) + kBlockHead + kShadowHead + kPlatform,
     "ShadowFunctions.cginc"},
    {"instancing", std::string(kBlockHead) + kPlatform, "InstancingFunctions.cginc"},
    {"skinning", std::string(kBlockHead) + kPlatform, "SkinningFunctions.cginc"},
};

TEST(BuiltinFiles, CompileAsCgWithTheEngineStub) {
  LUMO_REQUIRE_VALIDATOR();
  const lumotest::CTestDirectory directory{"cg_builtin_files"};
  const std::string stub = std::string(LUMO_TESTS_DIR) + "/support/engine_stub";
  std::set<std::string> checked;
  int counter = 0;
  for (const SCgFrame& frame : kFrames) {
    checked.insert(frame.file);
    const std::string text =
        frame.head + ReadBuiltin(frame.file) + "\nfloat4 frag() : SV_Target { return float4(0, 0, 0, 0); }\n";
    const std::string file = "program" + std::to_string(counter++) + ".hlsl";
    directory.Write(file, text);
    const lumotest::SCommandResult result =
        directory.Run("glslangValidator -D -V -e frag -S frag -o /dev/null -I'" + stub + "' " + file + " 2>&1");
    EXPECT_EQ(result.status, 0) << frame.label << ":\n" << result.out << "\n" << text;
  }
  std::set<std::string> named;
  for (const SBuiltinFile& file : BuiltinFiles()) named.insert(file.name);
  EXPECT_EQ(checked, named);
}

}  // namespace
