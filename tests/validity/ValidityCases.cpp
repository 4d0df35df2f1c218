#include "ValidityCases.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace lumovalidity {

namespace {

bool ReadText(const std::string& path, std::string& text) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::ostringstream content;
  content << file.rdbuf();
  text = content.str();
  return true;
}

bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
  return static_cast<bool>(file);
}

}  // namespace

SProgramInput InputOf(const SGeneratedProgram& program) {
  SProgramInput input;
  input.name = "seed" + std::to_string(program.seed);
  input.source = program.source;
  input.libraries = program.libraries;
  input.variantSelection = program.variantSelection;
  input.textureLod = program.textureLod;
  return input;
}

bool SaveCase(const std::string& directory, const std::string& name, const SProgramInput& input) {
  std::error_code ignored;
  std::filesystem::create_directories(directory, ignored);
  bool ok = WriteText(directory + "/" + name + ".lumo", input.source);
  for (const auto& [given, source] : input.libraries) {
    ok = WriteText(directory + "/" + name + "." + given + ".lumolib", source) && ok;
  }
  return ok;
}

bool LoadCase(const std::string& lumoPath, SProgramInput& input) {
  input = SProgramInput();
  const std::filesystem::path path(lumoPath);
  input.name = path.stem().string();
  if (!ReadText(lumoPath, input.source)) return false;
  ReadProgramOptions(input.source, input.variantSelection, input.textureLod);
  const std::string prefix = input.name + ".";
  std::vector<std::filesystem::path> libraries;
  for (const auto& entry : std::filesystem::directory_iterator(path.parent_path())) {
    const std::string file = entry.path().filename().string();
    if (entry.path().extension() == ".lumolib" && file.rfind(prefix, 0) == 0) libraries.push_back(entry.path());
  }
  std::sort(libraries.begin(), libraries.end());
  for (const std::filesystem::path& library : libraries) {
    const std::string file = library.filename().string();
    const std::string given = file.substr(prefix.size(), file.size() - prefix.size() - std::string(".lumolib").size());
    std::string source;
    if (!ReadText(library.string(), source)) return false;
    input.libraries.emplace_back(given, source);
  }
  return true;
}

std::vector<std::string> CaseFiles(const std::string& directory) {
  std::vector<std::string> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
    if (entry.path().extension() == ".lumo") files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace lumovalidity
