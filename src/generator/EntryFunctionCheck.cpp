// The entry function of a stage: both back ends write the stage program's
// main as the stage's entry point (main in GLSL, vert or frag in Cg), with
// no parameters and no result of its own, so a stage must have exactly one
// such main, and no library may bring another.
#include <string_view>

#include "frontend/InlineStack.h"
#include "generator/DeclaredNames.h"
#include "generator/ShaderGenerator.h"

namespace shaderengine {

namespace {

constexpr std::string_view kEntryName = "main";

// The first parameter of the function that its body names, or null. The
// walk does not tell a use from a local of the same name: such a local
// counts as a use, which errs on the side of refusing.
const std::string* FindNamedParameter(const SFunction& function) {
  if (function.params.empty() || !function.body) {
    return nullptr;
  }
  std::vector<const std::string*> names;
  for (const std::shared_ptr<SASTNode>& parameter : function.params) {
    const std::string* name = parameter ? CDeclaredNameWalker::DeclaredName(*parameter) : nullptr;
    if (name) names.push_back(name);
  }
  CInlineStack<const SASTNode*, 32> pending(function.body.get());
  while (!pending.empty()) {
    const SASTNode* node = pending.back();
    pending.pop_back();
    if (node->type == NODE_IDENTIFIER) {
      for (const std::string* name : names) {
        if (node->text == *name) return name;
      }
    }
    ForEachChild(*node, [&pending](const SASTNode& child) { pending.push_back(&child); });
  }
  return nullptr;
}

}  // namespace

bool CShaderGenerator::CheckEntryFunction(uint32 shaderType, const SASTShaderProgram* program,
                                          const LibraryMap& libraryMap, bool& inLibrary) {
  inLibrary = false;
  // Named only in the messages.
  const auto stage = [this, shaderType] { return GetCommonCompileParam()->GetShaderTypeName(shaderType); };
  const SFunction* entry = nullptr;
  if (program) {
    for (const std::shared_ptr<SFunction>& function : program->functions) {
      if (!function || function->name != kEntryName) {
        continue;
      }
      if (entry) {
        return AddError("Shader " + stage() + " has more than one main function.\n");
      }
      entry = function.get();
    }
  }
  if (!entry) {
    return AddError("Shader " + stage() + " has no main function.\n");
  }
  if (entry->returnType != "void") {
    return AddError("The main function of shader " + stage() + " must return void.\n");
  }
  // The writers leave the parameters out: nothing would declare them.
  if (const std::string* parameter = FindNamedParameter(*entry)) {
    return AddError("The main function of shader " + stage() + " names its parameter " + *parameter +
                    ", but main takes no arguments.\n");
  }
  for (const std::string& include : program->includes) {
    const auto library = libraryMap.find(include);
    if (library == libraryMap.end() || !library->second || !library->second->program) {
      continue;
    }
    for (const std::shared_ptr<SFunction>& function : library->second->program->functions) {
      if (function && function->name == kEntryName) {
        inLibrary = true;
        return AddError("Library " + include + " defines main, which only the program of a shader can define.\n");
      }
    }
  }
  return true;
}

}  // namespace shaderengine
