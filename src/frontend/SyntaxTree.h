// The syntax tree that the parser builds from one LUMO source and that the
// generators walk. Records are held through std::shared_ptr. The nodes and
// directive records of a parse live in the parse's arena, and the links
// between them own nothing; the descriptors' records share the arena (see
// frontend/NodeArena.h). Nodes made elsewhere (tests, copies) are made with
// make_shared and own their links.
#pragma once

#include <cassert>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/CommonCompileParam.h"
#include "frontend/InlineStack.h"
#include "frontend/NodeArena.h"

namespace shaderengine {

enum ENodeType : int32 {
  NODE_NONE = -1,
  NODE_BLOCK = 1,
  NODE_IF = 2,
  NODE_ELSE_IF = 3,
  NODE_ELSE = 4,
  NODE_FOR = 5,
  NODE_STRUCT = 6,
  NODE_STATEMENT = 7,
  NODE_DECLARATION = 8,
  NODE_RETURN = 9,
  NODE_ASSIGN = 10,
  NODE_ADD_ASSIGN = 11,
  NODE_SUB_ASSIGN = 12,
  NODE_MUL_ASSIGN = 13,
  NODE_DIV_ASSIGN = 14,
  NODE_VAR_DECL = 15,
  NODE_TYPE = 16,
  NODE_IDENTIFIER = 17,
  NODE_MEMBER = 18,
  NODE_CALL = 19,
  NODE_ADD = 20,
  NODE_SUB = 21,
  NODE_MUL = 22,
  NODE_DIV = 23,
  NODE_POST_INC = 24,
  NODE_POST_DEC = 25,
  NODE_PRE_INC = 26,
  NODE_PRE_DEC = 27,
  NODE_ARR_DECL = 28,
  NODE_ARR_INDEX = 29,
  NODE_ARR_CONSTRUCTOR = 30,
  NODE_SEMANTIC = 31,
  NODE_SEMANTIC_NAME = 32,
  NODE_PREPROCESSOR = 33,
  NODE_EQUAL = 34,
  NODE_NOT_EQUAL = 35,
  NODE_LESS = 36,
  NODE_LESS_EQUAL = 37,
  NODE_GREATER = 38,
  NODE_GREATER_EQUAL = 39,
  NODE_AND = 40,
  NODE_OR = 41,
  NODE_NUMBER = 42,
  NODE_STRING = 43,
  NODE_BOOL = 44,
};

enum EPreprocessorType : int32 {
  PREPROCESSOR_NONE = -1,
  PREPROCESSOR_VERSION = 0,
  PREPROCESSOR_INCLUDE = 1,
  PREPROCESSOR_DEFINE = 2,
  PREPROCESSOR_PRAGMA = 3,
  PREPROCESSOR_IFDEF = 4,
  PREPROCESSOR_IF = 5,
  PREPROCESSOR_IFNDEF = 6,
  PREPROCESSOR_ELSE = 7,
  PREPROCESSOR_ELIF = 8,
  PREPROCESSOR_ENDIF = 9,
};

// The name of an array constructor's element list, the one enumeration word
// the system writes into its own data.
inline constexpr const char* kArrayInitCallName = "NODE_ARR_INIT";

struct SASTPreprocessor;
struct SASTNode;

// Where the child lists of a node keep their elements: on the heap, or in
// the arena of the parse that made the node (then released with the arena,
// not one by one). A copy of a list is on the heap.
template <typename T>
class CNodeListAllocator {
 public:
  using value_type = T;
  using propagate_on_container_copy_assignment = std::false_type;
  using propagate_on_container_move_assignment = std::false_type;
  using propagate_on_container_swap = std::false_type;

  CNodeListAllocator() noexcept = default;
  explicit CNodeListAllocator(CNodeArena* listArena) noexcept : arena(listArena) {}
  template <typename U>
  CNodeListAllocator(const CNodeListAllocator<U>& other) noexcept : arena(other.arena) {}

  T* allocate(std::size_t count) {
    if (arena == nullptr) {
      return std::allocator<T>().allocate(count);
    }
    return static_cast<T*>(arena->Allocate(count * sizeof(T), alignof(T)));
  }
  void deallocate(T* elements, std::size_t count) noexcept {
    if (arena == nullptr) {
      std::allocator<T>().deallocate(elements, count);
    }
  }
  CNodeListAllocator select_on_container_copy_construction() const noexcept { return CNodeListAllocator(); }

  template <typename U>
  bool operator==(const CNodeListAllocator<U>& other) const noexcept {
    return arena == other.arena;
  }
  template <typename U>
  bool operator!=(const CNodeListAllocator<U>& other) const noexcept {
    return arena != other.arena;
  }

  // Null for the heap.
  CNodeArena* arena = nullptr;
};

// The children and else-if lists of a node.
using SASTNodeList = std::vector<std::shared_ptr<SASTNode>, CNodeListAllocator<std::shared_ptr<SASTNode>>>;

// One statement or expression.
struct SASTNode {
  SASTNode() = default;
  // A node of the given type and text, the text made in place.
  SASTNode(int32 nodeType, std::string_view nodeText) : type(nodeType), text(nodeText) {}
  // A node whose child lists live in the arena (see CNodeListAllocator).
  explicit SASTNode(CNodeArena* listArena)
      : children(CNodeListAllocator<std::shared_ptr<SASTNode>>(listArena)),
        elseIfs(CNodeListAllocator<std::shared_ptr<SASTNode>>(listArena)) {}
  SASTNode(int32 nodeType, std::string_view nodeText, CNodeArena* listArena)
      : type(nodeType),
        text(nodeText),
        children(CNodeListAllocator<std::shared_ptr<SASTNode>>(listArena)),
        elseIfs(CNodeListAllocator<std::shared_ptr<SASTNode>>(listArena)) {}
  // Deep copy: every child below is copied; the argument nodes of a copied
  // directive stay shared with the source's directive.
  SASTNode(const SASTNode& other);
  SASTNode& operator=(const SASTNode&) = delete;
  // Releases the subtree without recursion, so that destroying a deep tree
  // cannot exhaust the stack.
  virtual ~SASTNode();

  int32 type = NODE_NONE;
  bool isLeft = true;
  std::shared_ptr<SASTNode> left;
  std::shared_ptr<SASTNode> right;
  std::string text;
  SASTNodeList children;
  SASTNodeList elseIfs;
  std::shared_ptr<SASTNode> elseNode;
  std::shared_ptr<SASTNode> condition;
  std::shared_ptr<SASTNode> init;
  std::shared_ptr<SASTNode> step;
  std::shared_ptr<SASTPreprocessor> preprocessor;
  bool isParenthesized = false;
};

// Whether a list holds memory of its own: elements on the heap. A list in
// an arena leaves its memory to the arena.
inline bool ListHoldsMemory(const SASTNodeList& list) {
  return list.capacity() != 0 && list.get_allocator().arena == nullptr;
}

// Whether no link of the node, children and else-ifs included, owns what it
// points at.
inline bool OwnsNoLink(const SASTNode& node) {
  if (node.left.use_count() != 0 || node.right.use_count() != 0 || node.condition.use_count() != 0 ||
      node.init.use_count() != 0 || node.step.use_count() != 0 || node.elseNode.use_count() != 0 ||
      node.preprocessor.use_count() != 0) {
    return false;
  }
  for (const auto& child : node.children) {
    if (child.use_count() != 0) return false;
  }
  for (const auto& child : node.elseIfs) {
    if (child.use_count() != 0) return false;
  }
  return true;
}

// False when destroying the node would do nothing: its text fits inside the
// string and its child lists hold no heap memory. It holds for most nodes of
// a parse, which live in the parse's arena, keep their lists there, and
// whose links (a macro's copies included) own nothing; the arena asks it of
// every node it releases. It looks at the links only in a build with
// assertions.
inline bool ArenaObjectHoldsResources(const SASTNode& node) {
  assert(OwnsNoLink(node));
  return node.text.capacity() > std::string().capacity() || ListHoldsMemory(node.children) ||
         ListHoldsMemory(node.elseIfs);
}

// Calls visit for every child link of a node that a deep copy follows.
template <typename Visit>
void ForEachChild(const SASTNode& node, Visit&& visit) {
  const std::shared_ptr<SASTNode>* links[] = {&node.left, &node.right, &node.condition,
                                              &node.init, &node.step,  &node.elseNode};
  for (const auto* link : links) {
    if (*link) {
      visit(**link);
    }
  }
  for (const auto& child : node.children) {
    if (child) {
      visit(*child);
    }
  }
  for (const auto& child : node.elseIfs) {
    if (child) {
      visit(*child);
    }
  }
}

// One directive line.
struct SASTPreprocessor {
  SASTPreprocessor() = default;
  // Copies type, name and the argument vector; the argument nodes are shared.
  SASTPreprocessor(const SASTPreprocessor& other) = default;
  SASTPreprocessor& operator=(const SASTPreprocessor&) = delete;
  virtual ~SASTPreprocessor() = default;

  int32 type = PREPROCESSOR_NONE;
  std::string name;
  std::vector<std::shared_ptr<SASTNode>> args;
};

// Fills target with a deep copy of source, without recursion: every node
// below is copied into the node that makeNode() gives (a pointer to a new,
// empty node, kept as the link), and a directive record into the one that
// copyDirective(record) gives (a new record sharing the argument nodes). The
// node's copy constructor makes them on the heap, the parser in its arena.
template <typename MakeNode, typename CopyDirective>
void CopyTreeInto(SASTNode& target, const SASTNode& source, MakeNode makeNode, CopyDirective copyDirective) {
  struct SPending {
    const SASTNode* source;
    SASTNode* target;
  };
  CInlineStack<SPending, 32> pending(SPending{&source, &target});
  // The copy of one link (null stays null), queued to be filled.
  auto start = [&pending, &makeNode](const std::shared_ptr<SASTNode>& child) -> std::shared_ptr<SASTNode> {
    if (!child) {
      return nullptr;
    }
    std::shared_ptr<SASTNode> copy = makeNode();
    pending.push_back({child.get(), copy.get()});
    return copy;
  };
  while (!pending.empty()) {
    const SPending current = pending.back();
    pending.pop_back();
    const SASTNode& from = *current.source;
    SASTNode& to = *current.target;
    to.type = from.type;
    to.isLeft = from.isLeft;
    to.text = from.text;
    to.isParenthesized = from.isParenthesized;
    to.left = start(from.left);
    to.right = start(from.right);
    to.condition = start(from.condition);
    to.init = start(from.init);
    to.step = start(from.step);
    to.elseNode = start(from.elseNode);
    to.children.reserve(from.children.size());
    for (const auto& child : from.children) {
      to.children.push_back(start(child));
    }
    to.elseIfs.reserve(from.elseIfs.size());
    for (const auto& child : from.elseIfs) {
      to.elseIfs.push_back(start(child));
    }
    if (from.preprocessor) {
      to.preprocessor = copyDirective(*from.preprocessor);
    }
  }
}

// One function definition.
struct SFunction {
  std::string returnType;
  std::string name;
  std::vector<std::shared_ptr<SASTNode>> params;
  std::shared_ptr<SASTNode> body;
};

// One shader block or library body.
struct SASTShaderProgram {
  std::vector<std::shared_ptr<SASTNode>> globals;
  std::vector<std::shared_ptr<SASTNode>> structs;
  std::vector<std::shared_ptr<SFunction>> functions;
  std::set<std::string> includes;
  std::set<std::shared_ptr<SASTPreprocessor>> defines;
  std::map<uint32, std::string> precisions;
};

// The statement blocks of a pass: six distinct types of one layout.
struct SASTShaderAttribute {
  std::vector<std::shared_ptr<SASTNode>> statements;
};
struct SASTShaderInput {
  std::vector<std::shared_ptr<SASTNode>> statements;
};
struct SASTShaderOutput {
  std::vector<std::shared_ptr<SASTNode>> statements;
};
struct SASTShaderUniform {
  std::vector<std::shared_ptr<SASTNode>> statements;
};
struct SASTRenderParam {
  std::vector<std::shared_ptr<SASTNode>> statements;
};
struct SASTShaderVariant {
  std::vector<std::shared_ptr<SASTNode>> statements;
};

// One shader type within a pass.
struct SASTShader {
  std::shared_ptr<SASTShaderAttribute> attribute;
  std::shared_ptr<SASTShaderInput> input;
  std::shared_ptr<SASTShaderOutput> output;
  std::shared_ptr<SASTShaderUniform> uniform;
  std::shared_ptr<SASTShaderProgram> program;
};

// The extension flags of a pass, set by "#pragma lumo_enabled_extension ...".
struct SASTShaderPassFlags {
  SASTShaderPassFlags() : normalShadowMap(false), varianceShadowMap(false),
                          instanceDataMap(false), skinMeshAnimation(false) {}
  bool normalShadowMap;
  bool varianceShadowMap;
  bool instanceDataMap;
  bool skinMeshAnimation;
};

// One pass.
struct SASTShaderPassDescriptor {
  std::shared_ptr<SASTRenderParam> renderParam;
  std::shared_ptr<SASTShaderVariant> variant;
  std::map<int32, std::shared_ptr<SASTShader>> shaders;
  SASTShaderPassFlags flags;
};

}  // namespace shaderengine
