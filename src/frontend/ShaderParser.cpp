// The parser's frame: construction, the reporters and limits, the token
// primitives and lookaheads every grammar reader uses, and the node factories.
#include "frontend/ShaderParser.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>

namespace shaderengine {

namespace {

const char* const kUnexpectedToken = "An unexpected token appeared.\n";
const char* const kUnexpectedEnd = "Unexpected end of file.\n";
const char* const kNestingTooDeep = "Nesting is too deep.\n";
const char* const kSourceTooLarge = "Source is too large.\n";

std::string UnexpectedTokenMessage(const SToken& token) {
  std::string message = "Unexpected token: ";
  message.append(token.text);
  message += "\n";
  return message;
}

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
    : status(status), param(param), fileName(fileName), tokens(tokens), arena(std::make_shared<CNodeArena>()) {}

CShaderParser::~CShaderParser() = default;

// Whether it succeeds or not, what the parse put into the descriptors keeps
// its nodes alive once the parser is gone.
bool CShaderParser::Parse(EFileType* fileType, const std::shared_ptr<SAstLUMODescriptor>& lumo,
                          const std::shared_ptr<SAstLUMOLibDescriptor>& lumoLib) {
  FollowCursor();
  const bool read = ReadFile(fileType, lumo, lumoLib);
  ShareArenaWithRecords(lumo.get(), lumoLib.get());
  return read;
}

namespace {

// A pointer that owns nothing points into the arena; it becomes one that
// shares the arena. Pointers that already own (copies on the heap, records
// of an earlier parse) are left as they are.
template <typename T>
void Share(const std::shared_ptr<CNodeArena>& arena, std::shared_ptr<T>& pointer) {
  if (pointer && pointer.use_count() == 0) {
    pointer = ArenaOwnedPointer(arena, pointer.get());
  }
}

template <typename T>
void ShareAll(const std::shared_ptr<CNodeArena>& arena, std::vector<std::shared_ptr<T>>& pointers) {
  for (auto& pointer : pointers) Share(arena, pointer);
}

template <typename TBlock>
void ShareBlock(const std::shared_ptr<CNodeArena>& arena, const std::shared_ptr<TBlock>& block) {
  if (block) ShareAll(arena, block->statements);
}

void ShareProgram(const std::shared_ptr<CNodeArena>& arena, SASTShaderProgram* program) {
  if (program == nullptr) return;
  ShareAll(arena, program->globals);
  ShareAll(arena, program->structs);
  for (const auto& function : program->functions) {
    if (!function) continue;
    ShareAll(arena, function->params);
    Share(arena, function->body);
  }
  // Ordered by address, which sharing does not change.
  std::set<std::shared_ptr<SASTPreprocessor>> defines;
  for (std::shared_ptr<SASTPreprocessor> directive : program->defines) {
    Share(arena, directive);
    defines.insert(defines.end(), std::move(directive));
  }
  program->defines = std::move(defines);
}

}  // namespace

void CShaderParser::ShareArenaWithRecords(SAstLUMODescriptor* lumo, SAstLUMOLibDescriptor* lumoLib) const {
  if (lumo != nullptr) {
    for (auto& entry : lumo->passes) {
      const auto& pass = std::get<1>(entry);
      if (!pass) continue;
      ShareBlock(arena, pass->renderParam);
      ShareBlock(arena, pass->variant);
      for (auto& shaderEntry : pass->shaders) {
        const auto& shader = shaderEntry.second;
        if (!shader) continue;
        ShareBlock(arena, shader->attribute);
        ShareBlock(arena, shader->input);
        ShareBlock(arena, shader->output);
        ShareBlock(arena, shader->uniform);
        ShareProgram(arena, shader->program.get());
      }
    }
  }
  if (lumoLib != nullptr) {
    ShareProgram(arena, lumoLib->program.get());
  }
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
    return ReportSourceTooLarge();
  }
  return true;
}

// Too many open levels, or a tree too tall: the same report.
bool CShaderParser::ReportNestingTooDeep() { return ReportParseError(kNestingTooDeep); }

bool CShaderParser::ReportSourceTooLarge() { return ReportParseError(kSourceTooLarge); }

// ---------------------------------------------------------------------------
// Token primitives

bool CShaderParser::AcceptCloseBrace() { return Accept("}"); }

// The report of a failed Expect: the end, or the token that stands there.
bool CShaderParser::ReportExpected() {
  const SToken& token = Current();
  if (token.type == TOKEN_NONE) {
    return AddError(kUnexpectedEnd);
  }
  return AddError(UnexpectedTokenMessage(token));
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
  Step();
  return true;
}

// At the end the current token is the no-token value, so the message is
// "Unexpected token: " directly followed by the line feed.
bool CShaderParser::ReadTokenOfType(ETokenType type, std::string& text) {
  const SToken& token = Current();
  if (token.type != type) {
    return AddError(UnexpectedTokenMessage(token));
  }
  text = std::string(token.text);
  Consume();
  return true;
}

bool CShaderParser::ReadTokenOfType(ETokenType type, std::string_view& text) {
  const SToken& token = Current();
  if (token.type != type) {
    return AddError(UnexpectedTokenMessage(token));
  }
  text = token.text;
  Consume();
  return true;
}

bool CShaderParser::ReadIdentifier(std::string& text) { return ReadTokenOfType(TOKEN_IDENTIFIER, text); }

bool CShaderParser::ReadIdentifier(std::string_view& text) { return ReadTokenOfType(TOKEN_IDENTIFIER, text); }

bool CShaderParser::ReadDirectiveName(std::string& text) { return ReadTokenOfType(TOKEN_DIRECTIVE, text); }

bool CShaderParser::ReadStringLiteral(std::string& text) { return ReadTokenOfType(TOKEN_STRING, text); }

bool CShaderParser::ReadTypeName(std::string_view& text) {
  const std::string_view name = TryReadTypeName();
  if (name.empty()) {
    return AddError(UnexpectedTokenMessage(Current()));
  }
  text = name;
  return true;
}

bool CShaderParser::ReadTypeName(std::string& text) {
  std::string_view name;
  if (!ReadTypeName(name)) {
    return false;
  }
  text = std::string(name);
  return true;
}

// A type name is a key of the type table matched by text, or an identifier
// (a struct name) followed by another identifier (the declared name).
std::string_view CShaderParser::TryReadTypeName() {
  const SToken& token = Current();
  if (token.type == TOKEN_NONE) {
    return std::string_view();
  }
  const bool isTableType = IsTableTypeWord(token);
  const bool isStructType = token.type == TOKEN_IDENTIFIER && NextIsIdentifier(*tokens);
  if (!isTableType && !isStructType) {
    return std::string_view();
  }
  const std::string_view name = token.text;
  Consume();
  return name;
}

bool CShaderParser::IsStringTypeWord(const SToken& token) const {
  return param->GetTypeId(std::string(token.text)) != TYPE_UNKNOWN;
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
  FollowCursor();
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

std::shared_ptr<SASTPreprocessor> CShaderParser::MakeDirective() {
  return UnownedPointer(arena->Make<SASTPreprocessor>());
}

// A declared variable; its name goes through the name rule, so an
// object-like macro of that name gives its value.
bool CShaderParser::MakeVariableNode(std::string_view typeName, std::string_view name, SParsedNode& out) {
  SParsedNode nameNode;
  if (!MakeNameNode(name, nameNode)) {
    return false;
  }
  out.node = MakeNode(NODE_VAR_DECL);
  SASTNode& variable = *out.node;
  variable.left = MakeTextNode(NODE_TYPE, typeName);
  variable.left->isLeft = true;
  variable.right = std::move(nameNode.node);
  variable.right->isLeft = false;
  return Measured(out, 1 + std::max(1, nameNode.height));
}

CShaderParser::NodePtr CShaderParser::MakePreprocessorNode(const std::shared_ptr<SASTPreprocessor>& directive) {
  NodePtr node = MakeNode(NODE_PREPROCESSOR);
  node->preprocessor = directive;
  return node;
}

}  // namespace shaderengine
