// The top of the grammar: the #version line, shader and library files, the
// passes of a shader and the statement blocks of a pass.
#include <limits>
#include <utility>

#include "frontend/ShaderParser.h"

namespace shaderengine {

namespace {

// Shared by both rejections in ReadVersion, a directive of the wrong shape and a number that
// cannot be converted, so the two give the same message.
const char* const kVersionUnreadable = "Failed to read version.\n";

// The leading decimal digits of a number token as a 32-bit signed value: "007"
// gives 7 and "1.5" gives 1. False when there is no digit or the value does
// not fit.
bool ParseLeadingInteger(const std::string& text, int32& value) {
  constexpr int32 kMax = std::numeric_limits<int32>::max();
  int32 result = 0;
  size_t digits = 0;
  for (const char c : text) {
    // Stops at the first character that is not a digit, so a text such as ".5" or "-3" ends here
    // with no digits counted and is refused below.
    if (c < '0' || c > '9') {
      break;
    }
    const int32 digit = c - '0';
    // Tests before multiplying, because signed overflow is undefined. With result 214748364, digit
    // 7 gives the bound (2147483647 - 7) / 10 = 214748364 and passes, making 2147483647; digit 8
    // gives the bound 214748363 and fails.
    if (result > (kMax - digit) / 10) {
      return false;
    }
    result = result * 10 + digit;
    ++digits;
  }
  // The count tells "0" from a text without digits, since result is 0 in both cases.
  if (digits == 0) {
    return false;
  }
  // Written only on success, so a failed conversion leaves the caller's value as it was.
  value = result;
  return true;
}

}  // namespace

// ReadFile: VersionLine ( "lumo" LUMOBody | "lumolib" LUMOLibBody )
// Whatever follows the body's closing brace is not read.
bool CShaderParser::ReadFile(EFileType* fileType, const std::shared_ptr<SAstLUMODescriptor>& lumo,
                             const std::shared_ptr<SAstLUMOLibDescriptor>& lumoLib) {
  int32 version = 0;
  if (!ReadVersion(version)) {
    return false;
  }
  if (Accept("lumo")) {
    // A caller that passes no descriptor for this kind of file gets a plain failure: no message is
    // added here, and the keyword has already been consumed.
    if (!lumo) {
      return false;
    }
    // fileType is optional. It is set before the body is read, so the caller learns the kind of
    // file even when the body then fails.
    if (fileType != nullptr) {
      *fileType = FILE_TYPE_LUMO;
    }
    lumo->version = version;
    if (!ReadLUMO(lumo)) {
      // Failure lines build up from the inside out: a bad pass adds "Failed to read render pass."
      // in ReadLUMO first, and this line follows it.
      return AddError("Failed to read LUMO.\n");
    }
    return true;
  }
  if (Accept("lumolib")) {
    if (!lumoLib) {
      return false;
    }
    if (fileType != nullptr) {
      *fileType = FILE_TYPE_LUMOLIB;
    }
    lumoLib->version = version;
    if (!ReadLUMOLib(lumoLib)) {
      return AddError("Failed to read LUMOLib.\n");
    }
    return true;
  }
  return AddError("Unknown file format. Expected 'lumo' or 'lumolib'.\n");
}

// ReadVersion: "#" "version" NUMBER
// A number that does not fit a 32-bit signed integer is a bad version.
bool CShaderParser::ReadVersion(int32& version) {
  std::shared_ptr<SASTPreprocessor> directive;
  if (!ReadPreprocessor(directive)) {
    return AddError("Failed to read version preprocessor.\n");
  }
  // The argument count is tested before args[0] is touched; keep this order, as the last test
  // relies on there being an argument.
  if (directive->type != PREPROCESSOR_VERSION || directive->args.size() != 1 ||
      directive->args[0]->type != NODE_NUMBER) {
    return AddError(kVersionUnreadable);
  }
  if (!ParseLeadingInteger(directive->args[0]->text, version)) {
    return AddError(kVersionUnreadable);
  }
  return true;
}

// ReadLUMO: STRING "{" { ShaderPass } "}"
bool CShaderParser::ReadLUMO(const std::shared_ptr<SAstLUMODescriptor>& lumo) {
  // The name goes straight into the descriptor, so it may already be filled in when the brace
  // turns out to be missing.
  if (!ReadStringLiteral(lumo->name) || !Expect("{")) {
    return ReportUnexpectedToken();
  }
  // A body that closes at once is accepted and leaves the list of passes as it was.
  while (!AcceptCloseBrace()) {
    if (!ReadShaderPass(lumo)) {
      return AddError("Failed to read render pass.\n");
    }
  }
  return true;
}

// ReadLUMOLib: STRING ShaderProgram
bool CShaderParser::ReadLUMOLib(const std::shared_ptr<SAstLUMOLibDescriptor>& lumoLib) {
  if (!ReadStringLiteral(lumoLib->name)) {
    return ReportUnexpectedToken();
  }
  lumoLib->program = std::make_shared<SASTShaderProgram>();
  // Only fills the parameter: with false as the last argument the word is not used afterwards,
  // whereas ReadPassShaderBlock passes true and looks the word up.
  std::string noShaderType;
  if (!ReadShaderProgram(lumoLib->program, noShaderType, false)) {
    return AddError("Failed to read shader program.\n");
  }
  return true;
}

// ReadShaderPass: "pass" IDENTIFIER "{" { ShaderBlock | AttributeBlock |
//   UniformBlock | InputBlock | OutputBlock | RenderParamBlock | VariantBlock |
//   Directive } "}"
bool CShaderParser::ReadShaderPass(const std::shared_ptr<SAstLUMODescriptor>& lumo) {
  // Built apart from lumo and appended only after the closing brace, so a pass that fails halfway
  // never appears in lumo->passes.
  auto pass = std::make_shared<SASTShaderPassDescriptor>();
  // Both shaders exist before any block is read, because the blocks may come in any order and each
  // one stores its result through these pointers.
  pass->shaders[SHADER_TYPE_VERTEX] = std::make_shared<SASTShader>();
  pass->shaders[SHADER_TYPE_FRAGMENT] = std::make_shared<SASTShader>();
  std::string queueName;
  if (!Expect("pass") || !ReadIdentifier(queueName)) {
    return ReportUnexpectedToken();
  }
  uint32 passType = 0;
  // The pass name must be known to param; it is checked before the body, so an unknown name fails
  // without reading any block.
  if (!param->FindShaderPassType(passType, queueName)) {
    return ReportParseError("Failed to parse shader pass. Invalid ShaderPassName -> " + queueName);
  }
  if (!Expect("{")) {
    return ReportUnexpectedToken();
  }
  // An attribute block names no shader type, and its result goes to the vertex shader.
  SASTShader& vertex = *pass->shaders[SHADER_TYPE_VERTEX];
  while (!AcceptCloseBrace()) {
    std::string shaderTypeWord;
    int32 shaderType = SHADER_TYPE_VERTEX;
    // The keywords are only peeked at here, since the block readers expect and consume their own
    // keyword. Using Accept instead would make ReadStatementBlock fail on its first token.
    if (Peek("shader")) {
      if (!ReadPassShaderBlock(*pass)) {
        return false;
      }
    } else if (Peek("attribute")) {
      // A second attribute block is an error, as is a second renderparam block. Uniform, input and
      // output blocks instead replace an earlier one of the same shader type, and a later variant
      // block replaces the earlier one.
      if (vertex.attribute) {
        return ReportParseError("Attribute already exist.\n");
      }
      std::shared_ptr<SASTShaderAttribute> block;
      if (!ReadAttributeBlock(block)) {
        return AddError("Failed to read shader attribute.\n");
      }
      vertex.attribute = block;
    } else if (Peek("uniform")) {
      std::shared_ptr<SASTShaderUniform> block;
      if (!ReadUniformBlock(shaderTypeWord, block)) {
        return AddError("Failed to read shader uniform.\n");
      }
      // The type word sits between the keyword and the brace, so it is looked up only once the
      // block has been read. An invalid type is therefore reported after the block's statements
      // have been consumed.
      if (!FindShaderType(shaderTypeWord, shaderType)) {
        return false;
      }
      pass->shaders[shaderType]->uniform = block;
    } else if (Peek("input")) {
      std::shared_ptr<SASTShaderInput> block;
      if (!ReadInputBlock(shaderTypeWord, block)) {
        return AddError("Failed to read shader input.\n");
      }
      if (!FindShaderType(shaderTypeWord, shaderType)) {
        return false;
      }
      pass->shaders[shaderType]->input = block;
    } else if (Peek("output")) {
      std::shared_ptr<SASTShaderOutput> block;
      if (!ReadOutputBlock(shaderTypeWord, block)) {
        return AddError("Failed to read shader output.\n");
      }
      if (!FindShaderType(shaderTypeWord, shaderType)) {
        return false;
      }
      pass->shaders[shaderType]->output = block;
    } else if (Peek("renderparam")) {
      if (pass->renderParam) {
        return ReportParseError("RenderParam already exist.\n");
      }
      std::shared_ptr<SASTRenderParam> block;
      if (!ReadRenderParamBlock(block)) {
        return AddError("Failed to read render param.\n");
      }
      pass->renderParam = block;
    } else if (Peek("variant")) {
      std::shared_ptr<SASTShaderVariant> block;
      if (!ReadVariantBlock(block)) {
        return AddError("Failed to read shader variant.\n");
      }
      pass->variant = block;
    } else if (Peek("#")) {
      if (!ReadPassDirective(*pass)) {
        return false;
      }
    } else {
      // The located report names the line of the unknown word, so it is
      // consumed first.
      Consume();
      return ReportParseError("Unkown Shader Group.\n");
    }
  }
  // Passes keep their source order, and two passes of the same type give two entries.
  lumo->passes.emplace_back(passType, pass);
  return true;
}

// ShaderBlock: ShaderProgram with header; the program becomes the one of its
// shader type, replacing an earlier one.
bool CShaderParser::ReadPassShaderBlock(SASTShaderPassDescriptor& pass) {
  auto program = std::make_shared<SASTShaderProgram>();
  // Added before the program is read, so the set already holds this include when ReadShaderProgram
  // runs.
  program->includes.insert("LUMOCore/Common");
  std::string shaderTypeWord;
  if (!ReadShaderProgram(program, shaderTypeWord, true)) {
    return AddError("Failed to read shader program.\n");
  }
  int32 shaderType = SHADER_TYPE_VERTEX;
  if (!FindShaderType(shaderTypeWord, shaderType)) {
    return false;
  }
  // Stored last: if the program or its type word fails, the pass keeps the program it had.
  pass.shaders[shaderType]->program = program;
  return true;
}

// A directive between the items of a pass: only the extension pragma has an
// effect, every other directive is read and dropped.
bool CShaderParser::ReadPassDirective(SASTShaderPassDescriptor& pass) {
  std::shared_ptr<SASTPreprocessor> directive;
  if (!ReadItemDirective(directive)) {
    return false;
  }
  const auto& args = directive->args;
  // The type and the count are tested before args[0] is read, so a directive with fewer arguments
  // is dropped without being indexed.
  if (directive->type != PREPROCESSOR_PRAGMA || args.size() != 2 || args[0]->text != "lumo_enabled_extension") {
    return true;
  }
  const std::string& extension = args[1]->text;
  if (extension == "normal_shadowmap") {
    pass.flags.normalShadowMap = true;
  } else if (extension == "instance_data_map") {
    pass.flags.instanceDataMap = true;
  } else if (extension == "skinmesh_animation") {
    pass.flags.skinMeshAnimation = true;
  }
  return true;
}

// Turns a type word into an index for the pass's shaders. The unknown value is compared while
// still unsigned, before the cast, and shaderType is written only on success.
bool CShaderParser::FindShaderType(const std::string& word, int32& shaderType) {
  const uint32 type = param->GetShaderType(word);
  if (type == SHADER_TYPE_UNKNOWN) {
    return ReportParseError("Invalid shader type: " + word + "\n");
  }
  shaderType = static_cast<int32>(type);
  return true;
}

// StatementBlock: WORD [ IDENTIFIER ] "{" { Statement } "}"
// The block's own failure line follows a failing statement (the variant
// block has none).
bool CShaderParser::ReadStatementBlock(const std::string& word, std::string* shaderTypeWord,
                                       const char* statementFailure, std::vector<NodePtr>& statements) {
  if (!Expect(word.c_str())) {
    return ReportUnexpectedToken();
  }
  // A null shaderTypeWord means the block has no type word, as with attribute, renderparam and
  // variant; the brace must then follow the keyword directly.
  if (shaderTypeWord != nullptr && !ReadIdentifier(*shaderTypeWord)) {
    return ReportUnexpectedToken();
  }
  if (!Expect("{")) {
    return ReportUnexpectedToken();
  }
  // An empty block is valid and adds no statements.
  while (!AcceptCloseBrace()) {
    SParsedNode statement;
    if (!ReadStatement(statement)) {
      return statementFailure != nullptr ? AddError(statementFailure) : false;
    }
    // Only the node is kept, in source order. Statements read before a failing one stay in the
    // vector, but ReadShaderPass drops a block whose reader failed.
    statements.push_back(std::move(statement.node));
  }
  return true;
}

// AttributeBlock: "attribute" "{" { Statement } "}"
bool CShaderParser::ReadAttributeBlock(std::shared_ptr<SASTShaderAttribute>& block) {
  // Created before reading because the statements go directly into it, so block is set even on
  // failure and callers must go by the returned result.
  block = std::make_shared<SASTShaderAttribute>();
  return ReadStatementBlock("attribute", nullptr, "Failed to read shader attribute statement.\n", block->statements);
}

// UniformBlock: "uniform" IDENTIFIER "{" { Statement } "}"
bool CShaderParser::ReadUniformBlock(std::string& shaderTypeWord, std::shared_ptr<SASTShaderUniform>& block) {
  block = std::make_shared<SASTShaderUniform>();
  return ReadStatementBlock("uniform", &shaderTypeWord, "Failed to read shader uniform statement.\n",
                            block->statements);
}

// InputBlock: "input" IDENTIFIER "{" { Statement } "}"
bool CShaderParser::ReadInputBlock(std::string& shaderTypeWord, std::shared_ptr<SASTShaderInput>& block) {
  block = std::make_shared<SASTShaderInput>();
  return ReadStatementBlock("input", &shaderTypeWord, "Failed to read shader input statement.\n", block->statements);
}

// OutputBlock: "output" IDENTIFIER "{" { Statement } "}"
bool CShaderParser::ReadOutputBlock(std::string& shaderTypeWord, std::shared_ptr<SASTShaderOutput>& block) {
  block = std::make_shared<SASTShaderOutput>();
  return ReadStatementBlock("output", &shaderTypeWord, "Failed to read shader output statement.\n",
                            block->statements);
}

// RenderParamBlock: "renderparam" "{" { Statement } "}"
bool CShaderParser::ReadRenderParamBlock(std::shared_ptr<SASTRenderParam>& block) {
  block = std::make_shared<SASTRenderParam>();
  return ReadStatementBlock("renderparam", nullptr, "Failed to read render param statement.\n", block->statements);
}

// VariantBlock: "variant" "{" { Statement } "}"
bool CShaderParser::ReadVariantBlock(std::shared_ptr<SASTShaderVariant>& block) {
  block = std::make_shared<SASTShaderVariant>();
  // With no message of its own, a failing statement here is followed directly by the "Failed to
  // read shader variant." line of ReadShaderPass.
  return ReadStatementBlock("variant", nullptr, nullptr, block->statements);
}

}  // namespace shaderengine
