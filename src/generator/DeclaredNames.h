// The names a LUMO program declares, as a back end writes them into its
// target text: variables (globals, locals, parameters, the declarations of
// the stage blocks), struct members, functions, structs, and the macros of
// the #define lines and variants that the text repeats. A back end walks
// them before it writes a stage, to refuse the names its target language
// cannot take.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "frontend/CompileResults.h"
#include "frontend/SyntaxTree.h"

namespace shaderengine {

// What a declared name names; the targets refuse some words in some of these
// roles only.
enum EDeclaredNameKind : uint32 {
  // A local or a parameter.
  DECLARED_VARIABLE = 0,
  DECLARED_MEMBER = 1,
  DECLARED_FUNCTION = 2,
  DECLARED_STRUCT = 3,
  // A variable at global scope: a global of a program, a declaration of a
  // stage block.
  DECLARED_GLOBAL = 4,
  // The name of a #define line that the target text repeats, or of a
  // variant, which the text defines: it rewrites the word everywhere after
  // it.
  DECLARED_MACRO = 5,
};

// One declared name.
struct SDeclaredName {
  const std::string* name = nullptr;
  EDeclaredNameKind kind = DECLARED_VARIABLE;
  // The function a function's name names; null for the other kinds.
  const SFunction* function = nullptr;
  // Declared by an included library rather than by the stage's own program.
  bool inLibrary = false;
};

// Visits the declared names of programs and blocks in source order, until
// OnName returns false.
class CDeclaredNameWalker {
 public:
  explicit CDeclaredNameWalker(const CCommonCompileParam& param) : param(param) {}
  virtual ~CDeclaredNameWalker();
  CDeclaredNameWalker(const CDeclaredNameWalker&) = delete;
  CDeclaredNameWalker& operator=(const CDeclaredNameWalker&) = delete;

  // The globals, then the structs with their members, then the functions with
  // their parameters and bodies (and the #define lines among their
  // statements): the order in which the writers write them.
  bool WalkProgram(const SASTShaderProgram& program);
  // The programs of the libraries that program includes (those the map
  // holds, in name order, but those named in walked), then the one-word
  // #define lines of program, which the stage repeats before its code, in
  // name order, then program itself, as a stage writes them. inLibrary
  // tells, after a walk that stopped, whether a library's name stopped it.
  bool WalkWithLibraries(const SASTShaderProgram& program, const LibraryMap& libraryMap, bool& inLibrary,
                         const std::set<std::string>* walked = nullptr);
  // The declarations of a stage block (attribute, input, output, uniform),
  // or the names of a pass's variants (as DECLARED_MACRO).
  bool WalkBlock(const std::vector<std::shared_ptr<SASTNode>>& statements, EDeclaredNameKind kind);
  // One of the function's parameters has a struct type, so that its signature
  // can be no built-in function's (those take built-in types only).
  bool TakesStruct(const SFunction& function) const;
  // The name that a declaration statement declares, or null.
  static const std::string* DeclaredName(const SASTNode& statement) {
    const SASTNode* name = FindDeclaredName(statement);
    return name ? &name->text : nullptr;
  }

 protected:
  virtual bool OnName(const SDeclaredName& name) = 0;

 private:
  // Every declaration among the statement and the statements nested in it.
  bool WalkStatement(const SASTNode* statement, EDeclaredNameKind kind);
  // The one-word #define lines of a program, in name order.
  bool WalkRepeatedDefines(const SASTShaderProgram& program);
  bool OnDeclared(const std::string& name, EDeclaredNameKind kind, const SFunction* function = nullptr);
  // The VAR_DECL node of a declaration statement (or parameter), or null.
  static const SASTNode* FindDeclarator(const SASTNode& statement);
  // The name that a declaration statement (or parameter) declares, or null.
  static const SASTNode* FindDeclaredName(const SASTNode& statement);

  const CCommonCompileParam& param;
  // Set while a library's program is walked.
  bool walkingLibrary = false;
};

}  // namespace shaderengine
