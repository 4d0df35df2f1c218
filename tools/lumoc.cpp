// lumoc: compiles one LUMO shader file with the LUMOCompiler library, as any
// host does, and writes the generated text to a file or standard output.
//
//   lumoc SHADER.lumo [-o OUT.shader] [-l LIBRARY.lumo]...
//   lumoc --target glsl430|glsl120 [--texture-lod N] [--variant NAME]...
//         SHADER.lumo [-o DIR] [-l LIBRARY.lumo]...
//
// Exit status: 0 success, 1 the compiler reported a failure, 2 bad usage or
// a file that cannot be read or written.
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "GlslJsonOutput.h"
#include "LUMOCompiler.h"

namespace {

constexpr int kExitSuccess = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// Everything the command line says.
struct SOptions {
  std::string shaderPath;
  std::string outputPath;  // empty: standard output
  std::vector<std::string> libraryPaths;
  bool help = false;
  std::string target = "shaderlab";  // or "glsl430", "glsl120"
  int textureLod = 1;
  std::vector<std::string> variants;
};

// One option of the command line. An option with a value name takes the
// next argument as its value. To add an option, add a field to SOptions and
// a row here.
struct SOptionRule {
  std::vector<std::string> spellings;
  std::string valueName;  // empty: a flag without value
  std::string help;
  std::function<bool(SOptions&, const std::string& value, std::string& error)> apply;
};

const std::vector<SOptionRule>& OptionRules() {
  static const std::vector<SOptionRule> rules = {
      {{"-o", "--output"}, "OUT", "write the generated text to OUT instead of standard output",
       [](SOptions& options, const std::string& value, std::string& error) {
         if (!options.outputPath.empty()) {
           error = "-o given twice";
           return false;
         }
         options.outputPath = value;
         return true;
       }},
      {{"-l", "--library"}, "LIBRARY.lumo",
       "add a library source; its name in messages is the path as written (repeatable)",
       [](SOptions& options, const std::string& value, std::string&) {
         options.libraryPaths.push_back(value);
         return true;
       }},
      {{"--target"}, "TARGET", "shaderlab (default), glsl430 or glsl120; a GLSL target writes JSON",
       [](SOptions& options, const std::string& value, std::string& error) {
         if (value != "shaderlab" && value != "glsl430" && value != "glsl120") {
           error = "--target must be shaderlab, glsl430 or glsl120, not " + value;
           return false;
         }
         options.target = value;
         return true;
       }},
      {{"--texture-lod"}, "N", "texture-LOD support of the glsl120 device (default 1)",
       [](SOptions& options, const std::string& value, std::string& error) {
         size_t used = 0;
         try {
           options.textureLod = std::stoi(value, &used);
         } catch (...) {
           used = 0;
         }
         if (used == 0 || used != value.size()) {
           error = "--texture-lod needs an integer, not " + value;
           return false;
         }
         return true;
       }},
      {{"--variant"}, "NAME", "enable the variant NAME in a GLSL target (repeatable)",
       [](SOptions& options, const std::string& value, std::string&) {
         options.variants.push_back(value);
         return true;
       }},
      {{"-h", "--help"}, "", "show this help and exit",
       [](SOptions& options, const std::string&, std::string&) {
         options.help = true;
         return true;
       }},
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

void PrintUsage(std::ostream& out) {
  out << "usage: lumoc SHADER.lumo [-o OUT.shader] [-l LIBRARY.lumo]...\n"
         "       lumoc --target glsl430|glsl120 [--texture-lod N] [--variant NAME]...\n"
         "             SHADER.lumo [-o DIR] [-l LIBRARY.lumo]...\n"
         "Compiles a LUMO shader into Unity ShaderLab text, or into GLSL stages described\n"
         "by one JSON document (with -o DIR: DIR/<stem>.json and DIR/<stem>.pass<N>.vert\n"
         "and .frag).\n\noptions:\n";
  for (const SOptionRule& rule : OptionRules()) {
    std::string left;
    for (const std::string& spelling : rule.spellings) {
      left += (left.empty() ? "" : ", ") + spelling;
    }
    if (!rule.valueName.empty()) left += " " + rule.valueName;
    out << "  " << left << std::string(left.size() < 28 ? 28 - left.size() : 1, ' ')
        << rule.help << "\n";
  }
  out << "\nThe status message goes to standard error. Exit status: 0 success,\n"
         "1 compile failure, 2 bad usage or a file that cannot be read or written.\n";
}

// ParseArguments: { OPTION [VALUE] | "--" | SHADER }, exactly one SHADER.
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
  if (!options.help && options.shaderPath.empty()) {
    error = "no shader given";
    return false;
  }
  return true;
}

// Reads a whole file as bytes. The library takes NUL-terminated texts, so a
// file holding a NUL byte cannot be passed on whole and is refused.
bool ReadSourceFile(const std::string& path, std::string& text, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read " + path;
    return false;
  }
  text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  if (file.bad()) {
    error = "cannot read " + path;
    return false;
  }
  if (text.find('\0') != std::string::npos) {
    error = path + " contains a NUL byte";
    return false;
  }
  return true;
}

bool WriteOutput(const std::string& path, const char* text, std::string& error) {
  const std::string bytes = text;
  if (path.empty()) {
#ifdef _WIN32
    // Keep the line ends as the library wrote them.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::cout.flush();
    if (!std::cout) {
      error = "cannot write to standard output";
      return false;
    }
    return true;
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

// The sources of one run, read from the files of the command line.
struct SSources {
  std::string shader;
  std::vector<std::string> libraries;  // same index as SOptions::libraryPaths
};

bool ReadSources(const SOptions& options, SSources& sources, std::string& error) {
  if (!ReadSourceFile(options.shaderPath, sources.shader, error)) return false;
  for (const std::string& path : options.libraryPaths) {
    sources.libraries.emplace_back();
    if (!ReadSourceFile(path, sources.libraries.back(), error)) return false;
  }
  return true;
}

// The ShaderLab target: one call of the exported function. A failure
// message that does not fit the buffer is fetched again with a larger one.
int RunShaderLab(const SOptions& options, const SSources& sources) {
  std::vector<const char*> librarySources;
  std::vector<const char*> libraryNames;
  for (size_t i = 0; i < sources.libraries.size(); ++i) {
    librarySources.push_back(sources.libraries[i].c_str());
    libraryNames.push_back(options.libraryPaths[i].c_str());
  }
  const int libraryCount = static_cast<int>(librarySources.size());

  constexpr size_t kLargestBuffer = size_t{1} << 28;
  std::vector<char> message(size_t{1} << 20);
  int length = 0;
  int copied = 0;
  bool succeeded = false;
  const char* text = "";
  for (;;) {
    copied = 0;
    text = CompileLUMO2Lab(sources.shader.c_str(), options.shaderPath.c_str(),
                           librarySources.data(), libraryNames.data(), libraryCount,
                           message.data(), static_cast<int>(message.size()), &length, &copied,
                           &succeeded);
    if (succeeded || copied || sources.shader.empty() || message.size() >= kLargestBuffer) break;
    message.resize(message.size() * 16);
  }

  if (copied && length > 1) {
    const std::string status(message.data(), static_cast<size_t>(length - 1));
    std::cerr << status;
    if (status.back() != '\n') std::cerr << '\n';
  } else if (!succeeded) {
    std::cerr << "lumoc: compilation failed without a message (an empty shader, a library "
                 "given as the shader, or a shader given as a library)\n";
  }
  if (!succeeded) return kExitFailure;

  std::string error;
  if (!WriteOutput(options.outputPath, text, error)) {
    std::cerr << "lumoc: " << error << "\n";
    return kExitUsage;
  }
  return kExitSuccess;
}

// The GLSL targets run the compile road and the GLSL generator in this
// program (the shared library exports only the ShaderLab entry).
int RunGlsl(const SOptions& options, const SSources& sources) {
  lumoc::SGlslRequest request;
  request.target = options.target;
  request.textureLod = options.textureLod;
  for (const std::string& name : options.variants) request.variants[name] = true;
  request.shaderPath = options.shaderPath;
  request.shaderSource = sources.shader;
  for (size_t i = 0; i < sources.libraries.size(); ++i) {
    request.libraries.emplace_back(options.libraryPaths[i], sources.libraries[i]);
  }
  request.outputDirectory = options.outputPath;
  return lumoc::RunGlslTarget(request);
}

}  // namespace

int main(int argc, char** argv) {
  SOptions options;
  std::string error;
  if (!ParseArguments(argc, argv, options, error)) {
    std::cerr << "lumoc: " << error << "\n";
    PrintUsage(std::cerr);
    return kExitUsage;
  }
  if (options.help) {
    PrintUsage(std::cout);
    return kExitSuccess;
  }
  SSources sources;
  if (!ReadSources(options, sources, error)) {
    std::cerr << "lumoc: " << error << "\n";
    return kExitUsage;
  }
  if (options.target != "shaderlab") {
    return RunGlsl(options, sources);
  }
  return RunShaderLab(options, sources);
}
