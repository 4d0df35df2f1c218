// Statements, declarations, parameter lists and call arguments. Every reader
// hands out its tree with the tree's height (Measured), so that a tree too
// tall for the recursive passes over it is refused where it grows.
#include <algorithm>
#include <utility>

#include "frontend/ShaderParser.h"

namespace shaderengine {

namespace {

// The children a block or a call makes room for when it gets its first one:
// most have a few, and growing a list one step at a time from one element
// costs an allocation per step.
constexpr size_t kFirstChildCapacity = 4;

}  // namespace

// ReadStatement: ReturnStatement | Block | Declaration | IfStatement |
//   ForStatement | ExpressionStatement | DirectiveStatement
// The first form whose opening matches decides; there is no backtracking.
bool CShaderParser::ReadStatement(SParsedNode& out) {
  CNestingLevel level(*this);
  if (!level.Entered() || !CheckNodeBudget()) {
    return false;
  }
  if (Accept("return")) {
    return ReadReturn(out);
  }
  if (Accept("{")) {
    return ReadBlock(out);
  }
  if (IsDeclarationStart()) {
    return ReadDeclaration(true, out);
  }
  if (Accept("if")) {
    return ReadIf(out);
  }
  if (Accept("for")) {
    return ReadFor(out);
  }
  if (!IsDirectiveStart()) {
    return ReadExpressionStatement(out);
  }
  return ReadDirectiveStatement(out);
}

// ReadReturn: "return" Expression ";"
bool CShaderParser::ReadReturn(SParsedNode& out) {
  SParsedNode value;
  if (!ReadExpression(value)) {
    return false;
  }
  if (!Expect(";")) {
    return ReportUnexpectedToken();
  }
  out.node = MakeUnaryNode(NODE_RETURN, value.node);
  return Measured(out, 1 + value.height);
}

// ReadBlock: "{" { Statement } "}"
bool CShaderParser::ReadBlock(SParsedNode& out) {
  out.node = MakeNode(NODE_BLOCK);
  SASTNodeList& statements = out.node->children;
  int32 tallest = 0;
  while (!Accept("}")) {
    SParsedNode statement;
    if (!ReadStatement(statement)) {
      return false;
    }
    tallest = std::max(tallest, statement.height);
    if (statements.empty()) {
      // Room for a few statements at once instead of regrowing from one.
      statements.reserve(kFirstChildCapacity);
    }
    statements.push_back(std::move(statement.node));
  }
  return Measured(out, 1 + tallest);
}

// ReadConditionalBody: "(" Expression ")" Statement
// Fills the condition and body of the if or else-if node branch.node and
// gives branch.height the height of that node, which its caller measures.
bool CShaderParser::ReadConditionalBody(SParsedNode& branch) {
  if (!Expect("(")) {
    return ReportUnexpectedToken();
  }
  SParsedNode condition;
  if (!ReadExpression(condition)) {
    return false;
  }
  branch.node->condition = std::move(condition.node);
  if (!Expect(")")) {
    return ReportUnexpectedToken();
  }
  SParsedNode body;
  if (!ReadStatement(body)) {
    return false;
  }
  branch.node->children.push_back(std::move(body.node));
  branch.height = 1 + std::max(condition.height, body.height);
  return true;
}

// ReadIf: "if" ConditionalBody { "else" "if" ConditionalBody } [ "else" Statement ]
// "else" and "if" on different lines still form an else-if.
// The else-if and else nodes hang under the if node, one level below it.
bool CShaderParser::ReadIf(SParsedNode& out) {
  out.node = MakeNode(NODE_IF);
  if (!ReadConditionalBody(out)) {
    return false;
  }
  int32 height = out.height;
  while (Current().text == "else" && tokens->GetNextToken().text == "if") {
    Consume();
    Consume();
    SParsedNode elseIf{MakeNode(NODE_ELSE_IF)};
    if (!ReadConditionalBody(elseIf)) {
      return false;
    }
    out.node->elseIfs.push_back(std::move(elseIf.node));
    height = std::max(height, 1 + elseIf.height);
  }
  if (Accept("else")) {
    NodePtr elseNode = MakeNode(NODE_ELSE);
    SParsedNode body;
    if (!ReadStatement(body)) {
      return false;
    }
    elseNode->children.push_back(std::move(body.node));
    out.node->elseNode = std::move(elseNode);
    height = std::max(height, 2 + body.height);
  }
  return Measured(out, height);
}

// ReadFor: "for" "(" [ Declaration | Expression ] ";" [ Expression ] ";"
//   [ Expression ] ")" Statement
bool CShaderParser::ReadFor(SParsedNode& out) {
  out.node = MakeNode(NODE_FOR);
  SASTNode& loop = *out.node;
  if (!Expect("(")) {
    return ReportUnexpectedToken();
  }
  int32 tallest = 0;
  if (!Accept(";")) {
    SParsedNode init;
    const bool read = IsDeclarationStart() ? ReadDeclaration(false, init) : ReadExpression(init);
    if (!read) {
      return false;
    }
    loop.init = std::move(init.node);
    tallest = std::max(tallest, init.height);
    if (!Expect(";")) {
      return ReportUnexpectedToken();
    }
  }
  if (!Accept(";")) {
    SParsedNode condition;
    if (!ReadExpression(condition)) {
      return false;
    }
    loop.condition = std::move(condition.node);
    tallest = std::max(tallest, condition.height);
    if (!Expect(";")) {
      return ReportUnexpectedToken();
    }
  }
  if (!Accept(")")) {
    SParsedNode step;
    if (!ReadExpression(step)) {
      return false;
    }
    loop.step = std::move(step.node);
    tallest = std::max(tallest, step.height);
    if (!Expect(")")) {
      return ReportUnexpectedToken();
    }
  }
  SParsedNode body;
  if (!ReadStatement(body)) {
    return false;
  }
  loop.children.push_back(std::move(body.node));
  return Measured(out, 1 + std::max(tallest, body.height));
}

// ReadExpressionStatement: Expression ";"
bool CShaderParser::ReadExpressionStatement(SParsedNode& out) {
  SParsedNode expression;
  if (!ReadExpression(expression)) {
    return false;
  }
  if (!Expect(";")) {
    return ReportUnexpectedToken();
  }
  out.node = MakeUnaryNode(NODE_STATEMENT, expression.node);
  return Measured(out, 1 + expression.height);
}

// ReadDirectiveStatement: Directive
// Kept in the tree for the back ends; it does not enter the macro table.
bool CShaderParser::ReadDirectiveStatement(SParsedNode& out) {
  std::shared_ptr<SASTPreprocessor> directive;
  int32 argumentHeight = 0;
  if (!ReadPreprocessor(directive, argumentHeight)) {
    return AddError("Failed to read preprocessor.\n");
  }
  out.node = MakePreprocessorNode(directive);
  return Measured(out, 1 + argumentHeight);
}

// ReadDeclaration: TypeName IDENTIFIER [ "[" NUMBER "]" ] [ ":" IDENTIFIER ]
//   ( ";" | "=" Expression ";" )          in the statement form
//   ( ";" | [ "=" Expression ] )          in the form without ';'
bool CShaderParser::ReadDeclaration(bool isStatement, SParsedNode& out) {
  std::string_view typeName;
  std::string_view name;
  if (!ReadTypeName(typeName) || !ReadIdentifier(name)) {
    return ReportUnexpectedToken();
  }
  SParsedNode declarator;
  if (!MakeVariableNode(typeName, name, declarator)) {
    return false;
  }
  if (Accept("[")) {
    SToken size;
    if (!ReadNumber(size)) {
      return ReportUnexpectedToken();
    }
    declarator.node = MakeBinaryNode(NODE_ARR_DECL, declarator.node, MakeTextNode(NODE_NUMBER, size.text));
    ++declarator.height;
    if (!Expect("]")) {
      return ReportUnexpectedToken();
    }
  }
  if (Accept(":")) {
    std::string_view semantic;
    if (!ReadIdentifier(semantic)) {
      return ReportUnexpectedToken();
    }
    declarator.node = MakeBinaryNode(NODE_SEMANTIC, declarator.node, MakeTextNode(NODE_SEMANTIC_NAME, semantic));
    ++declarator.height;
  }
  if (!CheckHeight(declarator)) {
    return false;
  }
  if (Accept(";")) {
    out.node = MakeUnaryNode(NODE_STATEMENT, declarator.node);
    return Measured(out, 1 + declarator.height);
  }
  if (isStatement) {
    if (!Expect("=")) {
      return ReportUnexpectedToken();
    }
  } else if (!Accept("=")) {
    out.node = MakeUnaryNode(NODE_DECLARATION, declarator.node);
    return Measured(out, 1 + declarator.height);
  }
  SParsedNode value;
  if (!ReadExpression(value)) {
    return false;
  }
  // The assignment takes the text of the token after its value.
  NodePtr assignment = MakeBinaryNode(NODE_ASSIGN, declarator.node, value.node);
  const int32 assignmentHeight = 1 + std::max(declarator.height, value.height);
  if (isStatement && !Expect(";")) {
    return ReportUnexpectedToken();
  }
  out.node = MakeUnaryNode(isStatement ? NODE_STATEMENT : NODE_DECLARATION, assignment);
  return Measured(out, 1 + assignmentHeight);
}

// ReadParameterList: [ Declaration { "," Declaration } ]
// Called after "(" and stops in front of ")" without consuming it.
bool CShaderParser::ReadParameterList(std::vector<NodePtr>& params) {
  if (Peek(")")) {
    return true;
  }
  SParsedNode parameter;
  if (!ReadDeclaration(false, parameter)) {
    return false;
  }
  params.reserve(kFirstChildCapacity);
  params.push_back(parameter.node);
  while (!Peek(")")) {
    if (!Expect(",")) {
      return ReportUnexpectedToken();
    }
    if (!ReadDeclaration(false, parameter)) {
      return false;
    }
    params.push_back(parameter.node);
  }
  return true;
}

// ReadCallArguments: [ Expression { "," Expression } ] ")"
// Called after the "(" that follows the called name. A call of a macro name
// with at least one argument is then expanded.
bool CShaderParser::ReadCallArguments(std::string name, SParsedNode& out) {
  out.node = MakeNode(NODE_CALL);
  SASTNode& call = *out.node;
  call.text = std::move(name);
  if (Accept(")")) {
    return Measured(out, 1);
  }
  int32 tallest = 0;
  do {
    SParsedNode argument;
    if (!ReadExpression(argument)) {
      return false;
    }
    tallest = std::max(tallest, argument.height);
    if (call.children.empty()) {
      call.children.reserve(kFirstChildCapacity);
    }
    call.children.push_back(std::move(argument.node));
  } while (Accept(","));
  if (!Expect(")")) {
    return ReportUnexpectedToken();
  }
  if (!MayBeMacro(call.text)) {
    return Measured(out, 1 + tallest);
  }
  const auto macro = macros.find(call.text);
  if (macro == macros.end()) {
    return Measured(out, 1 + tallest);
  }
  return ExpandMacro(out, macro->second, tallest);
}

}  // namespace shaderengine
