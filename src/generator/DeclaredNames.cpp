#include "generator/DeclaredNames.h"

#include <algorithm>

#include "frontend/InlineStack.h"

namespace shaderengine {

namespace {

// The name a #define line defines, when it is still a name: the parser has
// replaced the name of a second definition of a macro by the first one's
// value.
const std::string* DefinedName(const SASTPreprocessor& directive) {
  if (directive.type != PREPROCESSOR_DEFINE || directive.args.empty() || !directive.args[0]) {
    return nullptr;
  }
  const SASTNode& head = *directive.args[0];
  // An object-like macro, or the head of a function-like one.
  return head.type == NODE_IDENTIFIER || head.type == NODE_CALL ? &head.text : nullptr;
}

}  // namespace

CDeclaredNameWalker::~CDeclaredNameWalker() = default;

bool CDeclaredNameWalker::OnDeclared(const std::string& name, EDeclaredNameKind kind, const SFunction* function) {
  return OnName(SDeclaredName{&name, kind, function, walkingLibrary});
}

bool CDeclaredNameWalker::WalkProgram(const SASTShaderProgram& program) {
  for (const std::shared_ptr<SASTNode>& global : program.globals) {
    if (!WalkStatement(global.get(), DECLARED_GLOBAL)) {
      return false;
    }
  }
  for (const std::shared_ptr<SASTNode>& structNode : program.structs) {
    if (!structNode) {
      continue;
    }
    if (!OnDeclared(structNode->text, DECLARED_STRUCT)) {
      return false;
    }
    for (const std::shared_ptr<SASTNode>& member : structNode->children) {
      if (!WalkStatement(member.get(), DECLARED_MEMBER)) {
        return false;
      }
    }
  }
  for (const std::shared_ptr<SFunction>& function : program.functions) {
    if (!function) {
      continue;
    }
    if (!OnDeclared(function->name, DECLARED_FUNCTION, function.get())) {
      return false;
    }
    for (const std::shared_ptr<SASTNode>& parameter : function->params) {
      if (!WalkStatement(parameter.get(), DECLARED_VARIABLE)) {
        return false;
      }
    }
    if (!WalkStatement(function->body.get(), DECLARED_VARIABLE)) {
      return false;
    }
  }
  return true;
}

bool CDeclaredNameWalker::WalkWithLibraries(const SASTShaderProgram& program, const LibraryMap& libraryMap,
                                            bool& inLibrary, const std::set<std::string>* walked) {
  inLibrary = false;
  if (!WalkRepeatedDefines(program)) {
    return false;
  }
  inLibrary = true;
  walkingLibrary = true;
  for (const std::string& include : program.includes) {
    if (walked && walked->count(include) != 0) {
      continue;
    }
    const auto library = libraryMap.find(include);
    if (library != libraryMap.end() && library->second && library->second->program &&
        !WalkProgram(*library->second->program)) {
      walkingLibrary = false;
      return false;
    }
  }
  walkingLibrary = false;
  inLibrary = false;
  return WalkProgram(program);
}

bool CDeclaredNameWalker::WalkRepeatedDefines(const SASTShaderProgram& program) {
  // Only a #define of one name and no value reappears in the text; the
  // others are macros that the parser has expanded. The program keeps its
  // records ordered by address, so the names are visited in name order, the
  // order of their lines.
  std::vector<const std::string*> names;
  for (const std::shared_ptr<SASTPreprocessor>& define : program.defines) {
    if (define && define->args.size() == 1 && define->args[0] && define->args[0]->type == NODE_IDENTIFIER) {
      names.push_back(DefinedName(*define));
    }
  }
  std::sort(names.begin(), names.end(), [](const std::string* a, const std::string* b) { return *a < *b; });
  for (const std::string* name : names) {
    if (!OnDeclared(*name, DECLARED_MACRO)) {
      return false;
    }
  }
  return true;
}

bool CDeclaredNameWalker::WalkBlock(const std::vector<std::shared_ptr<SASTNode>>& statements,
                                    EDeclaredNameKind kind) {
  for (const std::shared_ptr<SASTNode>& statement : statements) {
    if (!WalkStatement(statement.get(), kind)) {
      return false;
    }
  }
  return true;
}

bool CDeclaredNameWalker::WalkStatement(const SASTNode* statement, EDeclaredNameKind kind) {
  // Declarations stand only where statements do, so expressions are not
  // entered. Without recursion: statements nest as deep as the parser lets
  // them. Children are pushed last first, so that they are met in source
  // order.
  CInlineStack<const SASTNode*, 16> pending(statement);
  const auto pushList = [&pending](const SASTNodeList& list) {
    for (auto child = list.rbegin(); child != list.rend(); ++child) {
      pending.push_back(child->get());
    }
  };
  while (!pending.empty()) {
    const SASTNode* node = pending.back();
    pending.pop_back();
    if (!node) {
      continue;
    }
    switch (node->type) {
      case NODE_STATEMENT:
      case NODE_DECLARATION:
        if (const SASTNode* name = FindDeclaredName(*node)) {
          if (!OnDeclared(name->text, kind)) {
            return false;
          }
        }
        break;
      case NODE_PREPROCESSOR:
        // A #define among statements is written where it stands, with its
        // value if it has one.
        if (const std::string* name = node->preprocessor ? DefinedName(*node->preprocessor) : nullptr) {
          if (!OnDeclared(*name, DECLARED_MACRO)) {
            return false;
          }
        }
        break;
      case NODE_BLOCK:
      case NODE_ELSE_IF:
      case NODE_ELSE:
        pushList(node->children);
        break;
      case NODE_IF:
        pending.push_back(node->elseNode.get());
        pushList(node->elseIfs);
        pushList(node->children);
        break;
      case NODE_FOR:
        pushList(node->children);
        pending.push_back(node->init.get());
        break;
      default:
        break;
    }
  }
  return true;
}

const SASTNode* CDeclaredNameWalker::FindDeclarator(const SASTNode& statement) {
  // A declarator under its initialiser, semantic and array size:
  // ASSIGN(SEMANTIC(ARR_DECL(VAR_DECL(type, name), size), semantic), value).
  const SASTNode* node = statement.left.get();
  while (node && (node->type == NODE_ASSIGN || node->type == NODE_SEMANTIC || node->type == NODE_ARR_DECL)) {
    node = node->left.get();
  }
  return node && node->type == NODE_VAR_DECL ? node : nullptr;
}

const SASTNode* CDeclaredNameWalker::FindDeclaredName(const SASTNode& statement) {
  // A name that is a macro has been replaced by the macro's value: no name.
  const SASTNode* declarator = FindDeclarator(statement);
  return declarator && declarator->right && declarator->right->type == NODE_IDENTIFIER
             ? declarator->right.get()
             : nullptr;
}

bool CDeclaredNameWalker::TakesStruct(const SFunction& function) const {
  for (const std::shared_ptr<SASTNode>& parameter : function.params) {
    const SASTNode* declarator = parameter ? FindDeclarator(*parameter) : nullptr;
    if (declarator && declarator->left && declarator->left->type == NODE_TYPE &&
        param.GetTypeId(declarator->left->text) == TYPE_UNKNOWN) {
      return true;
    }
  }
  return false;
}

}  // namespace shaderengine
