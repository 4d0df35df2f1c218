// Small builders for the statement trees that the parser gives the block
// readers, so that the generator base can be tested on exact trees.
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "frontend/SyntaxTree.h"

namespace treebuild {

using shaderengine::SASTNode;
using Node = std::shared_ptr<SASTNode>;

// Fills the node fields the builders share and leaves the rest at the defaults of SASTNode. A
// child that is not given stays a null link, which is how a unary form such as Stmt is told from a
// binary one.
inline Node Make(shaderengine::int32 type, const std::string& text = "", Node left = nullptr,
                 Node right = nullptr) {
  auto node = std::make_shared<SASTNode>();
  node->type = type;
  node->text = text;
  node->left = std::move(left);
  node->right = std::move(right);
  return node;
}

inline Node Num(const std::string& text) { return Make(shaderengine::NODE_NUMBER, text); }
inline Node Id(const std::string& text) { return Make(shaderengine::NODE_IDENTIFIER, text); }
inline Node Bool(const std::string& text) { return Make(shaderengine::NODE_BOOL, text); }

// type name ;
inline Node Decl(const std::string& type, const std::string& name) {
  // The type is the left child and the name the right one; the declaration's own text stays empty.
  return Make(shaderengine::NODE_VAR_DECL, "", Make(shaderengine::NODE_TYPE, type), Id(name));
}
inline Node Stmt(Node inner) { return Make(shaderengine::NODE_STATEMENT, "", std::move(inner)); }
// type name = init ;
inline Node Assign(Node declaration, Node init) {
  return Make(shaderengine::NODE_ASSIGN, "=", std::move(declaration), std::move(init));
}
inline Node DeclInit(const std::string& type, const std::string& name, Node init) {
  // DeclInit("float", "x", Num("1")) prints through PrintTree as STMT(ASSIGN(VAR(float, x), 1)).
  return Stmt(Assign(Decl(type, name), std::move(init)));
}
// declaration : SEMANTIC
inline Node WithSemantic(Node declaration, const std::string& keyword) {
  return Make(shaderengine::NODE_SEMANTIC, ":", std::move(declaration),
              Make(shaderengine::NODE_SEMANTIC_NAME, keyword));
}
// left op right, text being the token after the expression (";").
inline Node Binary(shaderengine::int32 type, Node left, Node right, bool parenthesized = false) {
  // The text is ";" for an inner operand as well, so a test that depends on another following
  // token has to set it on the returned node.
  Node node = Make(type, ";", std::move(left), std::move(right));
  node->isParenthesized = parenthesized;
  return node;
}
inline Node Add(Node left, Node right, bool parenthesized = false) {
  return Binary(shaderengine::NODE_ADD, std::move(left), std::move(right), parenthesized);
}
inline Node Sub(Node left, Node right, bool parenthesized = false) {
  return Binary(shaderengine::NODE_SUB, std::move(left), std::move(right), parenthesized);
}
// The parser's unary minus: a difference with an empty number on the left.
inline Node Neg(Node operand) { return Sub(Num(""), std::move(operand)); }
inline Node Call(const std::string& name, std::vector<Node> args) {
  Node node = Make(shaderengine::NODE_CALL, name);
  // Arguments go into children in call order, while left and right stay null. The handles are
  // copied, so the call shares its argument nodes with whoever else holds them.
  node->children.assign(args.begin(), args.end());
  return node;
}

inline std::vector<shaderengine::uint8> FloatBytes(const std::vector<float>& values) {
  // Four bytes per value, in the byte order of the machine that runs the test: 1.0f becomes 00 00
  // 80 3F on a little-endian one.
  std::vector<shaderengine::uint8> bytes(values.size() * 4);
  // An empty vector may return a null data(), which memcpy must not be given even for zero bytes.
  if (!values.empty()) std::memcpy(bytes.data(), values.data(), bytes.size());
  return bytes;
}
// The integer counterpart of FloatBytes: {1, -1} gives eight bytes, the last four all FF.
inline std::vector<shaderengine::uint8> IntBytes(const std::vector<shaderengine::int32>& values) {
  std::vector<shaderengine::uint8> bytes(values.size() * 4);
  if (!values.empty()) std::memcpy(bytes.data(), values.data(), bytes.size());
  return bytes;
}

}  // namespace treebuild
