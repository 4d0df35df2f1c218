#include "support/ValidatorBatch.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "support/Golden.h"

namespace lumotest {

namespace {

// Files per validator process: keeps the command line short.
constexpr std::size_t kBatchSize = 200;

}  // namespace

bool ValidatorAvailable() { return std::system("glslangValidator --version >/dev/null 2>&1") == 0; }

bool RunningInCI() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::string(ci) == "true";
}

CValidatorBatch::CValidatorBatch(std::string flags, std::string extension)
    : flags(std::move(flags)), extension(std::move(extension)) {
  directory = std::filesystem::temp_directory_path() /
              ("lumo_validator_batch_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "_" +
               std::to_string(std::random_device{}()));
  std::filesystem::create_directories(directory);
}

CValidatorBatch::~CValidatorBatch() {
  std::error_code ignored;
  std::filesystem::remove_all(directory, ignored);
}

std::string CValidatorBatch::Run(const std::vector<std::filesystem::path>& files, const std::string& extraFlags) {
  const std::filesystem::path log = directory / ("run" + std::to_string(counter++) + ".log");
  std::string command = "glslangValidator " + flags + " " + extraFlags;
  for (const std::filesystem::path& file : files) command += " \"" + file.string() + "\"";
  command += " >\"" + log.string() + "\" 2>&1";
  (void)std::system(command.c_str());
  return ReadFileText(log.string());
}

std::vector<bool> CValidatorBatch::Rejected(const std::vector<std::string>& texts) {
  std::vector<bool> rejected(texts.size(), false);
  for (std::size_t first = 0; first < texts.size(); first += kBatchSize) {
    std::vector<std::filesystem::path> files;
    std::map<std::string, std::size_t> indexOf;
    for (std::size_t i = first; i < texts.size() && i < first + kBatchSize; ++i) {
      files.push_back(directory / ("text" + std::to_string(i) + extension));
      std::ofstream(files.back(), std::ios::binary) << texts[i];
      indexOf[files.back().string()] = i;
    }
    // The report names each file on a line of its own, then its errors; a
    // link step (HLSL) reports after the last file, for no file of its own.
    std::istringstream report(Run(files, ""));
    std::string line;
    const std::size_t none = texts.size();
    std::size_t current = none;
    while (std::getline(report, line)) {
      const auto file = indexOf.find(line);
      if (file != indexOf.end()) {
        current = file->second;
      } else if (line.rfind("ERROR: Linking", 0) == 0) {
        current = none;
      } else if (current != none && line.rfind("ERROR:", 0) == 0) {
        rejected[current] = true;
      }
    }
  }
  return rejected;
}

std::set<std::string> CValidatorBatch::BuiltinNames(const std::string& text) {
  const std::filesystem::path file = directory / ("symbols" + std::to_string(counter) + extension);
  std::ofstream(file, std::ios::binary) << text;
  // Each symbol's line starts with its name and a colon.
  std::istringstream report(Run({file}, "--dump-builtin-symbols"));
  std::set<std::string> names;
  std::string line;
  while (std::getline(report, line)) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos || colon == 0 ||
        line.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_") != colon) {
      continue;
    }
    names.insert(line.substr(0, colon));
  }
  return names;
}

}  // namespace lumotest
