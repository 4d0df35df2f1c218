// Expressions over nine precedence levels, the name rule and the expansion of
// macros on syntax trees.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "frontend/InlineStack.h"
#include "frontend/Inlining.h"
#include "frontend/ShaderParser.h"

namespace shaderengine {

// The steps of one operand (the readers from the assignment level down to a
// primary, and the operator helpers they use) are each called from one or
// two places and are folded into the reader that calls them
// (LUMO_ALWAYS_INLINE).

namespace {

// The levels of the binary operators, lowest first.
enum EOperatorLevel : int32 {
  LEVEL_ASSIGNMENT = 1,
  LEVEL_LOGICAL = 2,
  LEVEL_EQUALITY = 3,
  LEVEL_RELATIONAL = 4,
  LEVEL_ADDITIVE = 5,
  LEVEL_MULTIPLICATIVE = 6,
};

struct SBinaryOperator {
  int32 level;
  const char* text;
  int32 type;
};

// The tokenizer makes every two-character operator one token, so the order
// within a level never changes what is matched.
constexpr SBinaryOperator kBinaryOperators[] = {
    {LEVEL_ASSIGNMENT, "=", NODE_ASSIGN},         {LEVEL_ASSIGNMENT, "+=", NODE_ADD_ASSIGN},
    {LEVEL_ASSIGNMENT, "-=", NODE_SUB_ASSIGN},    {LEVEL_ASSIGNMENT, "*=", NODE_MUL_ASSIGN},
    {LEVEL_ASSIGNMENT, "/=", NODE_DIV_ASSIGN},    {LEVEL_LOGICAL, "&&", NODE_AND},
    {LEVEL_LOGICAL, "||", NODE_OR},               {LEVEL_EQUALITY, "==", NODE_EQUAL},
    {LEVEL_EQUALITY, "!=", NODE_NOT_EQUAL},       {LEVEL_RELATIONAL, "<", NODE_LESS},
    {LEVEL_RELATIONAL, "<=", NODE_LESS_EQUAL},    {LEVEL_RELATIONAL, ">", NODE_GREATER},
    {LEVEL_RELATIONAL, ">=", NODE_GREATER_EQUAL}, {LEVEL_ADDITIVE, "+", NODE_ADD},
    {LEVEL_ADDITIVE, "-", NODE_SUB},              {LEVEL_MULTIPLICATIVE, "*", NODE_MUL},
    {LEVEL_MULTIPLICATIVE, "/", NODE_DIV},
};

// What each operator word is to the expression readers: its binary level
// and node type (from the list above) and its prefix node type.
struct SOperatorRole {
  int32 binaryLevel = 0;
  int32 binaryType = NODE_NONE;
  int32 prefixType = NODE_NONE;
};
struct SOperatorRoles {
  SOperatorRole roles[OPERATOR_COUNT];
};
constexpr SOperatorRoles MakeOperatorRoles() {
  SOperatorRoles table{};
  // The first entry of a text wins, as a walk over the list would find it.
  for (std::size_t i = sizeof kBinaryOperators / sizeof kBinaryOperators[0]; i-- > 0;) {
    SOperatorRole& role = table.roles[OperatorCodeOf(kBinaryOperators[i].text)];
    role.binaryLevel = kBinaryOperators[i].level;
    role.binaryType = kBinaryOperators[i].type;
  }
  table.roles[OPERATOR_PLUS].prefixType = NODE_ADD;
  table.roles[OPERATOR_MINUS].prefixType = NODE_SUB;
  table.roles[OPERATOR_INCREMENT].prefixType = NODE_PRE_INC;
  table.roles[OPERATOR_DECREMENT].prefixType = NODE_PRE_DEC;
  // A text that is no operator word has no role.
  table.roles[OPERATOR_NONE] = SOperatorRole{};
  return table;
}
constexpr SOperatorRoles kOperatorRoles = MakeOperatorRoles();

const SOperatorRole& RoleOf(const SToken& token) { return kOperatorRoles.roles[token.operatorCode]; }

// The kinds whose text the writers compose from operands and an operator;
// a macro that inserts one of them marks it parenthesised so that the
// writers keep the grouping of the tree.
bool IsOperatorNode(int32 type) {
  return (type >= NODE_ASSIGN && type <= NODE_DIV_ASSIGN) || (type >= NODE_ADD && type <= NODE_PRE_DEC) ||
         (type >= NODE_EQUAL && type <= NODE_OR);
}

// The number of nodes a deep copy of root makes, counted no further than
// limit.
size_t CountNodes(const SASTNode& root, size_t limit) {
  size_t count = 0;
  CInlineStack<const SASTNode*, 32> pending(&root);
  while (!pending.empty() && count <= limit) {
    const SASTNode* node = pending.back();
    pending.pop_back();
    ++count;
    ForEachChild(*node, [&pending](const SASTNode& child) { pending.push_back(&child); });
  }
  return count;
}

// The longest path from root to a leaf, in nodes, directive arguments
// included; walked without recursion.
int32 TreeHeight(const SASTNode& root) {
  int32 tallest = 0;
  CInlineStack<std::pair<const SASTNode*, int32>, 32> pending({&root, 1});
  while (!pending.empty()) {
    const SASTNode* node = pending.back().first;
    const int32 depth = pending.back().second;
    pending.pop_back();
    tallest = std::max(tallest, depth);
    ForEachChild(*node, [&pending, depth](const SASTNode& child) { pending.emplace_back(&child, depth + 1); });
    if (node->preprocessor) {
      for (const auto& argument : node->preprocessor->args) {
        if (argument) {
          pending.emplace_back(argument.get(), depth + 1);
        }
      }
    }
  }
  return tallest;
}

}  // namespace

// The node type of the level's operator at the cursor, consumed; NODE_NONE
// when the token is none of them.
LUMO_ALWAYS_INLINE int32 CShaderParser::AcceptBinaryOperator(int32 level) {
  const SOperatorRole& role = RoleOf(Current());
  if (role.binaryLevel != level) {
    return NODE_NONE;
  }
  Consume();
  return role.binaryType;
}

// The same for a prefix operator; "+" gives NODE_ADD, which stands for no
// node at all.
LUMO_ALWAYS_INLINE int32 CShaderParser::AcceptPrefixOperator() {
  const int32 type = RoleOf(Current()).prefixType;
  if (type != NODE_NONE) {
    Consume();
  }
  return type;
}

// The node of a binary operator over out and right, in out.
LUMO_ALWAYS_INLINE bool CShaderParser::CombineBinary(int32 type, SParsedNode& out, const SParsedNode& right) {
  out.node = MakeBinaryNode(type, out.node, right.node);
  return Measured(out, 1 + std::max(out.height, right.height));
}

// ReadExpression: Assignment
bool CShaderParser::ReadExpression(SParsedNode& out) {
  CNestingLevel level(*this);
  if (!level.Entered()) {
    return false;
  }
  return ReadAssignment(out);
}

// ReadAssignment: Logical [ ("=" | "+=" | "-=" | "*=" | "/=") Assignment ]
// Right-associative: a = b += c is a = (b += c).
LUMO_ALWAYS_INLINE bool CShaderParser::ReadAssignment(SParsedNode& out) {
  if (!ReadBinary(LEVEL_LOGICAL, out)) {
    return false;
  }
  const int32 type = AcceptBinaryOperator(LEVEL_ASSIGNMENT);
  if (type == NODE_NONE) {
    return true;
  }
  return ReadAssignedValue(type, out);
}

// The right side of an assignment operator of the given type, then the
// operator's node over out and it.
bool CShaderParser::ReadAssignedValue(int32 type, SParsedNode& out) {
  CNestingLevel level(*this);
  if (!level.Entered()) {
    return false;
  }
  SParsedNode right;
  return ReadAssignment(right) && CombineBinary(type, out, right);
}

// The binary levels, lowest first, each left-associative:
//   ReadLogical:        Equality { ("&&" | "||") Equality }
//   ReadEquality:       Relational { ("==" | "!=") Relational }
//   ReadRelational:     Additive { ("<" | "<=" | ">" | ">=") Additive }
//   ReadAdditive:       Multiplicative { ("+" | "-") Multiplicative }
//   ReadMultiplicative: Unary { ("*" | "/") Unary }
// ReadBinary(minLevel) reads the level minLevel of this chain by precedence
// climbing: Unary { op Binary(level of op + 1) } for every operator of level
// minLevel or above. It consumes the same tokens and combines the same nodes
// in the same order as one reader per level would, without passing through
// every level for each operand.
bool CShaderParser::ReadBinary(int32 minLevel, SParsedNode& out) {
  if (!ReadUnary(out)) {
    return false;
  }
  for (;;) {
    const SOperatorRole& role = RoleOf(Current());
    const int32 level = role.binaryLevel;
    if (level < minLevel || level < LEVEL_LOGICAL) {
      return true;
    }
    const int32 type = role.binaryType;
    Consume();
    SParsedNode right;
    if (!ReadBinary(level + 1, right) || !CombineBinary(type, out, right)) {
      return false;
    }
  }
}

// ReadUnary: ("+" | "-" | "++" | "--") Unary | Postfix
// A unary minus is a NODE_SUB over an empty number; a unary plus makes no node.
LUMO_ALWAYS_INLINE bool CShaderParser::ReadUnary(SParsedNode& out) {
  const int32 type = AcceptPrefixOperator();
  if (type == NODE_NONE) {
    return ReadPostfix(out);
  }
  return ReadPrefixOperand(type, out);
}

// The operand of a prefix operator of the given type, then the operator's
// node over it.
bool CShaderParser::ReadPrefixOperand(int32 type, SParsedNode& out) {
  CNestingLevel level(*this);
  if (!level.Entered()) {
    return false;
  }
  SParsedNode operand;
  if (!ReadUnary(operand)) {
    return false;
  }
  if (type == NODE_ADD) {
    out = std::move(operand);
    return true;
  }
  if (type == NODE_SUB) {
    out.node = MakeBinaryNode(NODE_SUB, MakeNode(NODE_NUMBER), operand.node);
    return Measured(out, 1 + std::max(1, operand.height));
  }
  out.node = MakeUnaryNode(type, operand.node);
  return Measured(out, 1 + operand.height);
}

// ReadPostfix: Primary { "[" Expression "]" [ "(" CallArguments ] |
//   "." IDENTIFIER | "++" | "--" }
LUMO_ALWAYS_INLINE bool CShaderParser::ReadPostfix(SParsedNode& out) {
  if (!ReadPrimary(out)) {
    return false;
  }
  for (;;) {
    // Most primaries have no suffix: a token that begins with none of the
    // suffixes' first characters ends the loop at once.
    const std::string_view next = Current().text;
    if (next.empty() || (next[0] != '[' && next[0] != '.' && next[0] != '+' && next[0] != '-')) {
      return true;
    }
    if (Accept("[")) {
      if (!ReadIndexSuffix(out)) {
        return false;
      }
    } else if (Accept(".")) {
      out.node = MakeUnaryNode(NODE_MEMBER, out.node);
      if (!ReadIdentifier(out.node->text)) {
        return ReportUnexpectedToken();
      }
      ++out.height;
    } else if (Accept("++")) {
      out.node = MakeUnaryNode(NODE_POST_INC, out.node);
      ++out.height;
    } else if (Accept("--")) {
      out.node = MakeUnaryNode(NODE_POST_DEC, out.node);
      ++out.height;
    } else {
      return true;
    }
    if (!CheckHeight(out)) {
      return false;
    }
  }
}

// ReadIndexSuffix: Expression "]" [ "(" CallArguments ]
// Called after "["; an element list right after the "]" makes an array
// constructor of the index node. The caller measures the height.
bool CShaderParser::ReadIndexSuffix(SParsedNode& out) {
  SParsedNode index;
  if (!ReadExpression(index)) {
    return false;
  }
  out.height = 1 + std::max(out.height, index.height);
  out.node = MakeBinaryNode(NODE_ARR_INDEX, out.node, index.node);
  if (!Expect("]")) {
    return ReportUnexpectedToken();
  }
  if (Accept("(")) {
    SParsedNode elements;
    if (!ReadCallArguments(kArrayInitCallName, elements)) {
      return false;
    }
    out.height = 1 + std::max(out.height, elements.height);
    out.node = MakeBinaryNode(NODE_ARR_CONSTRUCTOR, out.node, elements.node);
  }
  return true;
}

// ReadPrimary: "(" Expression ")" | NameOrCall | Literal
LUMO_ALWAYS_INLINE bool CShaderParser::ReadPrimary(SParsedNode& out) {
  if (!CheckNodeBudget()) {
    return false;
  }
  if (!Accept("(")) {
    const ETokenType type = Current().type;
    return type == TOKEN_IDENTIFIER || type == TOKEN_TYPE_NAME ? ReadNameOrCall(out) : ReadLiteral(out);
  }
  if (!ReadExpression(out)) {
    return false;
  }
  out.node->isParenthesized = true;
  if (!Expect(")")) {
    return ReportUnexpectedToken();
  }
  return true;
}

// ReadNameOrCall: Name [ "(" CallArguments ]
// A type name before "(" is a constructor call such as vec4(1.0).
LUMO_ALWAYS_INLINE bool CShaderParser::ReadNameOrCall(SParsedNode& out) {
  const std::string_view name = TryReadName();
  if (Accept("(")) {
    return ReadCallArguments(std::string(name), out);
  }
  return MakeNameNode(name, out);
}

// ReadLiteral: STRING | NUMBER
LUMO_ALWAYS_INLINE bool CShaderParser::ReadLiteral(SParsedNode& out) {
  if (IsStringLiteral()) {
    std::string text;
    ReadStringLiteral(text);
    out.node = MakeTextNode(NODE_STRING, text);
    return Measured(out, 1);
  }
  SToken number;
  if (!ReadNumber(number)) {
    return ReportUnexpectedToken();
  }
  out.node = MakeTextNode(NODE_NUMBER, number.text);
  return Measured(out, 1);
}

// The name rule: "true" and "false" are booleans whatever the macros say; a
// name whose #define has exactly two arguments gives a fresh copy of its
// value (for a function-like macro, its body); any other name is an
// identifier.
bool CShaderParser::MakeNameNode(std::string_view name, SParsedNode& out) {
  if (name == "true" || name == "false") {
    out.node = MakeTextNode(NODE_BOOL, name);
    return Measured(out, 1);
  }
  if (MayBeMacro(name)) {
    const auto macro = macros.find(name);
    if (macro != macros.end() && macro->second->args.size() == 2) {
      return CopyMacroTree(macro->second->args[1], out.node) && Measured(out, TreeHeight(*out.node));
    }
  }
  out.node = MakeTextNode(NODE_IDENTIFIER, name);
  return Measured(out, 1);
}

// A deep copy made in this parse's arena, like the node's own copy on the
// heap; its links, like every link the parser makes, own nothing.
CShaderParser::NodePtr CShaderParser::CopyIntoArena(const SASTNode& source) {
  SASTNode* root = arena->MakeDense<SASTNode>(arena.get());
  CopyTreeInto(
      *root, source, [this] { return UnownedPointer(arena->MakeDense<SASTNode>(arena.get())); },
      [this](const SASTPreprocessor& from) {
        SASTPreprocessor* directive = arena->Make<SASTPreprocessor>();
        directive->type = from.type;
        directive->name = from.name;
        directive->args = from.args;
        return UnownedPointer(directive);
      });
  return UnownedPointer(root);
}

// A deep copy of a macro value, body or argument, within the node budget;
// an operator at its root is marked parenthesised.
bool CShaderParser::CopyMacroTree(const NodePtr& source, NodePtr& copy) {
  const size_t remaining = nodeCount < kMaxNodeCount ? kMaxNodeCount - nodeCount : 0;
  const size_t size = CountNodes(*source, remaining);
  if (size > remaining) {
    return ReportSourceTooLarge();
  }
  copy = CopyIntoArena(*source);
  nodeCount += size;
  if (IsOperatorNode(copy->type)) {
    copy->isParenthesized = true;
  }
  return true;
}

// Replaces a call of a function-like macro by a copy of the macro's body in
// which every parameter name stands for a copy of its argument. A directive
// or call that does not fit leaves the call as it was read; only the limits
// can fail it. argumentHeight is the height of the tallest argument.
bool CShaderParser::ExpandMacro(SParsedNode& call, const std::shared_ptr<SASTPreprocessor>& directive,
                                int32 argumentHeight) {
  if (directive->args.size() != 2) {
    return Measured(call, 1 + argumentHeight);
  }
  const SASTNodeList& parameters = directive->args[0]->children;
  const SASTNodeList& arguments = call.node->children;
  if (parameters.size() != arguments.size()) {
    return Measured(call, 1 + argumentHeight);
  }
  std::map<std::string, NodePtr> argumentsByName;
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i] && parameters[i]->type == NODE_IDENTIFIER) {
      argumentsByName.emplace(parameters[i]->text, arguments[i]);
    }
  }
  NodePtr body;
  if (!CopyMacroTree(directive->args[1], body) || !SubstituteMacroParameters(body, argumentsByName)) {
    return false;
  }
  call.node = body;
  return Measured(call, TreeHeight(*call.node));
}

// Walks the copied body without recursion: a call's arguments, and the two
// operands of any other node, are visited; an identifier that names a
// parameter is replaced by a copy of its argument. Called names are never
// replaced.
bool CShaderParser::SubstituteMacroParameters(NodePtr& node, const std::map<std::string, NodePtr>& parameters) {
  CInlineStack<NodePtr*, 32> pending(&node);
  while (!pending.empty()) {
    NodePtr* slot = pending.back();
    pending.pop_back();
    SASTNode* current = slot->get();
    if (current == nullptr) {
      continue;
    }
    if (current->type == NODE_CALL) {
      for (auto child = current->children.rbegin(); child != current->children.rend(); ++child) {
        pending.push_back(&*child);
      }
    } else if (current->type == NODE_IDENTIFIER) {
      const auto argument = parameters.find(current->text);
      if (argument != parameters.end() && !CopyMacroTree(argument->second, *slot)) {
        return false;
      }
    } else {
      pending.push_back(&current->right);
      pending.push_back(&current->left);
    }
  }
  return true;
}

}  // namespace shaderengine
