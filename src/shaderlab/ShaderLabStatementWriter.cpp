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
  explicit CScopeGuard(SShaderLabVariableTable* variables) : variables(variables) {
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
  SShaderLabVariableTable* variables;
};

}  // namespace

bool CShaderLabGenerator::GenerateNode(std::string& out, const SShaderLabNodeContext& context,
                                       const SASTNode* node, uint32 parentType, const SASTNode* parent,
                                       SShaderLabNodeFlags* flags, const BlendAttributeMap* entryBody) {
  if (!node) {
    return true;
  }
  switch (node->type) {
    case NODE_BLOCK:
      return GenerateBlock(out, context, *node, flags, entryBody);
    case NODE_IF:
      return GenerateIf(out, context, *node, flags);
    case NODE_ELSE_IF:
      return GenerateBranch(out, context, *node, flags, "else if", true);
    case NODE_ELSE:
      return GenerateBranch(out, context, *node, flags, "else", false);
    case NODE_FOR:
      return GenerateFor(out, context, *node, flags);
    case NODE_PREPROCESSOR:
      return GeneratePreprocessor(out, context, *node, flags);
    case NODE_TYPE:
      return GenerateTypeName(out, *node);
    case NODE_IDENTIFIER:
      return GenerateIdentifier(out, context, *node, parentType, parent);
    case NODE_NUMBER:
    case NODE_BOOL:
      return GenerateLiteral(out, *node);
    case NODE_CALL:
      return GenerateCall(out, context, *node, flags);
    default:
      return GenerateOperator(out, context, *node, parentType, parent, flags);
  }
}

bool CShaderLabGenerator::GenerateTypeName(std::string& out, const SASTNode& node) {
  // A user struct name is written as it stands.
  const SShaderLabTypeInfo* info = typeIds.Find(node.text);
  return info == nullptr || info->id == TYPE_UNKNOWN ? Emit(out, {node.text})
                                                     : Emit(out, {info->cgName});
}

bool CShaderLabGenerator::GenerateLiteral(std::string& out, const SASTNode& node) {
  return Emit(out, {node.text});
}

bool CShaderLabGenerator::GenerateBlock(std::string& out, const SShaderLabNodeContext& context,
                                        const SASTNode& node, SShaderLabNodeFlags* flags,
                                        const BlendAttributeMap* entryBody) {
  CScopeGuard scope(context.variables);
  // The braces stand one level further out than the statements.
  if (!EmitLine(out, "{")) {
    return false;
  }
  {
    CShaderLabScopedIndent statements(writer);
    const bool entry = entryBody && context.isMain && context.io;
    if (entry && !GenerateEntryPrologue(out, context, *entryBody)) {
      return false;
    }
    if (!GenerateChildren(out, context, node, flags)) {
      return false;
    }
    if (entry && !GenerateEntryEpilogue(out, context)) {
      return false;
    }
  }
  return EmitLine(out, "}");
}

bool CShaderLabGenerator::GenerateEntryPrologue(std::string& out, const SShaderLabNodeContext& context,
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
      if (attribute.first == VS_BLENDINDEX && !EmitLine(out, name + " = uint4(0, 0, 0, 0);")) {
        return false;
      }
      if (attribute.first == VS_BLENDWEIGHT &&
          !EmitLine(out, name + " = float4(1.0, 0.0, 0.0, 0.0);")) {
        return false;
      }
    }
    return EmitLine(out, "v2f ZorOutput;");
  }
  if (context.shaderType == SHADER_TYPE_FRAGMENT) {
    return EmitLine(out, "f2s ZorOutput;");
  }
  return AddError("Invalid shader type.\n");
}

bool CShaderLabGenerator::GenerateEntryEpilogue(std::string& out, const SShaderLabNodeContext& context) {
  if (context.shaderType == SHADER_TYPE_VERTEX || context.shaderType == SHADER_TYPE_FRAGMENT) {
    return EmitLine(out, "return ZorOutput;");
  }
  return AddError("Invalid shader type.\n");
}

bool CShaderLabGenerator::GenerateChildren(std::string& out, const SShaderLabNodeContext& context,
                                           const SASTNode& node, SShaderLabNodeFlags* flags) {
  for (const std::shared_ptr<SASTNode>& child : node.children) {
    if (!GenerateNode(out, context, child.get(), 0, &node, flags)) {
      return false;
    }
  }
  return true;
}

bool CShaderLabGenerator::GenerateIf(std::string& out, const SShaderLabNodeContext& context,
                                     const SASTNode& node, SShaderLabNodeFlags* flags) {
  // The header carries no line break: the body's own text follows it.
  if (!GenerateBranch(out, context, node, flags, "if", true)) {
    return false;
  }
  for (const std::shared_ptr<SASTNode>& elseIf : node.elseIfs) {
    if (!GenerateNode(out, context, elseIf.get(), 0, &node, flags)) {
      return false;
    }
  }
  return GenerateNode(out, context, node.elseNode.get(), 0, &node, flags);
}

bool CShaderLabGenerator::GenerateBranch(std::string& out, const SShaderLabNodeContext& context,
                                         const SASTNode& node, SShaderLabNodeFlags* flags,
                                         std::string_view word, bool withCondition) {
  if (withCondition) {
    // The condition is written straight into out, between its parentheses.
    if (!Emit(out, {writer.GetIndent(), word, "("}) ||
        !GenerateNode(out, context, node.condition.get(), 0, &node, flags) || !Emit(out, {")"})) {
      return false;
    }
  } else if (!Emit(out, {writer.GetIndent(), word})) {
    return false;
  }
  return GenerateChildren(out, context, node, flags);
}

bool CShaderLabGenerator::GenerateFor(std::string& out, const SShaderLabNodeContext& context,
                                      const SASTNode& node, SShaderLabNodeFlags* flags) {
  // A for opens no scope: a variable of its initialiser stays visible after it.
  // The header is written straight into out.
  if (!Emit(out, {writer.GetIndent(), "for", "("}) ||
      !GenerateNode(out, context, node.init.get(), 0, &node, flags) || !Emit(out, {";"}) ||
      !GenerateNode(out, context, node.condition.get(), 0, &node, flags) || !Emit(out, {";"}) ||
      !GenerateNode(out, context, node.step.get(), 0, &node, flags) || !Emit(out, {")"})) {
    return false;
  }
  return GenerateChildren(out, context, node, flags);
}

bool CShaderLabGenerator::GeneratePreprocessor(std::string& out, const SShaderLabNodeContext& context,
                                               const SASTNode& node, SShaderLabNodeFlags* flags) {
  if (!node.preprocessor) {
    return false;
  }
  // The blank after the word stays also without arguments; several
  // arguments are joined by one blank, so a name and its value stay apart.
  std::string line;
  if (!Emit(line, {writer.GetIndent(), "#", node.preprocessor->name, " "})) {
    return false;
  }
  for (std::size_t i = 0; i < node.preprocessor->args.size(); ++i) {
    if (i > 0 && !Emit(line, {" "})) {
      return false;
    }
    if (!GenerateNode(line, context, node.preprocessor->args[i].get(), 0, &node, flags)) {
      return false;
    }
  }
  return Emit(out, {line, "\n"});
}

bool CShaderLabGenerator::GenerateIdentifier(std::string& out, const SShaderLabNodeContext& context,
                                             const SASTNode& node, uint32 parentType, const SASTNode* parent) {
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
    if (context.variables) {
      // So that a product with a built-in matrix is written with mul.
      context.variables->Declare(name, CgTypeName(uniform.type), false);
    }
    if (name == "_WorldSpaceLightPos0") {
      if (IsOperatorParent(parentType)) {
        return Emit(out, {"(", kNegatedLightPrefix, name, ")"});
      }
      return Emit(out, {kNegatedLightPrefix, name});
    }
    if (name == "_WorldSpaceCameraPos" && !IsSwizzleOfThreeComponents(node, parent)) {
      return Emit(out, {"float4(", name, ", 1.0)"});
    }
    return Emit(out, {name});
  }
  if (context.isMain && context.io && (!context.ioNames || context.ioNames->MayContain(text))) {
    if (context.io->inputs.count(text) != 0) {
      return Emit(out, {"ZorInput.", text});
    }
    if (context.io->outputs.count(text) != 0) {
      return Emit(out, {"ZorOutput.", text});
    }
  }
  return Emit(out, {text});
}

bool CShaderLabGenerator::ReplaceBuiltinUniform(std::string& name,
                                                SShaderLabVariableTable* variables) const {
  const std::size_t* index = builtinUniformIndex.Find(name);
  if (!index) {
    return false;
  }
  const CCommonCompileParam::SBuiltinUniformEntry& uniform = GetCommonCompileParam()->GetBuiltinUniformEntry(*index);
  name = uniform.unityName;
  if (variables) {
    // So that a product with a built-in matrix is written with mul.
    variables->Declare(name, CgTypeName(uniform.type), false);
  }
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

bool CShaderLabGenerator::IsMatrixVariable(const std::string& text, const SASTNode* node,
                                           const SShaderLabVariableTable* variables) const {
  return IsMatrixText(text, node, variables);
}

bool CShaderLabGenerator::IsMatrixArrayVariable(const std::string& text,
                                                const SShaderLabVariableTable* variables) const {
  return IsMatrixArrayText(text, variables);
}

bool CShaderLabGenerator::IsMatrixType(const std::string& typeWord) const {
  const uint32 type = GetTypeId(typeWord);
  return type == TYPE_MAT2 || type == TYPE_MAT3 || type == TYPE_MAT4;
}

bool CShaderLabGenerator::HasMatrixEntry(std::string_view text,
                                         const SShaderLabVariableTable* variables,
                                         bool isArray) const {
  const SShaderLabVariableTable::SEntry* entry = FindVariable(text, variables);
  return entry && std::get<1>(*entry) == isArray && IsShaderLabMatrixCgType(std::get<0>(*entry));
}

const SShaderLabVariableTable::SEntry* CShaderLabGenerator::FindVariable(
    std::string_view text, const SShaderLabVariableTable* variables) const {
  if (!variables) {
    return nullptr;
  }
  // A parameter or local of the same name hides the global.
  if (const SShaderLabVariableTable::SEntry* entry = variables->Find(text)) {
    return entry;
  }
  return blockGlobals.Find(text);
}

uint32 CShaderLabGenerator::GetMatrixDimension(const std::string& text,
                                               const SShaderLabVariableTable* variables) {
  if (!variables) {
    return 0;
  }
  const SShaderLabVariableTable::SEntry* entry = variables->Find(text);
  if (!entry || std::get<1>(*entry)) {
    return 0;
  }
  const std::string_view cgType = std::get<0>(*entry);
  if (cgType == "float4x4") return 4;
  if (cgType == "float3x3") return 3;
  if (cgType == "float2x2") return 2;
  return 0;
}

}  // namespace shaderengine
