// Statements, declarations, parameter lists and call arguments. Every reader
// states the height of the tree it hands out (Measured), so that a tree too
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
bool CShaderParser::ReadStatement(NodePtr& out) {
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
bool CShaderParser::ReadReturn(NodePtr& out) {
  NodePtr value;
  if (!ReadExpression(value)) {
    return false;
  }
  const int32 valueHeight = lastHeight;
  if (!Expect(";")) {
    return ReportUnexpectedToken();
  }
  out = MakeUnaryNode(NODE_RETURN, value);
  return Measured(1 + valueHeight);
}

// ReadBlock: "{" { Statement } "}"
bool CShaderParser::ReadBlock(NodePtr& out) {
  out = MakeNode(NODE_BLOCK);
  int32 tallest = 0;
  while (!Accept("}")) {
    NodePtr statement;
    if (!ReadStatement(statement)) {
      return false;
    }
    tallest = std::max(tallest, lastHeight);
    if (out->children.empty()) {
      // Room for a few statements at once instead of regrowing from one.
      out->children.reserve(kFirstChildCapacity);
    }
    out->children.push_back(std::move(statement));
  }
  return Measured(1 + tallest);
}

// ReadConditionalBody: "(" Expression ")" Statement
// Fills the condition and body of an if or else-if node; height receives the
// taller of the two.
bool CShaderParser::ReadConditionalBody(NodePtr& node, int32& height) {
  if (!Expect("(")) {
    return ReportUnexpectedToken();
  }
  if (!ReadExpression(node->condition)) {
    return false;
  }
  const int32 conditionHeight = lastHeight;
  if (!Expect(")")) {
    return ReportUnexpectedToken();
  }
  NodePtr body;
  if (!ReadStatement(body)) {
    return false;
  }
  node->children.push_back(body);
  height = std::max(conditionHeight, lastHeight);
  return true;
}

// ReadIf: "if" ConditionalBody { "else" "if" ConditionalBody } [ "else" Statement ]
// "else" and "if" on different lines still form an else-if.
bool CShaderParser::ReadIf(NodePtr& out) {
  out = MakeNode(NODE_IF);
  int32 tallest = 0;
  if (!ReadConditionalBody(out, tallest)) {
    return false;
  }
  while (Current().text == "else" && tokens->GetNextToken().text == "if") {
    Consume();
    Consume();
    NodePtr elseIf = MakeNode(NODE_ELSE_IF);
    int32 elseIfHeight = 0;
    if (!ReadConditionalBody(elseIf, elseIfHeight)) {
      return false;
    }
    out->elseIfs.push_back(elseIf);
    tallest = std::max(tallest, 1 + elseIfHeight);
  }
  if (Accept("else")) {
    NodePtr elseNode = MakeNode(NODE_ELSE);
    NodePtr body;
    if (!ReadStatement(body)) {
      return false;
    }
    elseNode->children.push_back(body);
    out->elseNode = elseNode;
    tallest = std::max(tallest, 1 + lastHeight);
  }
  return Measured(1 + tallest);
}

// ReadFor: "for" "(" [ Declaration | Expression ] ";" [ Expression ] ";"
//   [ Expression ] ")" Statement
bool CShaderParser::ReadFor(NodePtr& out) {
  out = MakeNode(NODE_FOR);
  if (!Expect("(")) {
    return ReportUnexpectedToken();
  }
  int32 tallest = 0;
  if (!Accept(";")) {
    const bool read = IsDeclarationStart() ? ReadDeclaration(false, out->init) : ReadExpression(out->init);
    if (!read) {
      return false;
    }
    tallest = std::max(tallest, lastHeight);
    if (!Expect(";")) {
      return ReportUnexpectedToken();
    }
  }
  if (!Accept(";")) {
    if (!ReadExpression(out->condition)) {
      return false;
    }
    tallest = std::max(tallest, lastHeight);
    if (!Expect(";")) {
      return ReportUnexpectedToken();
    }
  }
  if (!Accept(")")) {
    if (!ReadExpression(out->step)) {
      return false;
    }
    tallest = std::max(tallest, lastHeight);
    if (!Expect(")")) {
      return ReportUnexpectedToken();
    }
  }
  NodePtr body;
  if (!ReadStatement(body)) {
    return false;
  }
  out->children.push_back(body);
  return Measured(1 + std::max(tallest, lastHeight));
}

// ReadExpressionStatement: Expression ";"
bool CShaderParser::ReadExpressionStatement(NodePtr& out) {
  NodePtr expression;
  if (!ReadExpression(expression)) {
    return false;
  }
  const int32 expressionHeight = lastHeight;
  if (!Expect(";")) {
    return ReportUnexpectedToken();
  }
  out = MakeUnaryNode(NODE_STATEMENT, expression);
  return Measured(1 + expressionHeight);
}

// ReadDirectiveStatement: Directive
// Kept in the tree for the back ends; it does not enter the macro table.
bool CShaderParser::ReadDirectiveStatement(NodePtr& out) {
  std::shared_ptr<SASTPreprocessor> directive;
  if (!ReadPreprocessor(directive)) {
    return AddError("Failed to read preprocessor.\n");
  }
  out = MakePreprocessorNode(directive);
  return Measured(1 + lastHeight);
}

// ReadDeclaration: TypeName IDENTIFIER [ "[" NUMBER "]" ] [ ":" IDENTIFIER ]
//   ( ";" | "=" Expression ";" )          in the statement form
//   ( ";" | [ "=" Expression ] )          in the form without ';'
bool CShaderParser::ReadDeclaration(bool isStatement, NodePtr& out) {
  std::string_view typeName;
  std::string_view name;
  if (!ReadTypeName(typeName) || !ReadIdentifier(name)) {
    return ReportUnexpectedToken();
  }
  NodePtr declarator;
  if (!MakeVariableNode(typeName, name, declarator)) {
    return false;
  }
  int32 height = lastHeight;
  if (Accept("[")) {
    SToken size;
    if (!ReadNumber(size)) {
      return ReportUnexpectedToken();
    }
    declarator = MakeBinaryNode(NODE_ARR_DECL, declarator, MakeTextNode(NODE_NUMBER, size.text));
    ++height;
    if (!Expect("]")) {
      return ReportUnexpectedToken();
    }
  }
  if (Accept(":")) {
    std::string_view semantic;
    if (!ReadIdentifier(semantic)) {
      return ReportUnexpectedToken();
    }
    declarator = MakeBinaryNode(NODE_SEMANTIC, declarator, MakeTextNode(NODE_SEMANTIC_NAME, semantic));
    ++height;
  }
  if (!Measured(height)) {
    return false;
  }
  if (Accept(";")) {
    out = MakeUnaryNode(NODE_STATEMENT, declarator);
    return Measured(1 + height);
  }
  if (isStatement) {
    if (!Expect("=")) {
      return ReportUnexpectedToken();
    }
  } else if (!Accept("=")) {
    out = MakeUnaryNode(NODE_DECLARATION, declarator);
    return Measured(1 + height);
  }
  NodePtr value;
  if (!ReadExpression(value)) {
    return false;
  }
  // The assignment takes the text of the token after its value.
  NodePtr assignment = MakeBinaryNode(NODE_ASSIGN, declarator, value);
  height = 1 + std::max(height, lastHeight);
  if (isStatement && !Expect(";")) {
    return ReportUnexpectedToken();
  }
  out = MakeUnaryNode(isStatement ? NODE_STATEMENT : NODE_DECLARATION, assignment);
  return Measured(1 + height);
}

// ReadParameterList: [ Declaration { "," Declaration } ]
// Called after "(" and stops in front of ")" without consuming it.
bool CShaderParser::ReadParameterList(std::vector<NodePtr>& params) {
  if (Peek(")")) {
    return true;
  }
  NodePtr parameter;
  if (!ReadDeclaration(false, parameter)) {
    return false;
  }
  params.reserve(kFirstChildCapacity);
  params.push_back(parameter);
  while (!Peek(")")) {
    if (!Expect(",")) {
      return ReportUnexpectedToken();
    }
    if (!ReadDeclaration(false, parameter)) {
      return false;
    }
    params.push_back(parameter);
  }
  return true;
}

// ReadCallArguments: [ Expression { "," Expression } ] ")"
// Called after the "(" that follows the called name. A call of a macro name
// with at least one argument is then expanded.
bool CShaderParser::ReadCallArguments(std::string name, NodePtr& out) {
  out = MakeNode(NODE_CALL);
  out->text = std::move(name);
  if (Accept(")")) {
    return Measured(1);
  }
  int32 tallest = 0;
  do {
    NodePtr argument;
    if (!ReadExpression(argument)) {
      return false;
    }
    tallest = std::max(tallest, lastHeight);
    if (out->children.empty()) {
      out->children.reserve(kFirstChildCapacity);
    }
    out->children.push_back(std::move(argument));
  } while (Accept(","));
  if (!Expect(")")) {
    return ReportUnexpectedToken();
  }
  if (!MayBeMacro(out->text)) {
    return Measured(1 + tallest);
  }
  const auto macro = macros.find(out->text);
  if (macro == macros.end()) {
    return Measured(1 + tallest);
  }
  return ExpandMacro(out, macro->second, tallest);
}

}  // namespace shaderengine
