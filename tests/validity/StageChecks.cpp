#include "StageChecks.h"

#include <fstream>
#include <map>
#include <mutex>
#include <regex>
#include <sstream>
#include <vector>

#ifdef LUMO_HAVE_GLSLANG
#include <glslang/Public/ResourceLimits.h>
#include <glslang/Public/ShaderLang.h>
#include <glslang/SPIRV/GlslangToSpv.h>
#endif

namespace lumovalidity {

std::string EngineStubDirectory() { return std::string(LUMO_TESTS_DIR) + "/support/engine_stub"; }

std::string WebGLHostForm(const std::string& code, EStageKind stage) {
  std::string text = code;
  if (text.rfind("#version", 0) == 0) {
    const size_t end = text.find('\n');
    text.erase(0, end == std::string::npos ? text.size() : end + 1);
  }
  if (stage == EStageKind::Fragment) {
    size_t at = 0;
    while (text.compare(at, 10, "#extension") == 0) {
      const size_t end = text.find('\n', at);
      if (end == std::string::npos) {
        text += "\n";
        at = text.size();
        break;
      }
      at = end + 1;
    }
    text.insert(at, "precision mediump float;\n");
  }
  return text;
}

#ifdef LUMO_HAVE_GLSLANG

namespace {

void InitializeOnce() {
  static std::once_flag once;
  std::call_once(once, [] { glslang::InitializeProcess(); });
}

// The engine stub's files, read once.
const std::map<std::string, std::string>& StubFiles() {
  static const std::map<std::string, std::string> files = [] {
    std::map<std::string, std::string> result;
    for (const char* name : {"UnityCG.cginc", "Lighting.cginc", "AutoLight.cginc"}) {
      std::ifstream file(EngineStubDirectory() + "/" + name, std::ios::binary);
      std::ostringstream text;
      text << file.rdbuf();
      result[name] = text.str();
    }
    return result;
  }();
  return files;
}

class CStubIncluder : public glslang::TShader::Includer {
 public:
  IncludeResult* includeLocal(const char* headerName, const char* includerName, size_t depth) override {
    return includeSystem(headerName, includerName, depth);
  }
  IncludeResult* includeSystem(const char* headerName, const char*, size_t) override {
    const auto& files = StubFiles();
    const auto found = files.find(headerName);
    if (found == files.end()) return nullptr;
    return new IncludeResult(found->first, found->second.data(), found->second.size(), nullptr);
  }
  void releaseInclude(IncludeResult* result) override { delete result; }
};

EShLanguage Language(EStageKind stage) { return stage == EStageKind::Vertex ? EShLangVertex : EShLangFragment; }

// Parses, links and (for SPIR-V rules) translates one stage.
SCheck Run(glslang::TShader& shader, const TBuiltInResource& resources, int defaultVersion, EProfile profile,
           EShMessages messages, bool spirv, glslang::TShader::Includer& includer) {
  SCheck check;
  const bool parsed = shader.parse(&resources, defaultVersion, profile, false, false, messages, includer);
  check.log = shader.getInfoLog();
  if (!parsed) return check;
  glslang::TProgram program;
  program.addShader(&shader);
  const bool linked = program.link(messages);
  check.log += program.getInfoLog();
  if (!linked) return check;
  if (spirv) {
    std::vector<unsigned int> words;
    spv::SpvBuildLogger logger;
    glslang::SpvOptions options;
    glslang::GlslangToSpv(*program.getIntermediate(shader.getStage()), words, &logger, &options);
    const std::string messagesText = logger.getAllMessages();
    check.log += messagesText;
    if (messagesText.find("error") != std::string::npos || words.empty()) return check;
  }
  check.accepted = true;
  return check;
}

}  // namespace

bool HaveGlslang() { return true; }

SCheck CheckGlsl430(const std::string& code, EStageKind stage) {
  InitializeOnce();
  glslang::TShader shader(Language(stage));
  const char* strings[] = {code.c_str()};
  const int lengths[] = {static_cast<int>(code.size())};
  shader.setStringsWithLengths(strings, lengths, 1);
  glslang::TShader::ForbidIncluder includer;
  return Run(shader, *GetDefaultResources(), 100, ENoProfile, EShMsgDefault, false, includer);
}

SCheck CheckWebGL1(const std::string& code, EStageKind stage) {
  InitializeOnce();
  const std::string text = WebGLHostForm(code, stage);
  glslang::TShader shader(Language(stage));
  const char* strings[] = {text.c_str()};
  const int lengths[] = {static_cast<int>(text.size())};
  shader.setStringsWithLengths(strings, lengths, 1);
  // The minimum that GLSL ES 1.00 guarantees and WebGL 1 enforces: for
  // loops with a constant bound only, no while loops, and constant-index
  // expressions for arrays other than vertex-stage uniforms.
  TBuiltInResource resources = *GetDefaultResources();
  resources.limits.nonInductiveForLoops = false;
  resources.limits.whileLoops = false;
  resources.limits.doWhileLoops = false;
  resources.limits.generalUniformIndexing = false;
  resources.limits.generalAttributeMatrixVectorIndexing = false;
  resources.limits.generalVaryingIndexing = false;
  resources.limits.generalSamplerIndexing = false;
  resources.limits.generalVariableIndexing = false;
  resources.limits.generalConstantMatrixVectorIndexing = false;
  glslang::TShader::ForbidIncluder includer;
  return Run(shader, resources, 100, EEsProfile, EShMsgDefault, false, includer);
}

namespace {

// HLSL forbids a second declaration of a global name; glslang's HLSL front
// end crashes on some of them (a uniform declared again with another type),
// so they are found here first.
bool FindRepeatedGlobal(const std::string& program, std::string& log) {
  static const std::regex declaration(
      R"(^\s*(static\s+)?[A-Za-z_][A-Za-z0-9_]*\s+([A-Za-z_][A-Za-z0-9_]*)\s*(\[[0-9]+\])?\s*(=[^;]*)?;)");
  static const std::regex texture(R"(^\s*UNITY_DECLARE_TEX(2D|CUBE)\(([A-Za-z_][A-Za-z0-9_]*)\);)");
  std::map<std::string, size_t> declared;
  std::istringstream lines(program);
  std::string line;
  int depth = 0;
  for (size_t number = 1; std::getline(lines, line); ++number) {
    std::smatch match;
    if (depth == 0 && (std::regex_search(line, match, texture) || std::regex_search(line, match, declaration))) {
      const std::string name = match[2].str();
      const auto found = declared.find(name);
      if (found != declared.end()) {
        log = "ERROR: pass.cg:" + std::to_string(number) + ": '" + name + "' : redefinition of a global (line " +
              std::to_string(found->second) + ")\n";
        return true;
      }
      declared[name] = number;
    }
    for (char c : line) depth += c == '{' ? 1 : c == '}' ? -1 : 0;
  }
  return false;
}

}  // namespace

SCheck CheckCg(const std::string& program, EStageKind stage) {
  SCheck repeated;
  if (FindRepeatedGlobal(program, repeated.log)) return repeated;
  InitializeOnce();
  glslang::TShader shader(Language(stage));
  const char* strings[] = {program.c_str()};
  const int lengths[] = {static_cast<int>(program.size())};
  const char* names[] = {"pass.cg"};
  shader.setStringsWithLengthsAndNames(strings, lengths, names, 1);
  shader.setEntryPoint(stage == EStageKind::Vertex ? "vert" : "frag");
  shader.setEnvInput(glslang::EShSourceHlsl, Language(stage), glslang::EShClientVulkan, 100);
  shader.setEnvClient(glslang::EShClientVulkan, glslang::EShTargetVulkan_1_0);
  shader.setEnvTarget(glslang::EShTargetSpv, glslang::EShTargetSpv_1_0);
  CStubIncluder includer;
  const EShMessages messages = static_cast<EShMessages>(EShMsgSpvRules | EShMsgVulkanRules | EShMsgReadHlsl);
  SCheck check = Run(shader, *GetDefaultResources(), 100, ENoProfile, messages, true, includer);
  // glslang only warns where the engine's compiler fails: a program without
  // the entry its pragma names, and a #define whose name runs into what
  // follows it (glslang drops the line; a C preprocessor defines the name
  // as the rest).
  for (const char* fault : {"Entry point not found", "missing space after macro name"}) {
    if (check.log.find(fault) != std::string::npos) check.accepted = false;
  }
  return check;
}

#else

namespace {
SCheck Missing() { return SCheck{false, "this build has no glslang front end (glslang-dev)"}; }
}  // namespace

bool HaveGlslang() { return false; }
SCheck CheckGlsl430(const std::string&, EStageKind) { return Missing(); }
SCheck CheckWebGL1(const std::string&, EStageKind) { return Missing(); }
SCheck CheckCg(const std::string&, EStageKind) { return Missing(); }

#endif

}  // namespace lumovalidity
