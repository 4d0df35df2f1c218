// lumoc: compiles one LUMO shader with the LUMOCompiler library, as any
// host does, and writes the generated text to a file or standard output.
// lumoc --help tells the options.
//
// Exit status: 0 success, 1 the compiler reported a failure, 2 bad usage or
// a file that cannot be read or written.
#include <string>
#include <vector>

#include "GLSLTarget.h"
#include "LUMOCompiler.h"
#include "LumocExitStatus.h"
#include "LumocFiles.h"
#include "LumocOptions.h"
#include "StandardOutputToError.h"

namespace {

using lumoc::kExitFailure;
using lumoc::kExitSuccess;
using lumoc::kExitUsage;
using lumoc::PrintLine;

// The sources of one run, read from the files of the command line.
struct SSources {
  std::string shader;
  std::vector<std::string> libraries;  // same index as SOptions::libraryPaths
};

bool ReadSources(const lumoc::SOptions& options, SSources& sources, std::string& error) {
  if (!lumoc::ReadSource(options.shaderPath, sources.shader, error)) return false;
  for (const std::string& path : options.libraryPaths) {
    sources.libraries.emplace_back();
    if (!lumoc::ReadSource(path, sources.libraries.back(), error)) return false;
  }
  return true;
}

// The ShaderLab target: one call of the exported function. A failure
// message that does not fit the buffer is fetched again with a larger one.
// The line that a failing library prints to standard output goes to
// standard error, before the messages.
int RunShaderLab(const lumoc::SOptions& options, const SSources& sources) {
  std::vector<const char*> librarySources;
  std::vector<const char*> libraryNames;
  for (size_t i = 0; i < sources.libraries.size(); ++i) {
    librarySources.push_back(sources.libraries[i].c_str());
    libraryNames.push_back(options.libraryPaths[i].c_str());
  }
  const int libraryCount = static_cast<int>(librarySources.size());
  const std::string shaderName = options.ShaderName();

  constexpr size_t kLargestBuffer = size_t{1} << 28;
  std::vector<char> message(size_t{1} << 20);
  int length = 0;
  int copied = 0;
  bool succeeded = false;
  std::string text;
  for (;;) {
    copied = 0;
    const lumoc::CStandardOutputToError redirect;
    text = CompileLUMO2Lab(sources.shader.c_str(), shaderName.c_str(), librarySources.data(),
                           libraryNames.data(), libraryCount, message.data(),
                           static_cast<int>(message.size()), &length, &copied, &succeeded);
    if (succeeded || copied || sources.shader.empty() || message.size() >= kLargestBuffer) break;
    message.resize(message.size() * 16);
  }

  const std::string status = copied && length > 1 ? std::string(message.data(), static_cast<size_t>(length - 1))
                                                  : std::string();
  if (!succeeded) {
    PrintLine(!status.empty() ? status
                              : "lumoc: compilation failed without a message (an empty shader, a "
                                "library given as the shader, or a shader given as a library)");
    return kExitFailure;
  }
  std::string error;
  if (!lumoc::WriteText(options.outputPath, text, error)) {
    PrintLine("lumoc: " + error);
    return kExitUsage;
  }
  if (options.verbose && !status.empty()) PrintLine(status);
  return kExitSuccess;
}

int RunGlsl(const lumoc::SOptions& options, const SSources& sources) {
  lumoc::SGlslRequest request;
  request.target = options.target;
  request.textureLod = options.textureLod;
  request.variants = options.variants;
  request.shaderName = options.ShaderName();
  request.shaderSource = sources.shader;
  for (size_t i = 0; i < sources.libraries.size(); ++i) {
    request.libraries.emplace_back(options.libraryPaths[i], sources.libraries[i]);
  }
  request.outputPath = options.outputPath;
  request.outputStem = options.OutputStem();
  request.verbose = options.verbose;
  return lumoc::RunGlslTarget(request);
}

}  // namespace

int main(int argc, char** argv) {
  lumoc::SOptions options;
  std::string error;
  if (!lumoc::ParseArguments(argc, argv, options, error)) {
    PrintLine("lumoc: " + error + "\nsee lumoc --help");
    return kExitUsage;
  }
  if (options.help || options.version) {
    const std::string text = options.help ? lumoc::UsageText() : lumoc::VersionText();
    if (!lumoc::WriteText("", text, error)) {
      PrintLine("lumoc: " + error);
      return kExitUsage;
    }
    return kExitSuccess;
  }
  SSources sources;
  if (!ReadSources(options, sources, error)) {
    PrintLine("lumoc: " + error);
    return kExitUsage;
  }
  if (options.target != "shaderlab") return RunGlsl(options, sources);
  return RunShaderLab(options, sources);
}
