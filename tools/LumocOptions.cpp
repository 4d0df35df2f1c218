#include "LumocOptions.h"

#include <filesystem>
#include <functional>

#include "LUMOCompiler.h"
#include "LumocFiles.h"

namespace lumoc {

namespace {

// One option of the command line. An option with a value name takes the
// next argument as its value. To add an option, add a field to SOptions and
// a row here; a help text's lines are wrapped by hand ('\n').
struct SOptionRule {
  std::vector<std::string> spellings;
  std::string valueName;  // empty: a flag without value
  std::string help;
  std::function<bool(SOptions&, const std::string& value, std::string& error)> apply;
};

bool SetFlag(bool& flag) {
  flag = true;
  return true;
}

const std::vector<SOptionRule>& OptionRules() {
  static const std::vector<SOptionRule> rules = {
      {{"-o", "--output"}, "OUT",
       "write to OUT instead of standard output. ShaderLab:\n"
       "the file OUT. GLSL: an OUT ending in .json is the\n"
       "JSON file, and each stage goes beside it (for\n"
       "out/a.json: out/a.pass0.vert, out/a.pass0.frag, ...);\n"
       "any other OUT is a folder that receives <stem>.json\n"
       "and <stem>.pass<N>.vert and .frag, <stem> being the\n"
       "shader's name without folder and extension",
       [](SOptions& options, const std::string& value, std::string& error) {
         if (!options.outputPath.empty()) {
           error = "-o given twice";
           return false;
         }
         options.outputPath = value;
         return true;
       }},
      {{"-l", "--library"}, "LIBRARY",
       "add a library source; its path as written is its\n"
       "name in messages (repeatable)",
       [](SOptions& options, const std::string& value, std::string&) {
         options.libraryPaths.push_back(value);
         return true;
       }},
      {{"--name"}, "NAME",
       "the shader's name in messages (default: its path\n"
       "as written, <stdin> for -)",
       [](SOptions& options, const std::string& value, std::string&) {
         options.name = value;
         return true;
       }},
      {{"--target"}, "TARGET", "shaderlab (default), glsl430 or glsl120",
       [](SOptions& options, const std::string& value, std::string& error) {
         if (value != "shaderlab" && value != "glsl430" && value != "glsl120") {
           error = "--target must be shaderlab, glsl430 or glsl120, not " + value;
           return false;
         }
         options.target = value;
         return true;
       }},
      {{"--variant"}, "NAME", "GLSL targets: enable the variant NAME (repeatable)",
       [](SOptions& options, const std::string& value, std::string&) {
         options.variants.push_back(value);
         return true;
       }},
      {{"--texture-lod"}, "N",
       "glsl120 only: 1 (default) when the device has the\n"
       "texture-LOD extension, else 0",
       [](SOptions& options, const std::string& value, std::string& error) {
         if (value != "0" && value != "1") {
           error = "--texture-lod must be 0 or 1, not " + value;
           return false;
         }
         options.textureLod = value == "1" ? 1 : 0;
         options.textureLodGiven = true;
         return true;
       }},
      {{"--verbose"}, "", "print the status message (\"Success!!\") on success",
       [](SOptions& options, const std::string&, std::string&) { return SetFlag(options.verbose); }},
      {{"--version"}, "", "print the version and exit",
       [](SOptions& options, const std::string&, std::string&) { return SetFlag(options.version); }},
      {{"-h", "--help"}, "", "show this help and exit",
       [](SOptions& options, const std::string&, std::string&) { return SetFlag(options.help); }},
  };
  return rules;
}

const SOptionRule* FindRule(const std::string& argument) {
  for (const SOptionRule& rule : OptionRules()) {
    for (const std::string& spelling : rule.spellings) {
      if (spelling == argument) return &rule;
    }
  }
  return nullptr;
}

// Options that the chosen target cannot use are refused rather than
// silently dropped.
bool CheckOptionsApply(const SOptions& options, std::string& error) {
  if (!options.variants.empty() && options.target == "shaderlab") {
    error = "--variant applies to the GLSL targets only: the ShaderLab text keeps every "
            "variant as a shader feature";
    return false;
  }
  if (options.textureLodGiven && options.target != "glsl120") {
    error = "--texture-lod applies to --target glsl120 only";
    return false;
  }
  return true;
}

}  // namespace

std::string SOptions::ShaderName() const {
  if (!name.empty()) return name;
  return shaderPath == "-" ? kStandardInputName : shaderPath;
}

std::string SOptions::OutputStem() const {
  if (name.empty() && shaderPath == "-") return "stdin";
  const std::string stem = std::filesystem::path(ShaderName()).stem().string();
  return stem.empty() ? "shader" : stem;
}

bool ParseArguments(int argc, char** argv, SOptions& options, std::string& error) {
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
      continue;
    }
    const SOptionRule* rule = optionsEnded ? nullptr : FindRule(argument);
    if (rule != nullptr) {
      std::string value;
      if (!rule->valueName.empty()) {
        if (i + 1 >= argc) {
          error = argument + " needs a value (" + rule->valueName + ")";
          return false;
        }
        value = argv[++i];
      }
      if (!rule->apply(options, value, error)) return false;
      continue;
    }
    if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
      error = "unknown option " + argument;
      return false;
    }
    if (!options.shaderPath.empty()) {
      error = "more than one shader given (" + options.shaderPath + ", " + argument + ")";
      return false;
    }
    options.shaderPath = argument;
  }
  if (options.help || options.version) return true;
  if (options.shaderPath.empty()) {
    error = "no shader given";
    return false;
  }
  return CheckOptionsApply(options, error);
}

std::string UsageText() {
  constexpr size_t kColumn = 24;
  std::string text =
      "usage: lumoc [OPTION]... SHADER.lumo\n"
      "Compiles a LUMO shader, with the built-in libraries and those given with -l,\n"
      "into Unity ShaderLab text, or into GLSL stages described by one JSON document\n"
      "(--target). A SHADER.lumo of - reads the shader from standard input.\n"
      "\noptions:\n";
  for (const SOptionRule& rule : OptionRules()) {
    std::string left;
    for (const std::string& spelling : rule.spellings) {
      left += (left.empty() ? "" : ", ") + spelling;
    }
    if (!rule.valueName.empty()) left += " " + rule.valueName;
    text += "  " + left + std::string(left.size() < kColumn ? kColumn - left.size() : 1, ' ');
    for (const char c : rule.help) {
      text += c;
      if (c == '\n') text += std::string(kColumn + 2, ' ');
    }
    text += "\n";
  }
  text +=
      "\nSuccess prints nothing. Every message goes to standard error, also the line\n"
      "\"[ShaderCompileError] shader: NAME.\" of a library that does not compile.\n"
      "Exit status: 0 success, 1 compile or generation failure, 2 bad usage or a\n"
      "file that cannot be read or written.\n";
  return text;
}

std::string VersionText() {
  return "lumoc " + std::to_string(LUMO_COMPILER_VERSION_MAJOR) + "." +
         std::to_string(LUMO_COMPILER_VERSION_MINOR) + "." +
         std::to_string(LUMO_COMPILER_VERSION_PATCH) + "\n";
}

}  // namespace lumoc
