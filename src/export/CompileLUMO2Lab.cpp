// The library's one exported function: turns the C call into a compile
// request, runs it and reports the outcome through the result, the caller's
// buffer and the out-parameters. Nothing thrown gets past this function.
#include "LUMOCompiler.h"

#include <cstring>
#include <string>
#include <utility>

#include "export/CompileRequest.h"

namespace {

// The result of the last successful call on this thread.
std::string& ThreadResultText() {
  thread_local std::string text;
  return text;
}

const char kEmptyText[] = "";
const char kFallbackInternalError[] = "[ShaderCompileError] Internal error: out of memory\n";

// The copy of a message made without allocating, for when composing the
// real message failed.
int CopyFallback(char* buffer, int bufferSize, int* outLength) {
  const int length = static_cast<int>(sizeof kFallbackInternalError);
  if (buffer == nullptr || bufferSize < length) return 0;
  std::memcpy(buffer, kFallbackInternalError, sizeof kFallbackInternalError);
  if (outLength != nullptr) *outLength = length;
  return 1;
}

shaderengine::SCompileRequest MakeRequest(const char* source, const char* shaderName,
                                          const char** librarySources,
                                          const char** libraryNames, int libraryCount) {
  shaderengine::SCompileRequest request;
  request.source = source;
  request.shaderName = shaderName != nullptr ? shaderName : "";
  // A library without name or source (a null pointer) is passed over.
  if (librarySources == nullptr || libraryNames == nullptr) return request;
  for (int i = 0; i < libraryCount; ++i) {
    if (libraryNames[i] == nullptr || librarySources[i] == nullptr) continue;
    request.libraries.emplace_back(libraryNames[i], librarySources[i]);
  }
  return request;
}

}  // namespace

extern "C" LUMO_COMPILER_API const char* CompileLUMO2Lab(
    const char* source, const char* shaderName, const char** librarySources,
    const char** libraryNames, int libraryCount, char* messageBuffer, int messageBufferSize,
    int* outMessageLength, int* outMessageCopied, bool* outSucceeded) {
  // The caller must pass valid pointers; the few checks here only keep a
  // careless null from crashing the host.
  if (outSucceeded != nullptr) *outSucceeded = false;
  if (source == nullptr || source[0] == '\0') return kEmptyText;
  int ignoredCopied = 0;
  if (outMessageCopied == nullptr) outMessageCopied = &ignoredCopied;
  bool ignoredSucceeded = false;
  if (outSucceeded == nullptr) outSucceeded = &ignoredSucceeded;
  try {
    shaderengine::SShaderLabOutcome outcome;
    shaderengine::RunShaderLabRequest(
        MakeRequest(source, shaderName, librarySources, libraryNames, libraryCount), outcome);
    if (!outcome.succeeded) {
      *outMessageCopied = shaderengine::CopyToOutputBuffer(outcome.message, messageBuffer,
                                                           messageBufferSize, outMessageLength);
      return kEmptyText;
    }
    std::string& text = ThreadResultText();
    text = std::move(outcome.text);
    *outMessageCopied = shaderengine::CopyToOutputBuffer(outcome.message, messageBuffer,
                                                         messageBufferSize, outMessageLength);
    *outSucceeded = true;
    return text.c_str();
  } catch (...) {
    try {
      *outMessageCopied = shaderengine::CopyToOutputBuffer(
          shaderengine::ComposeInternalError(shaderengine::DescribeCurrentException()),
          messageBuffer, messageBufferSize, outMessageLength);
    } catch (...) {
      *outMessageCopied = CopyFallback(messageBuffer, messageBufferSize, outMessageLength);
    }
    return kEmptyText;
  }
}
