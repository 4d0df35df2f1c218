// The parser's frame: construction, the reporters and limits, the token
// primitives and lookaheads every grammar reader uses, and the node factories.
#include "frontend/ShaderParser.h"

#include <algorithm>
#include <utility>

namespace shaderengine {

namespace {

const char* const kUnexpectedToken = "An unexpected token appeared.\n";
const char* const kUnexpectedEnd = "Unexpected end of file.\n";
const char* const kNestingTooDeep = "Nesting is too deep.\n";
const char* const kSourceTooLarge = "Source is too large.\n";

std::string UnexpectedTokenMessage(const SToken& token) { return "Unexpected token: " + token.text + "\n"; }

// True when the token after the cursor, line feeds passed over, is an
// identifier.
bool NextIsIdentifier(const CTokenStorage& tokens) {
  const SToken* next = tokens.NextTokenPointer();
  return next != nullptr && next->type == TOKEN_IDENTIFIER;
}

}  // namespace

CShaderParser::CShaderParser(const std::shared_ptr<CTokenStorage>& tokens,
                             const std::shared_ptr<SCompileStatus>& status,
                             const std::shared_ptr<CCommonCompileParam>& param, const std::string& fileName)
    : status(status), param(param), fileName(fileName), tokens(tokens), arena(CNodeArena::Create()) {}

// The nodes made keep the arena for as long as they live.
CShaderParser::~CShaderParser() { arena->Release(); }

bool CShaderParser::Parse(EFileType* fileType, const std::shared_ptr<SAstLUMODescriptor>& lumo,
                          const std::shared_ptr<SAstLUMOLibDescriptor>& lumoLib) {
  return ReadFile(fileType, lumo, lumoLib);
}

// ---------------------------------------------------------------------------
// Reporters and limits

bool CShaderParser::AddError(const std::string& message) {
  status->messages.push_back(message);
  return false;
}

// The located report: file name, line number and source line of the last
// consumed token, then the message. Before the first token has been consumed
// there is no location and nothing is added.
bool CShaderParser::ReportParseError(const std::string& message) {
  std::string line;
  int32 lineNumber = 0;
  if (!tokens->GetErrorLocation(line, lineNumber)) {
    return false;
  }
  status->messages.push_back(fileName + "(" + std::to_string(lineNumber) + ")" +
                             " : Shader parsing error occurred.\n" + "> " + line + "\n" + message);
  return false;
}

bool CShaderParser::ReportUnexpectedToken() { return ReportParseError(kUnexpectedToken); }

bool CShaderParser::CheckNodeBudget() {
  if (nodeCount > kMaxNodeCount) {
    return ReportParseError(kSourceTooLarge);
  }
  return true;
}

bool CShaderParser::ReportTreeTooTall() { return ReportParseError(kNestingTooDeep); }

CShaderParser::CNestingLevel::CNestingLevel(CShaderParser& parser)
    : parser(parser), entered(parser.nestingDepth < kMaxNestingDepth) {
  if (entered) {
    ++parser.nestingDepth;
  } else {
    parser.ReportParseError(kNestingTooDeep);
  }
}

CShaderParser::CNestingLevel::~CNestingLevel() {
  if (entered) {
    --parser.nestingDepth;
  }
}

// ---------------------------------------------------------------------------
// End of the token list and the current token

// The end: the last token has been consumed (the storage's cursor then
// stands past the list), or only line feeds are left (the cursor then parks
// on the last of them). Either way the current token is the no-token value,
// so a source reads the same with and without a final line feed; the located
// report still names the last token consumed.
bool CShaderParser::IsAtEnd() const { return Current().type == TOKEN_NONE; }

// The token at the cursor, or the no-token value at the end. The token list
// does not change while it is parsed, so Current() looks the token up again
// only when the cursor has moved; nobody but the parser moves it.
const SToken& CShaderParser::LookUpCurrent() const {
  currentIndex = tokens->GetIndex();
  const SToken* token = tokens->TokenAt(currentIndex);
  currentToken = token == nullptr || token->type == TOKEN_NEWLINE ? &noToken : token;
  ClassifyCurrentOperator();
  return *currentToken;
}

void CShaderParser::Consume() {
  if (!IsAtEnd()) {
    tokens->Next();
  }
}

// ---------------------------------------------------------------------------
// Token primitives

bool CShaderParser::AcceptCloseBrace() { return Accept("}"); }

bool CShaderParser::Expect(const char* text) {
  const SToken& token = Current();
  if (token.type == TOKEN_NONE) {
    return AddError(kUnexpectedEnd);
  }
  if (!HasText(token, text)) {
    return AddError(UnexpectedTokenMessage(token));
  }
  tokens->Next();
  return true;
}

bool CShaderParser::ReadNumber(SToken& token) {
  const SToken& current = Current();
  if (current.type == TOKEN_NONE) {
    return AddError(kUnexpectedEnd);
  }
  if (current.type != TOKEN_NUMBER) {
    return AddError(UnexpectedTokenMessage(current));
  }
  token = current;
  tokens->Next();
  return true;
}

// At the end the current token is the no-token value, so the message is
// "Unexpected token: " directly followed by the line feed.
bool CShaderParser::ReadTokenOfType(ETokenType type, std::string& text) {
  const SToken& token = Current();
  if (token.type != type) {
    return AddError(UnexpectedTokenMessage(token));
  }
  text = token.text;
  Consume();
  return true;
}

bool CShaderParser::ReadIdentifier(std::string& text) { return ReadTokenOfType(TOKEN_IDENTIFIER, text); }

bool CShaderParser::ReadDirectiveName(std::string& text) { return ReadTokenOfType(TOKEN_DIRECTIVE, text); }

bool CShaderParser::ReadStringLiteral(std::string& text) { return ReadTokenOfType(TOKEN_STRING, text); }

bool CShaderParser::ReadTypeName(std::string& text) {
  std::string name = TryReadTypeName();
  if (name.empty()) {
    return AddError(UnexpectedTokenMessage(Current()));
  }
  text = std::move(name);
  return true;
}

// A type name is a key of the type table matched by text, or an identifier
// (a struct name) followed by another identifier (the declared name).
std::string CShaderParser::TryReadTypeName() {
  const SToken& token = Current();
  if (token.type == TOKEN_NONE) {
    return std::string();
  }
  const bool isTableType = IsTableTypeWord(token);
  const bool isStructType = token.type == TOKEN_IDENTIFIER && NextIsIdentifier(*tokens);
  if (!isTableType && !isStructType) {
    return std::string();
  }
  std::string name = token.text;
  Consume();
  return name;
}

std::string CShaderParser::TryReadName() {
  const SToken& token = Current();
  if (token.type != TOKEN_IDENTIFIER && token.type != TOKEN_TYPE_NAME) {
    return std::string();
  }
  std::string name = token.text;
  Consume();
  return name;
}

// Whether the token's text is a key of the type table. The tokenizer makes
// every word that is such a key a TOKEN_TYPE_NAME and no other word one, and
// no identifier, number, symbol or directive word has such a text; only a
// string literal can hold any text, so only its text is looked up.
bool CShaderParser::IsTableTypeWord(const SToken& token) const {
  if (token.type == TOKEN_TYPE_NAME) {
    return true;
  }
  return token.type == TOKEN_STRING && param->GetTypeTable().count(token.text) != 0;
}

bool CShaderParser::IsStringLiteral() const { return Current().type == TOKEN_STRING; }

// ---------------------------------------------------------------------------
// Lookaheads

bool CShaderParser::IsStructStart() { return Peek("struct"); }

bool CShaderParser::IsDirectiveStart() { return Peek("#"); }

// A type name, a name and "(": what follows is a function definition.
bool CShaderParser::IsFunctionStart() {
  const int32 start = tokens->GetIndex();
  const bool isFunction = !TryReadTypeName().empty() && !TryReadName().empty() && Accept("(");
  tokens->SetIndex(start);
  return isFunction;
}

bool CShaderParser::IsDeclarationStart() const {
  const SToken& token = Current();
  if (token.type == TOKEN_NONE) {
    return false;
  }
  if (IsTableTypeWord(token)) {
    return true;
  }
  return token.type == TOKEN_IDENTIFIER && NextIsIdentifier(*tokens);
}

// ---------------------------------------------------------------------------
// Node factories

CShaderParser::NodePtr CShaderParser::MakeNode(int32 type) {
  auto node = std::allocate_shared<SASTNode>(SNodeAllocator<SASTNode>(arena));
  node->type = type;
  ++nodeCount;
  return node;
}

CShaderParser::NodePtr CShaderParser::MakeUnaryNode(int32 type, const NodePtr& left) {
  NodePtr node = MakeNode(type);
  node->left = left;
  return node;
}

// The node takes the text of the token at the cursor: for an operator, the
// token after its right operand.
CShaderParser::NodePtr CShaderParser::MakeBinaryNode(int32 type, const NodePtr& left, const NodePtr& right) {
  NodePtr node = MakeNode(type);
  node->left = left;
  node->right = right;
  left->isLeft = true;
  right->isLeft = false;
  node->text = Current().text;
  return node;
}

CShaderParser::NodePtr CShaderParser::MakeNumberNode(const std::string& text) {
  NodePtr node = MakeNode(NODE_NUMBER);
  node->text = text;
  return node;
}

CShaderParser::NodePtr CShaderParser::MakeStringNode(const std::string& text) {
  NodePtr node = MakeNode(NODE_STRING);
  node->text = text;
  return node;
}

CShaderParser::NodePtr CShaderParser::MakeTypeNode(const std::string& text) {
  NodePtr node = MakeNode(NODE_TYPE);
  node->text = text;
  return node;
}

CShaderParser::NodePtr CShaderParser::MakeSemanticNameNode(const std::string& text) {
  NodePtr node = MakeNode(NODE_SEMANTIC_NAME);
  node->text = text;
  return node;
}

// A declared variable; its name goes through the name rule, so an
// object-like macro of that name gives its value. Sets lastHeight.
bool CShaderParser::MakeVariableNode(const std::string& typeName, const std::string& name, NodePtr& out) {
  NodePtr nameNode;
  if (!MakeNameNode(name, nameNode)) {
    return false;
  }
  const int32 nameHeight = lastHeight;
  out = MakeNode(NODE_VAR_DECL);
  out->left = MakeTypeNode(typeName);
  out->left->isLeft = true;
  out->right = nameNode;
  out->right->isLeft = false;
  return Measured(1 + std::max(1, nameHeight));
}

CShaderParser::NodePtr CShaderParser::MakePreprocessorNode(const std::shared_ptr<SASTPreprocessor>& directive) {
  NodePtr node = MakeNode(NODE_PREPROCESSOR);
  node->preprocessor = directive;
  return node;
}

}  // namespace shaderengine
