// One compile request as the exported entry runs it, in C++ form, so that
// the entry, the host program's other targets and the tests share one road:
// the built-in libraries, the host's libraries by given name, then the
// shader; and, for the ShaderLab target, the generator on top of it.
//
// Nothing here catches exceptions: the exported entry does (see
// ComposeInternalError), and so must any other caller that crosses a C
// boundary.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frontend/CompileResults.h"
#include "frontend/CompileStatus.h"

namespace shaderengine {

// What the host hands over.
struct SCompileRequest {
  std::string source;      // the shader's LUMO source
  std::string shaderName;  // file name of the shader's messages, part of the generation message
  // (given name, source) in the caller's order. Of two equal given names
  // the first one is kept and the later one is never compiled; the kept
  // ones are compiled in given-name order.
  std::vector<std::pair<std::string, std::string>> libraries;
  // When true, a library that fails to compile writes its one line
  // "[ShaderCompileError] shader: NAME.\n" to standard output (one
  // formatted-output call), as the exported entry does. The line is kept in
  // SCompileOutcome::standardOutputLine either way.
  bool printLibraryFailureLine = true;
};

// What the compile road gives back.
struct SCompileOutcome {
  // True when every library compiled as a library and the shader compiled
  // as a shader; then `shader` and `libraryMap` are set.
  bool compiled = false;
  // On failure: the status message exactly as the entry puts it into the
  // caller's buffer (a library's messages joined; "[ShaderCompileError] "
  // and the shader's messages; empty for a source of the wrong kind).
  std::string message;
  // "[ShaderCompileError] shader: NAME.\n" when a library failed to compile
  // (NAME its given name, or the built-in key), else empty.
  std::string standardOutputLine;
  std::shared_ptr<SAstLUMODescriptor> shader;
  // The libraries by declared name; the first entered wins (built-ins first,
  // then host libraries in given-name order).
  LibraryMap libraryMap;
  // The vertex-attribute bits the drawn primitive provides: 0, 1, ..., 10.
  std::vector<uint32> primitiveAttributes;
};

// Runs the compile road of one request: built-in libraries in key order,
// host libraries in given-name order, then the shader; the first failure
// ends it. An empty source is not special here (the entry returns before
// calling this); it fails as the compiler reports it.
bool RunCompileRoad(const SCompileRequest& request, SCompileOutcome& outcome);

// One shader source: true, with out set, when it compiles and is a shader.
// A failure appends "[ShaderCompileError] " and the compiler's messages to
// errorText; a library given as the shader leaves errorText as it is.
bool CompileShaderSource(const std::vector<char>& sourceBytes, const std::string& fileName,
                         std::shared_ptr<SAstLUMODescriptor>& out, std::string& errorText);

// One library source: true, with out set, when it compiles and is a
// library. A failure appends the compiler's messages to errorText and sets
// standardOutputLine to "[ShaderCompileError] shader: " + fileName + ".\n";
// a shader given as a library leaves both as they are.
bool CompileLibrarySource(const std::string& source, const std::string& fileName,
                          std::shared_ptr<SAstLUMOLibDescriptor>& out, std::string& errorText,
                          std::string& standardOutputLine);

// "[ShaderGenerateError] shader: " + shaderName + " =>" and every generator
// message followed by "\n".
std::string ComposeGenerateFailure(const std::string& shaderName, const SCompileStatus& status);

// "[ShaderCompileError] Internal error: " + reason + "\n": the message of a
// request that ended in an exception (an allocation failure).
std::string ComposeInternalError(const std::string& reason);

// The short reason for the exception currently being handled; call only
// inside a catch block.
std::string DescribeCurrentException();

// The whole ShaderLab request: the compile road, then the ShaderLab
// generator with an empty variant selection.
struct SShaderLabOutcome {
  bool succeeded = false;
  std::string text;     // the ShaderLab text on success, else empty
  std::string message;  // "Success!!" on success, else the failure message
  std::string standardOutputLine;  // as in SCompileOutcome
};
bool RunShaderLabRequest(const SCompileRequest& request, SShaderLabOutcome& outcome);

// The status-message copy of the entry: copies text and its NUL into
// buffer only when buffer is given, bufferSize is not zero and the text with
// its NUL fits (signed comparison); only then writes the length including
// the NUL through outLength. Returns 1 when copied, else 0.
int CopyToOutputBuffer(const std::string& text, char* buffer, int bufferSize, int* outLength);

}  // namespace shaderengine
