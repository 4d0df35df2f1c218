// The statement side of the node writer: blocks with their scopes and the
// entry-function prologue and epilogue, if / else if / else, for, directive
// lines, and the leaves (type names, names, numbers, booleans) with the
// replacement of built-in uniforms and the prefixes of stage inputs and
// outputs. Every other node kind goes through the operator path
// (ShaderLabExpressionWriter.cpp).
#include <tuple>

#include "shaderlab/ShaderLabGenerator.h"
#include "frontend/NodeKinds.h"

namespace shaderengine {

namespace {

// The text ZOR_LIGHT_DIR is replaced by: the light's direction is the
// negated light position of a directional light.
constexpr std::string_view kNegatedLightPrefix = "(-1.0) * ";

// Parents before which a negated light direction needs parentheses to
// keep its meaning (x / ZOR_LIGHT_DIR, ZOR_LIGHT_DIR.x * y).
bool IsOperatorParent(uint32 parentType) {
  const int32 type = static_cast<int32>(parentType);
  return type == NODE_MEMBER || type == NODE_ARR_INDEX || IsArithmetic(type) || IsComparisonOrLogical(type);
}

// Whether the node is the object of a swizzle that reads no fourth
// component (pos.xyz, pos.x): the engine's camera position has three, and
// only such a swizzle can read it as it is.
bool IsSwizzleOfThreeComponents(const SASTNode& node, const SASTNode* parent) {
  return parent && parent->type == NODE_MEMBER && parent->left.get() == &node &&
         parent->text.find_first_of("wa") == std::string::npos;
}

// Closes the scope that a block opened, on every way out of the block.
class CScopeGuard {
 public:
  explicit CScopeGuard(CVariableScopes* variables) : variables(variables) {
    if (variables) {
      variables->PushScope();
    }
  }
  ~CScopeGuard() {
    if (variables) {
      variables->PopScope();
    }
  }
  CScopeGuard(const CScopeGuard&) = delete;
  CScopeGuard& operator=(const CScopeGuard&) = delete;

 private:
  CVariableScopes* variables;
};

}  // namespace

bool CShaderLabGenerator::GenerateNode(std::string& out, const SShaderLabNodeContext& context,
                                       const SASTNode* node, uint32 parentType, const SASTNode* parent,
                                       SShaderLabNodeFlags* flags, const BlendAttributeMap* entryBody) {
  if (!node) {
    return true;
  }
  // No node is written once the text has passed the limit.
  if (!CheckTextSize()) {
    return false;
  }
  switch (node->type) {
    case NODE_BLOCK:
      return WriteBlock(out, context, *node, flags, entryBody);
    case NODE_IF:
      return WriteIf(out, context, *node, flags);
    case NODE_ELSE_IF:
      return WriteBranch(out, context, *node, flags, "else if", true);
    case NODE_ELSE:
      return WriteBranch(out, context, *node, flags, "else", false);
    case NODE_FOR:
      return WriteFor(out, context, *node, flags);
    case NODE_PREPROCESSOR:
      return WritePreprocessor(out, context, *node, flags);
    case NODE_TYPE:
      return WriteTypeName(out, *node, flags);
    case NODE_IDENTIFIER:
      return WriteIdentifier(out, context, *node, parentType, parent, flags);
    case NODE_NUMBER:
    case NODE_BOOL:
      return WriteLiteral(out, *node, flags);
    case NODE_CALL:
      return WriteCall(out, context, *node, parentType, flags);
    default:
      return WriteOperator(out, context, *node, parentType, parent, flags);
  }
}

bool CShaderLabGenerator::WriteTypeName(std::string& out, const SASTNode& node, SShaderLabNodeFlags* flags) {
  // A user struct name is written as it stands.
  const SShaderLabTypeInfo* info = typeIds.Find(node.text);
  if (info == nullptr || info->id == TYPE_UNKNOWN) {
    flags->type = declarations.TypeOfStruct(node.text);
    Write(out, {node.text});
    return true;
  }
  flags->type = SExpressionType::Of(info->id);
  Write(out, {info->cgName});
  return true;
}

bool CShaderLabGenerator::WriteLiteral(std::string& out, const SASTNode& node, SShaderLabNodeFlags* flags) {
  flags->type = node.type == NODE_BOOL ? SExpressionType::Of(TYPE_BOOL) : TypeOfNumber(node.text);
  Write(out, {node.text});
  return true;
}

bool CShaderLabGenerator::WriteBlock(std::string& out, const SShaderLabNodeContext& context,
                                     const SASTNode& node, SShaderLabNodeFlags* flags,
                                     const BlendAttributeMap* entryBody) {
  CScopeGuard scope(context.variables);
  // The braces stand one level further out than the statements.
  WriteLine(out, "{");
  {
    CScopedIndent statements(writer);
    const bool entry = entryBody && context.isMain && context.io;
    if (entry && !WriteEntryPrologue(out, context, *entryBody)) {
      return false;
    }
    if (!WriteChildren(out, context, node, flags)) {
      return false;
    }
    if (entry && !WriteEntryEpilogue(out, context)) {
      return false;
    }
  }
  WriteLine(out, "}");
  return true;
}

bool CShaderLabGenerator::WriteEntryPrologue(std::string& out, const SShaderLabNodeContext& context,
                                             const BlendAttributeMap& blendAttributes) {
  if (context.shaderType == SHADER_TYPE_VERTEX) {
    for (const auto& attribute : blendAttributes) {
      if (!attribute.second) {
        continue;
      }
      const std::string type = GetCgTypeName(static_cast<uint32>(attribute.second->type));
      const std::string& name = attribute.second->name;
      if (type.empty() || name.empty()) {
        continue;
      }
      if (attribute.first == VS_BLENDINDEX) {
        WriteLineOf(out, {name, " = uint4(0, 0, 0, 0);"});
      }
      if (attribute.first == VS_BLENDWEIGHT) {
        WriteLineOf(out, {name, " = float4(1.0, 0.0, 0.0, 0.0);"});
      }
    }
    WriteLine(out, "v2f ZorOutput;");
    WriteSharedStageCopies(out, true);
    return true;
  }
  if (context.shaderType == SHADER_TYPE_FRAGMENT) {
    WriteLine(out, "f2s ZorOutput;");
    WriteSharedStageCopies(out, true);
    return true;
  }
  return AddError("Invalid shader type.\n");
}

bool CShaderLabGenerator::WriteEntryEpilogue(std::string& out, const SShaderLabNodeContext& context) {
  if (context.shaderType == SHADER_TYPE_VERTEX || context.shaderType == SHADER_TYPE_FRAGMENT) {
    WriteSharedStageCopies(out, false);
    WriteLine(out, "return ZorOutput;");
    return true;
  }
  return AddError("Invalid shader type.\n");
}

bool CShaderLabGenerator::WriteChildren(std::string& out, const SShaderLabNodeContext& context,
                                           const SASTNode& node, SShaderLabNodeFlags* flags) {
  for (const std::shared_ptr<SASTNode>& child : node.children) {
    if (!GenerateNode(out, context, child.get(), 0, &node, flags)) {
      return false;
    }
  }
  return true;
}

bool CShaderLabGenerator::WriteIf(std::string& out, const SShaderLabNodeContext& context,
                                  const SASTNode& node, SShaderLabNodeFlags* flags) {
  // The header carries no line break: the body's own text follows it.
  if (!WriteBranch(out, context, node, flags, "if", true)) {
    return false;
  }
  for (const std::shared_ptr<SASTNode>& elseIf : node.elseIfs) {
    if (!GenerateNode(out, context, elseIf.get(), 0, &node, flags)) {
      return false;
    }
  }
  return GenerateNode(out, context, node.elseNode.get(), 0, &node, flags);
}

bool CShaderLabGenerator::WriteBranch(std::string& out, const SShaderLabNodeContext& context,
                                      const SASTNode& node, SShaderLabNodeFlags* flags, std::string_view word,
                                      bool withCondition) {
  if (withCondition) {
    // The condition is written straight into out, between its parentheses.
    Write(out, {writer.GetIndent(), word, "("});
    if (!GenerateNode(out, context, node.condition.get(), 0, &node, flags)) {
      return false;
    }
    Write(out, {")"});
  } else {
    Write(out, {writer.GetIndent(), word});
  }
  return WriteChildren(out, context, node, flags);
}

bool CShaderLabGenerator::WriteFor(std::string& out, const SShaderLabNodeContext& context, const SASTNode& node,
                                   SShaderLabNodeFlags* flags) {
  // A for opens no scope: a variable of its initialiser stays visible after it.
  // The header is written straight into out.
  Write(out, {writer.GetIndent(), "for", "("});
  if (!GenerateNode(out, context, node.init.get(), 0, &node, flags)) {
    return false;
  }
  Write(out, {";"});
  if (!GenerateNode(out, context, node.condition.get(), 0, &node, flags)) {
    return false;
  }
  Write(out, {";"});
  if (!GenerateNode(out, context, node.step.get(), 0, &node, flags)) {
    return false;
  }
  Write(out, {")"});
  return WriteChildren(out, context, node, flags);
}

bool CShaderLabGenerator::WritePreprocessor(std::string& out, const SShaderLabNodeContext& context,
                                            const SASTNode& node, SShaderLabNodeFlags* flags) {
  if (!node.preprocessor) {
    return false;
  }
  // The blank after the word stays also without arguments; several
  // arguments are joined by one blank, so a name and its value stay apart.
  const SASTPreprocessor& directive = *node.preprocessor;
  std::string line;
  Write(line, {writer.GetIndent(), "#", directive.name, " "});
  for (std::size_t i = 0; i < directive.args.size(); ++i) {
    if (i > 0) {
      Write(line, {" "});
    }
    // The name a #define defines is a macro name, not a use of the stage
    // value, local or global of that name: it is written as it stands.
    const SASTNode* argument = directive.args[i].get();
    if (i == 0 && directive.type == PREPROCESSOR_DEFINE && argument && argument->type == NODE_IDENTIFIER) {
      Write(line, {argument->text});
      continue;
    }
    if (!GenerateNode(line, context, argument, 0, &node, flags)) {
      return false;
    }
  }
  Write(out, {line, "\n"});
  return true;
}

bool CShaderLabGenerator::WriteIdentifier(std::string& out, const SShaderLabNodeContext& context,
                                          const SASTNode& node, uint32 parentType, const SASTNode* parent,
                                          SShaderLabNodeFlags* flags) {
  // The same as ReplaceBuiltinUniform and the prefix functions below, but
  // written straight into out instead of through a copy of the name.
  const std::string& text = node.text;
  const std::size_t* builtin =
      builtinUniformFilter.MayContain(text) ? builtinUniformIndex.Find(text) : nullptr;
  if (builtin) {
    const CCommonCompileParam::SBuiltinUniformEntry& uniform = GetCommonCompileParam()->GetBuiltinUniformEntry(*builtin);
    const std::string_view name = uniform.unityName;
    if (name.empty()) {
      // The shadow-map and instance-data uniforms: the built-in Cg text
      // reaches the engine's shadow map through its own macros, and the
      // engine has no uniform for the program to name.
      return AddError(text + " has no ShaderLab counterpart.\n");
    }
    flags->type = SExpressionType::Of(uniform.type);
    if (name == "_WorldSpaceLightPos0") {
      if (IsOperatorParent(parentType)) {
        Write(out, {"(", kNegatedLightPrefix, name, ")"});
      } else {
        Write(out, {kNegatedLightPrefix, name});
      }
    } else if (name == "_WorldSpaceCameraPos" && !IsSwizzleOfThreeComponents(node, parent)) {
      Write(out, {"float4(", name, ", 1.0)"});
    } else {
      Write(out, {name});
    }
    return true;
  }
  // The name a declaration declares is the new variable's, never a stage
  // input or output: a local of main may be named like one.
  if (parentType == NODE_VAR_DECL) {
    Write(out, {text});
    return true;
  }
  // A local or parameter hides the stage inputs and outputs and the
  // globals of its name.
  if (const SExpressionType* local = context.variables ? context.variables->Find(text) : nullptr) {
    flags->type = *local;
    NoteNameRead(text);
    Write(out, {text});
    return true;
  }
  // A free name of a library function: it may be a stage value of a
  // stage that includes the library (main, even a library's, is no such
  // function).
  if (libraryNames && !context.isMain) {
    libraryNames->insert(text);
  }
  if (context.io && (!context.ioNames || context.ioNames->MayContain(text))) {
    const auto input = context.io->inputs.find(text);
    if (input != context.io->inputs.end()) {
      flags->type = SExpressionType::Of(static_cast<uint32>(input->second->type));
      WriteStageValue(out, context, text, true);
      return true;
    }
    const auto output = context.io->outputs.find(text);
    if (output != context.io->outputs.end()) {
      flags->type = SExpressionType::Of(static_cast<uint32>(output->second->type));
      WriteStageValue(out, context, text, false);
      return true;
    }
  }
  const SExpressionType* global = declarations.FindGlobal(text);
  flags->type = global ? *global : SExpressionType();
  if (global) {
    NoteNameRead(text);
  }
  Write(out, {text});
  return true;
}

bool CShaderLabGenerator::ReplaceBuiltinUniform(std::string& name) const {
  const std::size_t* index = builtinUniformIndex.Find(name);
  if (!index) {
    return false;
  }
  const CCommonCompileParam::SBuiltinUniformEntry& uniform = GetCommonCompileParam()->GetBuiltinUniformEntry(*index);
  name = uniform.unityName;
  if (name == "_WorldSpaceLightPos0") {
    name.insert(0, kNegatedLightPrefix.data(), kNegatedLightPrefix.size());
  }
  return true;
}

bool CShaderLabGenerator::AddInputPrefix(bool isMain, std::string& name, const SShaderIO* io) {
  if (!isMain || !io || io->inputs.count(name) == 0) {
    return false;
  }
  name.insert(0, "ZorInput.");
  return true;
}

bool CShaderLabGenerator::AddOutputPrefix(bool isMain, std::string& name, const SShaderIO* io) {
  if (!isMain || !io || io->outputs.count(name) == 0) {
    return false;
  }
  name.insert(0, "ZorOutput.");
  return true;
}

}  // namespace shaderengine
