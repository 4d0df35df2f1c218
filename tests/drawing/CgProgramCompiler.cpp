#include "drawing/CgProgramCompiler.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

namespace drawing {

namespace {

std::string EngineStubDirectory() { return std::string(LUMO_TESTS_DIR) + "/support/engine_stub"; }

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// Runs a command with its output in `log`; true when it exits with 0.
bool Run(const std::string& command, const std::filesystem::path& logFile, std::string& log) {
  const int status = std::system((command + " >" + Quoted(logFile.string()) + " 2>&1").c_str());
  log = "$ " + command + "\n" + ReadWholeFile(logFile);
  return status == 0;
}

// One entry point: HLSL to SPIR-V, then SPIR-V to GLSL 430.
bool CompileStage(const std::filesystem::path& source, const std::vector<std::string>& defines,
                  const char* stage, std::string& glsl, std::vector<unsigned char>& module, std::string& log) {
  const std::filesystem::path directory = source.parent_path();
  const std::filesystem::path spirv = directory / (std::string(stage) + ".spv");
  const std::filesystem::path output = directory / (std::string(stage) + ".glsl");
  std::string command = "glslangValidator -D -V -fhlsl_functionality1 -e " + std::string(stage) + " -S " + stage +
                        " -I" + Quoted(EngineStubDirectory());
  for (const std::string& define : defines) command += " -D" + define;
  command += " -o " + Quoted(spirv.string()) + " " + Quoted(source.string());
  if (!Run(command, directory / (std::string(stage) + ".glslang.log"), log)) return false;
  const std::string moduleText = ReadWholeFile(spirv);
  module.assign(moduleText.begin(), moduleText.end());
  command = "spirv-cross --version 430 --no-es --output " + Quoted(output.string()) + " " + Quoted(spirv.string());
  if (!Run(command, directory / (std::string(stage) + ".spirv-cross.log"), log)) return false;
  glsl = ReadWholeFile(output);
  return true;
}

bool OnPath(const char* tool) { return std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) == 0; }

}  // namespace

bool CgToolsAvailable(std::string& missing) {
  missing.clear();
  for (const char* tool : {"glslangValidator", "spirv-cross"}) {
    if (!OnPath(tool)) missing += (missing.empty() ? "" : ", ") + std::string(tool);
  }
  return missing.empty();
}

bool CompileCgProgram(const std::string& program, const std::vector<std::string>& defines,
                      const std::string& workDirectory, SCgStages& stages, std::string& log) {
  const std::filesystem::path source = std::filesystem::path(workDirectory) / "pass.hlsl";
  std::ofstream(source, std::ios::binary) << program;
  std::vector<unsigned char> vertexModule;
  std::vector<unsigned char> fragmentModule;
  if (!CompileStage(source, defines, "vert", stages.vertexGlsl, vertexModule, log) ||
      !CompileStage(source, defines, "frag", stages.fragmentGlsl, fragmentModule, log)) {
    return false;
  }
  std::string why;
  if (!ReadSpirvSemantics(vertexModule, true, stages.vertexInputLocations, why) ||
      !ReadSpirvSemantics(vertexModule, false, stages.vertexOutputLocations, why) ||
      !ReadSpirvSemantics(fragmentModule, false, stages.fragmentOutputLocations, why)) {
    log = "the SPIR-V cannot be read: " + why;
    return false;
  }
  stages.vertexOutputNames = OutputNamesByLocation(stages.vertexGlsl);
  log.clear();
  return true;
}

std::map<int, std::string> OutputNamesByLocation(const std::string& glsl) {
  static const std::regex declaration(R"(layout\(location = ([0-9]+)\) out [A-Za-z0-9_]+ ([A-Za-z0-9_]+);)");
  std::map<int, std::string> names;
  for (auto match = std::sregex_iterator(glsl.begin(), glsl.end(), declaration); match != std::sregex_iterator();
       ++match) {
    names[std::stoi((*match)[1].str())] = (*match)[2].str();
  }
  return names;
}

std::string CombinedSamplerTexture(const std::string& name) {
  static const std::string prefix = "SPIRV_Cross_Combined";
  static const std::string sampler = "sampler";
  if (name.rfind(prefix, 0) != 0) return name;
  const std::string rest = name.substr(prefix.size());
  if (rest.size() <= sampler.size() || (rest.size() - sampler.size()) % 2 != 0) return name;
  const size_t length = (rest.size() - sampler.size()) / 2;
  const std::string texture = rest.substr(0, length);
  if (rest.compare(length, sampler.size(), sampler) != 0 || rest.substr(length + sampler.size()) != texture) {
    return name;
  }
  return texture;
}

bool ReadSpirvSemantics(const std::vector<unsigned char>& module, bool inputs,
                        std::map<std::string, int>& locations, std::string& why) {
  // Instruction and operand numbers of the SPIR-V binary form.
  constexpr std::uint32_t kMagic = 0x07230203u;
  constexpr std::uint32_t kOpVariable = 59;
  constexpr std::uint32_t kOpDecorate = 71;
  constexpr std::uint32_t kOpDecorateString = 5632;
  constexpr std::uint32_t kDecorationLocation = 30;
  constexpr std::uint32_t kDecorationUserSemantic = 5635;
  constexpr std::uint32_t kStorageInput = 1;
  constexpr std::uint32_t kStorageOutput = 3;

  if (module.size() % 4 != 0 || module.size() < 20) {
    why = "not a SPIR-V module";
    return false;
  }
  std::vector<std::uint32_t> words(module.size() / 4);
  std::memcpy(words.data(), module.data(), module.size());
  if (words[0] != kMagic) {
    why = "not a SPIR-V module (or another byte order)";
    return false;
  }
  std::map<std::uint32_t, int> locationById;
  std::map<std::uint32_t, std::string> semanticById;
  std::map<std::uint32_t, std::uint32_t> storageById;
  for (size_t at = 5; at < words.size();) {
    const std::uint32_t count = words[at] >> 16;
    const std::uint32_t opcode = words[at] & 0xFFFFu;
    if (count == 0 || at + count > words.size()) {
      why = "an instruction runs past the end";
      return false;
    }
    if (opcode == kOpVariable && count >= 4) {
      storageById[words[at + 2]] = words[at + 3];
    } else if (opcode == kOpDecorate && count >= 4 && words[at + 2] == kDecorationLocation) {
      locationById[words[at + 1]] = static_cast<int>(words[at + 3]);
    } else if (opcode == kOpDecorateString && count >= 4 && words[at + 2] == kDecorationUserSemantic) {
      const char* text = reinterpret_cast<const char*>(&words[at + 3]);
      std::string semantic(text, strnlen(text, (count - 3) * 4));
      for (char& c : semantic) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      semanticById[words[at + 1]] = semantic;
    }
    at += count;
  }
  const std::uint32_t wanted = inputs ? kStorageInput : kStorageOutput;
  locations.clear();
  for (const auto& [id, semantic] : semanticById) {
    const auto storage = storageById.find(id);
    const auto location = locationById.find(id);
    if (storage != storageById.end() && storage->second == wanted && location != locationById.end()) {
      locations[semantic] = location->second;
    }
  }
  return true;
}

}  // namespace drawing
