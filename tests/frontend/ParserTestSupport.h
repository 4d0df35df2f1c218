// Helpers of the parser and compiler tests: compiling a source, wrapping a
// body in a library or shader frame, the located report's text, and running
// a check on a thread with a small stack.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frontend/ShaderCompiler.h"
#include "support/SmallStack.h"
#include "support/TreePrinter.h"

namespace lumotest {

inline const std::string kUnexpected = "An unexpected token appeared.\n";
inline const std::string kEndOfFile = "Unexpected end of file.\n";
inline const std::string kNestingTooDeep = "Nesting is too deep.\n";
inline const std::string kSourceTooLarge = "Source is too large.\n";

// The enclosing lines of a failure inside a library body, and inside a pass.
inline const std::vector<std::string> kLibraryLines = {"Failed to read shader program.\n", "Failed to read LUMOLib.\n"};
inline const std::vector<std::string> kPassLines = {"Failed to read render pass.\n", "Failed to read LUMO.\n"};

struct SCompileRun {
  bool ok = false;
  std::vector<std::string> messages;
  std::shared_ptr<shaderengine::CShaderCompiler> compiler;
};

inline SCompileRun CompileSource(const std::string& source, const std::string& fileName = "T") {
  SCompileRun run;
  run.compiler = std::make_shared<shaderengine::CShaderCompiler>();
  run.ok = run.compiler->Compile(source, fileName);
  run.messages = run.compiler->GetCompileStatus()->messages;
  return run;
}

// A library named T whose body starts on line 4.
inline std::string Library(const std::string& body) {
  return "#version 1\nlumolib \"T\"\n{\n" + body + "\n}\n";
}

// A shader named T with one Geometry_Opaque pass whose items start on line 6.
inline std::string Shader(const std::string& passItems) {
  return "#version 1\nlumo \"T\"\n{\n\tpass Geometry_Opaque\n\t{\n" + passItems + "\n\t}\n}\n";
}

// The located report of a parse error.
inline std::string Located(int line, const std::string& lineText, const std::string& message,
                           const std::string& fileName = "T") {
  return fileName + "(" + std::to_string(line) + ") : Shader parsing error occurred.\n> " + lineText + "\n" + message;
}

inline std::vector<std::string> Chain(std::vector<std::string> first, const std::vector<std::string>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

// The globals of a library whose body is the given text, printed; or the
// messages when it does not compile.
inline std::string PrintGlobals(const std::string& body) {
  const SCompileRun run = CompileSource(Library(body));
  if (!run.ok) {
    std::string text = "FAILED:";
    for (const auto& message : run.messages) {
      text += " " + message;
    }
    return text;
  }
  return PrintTrees(run.compiler->GetLUMOLibDescriptor()->program->globals);
}

// The body of the one function of a library, printed.
inline std::string PrintFunctionBody(const std::string& functionBody) {
  const SCompileRun run = CompileSource(Library("void f()\n{\n" + functionBody + "\n}"));
  if (!run.ok) {
    std::string text = "FAILED:";
    for (const auto& message : run.messages) {
      text += " " + message;
    }
    return text;
  }
  const auto& functions = run.compiler->GetLUMOLibDescriptor()->program->functions;
  return functions.size() == 1 ? PrintTree(functions[0]->body) : "FAILED: no single function";
}


}  // namespace lumotest
