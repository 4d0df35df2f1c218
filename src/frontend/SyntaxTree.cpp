#include "frontend/SyntaxTree.h"

#include <utility>

namespace shaderengine {

namespace {

// The release stack of the destructor is linked through elseNode, so that
// releasing a tree needs neither recursion nor memory. A link that this
// node alone owns is pushed with the chain of elseNode links below it; a
// link that others still hold is only let go.
// A node without links: releasing it releases nothing below it.
inline bool IsLeaf(const SASTNode& node) {
  return !node.left && !node.right && !node.condition && !node.init && !node.step && !node.elseNode &&
         node.children.empty() && node.elseIfs.empty();
}

inline void PushOwned(std::shared_ptr<SASTNode>& link, std::shared_ptr<SASTNode>& stack) {
  if (!link) {
    return;
  }
  // A link that others still hold, or a leaf, is let go at once: neither
  // can make the release nest.
  if (link.use_count() != 1 || IsLeaf(*link)) {
    link.reset();
    return;
  }
  std::shared_ptr<SASTNode> top = std::move(link);
  SASTNode* tail = top.get();
  while (tail->elseNode && tail->elseNode.use_count() == 1) {
    tail = tail->elseNode.get();
  }
  tail->elseNode.reset();
  tail->elseNode = std::move(stack);
  stack = std::move(top);
}

void PushLinks(SASTNode& node, std::shared_ptr<SASTNode>& stack) {
  PushOwned(node.left, stack);
  PushOwned(node.right, stack);
  PushOwned(node.condition, stack);
  PushOwned(node.init, stack);
  PushOwned(node.step, stack);
  PushOwned(node.elseNode, stack);
  for (auto& child : node.children) {
    PushOwned(child, stack);
  }
  node.children.clear();
  for (auto& child : node.elseIfs) {
    PushOwned(child, stack);
  }
  node.elseIfs.clear();
}

}  // namespace

// Deep copy on the heap: a node is made for every child as soon as its
// parent is copied; a directive record is new, its argument nodes shared.
SASTNode::SASTNode(const SASTNode& other) {
  CopyTreeInto(
      *this, other, [] { return std::make_shared<SASTNode>(); },
      [](const SASTPreprocessor& directive) { return std::make_shared<SASTPreprocessor>(directive); });
}

// Every node below that only this tree owns is moved onto the release stack
// before it is released, so each released node finds its links already
// empty and the release never nests. It allocates nothing and cannot throw.
SASTNode::~SASTNode() {
  // The links between the nodes of one parse own nothing (the parse's arena
  // owns the nodes), so for those nodes the release below has nothing to do.
  if (OwnsNoLink(*this)) {
    return;
  }
  std::shared_ptr<SASTNode> stack;
  PushLinks(*this, stack);
  while (stack) {
    std::shared_ptr<SASTNode> node = std::move(stack);
    stack = std::move(node->elseNode);
    PushLinks(*node, stack);
  }
}

}  // namespace shaderengine
