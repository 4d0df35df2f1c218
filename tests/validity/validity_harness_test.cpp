// The harness's own parts where a fault would hide target faults: the
// WebGL host form, the cutting of ShaderLab text into Cg programs, the
// table of allowed refusals, the checks (in process) against
// glslangValidator, and the plumbing of the real drivers.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "AllowedFailures.h"
#include "ProgramGenerator.h"
#include "ValidityCases.h"
#include "ValidityTestSupport.h"

namespace {

using namespace validitytest;

TEST(ValidityHarness, WebGLHostFormDropsTheVersionLineAndGivesTheFragmentStageADefaultPrecision) {
  EXPECT_EQ(WebGLHostForm("#version 120\n#define IN attribute\nvoid main() {}\n", EStageKind::Vertex),
            "#define IN attribute\nvoid main() {}\n");
  EXPECT_EQ(WebGLHostForm("#version 120\n#define IN varying\nvoid main() {}\n", EStageKind::Fragment),
            "precision mediump float;\n#define IN varying\nvoid main() {}\n");
  EXPECT_EQ(WebGLHostForm("#version 120\n#extension GL_EXT_shader_texture_lod : enable\n"
                          "#extension GL_OES_standard_derivatives: enable\n#define IN varying\n",
                          EStageKind::Fragment),
            "#extension GL_EXT_shader_texture_lod : enable\n#extension GL_OES_standard_derivatives: enable\n"
            "precision mediump float;\n#define IN varying\n");
}

TEST(ValidityHarness, CgProgramsAreTheTextsBetweenCgprogramAndEndcg) {
  const std::string text =
      "Shader \"s\"\n{\n\tPass\n\t{\n\t\t\tCGPROGRAM\n\t\t\t#pragma vertex vert\n\t\t\tfloat a;\n\t\t\tENDCG\n\t}\n"
      "\tPass\n\t{\n\t\t\tCGPROGRAM\n\t\t\tfloat b;\n\t\t\tENDCG\n\t}\n}\n";
  const std::vector<std::string> programs = CgPrograms(text);
  ASSERT_EQ(programs.size(), 2u);
  EXPECT_EQ(programs[0], "\t\t\t#pragma vertex vert\n\t\t\tfloat a;\n");
  EXPECT_EQ(programs[1], "\t\t\tfloat b;\n");
}

TEST(ValidityHarness, AllowedRefusalsAreFoundForTheirTargetsOnly) {
  struct SCase {
    std::string message;
    bool shaderLab;
    bool glsl430;
    bool glsl120;
  };
  const std::string prefix = "[ShaderGenerateError] shader: s =>";
  const SCase cases[] = {
      {prefix + "half2 is a reserved word in Cg and cannot be used as a name.\n\nFailed to generate Program code.\n\n",
       true, false, false},
      {prefix + "sample is a reserved word in GLSL and cannot be used as a name.\n\n", false, true, true},
      {prefix + "WebGL1 does not support depth output.\n\nFailed to generate Output code.\n\n", false, false, true},
      {prefix + "WebGL1 does not support MRT.\n\n", false, false, true},
      {prefix + "Function inverse is not available in Cg.\n\n", true, false, false},
      {prefix + "Function inverse is not available in WebGL1.\n\n", false, false, true},
      {prefix + "ZOR_SHADOW_PARAM_0 has no ShaderLab counterpart.\n\n", true, false, false},
      {prefix + "v2f is used by the generated Cg text and cannot be used as a name.\n\n", true, false, false},
      {prefix + "IN is used by the generated GLSL text and cannot be used as a name.\n\n", false, true, true},
      {prefix + "mix is a built-in function and cannot be used as a name.\n\n", true, true, true},
      {prefix + "Uniform shade is declared as both float and vec4 in one pass.\n\n", true, false, false},
      {prefix + "WebGL1 does not support integer varying n.\n\n", false, false, true},
      {prefix + "Function zorTextureCube is not available in the vertex stage.\n\n", false, true, true},
      {prefix + "Function zorCalcSkinMatrix is not available without #pragma lumo_enabled_extension "
                "skinmesh_animation.\n\n",
       false, true, true},
      {prefix + "Function dFdx is not available in the vertex stage.\n\n", false, true, true},
      {prefix + "Function dFdy is not available in WebGL1 without the standard derivatives extension.\n\n", false,
       false, true},
      {prefix + "ZOR_MATRIX_V is not available in the fragment stage.\n\nFailed to generate Uniform code.\n\n", false,
       true, true},
      {prefix + "Uniform x is written as #define x g_ZOR_Vec4Array_fragment[0].x, which would also rewrite the member "
                "or swizzle .x in main.\n\nFailed to generate Uniform code.\n\n",
       false, true, true},
      {prefix + "The name col is written as #define col, which would also rewrite the parameter col of f.\n\n",
       true, true, true},
      {prefix + "Variant uv is defined as a macro by its shader feature, which would also rewrite the parameter uv "
                "of zorTexture.\n\nFailed to generate ShaderVariant code.\n\n",
       true, false, false},
      {prefix + "Output d of the vertex stage cannot have the semantic FS_DEPTH.\n\n", true, true, true},
      {prefix + "Output uv of the fragment stage cannot have the semantic VS_UV.\n\n", true, true, true},
      {prefix + "Shader fragment has no main function.\n\nFailed to generate Program code.\n\n", true, true, true},
      {prefix + "The main function of shader vertex names its parameter q, but main takes no arguments.\n\n", true,
       true, true},
      {prefix + "Library User/Entry defines main, which only the program of a shader can define.\n\n", true, true,
       true},
      // Refusals that name nothing a target lacks are faults.
      {prefix + "Undefined function zorTextureCube found.\n\nFailed to generate Program code.\n\n", false, false,
       false},
      {"[ShaderCompileError] Unexpected token: ;\n", false, false, false},
  };
  for (const SCase& c : cases) {
    EXPECT_EQ(FindAllowedFailure(c.message, ETarget::ShaderLab) != nullptr, c.shaderLab) << c.message;
    EXPECT_EQ(FindAllowedFailure(c.message, ETarget::Glsl430) != nullptr, c.glsl430) << c.message;
    EXPECT_EQ(FindAllowedFailure(c.message, ETarget::Glsl120) != nullptr, c.glsl120) << c.message;
  }
}

TEST(ValidityHarness, ARepeatedCgGlobalIsRejectedBeforeTheHlslFrontEnd) {
  VALIDITY_REQUIRE_GLSLANG();
  const SCheck check = CheckCg("float4 shade;\nstruct s { float shade; };\nfloat shade;\n", EStageKind::Vertex);
  EXPECT_FALSE(check.accepted);
  EXPECT_EQ(check.log, "ERROR: pass.cg:3: 'shade' : redefinition of a global (line 1)\n");
}

// glslang only warns about these; the engine's compiler fails.
TEST(ValidityHarness, CgWithoutItsEntryOrWithARunTogetherDefineIsRejected) {
  VALIDITY_REQUIRE_GLSLANG();
  const SCheck missingEntry = CheckCg("float4 g() { return 1; }\n", EStageKind::Fragment);
  EXPECT_FALSE(missingEntry.accepted);
  EXPECT_EQ(missingEntry.log, "WARNING: Linking fragment stage: Entry point not found\n");
  const SCheck runTogether = CheckCg(
      "float4 frag() : SV_Target\n{\n\tfloat4 c = 1;\n\t#define c.x 2.0\n\treturn c;\n}\n", EStageKind::Fragment);
  EXPECT_FALSE(runTogether.accepted);
  EXPECT_EQ(runTogether.log, "WARNING: pass.cg:4: '#define' : missing space after macro name \n");
  EXPECT_TRUE(CheckCg("float4 frag() : SV_Target\n{\n\tfloat4 c = 1;\n\treturn c;\n}\n", EStageKind::Fragment).accepted);
}

// A local array hides a stage value or outer variable of its name from its
// declaration on: the lines after it read its elements, never a member or
// swizzle of what it hides. Seed 5172 once wrote the swizzle .wy of the
// vec4 output lightColor after a local vec2 lightColor[3].
TEST(ValidityHarness, GeneratedLocalArraysAreReadByElementOnly) {
  const std::regex declaration(R"(^(\t*)[A-Za-z0-9_]+ ([A-Za-z_][A-Za-z0-9_]*)\[[0-9]+\]( = .*)?;$)");
  std::vector<uint64_t> seeds = {5172};
  for (uint64_t seed = 0; seed < 200; ++seed) seeds.push_back(seed);
  for (const uint64_t seed : seeds) {
    std::istringstream lines(GenerateProgram(seed, AllFeatures()).source);
    std::vector<std::pair<size_t, std::regex>> arrays;  // indentation, member use
    std::string line;
    while (std::getline(lines, line)) {
      const size_t indentation = line.find_first_not_of('\t');
      // A block's arrays end with the block.
      while (!arrays.empty() && line.size() > indentation && line[indentation] == '}' &&
             indentation < arrays.back().first) {
        arrays.pop_back();
      }
      for (const auto& array : arrays) {
        ASSERT_FALSE(std::regex_search(line, array.second)) << "seed " << seed << ": " << line;
      }
      std::smatch match;
      if (std::regex_match(line, match, declaration)) {
        arrays.emplace_back(match[1].length(), std::regex("(^|[^.A-Za-z0-9_])" + match[2].str() + "\\."));
      }
    }
  }
}

// Seed 9186 once branched on the bool member of a struct local that no line
// set, which takes Chromium's software WebGL down when its program is
// deleted; every bool member that no line sets is now set to false.
TEST(ValidityHarness, GeneratedStructLocalsGiveEveryBoolMemberAValue) {
  const std::string source = GenerateProgram(9186, AllFeatures()).source;
  const size_t declaration = source.find("\t\t\t\tblendS33 shadel61;\n");
  ASSERT_NE(declaration, std::string::npos) << source;
  const std::string expected =
      "\t\t\t\tblendS33 shadel61;\n"
      "\t\t\t\tshadel61.glossm35 = shadel61.glossm35;\n"
      "\t\t\t\tshadel61.smearm34 = false;\n";
  EXPECT_EQ(source.substr(declaration, expected.size()), expected);
}

TEST(ValidityHarness, GeneratedProgramsDependOnTheSeedOnly) {
  const SGeneratedProgram first = GenerateProgram(7, AllFeatures());
  EXPECT_EQ(first.source, GenerateProgram(7, AllFeatures()).source);
  EXPECT_NE(first.source, GenerateProgram(8, AllFeatures()).source);
  const SGeneratedProgram plain = GenerateProgram(7, SFeatures());
  EXPECT_TRUE(plain.used.none());
  EXPECT_NE(plain.source.find("// validity-features:\n"), std::string::npos);
}

// glslangValidator, run on files, as the in-process checks claim to run it.
class ValidatorAgreement : public ::testing::Test {
 protected:
  void SetUp() override {
    directory = std::filesystem::temp_directory_path() /
                ("lumo_validity_agreement_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(directory);
    // The WebGL 1 limits of the in-process check, as a configuration file.
    std::string limits = Run("glslangValidator -c");
    for (const char* limit :
         {"nonInductiveForLoops", "whileLoops", "doWhileLoops", "generalUniformIndexing",
          "generalAttributeMatrixVectorIndexing", "generalVaryingIndexing", "generalSamplerIndexing",
          "generalVariableIndexing", "generalConstantMatrixVectorIndexing"}) {
      const std::string line = std::string(limit) + " 1";
      const size_t at = limits.find(line);
      if (at != std::string::npos) limits.replace(at, line.size(), std::string(limit) + " 0");
    }
    std::ofstream((directory / "webgl.conf").string()) << limits;
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
  }

  std::string Run(const std::string& command) {
    const std::string output = (directory / "limits").string();
    std::system((command + " >'" + output + "' 2>&1").c_str());
    std::ifstream file(output);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }

  bool Validator(ETarget target, const std::string& code, EStageKind stage, size_t number) {
    const bool vertex = stage == EStageKind::Vertex;
    const std::string file = (directory / ("stage" + std::to_string(number) + (vertex ? ".vert" : ".frag"))).string();
    std::string command;
    if (target == ETarget::ShaderLab) {
      std::ofstream(file, std::ios::binary) << code;
      const char* entry = vertex ? "vert" : "frag";
      command = "glslangValidator -D -V -e " + std::string(entry) + " -S " + entry + " -I'" + EngineStubDirectory() +
                "' -o /dev/null '" + file + "'";
    } else if (target == ETarget::Glsl430) {
      std::ofstream(file, std::ios::binary) << code;
      command = "glslangValidator '" + file + "'";
    } else {
      std::ofstream(file, std::ios::binary) << WebGLHostForm(code, stage);
      command = "glslangValidator '" + (directory / "webgl.conf").string() + "' '" + file + "'";
    }
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
  }

  std::filesystem::path directory;
};

TEST_F(ValidatorAgreement, InProcessChecksGiveGlslangValidatorsAnswer) {
  VALIDITY_REQUIRE_GLSLANG();
  VALIDITY_REQUIRE(std::system("glslangValidator --version >/dev/null 2>&1") == 0,
                   "glslangValidator is missing (install glslang-tools)");
  // Programs with faults of every kind, so that both answers come up.
  std::vector<SProgramInput> inputs;
  for (uint64_t seed = 0; seed < 30; ++seed) inputs.push_back(InputOf(GenerateProgram(seed, AllFeatures())));
  for (const std::string& file : CaseFiles(std::string(LUMO_TESTS_DIR) + "/validity/cases")) {
    SProgramInput input;
    ASSERT_TRUE(LoadCase(file, input));
    inputs.push_back(input);
  }
  // A name that nothing declares passes every back end (the language does
  // not check names) and every target rejects it: a rejected stage for each
  // target, whatever faults the generated programs still show.
  SProgramInput undeclared;
  undeclared.name = "undeclared name";
  undeclared.source =
      "#version 1\nlumo \"t\"\n{\n\tpass Geometry_Opaque\n\t{\n"
      "\t\tattribute { vec3 p : VS_POSITION; }\n"
      "\t\toutput vertex { vec4 o : VS_OUT_POSITION; }\n"
      "\t\toutput fragment { vec4 c : FS_COLOR; }\n"
      "\t\tshader vertex { void main() { o = vec4(p, 1.0); } }\n"
      "\t\tshader fragment { void main() { c = vec4(nowhere); } }\n"
      "\t}\n}\n";
  inputs.push_back(undeclared);
  struct SStage {
    std::string where;
    ETarget target;
    EStageKind stage;
    std::string code;
    SCheck check;
    bool validator = false;
  };
  std::vector<SStage> stages;
  for (const SProgramInput& input : inputs) {
    for (ETarget target : {ETarget::ShaderLab, ETarget::Glsl430, ETarget::Glsl120}) {
      const STargetOutput output = CompileForTarget(input, target);
      for (size_t pass = 0; pass < output.passes.size(); ++pass) {
        for (EStageKind stage : {EStageKind::Vertex, EStageKind::Fragment}) {
          const std::string& code =
              stage == EStageKind::Vertex ? output.passes[pass].vertex : output.passes[pass].fragment;
          const SCheck check = target == ETarget::ShaderLab ? CheckCg(code, stage)
                               : target == ETarget::Glsl430 ? CheckGlsl430(code, stage)
                                                            : CheckWebGL1(code, stage);
          // glslang crashes on these; the in-process check finds them first.
          if (check.log.find("redefinition of a global") != std::string::npos) continue;
          stages.push_back(SStage{input.name + " " + TargetName(target) + " pass " + std::to_string(pass), target,
                                  stage, code, check});
        }
      }
    }
  }
  // One glslangValidator process per stage, several at a time.
  std::atomic<size_t> next{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&]() {
      for (size_t i = next++; i < stages.size(); i = next++) {
        stages[i].validator = Validator(stages[i].target, stages[i].code, stages[i].stage, i);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  size_t accepted = 0;
  size_t rejected = 0;
  for (const SStage& stage : stages) {
    EXPECT_EQ(stage.check.accepted, stage.validator) << stage.where << "\n" << stage.check.log;
    ++(stage.check.accepted ? accepted : rejected);
  }
  EXPECT_GT(accepted, 0u);
  EXPECT_GT(rejected, 0u);
}

TEST(ValidityHarness, MesaLinkReportsEachPairWithTheDriversLog) {
  std::string problem;
  VALIDITY_REQUIRE(MesaAvailable(problem), problem);
  const std::string vertex =
      "#version 430 core\nlayout(std140) uniform A { vec4 tint; };\nvoid main() { gl_Position = tint; }\n";
  const std::string fragment =
      "#version 430 core\nlayout(std140) uniform B { vec4 tint; };\nout vec4 c;\nvoid main() { c = tint; }\n";
  const std::string plain = "#version 430 core\nout vec4 c;\nvoid main() { c = vec4(1.0); }\n";
  const SDriverRun run = LinkOnMesa({{vertex, fragment}, {vertex, plain}});
  ASSERT_TRUE(run.ran) << run.problem;
  ASSERT_EQ(run.results.size(), 2u);
  EXPECT_FALSE(run.results[0].linked);
  EXPECT_NE(run.results[0].log.find("tint"), std::string::npos) << run.results[0].log;
  EXPECT_TRUE(run.results[1].linked) << run.results[1].log;
}

TEST(ValidityHarness, WebGLLinkLoadsEachPassAsAHostDoes) {
  std::string problem;
  VALIDITY_REQUIRE(ChromiumAvailable(problem), problem);
  // Quotes, backslashes, line ends and markup survive the trip into the page.
  const std::string vertex =
      "#version 120\n// \"a\\b</pre>&amp;\"\nattribute vec3 p;\nvoid main() { gl_Position = vec4(p, 1.0); }\n";
  const std::string fragment =
      "#version 120\n#extension GL_OES_standard_derivatives: enable\nvoid main() { gl_FragColor = vec4(dFdx(1.0)); }\n";
  const std::string broken = "#version 120\nvoid main() { gl_FragColor = undeclared; }\n";
  const SDriverRun run = LinkInWebGL({{vertex, fragment}, {vertex, broken}});
  ASSERT_TRUE(run.ran) << run.problem;
  ASSERT_EQ(run.results.size(), 2u);
  EXPECT_TRUE(run.results[0].linked) << run.results[0].log;
  EXPECT_FALSE(run.results[1].linked);
  EXPECT_NE(run.results[1].log.find("undeclared"), std::string::npos) << run.results[1].log;
}

// Chromium's software WebGL (Debian's chromium 156) crashes its GPU process
// when a program whose fragment stage branches on a bool member of an
// uninitialised local struct is deleted: the crashing pass is reported as
// such and the passes after it are linked in a new browser. Should the
// browser stop crashing here, the first pass links and this test fails:
// replace its fragment stage with another that crashes it.
TEST(ValidityHarness, WebGLLinkRunsThePassesAfterACrashInANewBrowser) {
  std::string problem;
  VALIDITY_REQUIRE(ChromiumAvailable(problem), problem);
  const std::string vertex = "#version 120\nvoid main() { gl_Position = vec4(0.0); }\n";
  const std::string crashing =
      "#version 120\nstruct S { bool b; };\n"
      "void main() { S s; if (s.b) { gl_FragColor = vec4(0.0); } else { gl_FragColor = vec4(1.0); } }\n";
  const std::string plain = "#version 120\nvoid main() { gl_FragColor = vec4(1.0); }\n";
  const std::string broken = "#version 120\nvoid main() { gl_FragColor = undeclared; }\n";
  const SDriverRun run = LinkInWebGL({{vertex, crashing}, {vertex, plain}, {vertex, broken}});
  ASSERT_TRUE(run.ran) << run.problem;
  ASSERT_EQ(run.results.size(), 3u);
  EXPECT_FALSE(run.results[0].linked);
  EXPECT_EQ(run.results[0].log,
            "the browser's GPU process stopped while this pass was compiled, linked or deleted "
            "(a trivial stage no longer compiled after it)\n");
  EXPECT_TRUE(run.results[1].linked) << run.results[1].log;
  EXPECT_FALSE(run.results[2].linked);
  EXPECT_NE(run.results[2].log.find("undeclared"), std::string::npos) << run.results[2].log;
}

}  // namespace
