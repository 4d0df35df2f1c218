#include "generator/DeclaredNames.h"

#include "frontend/InlineStack.h"

namespace shaderengine {

CDeclaredNameWalker::~CDeclaredNameWalker() = default;

bool CDeclaredNameWalker::WalkProgram(const SASTShaderProgram& program) {
  for (const std::shared_ptr<SASTNode>& global : program.globals) {
    if (!WalkStatement(global.get(), DECLARED_VARIABLE)) {
      return false;
    }
  }
  for (const std::shared_ptr<SASTNode>& structNode : program.structs) {
    if (!structNode) {
      continue;
    }
    if (!OnName(SDeclaredName{&structNode->text, DECLARED_STRUCT, nullptr})) {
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
    if (!OnName(SDeclaredName{&function->name, DECLARED_FUNCTION, function.get()})) {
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
  inLibrary = true;
  for (const std::string& include : program.includes) {
    if (walked && walked->count(include) != 0) {
      continue;
    }
    const auto library = libraryMap.find(include);
    if (library != libraryMap.end() && library->second && library->second->program &&
        !WalkProgram(*library->second->program)) {
      return false;
    }
  }
  inLibrary = false;
  return WalkProgram(program);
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
          if (!OnName(SDeclaredName{&name->text, kind, nullptr})) {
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
