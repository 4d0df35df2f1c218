#include "GLSLTarget.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "LumocExitStatus.h"
#include "LumocFiles.h"
#include "device/Graph.h"
#include "export/CompileRequest.h"
#include "glsl/GLSLGenerator.h"
#include "glsl/GLSLJsonOutput.h"

namespace lumoc {

using namespace shaderengine;

namespace {

// The files of one output path, each with its text: the JSON document
// first, then every stage in pass order, vertex before fragment.
struct SOutputFile {
  std::filesystem::path path;
  const std::string* text;
};

bool ListOutputFiles(const SGlslRequest& request, const SCustomShaderDescriptor& descriptor,
                     const std::string& json, std::vector<SOutputFile>& files, std::string& error) {
  std::filesystem::path folder(request.outputPath);
  std::string stem = request.outputStem;
  if (folder.extension() == ".json") {
    stem = folder.stem().string();
    files.push_back({folder, &json});
    folder = folder.parent_path();
  } else {
    files.push_back({folder / (stem + ".json"), &json});
  }
  if (!folder.empty()) {
    std::error_code created;
    std::filesystem::create_directories(folder, created);
    if (created) {
      error = "cannot write " + folder.string() + ": " + created.message();
      return false;
    }
  }
  for (size_t pass = 0; pass < descriptor.passes.size(); ++pass) {
    for (const auto& [type, stage] : std::get<0>(descriptor.passes[pass]).stages) {
      if (stage == nullptr) continue;
      const char* extension = type == SHADER_TYPE_VERTEX ? ".vert" : ".frag";
      files.push_back({folder / (stem + ".pass" + std::to_string(pass) + extension), &stage->code});
    }
  }
  return true;
}

bool WriteOutput(const SGlslRequest& request, const SCustomShaderDescriptor& descriptor,
                 const std::string& json, std::string& error) {
  if (request.outputPath.empty()) return WriteText("", json, error);
  std::vector<SOutputFile> files;
  if (!ListOutputFiles(request, descriptor, json, files, error)) return false;
  for (const SOutputFile& file : files) {
    if (!WriteText(file.path.string(), *file.text, error)) return false;
  }
  return true;
}

// A selected variant that no pass declares selects nothing; say so.
void WarnAboutUndeclaredVariants(const SGlslRequest& request, const SCustomShaderDescriptor& descriptor) {
  std::set<std::string> declared;
  for (const SCustomShaderPass& pass : descriptor.passes) {
    for (const auto& entry : std::get<1>(pass)) declared.insert(entry.first);
  }
  std::set<std::string> warned;
  for (const std::string& name : request.variants) {
    if (declared.count(name) == 0 && warned.insert(name).second) {
      PrintLine("lumoc: warning: no pass declares the variant " + name);
    }
  }
}

}  // namespace

int RunGlslTarget(const SGlslRequest& request) {
  SCompileRequest compileRequest;
  compileRequest.source = request.shaderSource;
  compileRequest.shaderName = request.shaderName;
  compileRequest.libraries = request.libraries;
  // The library's failure line goes to standard error with the messages.
  compileRequest.printLibraryFailureLine = false;
  SCompileOutcome compiled;
  if (!RunCompileRoad(compileRequest, compiled)) {
    std::fputs(compiled.standardOutputLine.c_str(), stderr);
    PrintLine(compiled.message.empty()
                   ? "lumoc: compilation failed without a message (a library given as the shader, "
                     "or a shader given as a library)"
                   : compiled.message);
    return kExitFailure;
  }

  graphgl::CGraph graph(request.target == "glsl120", request.textureLod);
  CGLSLGenerator generator(&graph);
  std::map<std::string, bool> selection;
  for (const std::string& name : request.variants) selection[name] = true;
  if (!generator.Generate(compiled.shader, compiled.primitiveAttributes, compiled.libraryMap, selection)) {
    std::fputs(ComposeGenerateFailure(request.shaderName, *generator.GetCompileStatus()).c_str(), stderr);
    return kExitFailure;
  }
  const SCustomShaderDescriptor& descriptor = *generator.GetCustomShaderDescriptor();
  WarnAboutUndeclaredVariants(request, descriptor);
  std::string error;
  if (!WriteOutput(request, descriptor, WriteGLSLJson(descriptor, request.target), error)) {
    PrintLine("lumoc: " + error);
    return kExitUsage;
  }
  if (request.verbose) PrintLine("Success!!");
  return kExitSuccess;
}

}  // namespace lumoc
