#include "frontend/SyntaxTree.h"

#include <utility>

namespace shaderengine {

namespace {

// The fields a node carries besides its links.
void CopyScalars(SASTNode& target, const SASTNode& source) {
  target.type = source.type;
  target.isLeft = source.isLeft;
  target.text = source.text;
  target.isParenthesized = source.isParenthesized;
}

// One node still to be filled: its source and the copy made for it.
struct SPendingCopy {
  const SASTNode* source;
  SASTNode* target;
};

// Makes the copy of one child (null stays null) and queues it for filling.
std::shared_ptr<SASTNode> StartCopy(const std::shared_ptr<SASTNode>& child,
                                    std::vector<SPendingCopy>& pending) {
  if (!child) {
    return nullptr;
  }
  auto copy = std::make_shared<SASTNode>();
  CopyScalars(*copy, *child);
  pending.push_back({child.get(), copy.get()});
  return copy;
}

// Moves a link into the release list when this node is its only owner; a
// shared child is left to its other owners.
void TakeIfOwned(std::shared_ptr<SASTNode>& link, std::vector<std::shared_ptr<SASTNode>>& release) {
  if (link && link.use_count() == 1) {
    release.push_back(std::move(link));
  }
  link.reset();
}

void TakeLinks(SASTNode& node, std::vector<std::shared_ptr<SASTNode>>& release) {
  TakeIfOwned(node.left, release);
  TakeIfOwned(node.right, release);
  TakeIfOwned(node.elseNode, release);
  TakeIfOwned(node.condition, release);
  TakeIfOwned(node.init, release);
  TakeIfOwned(node.step, release);
  for (auto& child : node.children) {
    TakeIfOwned(child, release);
  }
  node.children.clear();
  for (auto& child : node.elseIfs) {
    TakeIfOwned(child, release);
  }
  node.elseIfs.clear();
}

}  // namespace

// Deep copy with an explicit work list instead of recursion: a node is made
// for every child as soon as its parent is copied, and its own children are
// copied when its turn in the list comes.
SASTNode::SASTNode(const SASTNode& other) {
  CopyScalars(*this, other);
  std::vector<SPendingCopy> pending;
  pending.push_back({&other, this});
  while (!pending.empty()) {
    const SPendingCopy current = pending.back();
    pending.pop_back();
    const SASTNode& source = *current.source;
    SASTNode& target = *current.target;
    target.left = StartCopy(source.left, pending);
    target.right = StartCopy(source.right, pending);
    target.condition = StartCopy(source.condition, pending);
    target.init = StartCopy(source.init, pending);
    target.step = StartCopy(source.step, pending);
    target.elseNode = StartCopy(source.elseNode, pending);
    target.children.reserve(source.children.size());
    for (const auto& child : source.children) {
      target.children.push_back(StartCopy(child, pending));
    }
    target.elseIfs.reserve(source.elseIfs.size());
    for (const auto& child : source.elseIfs) {
      target.elseIfs.push_back(StartCopy(child, pending));
    }
    if (source.preprocessor) {
      // A new directive record whose argument nodes stay shared.
      target.preprocessor = std::make_shared<SASTPreprocessor>(*source.preprocessor);
    }
  }
}

// Every child that only this node owns is detached into a local list before
// it is released, so each released node finds its own links already empty
// and the release never nests.
SASTNode::~SASTNode() {
  std::vector<std::shared_ptr<SASTNode>> release;
  TakeLinks(*this, release);
  while (!release.empty()) {
    std::shared_ptr<SASTNode> node = std::move(release.back());
    release.pop_back();
    TakeLinks(*node, release);
  }
}

}  // namespace shaderengine
