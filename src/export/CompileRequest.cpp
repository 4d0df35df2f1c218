// The compile road of one request: built-in libraries, host libraries by
// given name, then the shader, each with a compiler of its own.
#include "export/CompileRequest.h"

#include <cstdio>
#include <exception>
#include <new>
#include <stdexcept>

#include "LUMOCore/BuiltinLibraries.h"
#include "frontend/ShaderCompiler.h"

namespace shaderengine {

namespace {

// Every vertex-input bit but the eight morph positions.
constexpr uint32 kPrimitiveAttributeCount = 11;

void AppendMessages(const SCompileStatus& status, std::string& text) {
  for (const std::string& message : status.messages) text += message;
}

// Compiles one library and enters it under its declared name; a name that
// is already there keeps its first library.
bool AddLibrary(const std::string& source, const std::string& fileName,
                const SCompileRequest& request, SCompileOutcome& outcome) {
  std::shared_ptr<SAstLUMOLibDescriptor> library;
  std::string errorText;
  if (!CompileLibrarySource(source, fileName, library, errorText, outcome.standardOutputLine)) {
    outcome.message = errorText;
    if (request.printLibraryFailureLine && !outcome.standardOutputLine.empty()) {
      std::fputs(outcome.standardOutputLine.c_str(), stdout);
    }
    return false;
  }
  outcome.libraryMap.emplace(library->name, library);
  return true;
}

}  // namespace

bool CompileShaderSource(const std::vector<char>& sourceBytes, const std::string& fileName,
                         std::shared_ptr<SAstLUMODescriptor>& out, std::string& errorText) {
  const std::string source(sourceBytes.begin(), sourceBytes.end());
  CShaderCompiler compiler;
  if (!compiler.Compile(source, fileName)) {
    errorText += "[ShaderCompileError] ";
    AppendMessages(*compiler.GetCompileStatus(), errorText);
    return false;
  }
  if (compiler.GetFileType() != FILE_TYPE_LUMO) return false;
  out = compiler.GetLUMODescriptor();
  return true;
}

bool CompileLibrarySource(const std::string& source, const std::string& fileName,
                          std::shared_ptr<SAstLUMOLibDescriptor>& out, std::string& errorText,
                          std::string& standardOutputLine) {
  CShaderCompiler compiler;
  if (!compiler.Compile(source, fileName)) {
    standardOutputLine = "[ShaderCompileError] shader: " + fileName + ".\n";
    AppendMessages(*compiler.GetCompileStatus(), errorText);
    return false;
  }
  if (compiler.GetFileType() != FILE_TYPE_LUMOLIB) return false;
  out = compiler.GetLUMOLibDescriptor();
  return true;
}

bool RunCompileRoad(const SCompileRequest& request, SCompileOutcome& outcome) {
  outcome = SCompileOutcome();
  for (uint32 bit = 0; bit < kPrimitiveAttributeCount; ++bit) {
    outcome.primitiveAttributes.push_back(bit);
  }

  // Of two equal given names the first one wins; the map walks them in
  // byte order of the name.
  std::map<std::string, std::string> hostLibraries;
  for (const auto& [name, source] : request.libraries) hostLibraries.emplace(name, source);

  // Built-ins first, so that they win every clash of declared names.
  for (const auto& [key, text] : GetBuiltinLibrarySources()) {
    if (!AddLibrary(text, key, request, outcome)) return false;
  }
  for (const auto& [name, source] : hostLibraries) {
    if (!AddLibrary(source, name, request, outcome)) return false;
  }

  const std::vector<char> sourceBytes(request.source.begin(), request.source.end());
  std::shared_ptr<SAstLUMODescriptor> shader;
  std::string errorText;
  if (!CompileShaderSource(sourceBytes, request.shaderName, shader, errorText)) {
    outcome.message = errorText;
    return false;
  }
  outcome.shader = shader;
  outcome.compiled = true;
  return true;
}

std::string ComposeGenerateFailure(const std::string& shaderName, const SCompileStatus& status) {
  std::string message = "[ShaderGenerateError] shader: " + shaderName + " =>";
  for (const std::string& line : status.messages) {
    message += line;
    message += "\n";
  }
  return message;
}

std::string ComposeInternalError(const std::string& reason) {
  return "[ShaderCompileError] Internal error: " + reason + "\n";
}

std::string DescribeCurrentException() {
  try {
    throw;
  } catch (const std::bad_alloc&) {
    return "out of memory";
  } catch (const std::length_error&) {
    return "text too long";
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown exception";
  }
}

int CopyToOutputBuffer(const std::string& text, char* buffer, int bufferSize, int* outLength) {
  // A negative size never fits; the size check also keeps the length
  // within an int.
  if (buffer == nullptr || bufferSize <= 0) return 0;
  if (text.size() >= static_cast<size_t>(bufferSize)) return 0;
  const int length = static_cast<int>(text.size()) + 1;
  if (outLength != nullptr) *outLength = length;
  text.copy(buffer, text.size());
  buffer[text.size()] = '\0';
  return 1;
}

}  // namespace shaderengine
