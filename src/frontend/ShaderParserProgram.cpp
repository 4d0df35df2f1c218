// Shader programs and library bodies, directive lines, structs and functions.
#include <algorithm>
#include <string_view>
#include <utility>

#include "frontend/ShaderParser.h"

namespace shaderengine {

namespace {

const char* const kPreprocessorFailure = "Failed to read preprocessor.\n";

constexpr size_t kFirstFunctionCapacity = 16;
constexpr size_t kFirstArgumentCapacity = 4;

struct SDirectiveWord {
  std::string_view word;
  int32 type;
};

constexpr SDirectiveWord kDirectiveWords[] = {
    {"version", PREPROCESSOR_VERSION}, {"include", PREPROCESSOR_INCLUDE}, {"define", PREPROCESSOR_DEFINE},
    {"pragma", PREPROCESSOR_PRAGMA},   {"ifdef", PREPROCESSOR_IFDEF},     {"if", PREPROCESSOR_IF},
    {"ifndef", PREPROCESSOR_IFNDEF},   {"else", PREPROCESSOR_ELSE},       {"elif", PREPROCESSOR_ELIF},
    {"endif", PREPROCESSOR_ENDIF},
};

int32 FindDirectiveType(std::string_view word) {
  for (const SDirectiveWord& entry : kDirectiveWords) {
    if (word == entry.word) {
      return entry.type;
    }
  }
  return PREPROCESSOR_NONE;
}

bool IsPrecisionQualifier(const std::string& word) { return word == "highp" || word == "mediump" || word == "lowp"; }

}  // namespace

// ReadShaderProgram: [ "shader" IDENTIFIER ] "{" { Function | Struct |
//   Directive | Statement } "}"
// Opening the block empties the macro table; closing it does not.
bool CShaderParser::ReadShaderProgram(const std::shared_ptr<SASTShaderProgram>& program,
                                      std::string& shaderTypeWord, bool withHeader) {
  if (withHeader && (!Expect("shader") || !ReadIdentifier(shaderTypeWord))) {
    return ReportUnexpectedToken();
  }
  if (!Expect("{")) {
    return ReportUnexpectedToken();
  }
  macros.clear();
  macroNameLengths = 0;
  while (!AcceptCloseBrace()) {
    if (IsFunctionStart()) {
      std::shared_ptr<SFunction> function;
      if (!ReadFunction(function)) {
        return AddError("Failed to read function.\n");
      }
      if (program->functions.empty()) {
        // Libraries hold a few functions to a few dozen; room for several at
        // once instead of regrowing from one.
        program->functions.reserve(kFirstFunctionCapacity);
      }
      program->functions.push_back(function);
    } else if (IsStructStart()) {
      SParsedNode structNode;
      if (!ReadStruct(structNode)) {
        return AddError("Failed to read struct declaration.\n");
      }
      program->structs.push_back(std::move(structNode.node));
    } else if (!IsDirectiveStart()) {
      SParsedNode statement;
      if (!ReadStatement(statement)) {
        return AddError("Failed to read global variable.\n");
      }
      program->globals.push_back(std::move(statement.node));
    } else if (!ReadProgramDirective(*program)) {
      return false;
    }
  }
  return true;
}

bool CShaderParser::ReadItemDirective(std::shared_ptr<SASTPreprocessor>& directive) {
  if (!ReadPreprocessor(directive)) {
    return AddError(kPreprocessorFailure);
  }
  if (directive->args.empty()) {
    return ReportParseError(kPreprocessorFailure);
  }
  return true;
}

// A directive among the items of a program: #define enters the macro table
// (the first record of a name stays), #include names a library, and
// "#pragma precision QUALIFIER TYPE" sets a precision once per type.
bool CShaderParser::ReadProgramDirective(SASTShaderProgram& program) {
  std::shared_ptr<SASTPreprocessor> directive;
  if (!ReadItemDirective(directive)) {
    return false;
  }
  const auto& args = directive->args;
  switch (directive->type) {
    case PREPROCESSOR_DEFINE:
      macros.emplace(args[0]->text, directive);
      macroNameLengths |= NameLengthBit(args[0]->text.size());
      program.defines.insert(directive);
      break;
    case PREPROCESSOR_INCLUDE:
      program.includes.insert(args[0]->text);
      break;
    case PREPROCESSOR_PRAGMA:
      if (args.size() == 3 && args[0]->text == "precision" && IsPrecisionQualifier(args[1]->text)) {
        const uint32 type = param->GetTypeId(args[2]->text);
        if (type != TYPE_UNKNOWN) {
          program.precisions.emplace(type, args[1]->text);
        }
      }
      break;
    default:
      // The parser performs no conditional compilation.
      break;
  }
  return true;
}

// ReadPreprocessor: "#" DIRECTIVE { Expression } up to the end of its line
// The line ends at its line feed, also within an argument, and at the end of
// the source with or without a final line feed.
bool CShaderParser::ReadPreprocessor(std::shared_ptr<SASTPreprocessor>& directive, int32& argumentHeight) {
  directive = MakeDirective();
  if (!Expect("#") || !ReadDirectiveName(directive->name)) {
    return ReportUnexpectedToken();
  }
  directive->type = FindDirectiveType(directive->name);
  if (directive->type == PREPROCESSOR_NONE) {
    return ReportParseError("Unknown preprocessor directive: " + directive->name + "\n");
  }
  argumentHeight = 0;
  if (tokens->IsNewLineBefore() || IsAtEnd()) {
    return true;
  }
  // The arguments are read as if the source ended with the line: no
  // expression can take a token of the next line ("#ifdef A" followed by a
  // line "--x;" keeps A alone), and the whole source is back however the
  // reading ends.
  class CLineOnly {
   public:
    explicit CLineOnly(CShaderParser& parser) : parser(parser), wholeCount(parser.tokens->LimitToLine()) {}
    ~CLineOnly() {
      parser.tokens->EndLineLimit(wholeCount);
      parser.FollowCursor();
    }
    CLineOnly(const CLineOnly&) = delete;
    CLineOnly& operator=(const CLineOnly&) = delete;

   private:
    CShaderParser& parser;
    const std::int32_t wholeCount;
  };
  const CLineOnly lineOnly(*this);
  while (!IsAtEnd()) {
    SParsedNode argument;
    if (!ReadExpression(argument)) {
      return false;
    }
    argumentHeight = std::max(argumentHeight, argument.height);
    if (directive->args.empty()) {
      directive->args.reserve(kFirstArgumentCapacity);
    }
    directive->args.push_back(std::move(argument.node));
  }
  return true;
}

// ReadStruct: "struct" IDENTIFIER "{" { Statement } "}" ";"
bool CShaderParser::ReadStruct(SParsedNode& out) {
  out.node = MakeNode(NODE_STRUCT);
  if (!Expect("struct") || !ReadIdentifier(out.node->text) || !Expect("{")) {
    return ReportUnexpectedToken();
  }
  int32 tallest = 0;
  while (!Accept("}")) {
    SParsedNode member;
    if (!ReadStatement(member)) {
      return false;
    }
    tallest = std::max(tallest, member.height);
    out.node->children.push_back(std::move(member.node));
  }
  if (!Expect(";")) {
    return ReportUnexpectedToken();
  }
  return Measured(out, 1 + tallest);
}

// ReadFunction: TypeName IDENTIFIER "(" ParameterList ")" Statement
bool CShaderParser::ReadFunction(std::shared_ptr<SFunction>& function) {
  function = std::make_shared<SFunction>();
  if (!ReadTypeName(function->returnType) || !ReadIdentifier(function->name) || !Expect("(")) {
    return ReportUnexpectedToken();
  }
  if (!ReadParameterList(function->params)) {
    return false;
  }
  if (!Expect(")")) {
    return ReportUnexpectedToken();
  }
  SParsedNode body;
  if (!ReadStatement(body)) {
    return false;
  }
  function->body = std::move(body.node);
  return true;
}

}  // namespace shaderengine
