#include "support/GoldenInputs.h"

#include <cctype>
#include <filesystem>
#include <fstream>

#include "support/Golden.h"

namespace lumotest {

namespace {

// The options of the side file, if there is one; problem names the first
// line that cannot be read.
void ReadOptionsFile(const std::string& path, SGoldenInput& input) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return;
  std::string line;
  int number = 0;
  while (std::getline(file, line)) {
    ++number;
    if (line.empty()) continue;
    const EOptionLine read = ReadOptionLine(line, input);
    if (read != EOptionLine::Read) {
      input.problem = path + ":" + std::to_string(number) + ": " +
                      (read == EOptionLine::UnknownKey ? "unknown option" : "bad value") + " in \"" + line + "\"";
      return;
    }
  }
}

SGoldenInput ReadInput(const std::string& sourcePath, const std::string& goldenDir, bool example) {
  const std::string stem = std::filesystem::path(sourcePath).stem().string();
  SGoldenInput input;
  input.label = example ? "examples/" + stem : stem;
  input.example = example;
  input.sourcePath = sourcePath;
  input.goldenStem = goldenDir + "/" + stem;
  input.source = ReadFileText(sourcePath);
  input.libraries = GoldenLibraries(sourcePath);
  ReadOptionsFile(input.goldenStem + ".options", input);
  return input;
}

}  // namespace

std::vector<SGoldenInput> GoldenInputs(const std::string& backEnd) {
  std::vector<SGoldenInput> inputs;
  const std::string goldenDir = SourcePath("tests/golden/" + backEnd);
  for (const std::string& path : ListFiles(goldenDir, ".lumo")) inputs.push_back(ReadInput(path, goldenDir, false));
  for (const std::string& path : ListFiles(SourcePath("examples"), ".lumo")) {
    inputs.push_back(ReadInput(path, goldenDir + "/examples", true));
  }
  return inputs;
}

std::string TestNameOf(const std::string& label) {
  std::string name = label;
  for (char& c : name) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) c = '_';
  }
  return name;
}

std::string GoldenTestName(const ::testing::TestParamInfo<SGoldenInput>& info) { return TestNameOf(info.param.label); }

void PrintTo(const SGoldenInput& input, std::ostream* os) { *os << input.label; }

}  // namespace lumotest
