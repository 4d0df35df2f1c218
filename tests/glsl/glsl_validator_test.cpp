// Every stage generated from the golden inputs and the example shaders goes
// through glslangValidator. "#version 430 core" stages must be accepted, and
// the two stages of every such pass must link. The WebGL 1 class stages (of
// the inputs that target accepts) are checked as desktop GLSL 1.20; those
// that must use constructs of the WebGL 1 dialect that desktop 1.20 lacks
// are listed below with the construct, and each is checked to fail for that
// construct only: without it (and only then) the validator accepts the
// stage.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "GLSLInputs.h"
#include "support/Golden.h"

namespace {

using namespace glsltest;

// Constructs of the WebGL 1 dialect that desktop GLSL 1.20 lacks.
enum EDialectConstruct {
  // "highp", "mediump", "lowp": from the programs' "#pragma precision"
  // lines and from the element fetch of the instancing prelude.
  PRECISION_QUALIFIERS,
  // The cube fetch at a level of detail of a device with texture-LOD
  // support 1, in every fragment prelude (zorTextureCubeLOD).
  TEXTURE_CUBE_LOD_EXT,
  // The cube fetch at a level of detail of a vertex stage
  // (zorTextureCubeLODRaw), a built-in of GLSL ES 1.00 that glslang's
  // desktop 1.20 takes only with GL_ARB_shader_texture_lod.
  VERTEX_TEXTURE_CUBE_LOD,
};

// The WebGL 1 stages that fail as desktop 1.20, by input label, pass and
// stage. The inputs are generated with texture-LOD support 1 unless they say
// otherwise, so every such fragment stage holds textureCubeLodEXT.
struct SExpectedFailure {
  std::string input;
  size_t pass;
  std::string stage;
  std::set<EDialectConstruct> constructs;
};

const std::vector<SExpectedFailure> kWebGL1Failures = {
    {"builtin_uniforms", 0, "fragment", {TEXTURE_CUBE_LOD_EXT}},
    {"empty_stages", 0, "fragment", {TEXTURE_CUBE_LOD_EXT}},
    {"float_packing", 0, "fragment", {TEXTURE_CUBE_LOD_EXT}},
    {"float_packing", 1, "fragment", {TEXTURE_CUBE_LOD_EXT}},
    {"float_packing", 2, "fragment", {TEXTURE_CUBE_LOD_EXT}},
    {"instancing", 0, "vertex", {PRECISION_QUALIFIERS}},
    {"instancing", 0, "fragment", {TEXTURE_CUBE_LOD_EXT}},
    {"shadow", 0, "fragment", {TEXTURE_CUBE_LOD_EXT}},
    {"skinning", 0, "fragment", {TEXTURE_CUBE_LOD_EXT}},
    {"target_forms", 0, "vertex", {VERTEX_TEXTURE_CUBE_LOD}},
    {"target_forms", 0, "fragment", {TEXTURE_CUBE_LOD_EXT}},
    // LUMOCore/Lighting asks for highp float, vec3 and vec4.
    {"examples/lit", 0, "fragment", {PRECISION_QUALIFIERS, TEXTURE_CUBE_LOD_EXT}},
    {"examples/two_pass_blend", 0, "fragment", {TEXTURE_CUBE_LOD_EXT}},
    {"examples/two_pass_blend", 1, "fragment", {TEXTURE_CUBE_LOD_EXT}},
    {"examples/unlit_textured", 0, "fragment", {TEXTURE_CUBE_LOD_EXT}},
};

std::string FailureKey(const std::string& input, size_t pass, const std::string& stage) {
  return input + " pass " + std::to_string(pass) + " " + stage;
}

std::string RemoveConstruct(const std::string& code, EDialectConstruct construct) {
  switch (construct) {
    case PRECISION_QUALIFIERS:
      return std::regex_replace(code, std::regex("\\b(highp|mediump|lowp)\\s+"), "");
    case TEXTURE_CUBE_LOD_EXT:
      // The fragment-stage cube fetch with a bias has the same arguments.
      return std::regex_replace(code, std::regex("\\btextureCubeLodEXT\\("), "textureCube(");
    case VERTEX_TEXTURE_CUBE_LOD:
      // The plain cube fetch without the level.
      return std::regex_replace(code, std::regex("\\btextureCubeLod\\(([^;]*), [^,;]+\\);"), "textureCube($1);");
  }
  return code;
}

bool ValidatorAvailable() { return std::system("glslangValidator --version >/dev/null 2>&1") == 0; }

class GLSLValidatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!ValidatorAvailable()) {
      const char* ci = std::getenv("CI");
      if (ci != nullptr && std::string(ci) == "true") {
        FAIL() << "glslangValidator is missing (install glslang-tools)";
      }
      GTEST_SKIP() << "glslangValidator is not installed";
    }
    directory = std::filesystem::temp_directory_path() /
                ("lumo_glsl_validate_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(directory);
  }
  void TearDown() override {
    std::error_code ignored;
    if (!directory.empty()) std::filesystem::remove_all(directory, ignored);
  }

  // True when the validator accepts the code as a stage of the given kind;
  // log receives its output.
  bool Validate(const std::string& code, const std::string& stage, std::string& log) {
    return Run("", {{code, stage}}, log);
  }

  // True when the validator links the stages (code, kind) into one program.
  bool Link(const std::vector<std::pair<std::string, std::string>>& stages, std::string& log) {
    return Run("-l ", stages, log);
  }

  bool Run(const std::string& options, const std::vector<std::pair<std::string, std::string>>& stages,
           std::string& log) {
    std::string command = "glslangValidator " + options;
    const std::filesystem::path output = directory / ("run" + std::to_string(counter++) + ".log");
    for (const auto& [code, stage] : stages) {
      const std::filesystem::path file = directory / ("stage" + std::to_string(counter++) +
                                                      (stage == "vertex" ? ".vert" : ".frag"));
      std::ofstream(file, std::ios::binary) << code;
      command += "\"" + file.string() + "\" ";
    }
    command += ">\"" + output.string() + "\" 2>&1";
    const bool accepted = std::system(command.c_str()) == 0;
    log = lumotest::ReadFileText(output.string());
    return accepted;
  }

  std::filesystem::path directory;
  int counter = 0;
};

TEST_F(GLSLValidatorTest, CoreStagesAreAccepted) {
  for (const SGoldenInput& input : GoldenInputs()) {
    const SGeneration result = GenerateInput(input, false);
    ASSERT_TRUE(result.succeeded) << input.label;
    for (size_t pass = 0; pass < result.descriptor->passes.size(); ++pass) {
      for (const auto& [type, stage] : result.Pass(pass).stages) {
        const std::string kind = type == 0 ? "vertex" : "fragment";
        std::string log;
        EXPECT_TRUE(Validate(stage->code, kind, log))
            << input.label << " pass " << pass << " " << kind << ":\n" << log;
      }
    }
  }
}

// The two stages of a pass are one program: names that the stages share
// (uniform block members, samplers, varyings) must agree.
TEST_F(GLSLValidatorTest, CorePassesLink) {
  for (const SGoldenInput& input : GoldenInputs()) {
    const SGeneration result = GenerateInput(input, false);
    ASSERT_TRUE(result.succeeded) << input.label;
    for (size_t pass = 0; pass < result.descriptor->passes.size(); ++pass) {
      std::vector<std::pair<std::string, std::string>> stages;
      for (const auto& [type, stage] : result.Pass(pass).stages) {
        stages.emplace_back(stage->code, type == 0 ? "vertex" : "fragment");
      }
      std::string log;
      EXPECT_TRUE(Link(stages, log)) << input.label << " pass " << pass << ":\n" << log;
    }
  }
}

TEST_F(GLSLValidatorTest, WebGL1StagesAreDesktop120ApartFromTheListedConstructs) {
  std::set<std::string> listedSeen;
  for (const SGoldenInput& input : GoldenInputs()) {
    if (!input.Accepted(true)) continue;
    const SGeneration result = GenerateInput(input, true);
    ASSERT_TRUE(result.succeeded) << input.label;
    for (size_t pass = 0; pass < result.descriptor->passes.size(); ++pass) {
      for (const auto& [type, stage] : result.Pass(pass).stages) {
        const std::string kind = type == 0 ? "vertex" : "fragment";
        const std::string where = FailureKey(input.label, pass, kind);
        ASSERT_EQ(stage->code.rfind("#version 120\n", 0), 0u) << where;
        std::set<EDialectConstruct> constructs;
        for (const SExpectedFailure& failure : kWebGL1Failures) {
          if (FailureKey(failure.input, failure.pass, failure.stage) == where) {
            constructs = failure.constructs;
            listedSeen.insert(where);
          }
        }
        std::string log;
        if (constructs.empty()) {
          EXPECT_TRUE(Validate(stage->code, kind, log)) << where << ":\n" << log;
          continue;
        }
        EXPECT_FALSE(Validate(stage->code, kind, log)) << where << " is listed but accepted";
        // Without every listed construct the stage is accepted...
        std::string without = stage->code;
        for (EDialectConstruct construct : constructs) without = RemoveConstruct(without, construct);
        EXPECT_TRUE(Validate(without, kind, log)) << where << " fails for another reason:\n" << log;
        // ...and each listed construct alone makes it fail.
        for (EDialectConstruct kept : constructs) {
          std::string only = stage->code;
          for (EDialectConstruct construct : constructs) {
            if (construct != kept) only = RemoveConstruct(only, construct);
          }
          EXPECT_FALSE(Validate(only, kind, log)) << where << " is listed for a construct it does not need";
        }
      }
    }
  }
  // Every listed stage exists, so the list cannot go stale unnoticed.
  for (const SExpectedFailure& failure : kWebGL1Failures) {
    const std::string key = FailureKey(failure.input, failure.pass, failure.stage);
    EXPECT_EQ(listedSeen.count(key), 1u) << key;
  }
}

}  // namespace
