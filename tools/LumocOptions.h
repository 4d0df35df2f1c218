// The command line of lumoc: its options, their help text, and the checks
// that refuse an option where it cannot apply.
#pragma once

#include <string>
#include <vector>

namespace lumoc {

struct SOptions {
  std::string shaderPath;  // "-": standard input
  std::string name;        // --name; empty: the shader path, or <stdin> for "-"
  std::string outputPath;  // empty: standard output
  std::vector<std::string> libraryPaths;
  std::string target = "shaderlab";  // or "glsl430", "glsl120"
  int textureLod = 1;
  bool textureLodGiven = false;
  std::vector<std::string> variants;
  bool verbose = false;
  bool help = false;
  bool version = false;

  // The shader's name in messages.
  std::string ShaderName() const;
  // The stem of the GLSL files written into a folder: the shader name's file
  // name without its extension ("stdin" for standard input without --name).
  std::string OutputStem() const;
};

// Parses { OPTION [VALUE] | "--" | SHADER } with exactly one SHADER (none
// with --help or --version), then refuses the options that cannot apply.
// A usage error gives false and one line in error.
bool ParseArguments(int argc, char** argv, SOptions& options, std::string& error);

// The text of --help.
std::string UsageText();

// The text of --version: "lumoc MAJOR.MINOR.PATCH\n".
std::string VersionText();

}  // namespace lumoc
