/*
 * Turns a syntax tree into one line of text by recursion. Print deals with null links and the
 * parenthesis mark, then PrintBare picks the notation from the node's type and calls Print again
 * for the links below it. Types without a notation of their own end in a general KIND(left, right)
 * form, whose word comes from KindName. Statement lists go through PrintTrees and JoinTrees back
 * into Print. No state is kept between calls, so the text depends on the tree alone.
 */
#include "support/TreePrinter.h"

namespace lumotest {

using shaderengine::SASTNode;

namespace {

// Returns null for a type that has no word here. PrintBare then writes KIND and the type's number,
// so a new node type still prints as something a test can tell apart.
const char* KindName(int type) {
  switch (type) {
    case shaderengine::NODE_STATEMENT: return "STMT";
    case shaderengine::NODE_DECLARATION: return "DECL";
    case shaderengine::NODE_RETURN: return "RETURN";
    case shaderengine::NODE_ASSIGN: return "ASSIGN";
    case shaderengine::NODE_ADD_ASSIGN: return "ADD_ASSIGN";
    case shaderengine::NODE_SUB_ASSIGN: return "SUB_ASSIGN";
    case shaderengine::NODE_MUL_ASSIGN: return "MUL_ASSIGN";
    case shaderengine::NODE_DIV_ASSIGN: return "DIV_ASSIGN";
    case shaderengine::NODE_VAR_DECL: return "VAR";
    case shaderengine::NODE_MEMBER: return "MEMBER";
    case shaderengine::NODE_ADD: return "ADD";
    case shaderengine::NODE_SUB: return "SUB";
    case shaderengine::NODE_MUL: return "MUL";
    case shaderengine::NODE_DIV: return "DIV";
    case shaderengine::NODE_POST_INC: return "POST_INC";
    case shaderengine::NODE_POST_DEC: return "POST_DEC";
    case shaderengine::NODE_PRE_INC: return "PRE_INC";
    case shaderengine::NODE_PRE_DEC: return "PRE_DEC";
    case shaderengine::NODE_ARR_DECL: return "ARR_DECL";
    case shaderengine::NODE_ARR_INDEX: return "INDEX";
    case shaderengine::NODE_ARR_CONSTRUCTOR: return "ARR_CTOR";
    case shaderengine::NODE_SEMANTIC: return "SEMANTIC";
    case shaderengine::NODE_EQUAL: return "EQ";
    case shaderengine::NODE_NOT_EQUAL: return "NE";
    case shaderengine::NODE_LESS: return "LT";
    case shaderengine::NODE_LESS_EQUAL: return "LE";
    case shaderengine::NODE_GREATER: return "GT";
    case shaderengine::NODE_GREATER_EQUAL: return "GE";
    case shaderengine::NODE_AND: return "AND";
    case shaderengine::NODE_OR: return "OR";
    default: return nullptr;
  }
}

// Declared ahead because Body, OrMissing and PrintBare call it while it calls PrintBare itself.
std::string Print(const std::shared_ptr<SASTNode>& node);

// An empty list still prints its braces, as {}.
std::string Body(const SASTNode& node) { return "{" + PrintTrees(node.children) + "}"; }

// Used for the parts of a for header, where an absent part is written "_" and not "null": a header
// with no parts and no body prints as FOR(_; _; _){}.
std::string OrMissing(const std::shared_ptr<SASTNode>& node) { return node ? Print(node) : "_"; }

std::string PrintBare(const SASTNode& node) {
  switch (node.type) {
    case shaderengine::NODE_IDENTIFIER:
    case shaderengine::NODE_TYPE:
    case shaderengine::NODE_BOOL:
    case shaderengine::NODE_SEMANTIC_NAME:
      return node.text;
    case shaderengine::NODE_NUMBER:
      // An empty number is the left side of a unary minus, so -x prints as SUB(_, x).
      return node.text.empty() ? "_" : node.text;
    case shaderengine::NODE_STRING:
      return "\"" + node.text + "\"";
    case shaderengine::NODE_CALL:
      return "CALL " + node.text + "(" + [&node] {
        std::string args;
        for (size_t i = 0; i < node.children.size(); ++i) {
          args += (i == 0 ? "" : ", ") + Print(node.children[i]);
        }
        return args;
      }() + ")";
    // The member's name is in the node's text and not in a right child, so the general form at the
    // end would lose it.
    case shaderengine::NODE_MEMBER:
      return "MEMBER(" + Print(node.left) + ", " + node.text + ")";
    case shaderengine::NODE_BLOCK:
      return "BLOCK" + Body(node);
    case shaderengine::NODE_STRUCT:
      return "STRUCT " + node.text + Body(node);
    case shaderengine::NODE_IF: {
      std::string text = "IF(" + Print(node.condition) + ")" + Body(node);
      // Each else-if is a node of its own and brings its keyword, condition and body with it. The
      // else link is tested first, so a missing else adds nothing where Print would add "null".
      for (const auto& elseIf : node.elseIfs) {
        text += " " + Print(elseIf);
      }
      if (node.elseNode) {
        text += " " + Print(node.elseNode);
      }
      return text;
    }
    case shaderengine::NODE_ELSE_IF:
      return "ELSEIF(" + Print(node.condition) + ")" + Body(node);
    case shaderengine::NODE_ELSE:
      return "ELSE" + Body(node);
    case shaderengine::NODE_FOR:
      return "FOR(" + OrMissing(node.init) + "; " + OrMissing(node.condition) + "; " + OrMissing(node.step) + ")" +
             Body(node);
    case shaderengine::NODE_PREPROCESSOR: {
      if (!node.preprocessor) {
        return "#null";
      }
      std::string text = "#" + node.preprocessor->name + "(";
      for (size_t i = 0; i < node.preprocessor->args.size(); ++i) {
        text += (i == 0 ? "" : ", ") + Print(node.preprocessor->args[i]);
      }
      return text + ")";
    }
    default:
      break;
  }
  // Reached by the types that did not return above.
  const char* kind = KindName(node.type);
  std::string text = kind != nullptr ? kind : "KIND" + std::to_string(node.type);
  // The left link is printed even when it is null, so a RETURN node without a value gives
  // RETURN(null). The right link appears only when set, which yields KIND(operand) for unary
  // nodes.
  text += "(" + Print(node.left);
  if (node.right) {
    text += ", " + Print(node.right);
  }
  return text + ")";
}

std::string Print(const std::shared_ptr<SASTNode>& node) {
  if (!node) {
    return "null";
  }
  // The mark goes in front of whatever notation follows: (a + b) * c prints as MUL(P:ADD(a, b),
  // c).
  return (node->isParenthesized ? "P:" : "") + PrintBare(*node);
}

}  // namespace

std::string PrintTree(const std::shared_ptr<SASTNode>& node) { return Print(node); }

namespace {

// A template because the two public overloads take different list types; it needs size() and
// indexing from them. A null entry prints as "null", and an empty list gives an empty string.
template <typename TNodeList>
std::string JoinTrees(const TNodeList& nodes) {
  std::string text;
  for (size_t i = 0; i < nodes.size(); ++i) {
    text += (i == 0 ? "" : "; ") + Print(nodes[i]);
  }
  return text;
}

}  // namespace

std::string PrintTrees(const std::vector<std::shared_ptr<SASTNode>>& nodes) { return JoinTrees(nodes); }

std::string PrintTrees(const shaderengine::SASTNodeList& nodes) { return JoinTrees(nodes); }

}  // namespace lumotest
