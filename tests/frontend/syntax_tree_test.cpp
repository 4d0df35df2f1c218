// The syntax-tree records: defaults, the deep copy with its one shared part,
// and releasing trees far deeper than the stack would allow recursively.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ParserTestSupport.h"
#include "frontend/SyntaxTree.h"

namespace lumotest {
namespace {

using shaderengine::SASTNode;
using shaderengine::SASTPreprocessor;

std::shared_ptr<SASTNode> Leaf(int type, const std::string& text) {
  auto node = std::make_shared<SASTNode>();
  node->type = type;
  node->text = text;
  return node;
}

// if (c) { x; } else if (d) y; else z; with every link of a node filled.
std::shared_ptr<SASTNode> RichTree() {
  auto ifNode = Leaf(shaderengine::NODE_IF, "");
  ifNode->condition = Leaf(shaderengine::NODE_IDENTIFIER, "c");
  auto block = Leaf(shaderengine::NODE_BLOCK, "");
  block->children = {Leaf(shaderengine::NODE_IDENTIFIER, "x"), nullptr};
  ifNode->children = {block};
  auto elseIf = Leaf(shaderengine::NODE_ELSE_IF, "");
  elseIf->condition = Leaf(shaderengine::NODE_IDENTIFIER, "d");
  ifNode->elseIfs = {nullptr, elseIf};
  ifNode->elseNode = Leaf(shaderengine::NODE_ELSE, "");
  ifNode->left = Leaf(shaderengine::NODE_NUMBER, "1");
  ifNode->right = Leaf(shaderengine::NODE_NUMBER, "2");
  ifNode->right->isLeft = false;
  ifNode->init = Leaf(shaderengine::NODE_IDENTIFIER, "i");
  ifNode->step = Leaf(shaderengine::NODE_IDENTIFIER, "s");
  ifNode->isParenthesized = true;
  ifNode->text = "if";
  return ifNode;
}

// Nodes reachable through every link, counted without recursion.
size_t CountReachable(const std::shared_ptr<SASTNode>& root) {
  size_t count = 0;
  std::vector<const SASTNode*> pending{root.get()};
  while (!pending.empty()) {
    const SASTNode* node = pending.back();
    pending.pop_back();
    if (node == nullptr) {
      continue;
    }
    ++count;
    for (const auto* link : {&node->left, &node->right, &node->condition, &node->init, &node->step, &node->elseNode}) {
      pending.push_back(link->get());
    }
    for (const auto& child : node->children) {
      pending.push_back(child.get());
    }
    for (const auto& child : node->elseIfs) {
      pending.push_back(child.get());
    }
  }
  return count;
}

TEST(SyntaxTreeTest, DefaultNode) {
  const SASTNode node;
  EXPECT_EQ(node.type, shaderengine::NODE_NONE);
  EXPECT_TRUE(node.isLeft);
  EXPECT_FALSE(node.isParenthesized);
  EXPECT_TRUE(node.text.empty());
  EXPECT_TRUE(node.children.empty());
  EXPECT_FALSE(node.left || node.right || node.preprocessor);
}

TEST(SyntaxTreeTest, DeepCopyIsIndependentBelowTheRoot) {
  const auto source = RichTree();
  const auto copy = std::make_shared<SASTNode>(*source);
  EXPECT_EQ(copy->type, source->type);
  EXPECT_EQ(copy->text, "if");
  EXPECT_TRUE(copy->isParenthesized);
  EXPECT_FALSE(copy->right->isLeft);
  EXPECT_EQ(PrintTree(copy), PrintTree(source));
  // Null entries keep their positions.
  ASSERT_EQ(copy->children[0]->children.size(), 2u);
  EXPECT_EQ(copy->children[0]->children[1], nullptr);
  ASSERT_EQ(copy->elseIfs.size(), 2u);
  EXPECT_EQ(copy->elseIfs[0], nullptr);
  // No node is shared.
  EXPECT_NE(copy->condition, source->condition);
  EXPECT_NE(copy->children[0], source->children[0]);
  EXPECT_NE(copy->children[0]->children[0], source->children[0]->children[0]);
  EXPECT_NE(copy->elseIfs[1]->condition, source->elseIfs[1]->condition);
  EXPECT_NE(copy->init, source->init);
  EXPECT_NE(copy->step, source->step);
  EXPECT_NE(copy->elseNode, source->elseNode);
  copy->children[0]->children[0]->text = "changed";
  copy->elseIfs[1]->condition->text = "changed";
  EXPECT_EQ(source->children[0]->children[0]->text, "x");
  EXPECT_EQ(source->elseIfs[1]->condition->text, "d");
}

TEST(SyntaxTreeTest, CopiedDirectiveIsNewButSharesItsArguments) {
  auto source = Leaf(shaderengine::NODE_PREPROCESSOR, "");
  source->preprocessor = std::make_shared<SASTPreprocessor>();
  source->preprocessor->type = shaderengine::PREPROCESSOR_DEFINE;
  source->preprocessor->name = "define";
  source->preprocessor->args = {Leaf(shaderengine::NODE_IDENTIFIER, "K"), Leaf(shaderengine::NODE_NUMBER, "1.0")};
  const SASTNode copy(*source);
  ASSERT_TRUE(copy.preprocessor);
  EXPECT_NE(copy.preprocessor, source->preprocessor);
  EXPECT_EQ(copy.preprocessor->type, shaderengine::PREPROCESSOR_DEFINE);
  EXPECT_EQ(copy.preprocessor->name, "define");
  EXPECT_EQ(copy.preprocessor->args, source->preprocessor->args);
}

// A chain far deeper than the parser ever builds, through every kind of
// link, is copied and released on a host-sized stack without recursion.
TEST(SyntaxTreeTest, DeepChainIsCopiedAndReleasedOnASmallStack) {
  RunOnSmallStack([] {
    auto root = Leaf(shaderengine::NODE_BLOCK, "");
    std::shared_ptr<SASTNode> tail = root;
    auto kept = Leaf(shaderengine::NODE_IDENTIFIER, "kept");
    for (int i = 0; i < 200000; ++i) {
      auto next = Leaf(shaderengine::NODE_ADD, "");
      switch (i % 6) {
        case 0: tail->left = next; break;
        case 1: tail->elseNode = next; break;
        case 2: tail->children = {Leaf(shaderengine::NODE_NUMBER, "1"), next}; break;
        case 3: tail->right = next; break;
        case 4: tail->elseIfs = {next, kept}; break;
        default: tail->condition = next; tail->elseNode = Leaf(shaderengine::NODE_ELSE, ""); break;
      }
      tail = next;
    }
    tail.reset();
    auto copy = std::make_shared<SASTNode>(*root);
    EXPECT_GT(CountReachable(root), 200000u);
    EXPECT_EQ(CountReachable(copy), CountReachable(root));
    root.reset();
    copy.reset();
    // Shared with the released trees, and still whole.
    EXPECT_EQ(kept.use_count(), 1);
    EXPECT_EQ(kept->text, "kept");
  });
}

// A subtree that another owner still holds survives its parent.
TEST(SyntaxTreeTest, SharedSubtreeOutlivesItsParent) {
  auto parent = Leaf(shaderengine::NODE_ADD, "");
  auto shared = Leaf(shaderengine::NODE_MUL, "");
  shared->left = Leaf(shaderengine::NODE_IDENTIFIER, "kept");
  parent->left = shared;
  parent.reset();
  ASSERT_TRUE(shared->left);
  EXPECT_EQ(shared->left->text, "kept");
}

TEST(SyntaxTreeTest, NewPassDescriptorAndProgram) {
  const shaderengine::SASTShaderPassDescriptor pass;
  EXPECT_FALSE(pass.flags.normalShadowMap || pass.flags.varianceShadowMap || pass.flags.instanceDataMap ||
               pass.flags.skinMeshAnimation);
  EXPECT_FALSE(pass.renderParam || pass.variant);
  shaderengine::SASTShaderProgram program;
  program.includes.insert("b");
  program.includes.insert("a");
  program.includes.insert("b");
  EXPECT_EQ(std::vector<std::string>(program.includes.begin(), program.includes.end()),
            (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace lumotest
