// The recursive-descent parser of the LUMO language: reads the token list of
// one source into a shader or library descriptor and appends what it cannot
// read to the compiler's message list, innermost reader first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/CommonCompileParam.h"
#include "frontend/CompileResults.h"
#include "frontend/CompileStatus.h"
#include "frontend/NodeArena.h"
#include "frontend/SyntaxTree.h"
#include "frontend/TokenStorage.h"

namespace shaderengine {

class CShaderParser {
 public:
  // Limits that keep hostile sources from exhausting the stack, the time or
  // the memory of a compile. Statements, expressions (each parenthesis, call
  // argument, index and initialiser) and prefix operators that are open at
  // once count together against the nesting limit.
  static constexpr int32 kMaxNestingDepth = 256;
  // The longest path from the root of a statement, parameter or directive
  // argument to a leaf; every pass over a tree recurses at most this deep.
  static constexpr int32 kMaxTreeHeight = 1024;
  // Nodes made by one parse, macro copies included.
  static constexpr std::size_t kMaxNodeCount = 1000000;

  CShaderParser(const std::shared_ptr<CTokenStorage>& tokens, const std::shared_ptr<SCompileStatus>& status,
                const std::shared_ptr<CCommonCompileParam>& param, const std::string& fileName);
  virtual ~CShaderParser();
  CShaderParser(const CShaderParser&) = delete;
  CShaderParser& operator=(const CShaderParser&) = delete;

  // Reads the whole file; fills the descriptor that matches its keyword and
  // sets the file type.
  bool Parse(EFileType* fileType, const std::shared_ptr<SAstLUMODescriptor>& lumo,
             const std::shared_ptr<SAstLUMOLibDescriptor>& lumoLib);

 private:
  using NodePtr = std::shared_ptr<SASTNode>;

  // What a reader of a tree hands out: the tree and its height, the longest
  // path from its root to a leaf in nodes, directive arguments included.
  struct SParsedNode {
    NodePtr node;
    int32 height = 0;
  };

  // Counts one level of nesting while it lives. Past the limit it reports
  // "Nesting is too deep." and is not entered, and the reader fails.
  class CNestingLevel {
   public:
    explicit CNestingLevel(CShaderParser& owner)
        : parser(owner), entered(owner.nestingDepth < kMaxNestingDepth) {
      if (entered) {
        ++parser.nestingDepth;
      } else {
        parser.ReportNestingTooDeep();
      }
    }
    ~CNestingLevel() {
      if (entered) {
        --parser.nestingDepth;
      }
    }
    CNestingLevel(const CNestingLevel&) = delete;
    CNestingLevel& operator=(const CNestingLevel&) = delete;
    bool Entered() const { return entered; }

   private:
    CShaderParser& parser;
    bool entered;
  };

  // The reporters return false, so that a reader reports and fails in one
  // statement.
  bool AddError(const std::string& message);
  bool ReportParseError(const std::string& message);
  bool ReportUnexpectedToken();

  // Limits.
  bool CheckNodeBudget();
  // Every reader that hands out a tree gives it its height here; a tree
  // that would be too tall for the recursive passes over it fails, here or,
  // for a tree that is still growing, in CheckHeight.
  bool Measured(SParsedNode& out, int32 height) {
    out.height = height;
    return CheckHeight(out);
  }
  bool CheckHeight(const SParsedNode& tree) {
    if (tree.height > kMaxTreeHeight) {
      return ReportNestingTooDeep();
    }
    return true;
  }
  bool ReportNestingTooDeep();
  // The node budget is spent: "Source is too large."
  bool ReportSourceTooLarge();

  // End of the token list and the current token.
  // The end: the last token has been consumed (the storage's cursor then
  // stands past the list), or only line feeds are left (the cursor then parks
  // on the last of them). Either way the current token is the no-token value,
  // so a source reads the same with and without a final line feed; the
  // located report still names the last token consumed.
  bool IsAtEnd() const { return Current().type == TOKEN_NONE; }
  // The token at the cursor, or the no-token value at the end: worked out
  // by FollowCursor() whenever the parser has moved the cursor, since
  // nobody else moves it and the list does not change while it is parsed.
  const SToken& Current() const { return *currentToken; }
  void FollowCursor() {
    const SToken* token = tokens->TokenAt(tokens->GetIndex());
    currentToken = token == nullptr || token->type == TOKEN_NEWLINE ? &noToken : token;
  }
  // One token on: the storage's step (over line feeds), then the token
  // found there.
  void Step() {
    const SToken* token = tokens->Advance();
    currentToken = token == nullptr ? &noToken : token;
  }
  void Consume() {
    if (!IsAtEnd()) {
      Step();
    }
  }

  // Token primitives: whether the token at the cursor has a written text,
  // taking it (Accept) or leaving it (Peek).
  bool Accept(const char* text) {
    const SToken& token = Current();
    if (token.type == TOKEN_NONE || !HasText(token, text)) {
      return false;
    }
    Step();
    return true;
  }
  bool AcceptCloseBrace();
  bool Peek(const char* text) {
    const SToken& token = Current();
    return token.type != TOKEN_NONE && HasText(token, text);
  }
  // token.text == text, compared in place byte by byte, stopping at the
  // first that differs (most tokens differ in their first); the token text
  // is compared by its length, so a NUL byte inside it never ends the
  // comparison early.
  static bool HasText(const SToken& token, const char* text) {
    const char* data = token.text.data();
    const size_t size = token.text.size();
    size_t i = 0;
    for (; text[i] != '\0'; ++i) {
      if (i == size || data[i] != text[i]) {
        return false;
      }
    }
    return i == size;
  }
  // Accept, or report what stands at the cursor and fail.
  bool Expect(const char* text) {
    if (Accept(text)) {
      return true;
    }
    return ReportExpected();
  }
  bool ReportExpected();
  bool ReadNumber(SToken& token);
  bool ReadTokenOfType(ETokenType type, std::string& text);
  bool ReadTokenOfType(ETokenType type, std::string_view& text);
  bool ReadIdentifier(std::string& text);
  bool ReadIdentifier(std::string_view& text);
  bool ReadDirectiveName(std::string& text);
  bool ReadStringLiteral(std::string& text);
  bool ReadTypeName(std::string& text);
  bool ReadTypeName(std::string_view& text);
  // The names these read are views of the token texts, valid for the parse.
  std::string_view TryReadTypeName();
  std::string_view TryReadName() {
    const SToken& token = Current();
    if (token.type != TOKEN_IDENTIFIER && token.type != TOKEN_TYPE_NAME) {
      return std::string_view();
    }
    const std::string_view name = token.text;
    Consume();
    return name;
  }
  bool IsStringLiteral() const;
  // Whether the token's text is a key of the type table. The tokenizer makes
  // every word that is such a key a TOKEN_TYPE_NAME and no other word one,
  // and no identifier, number, symbol or directive word has such a text;
  // only a string literal can hold any text, so only its text is looked up.
  bool IsTableTypeWord(const SToken& token) const {
    return token.type == TOKEN_TYPE_NAME || (token.type == TOKEN_STRING && IsStringTypeWord(token));
  }
  bool IsStringTypeWord(const SToken& token) const;

  // Lookaheads; the cursor is where it was afterwards.
  bool IsStructStart();
  bool IsDirectiveStart();
  bool IsFunctionStart();
  bool IsDeclarationStart() const;

  // Node factories. A node's child lists live in the arena with it; a text
  // is made in place with it.
  NodePtr MakeNode(int32 type) {
    SASTNode* node = arena->MakeDense<SASTNode>(arena.get());
    node->type = type;
    ++nodeCount;
    return UnownedPointer(node);
  }
  std::shared_ptr<SASTPreprocessor> MakeDirective();
  // Gives every record pointer into this parse's arena a share of it.
  void ShareArenaWithRecords(SAstLUMODescriptor* lumo, SAstLUMOLibDescriptor* lumoLib) const;
  NodePtr MakeUnaryNode(int32 type, const NodePtr& left) {
    NodePtr node = MakeNode(type);
    node->left = left;
    return node;
  }
  // The node takes the text of the token at the cursor: for an operator,
  // the token after its right operand.
  NodePtr MakeBinaryNode(int32 type, const NodePtr& left, const NodePtr& right) {
    NodePtr node = MakeTextNode(type, Current().text);
    node->left = left;
    node->right = right;
    left->isLeft = true;
    right->isLeft = false;
    return node;
  }
  // A leaf that carries a text: a number, string, type word, semantic or name.
  NodePtr MakeTextNode(int32 type, std::string_view text) {
    ++nodeCount;
    return UnownedPointer(arena->MakeDense<SASTNode>(type, text, arena.get()));
  }
  bool MakeVariableNode(std::string_view typeName, std::string_view name, SParsedNode& out);
  bool MakeNameNode(std::string_view name, SParsedNode& out);
  NodePtr MakePreprocessorNode(const std::shared_ptr<SASTPreprocessor>& directive);

  // File, pass and blocks.
  bool ReadFile(EFileType* fileType, const std::shared_ptr<SAstLUMODescriptor>& lumo,
                const std::shared_ptr<SAstLUMOLibDescriptor>& lumoLib);
  bool ReadVersion(int32& version);
  bool ReadLUMO(const std::shared_ptr<SAstLUMODescriptor>& lumo);
  bool ReadLUMOLib(const std::shared_ptr<SAstLUMOLibDescriptor>& lumoLib);
  bool ReadShaderPass(const std::shared_ptr<SAstLUMODescriptor>& lumo);
  bool ReadPassShaderBlock(SASTShaderPassDescriptor& pass);
  bool ReadPassDirective(SASTShaderPassDescriptor& pass);
  bool FindShaderType(const std::string& word, int32& shaderType);
  bool ReadStatementBlock(const std::string& word, std::string* shaderTypeWord, const char* statementFailure,
                          std::vector<NodePtr>& statements);
  bool ReadAttributeBlock(std::shared_ptr<SASTShaderAttribute>& block);
  bool ReadUniformBlock(std::string& shaderTypeWord, std::shared_ptr<SASTShaderUniform>& block);
  bool ReadInputBlock(std::string& shaderTypeWord, std::shared_ptr<SASTShaderInput>& block);
  bool ReadOutputBlock(std::string& shaderTypeWord, std::shared_ptr<SASTShaderOutput>& block);
  bool ReadRenderParamBlock(std::shared_ptr<SASTRenderParam>& block);
  bool ReadVariantBlock(std::shared_ptr<SASTShaderVariant>& block);

  // Programs, directive lines, structs and functions.
  bool ReadShaderProgram(const std::shared_ptr<SASTShaderProgram>& program, std::string& shaderTypeWord,
                         bool withHeader);
  bool ReadProgramDirective(SASTShaderProgram& program);
  // argumentHeight receives the height of the tallest argument (0 for none).
  bool ReadPreprocessor(std::shared_ptr<SASTPreprocessor>& directive, int32& argumentHeight);
  bool ReadPreprocessor(std::shared_ptr<SASTPreprocessor>& directive) {
    int32 argumentHeight = 0;
    return ReadPreprocessor(directive, argumentHeight);
  }
  // ReadPreprocessor of a directive among the items of a pass or a program,
  // which must name at least one argument.
  bool ReadItemDirective(std::shared_ptr<SASTPreprocessor>& directive);
  bool ReadStruct(SParsedNode& out);
  bool ReadFunction(std::shared_ptr<SFunction>& function);

  // Statements and declarations.
  bool ReadStatement(SParsedNode& out);
  bool ReadReturn(SParsedNode& out);
  bool ReadBlock(SParsedNode& out);
  bool ReadIf(SParsedNode& out);
  bool ReadConditionalBody(SParsedNode& branch);
  bool ReadFor(SParsedNode& out);
  bool ReadExpressionStatement(SParsedNode& out);
  bool ReadDirectiveStatement(SParsedNode& out);
  bool ReadDeclaration(bool isStatement, SParsedNode& out);
  bool ReadParameterList(std::vector<NodePtr>& params);
  bool ReadCallArguments(std::string name, SParsedNode& out);

  // Expressions, lowest level first.
  bool ReadExpression(SParsedNode& out);
  bool ReadAssignment(SParsedNode& out);
  bool ReadAssignedValue(int32 type, SParsedNode& out);
  bool ReadBinary(int32 minLevel, SParsedNode& out);
  bool ReadUnary(SParsedNode& out);
  bool ReadPrefixOperand(int32 type, SParsedNode& out);
  bool ReadPostfix(SParsedNode& out);
  bool ReadIndexSuffix(SParsedNode& out);
  bool ReadPrimary(SParsedNode& out);
  bool ReadNameOrCall(SParsedNode& out);
  bool ReadLiteral(SParsedNode& out);
  int32 AcceptBinaryOperator(int32 level);
  int32 AcceptPrefixOperator();
  bool CombineBinary(int32 type, SParsedNode& out, const SParsedNode& right);

  // Macro expansion on trees.
  bool CopyMacroTree(const NodePtr& source, NodePtr& copy);
  NodePtr CopyIntoArena(const SASTNode& source);
  bool ExpandMacro(SParsedNode& call, const std::shared_ptr<SASTPreprocessor>& directive, int32 argumentHeight);
  bool SubstituteMacroParameters(NodePtr& node, const std::map<std::string, NodePtr>& parameters);

  std::shared_ptr<SCompileStatus> status;
  std::shared_ptr<CCommonCompileParam> param;
  std::string fileName;
  std::shared_ptr<CTokenStorage> tokens;
  // Where the nodes and directive records of this parse live; the parser
  // and, once the parse ends, the descriptors' records own it.
  std::shared_ptr<CNodeArena> arena;
  // The #define records of the block being read, by defined name.
  std::map<std::string, std::shared_ptr<SASTPreprocessor>, std::less<>> macros;
  // One bit per length of the defined names (63 for every longer one): most
  // names have a length no defined name has and need no lookup.
  std::uint64_t macroNameLengths = 0;
  static std::uint64_t NameLengthBit(std::size_t length) { return std::uint64_t{1} << (length < 63 ? length : 63); }
  bool MayBeMacro(std::string_view name) const { return (macroNameLengths & NameLengthBit(name.size())) != 0; }

  // Statements, expressions and prefix operators open at this moment.
  int32 nestingDepth = 0;
  // Nodes made so far by this parse.
  std::size_t nodeCount = 0;
  // The no-token value Current() gives at the end, and the token at the
  // cursor (see FollowCursor).
  const SToken noToken;
  const SToken* currentToken = &noToken;
};

}  // namespace shaderengine
