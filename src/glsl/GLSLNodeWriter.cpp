// Writes statements and expressions of a program as GLSL. The writer appends
// to one text, so that a deep tree is written in time proportional to its
// text.
#include <algorithm>

#include "device/Graph.h"
#include "frontend/NodeKinds.h"
#include "glsl/GLSLBuiltinFunctions.h"
#include "glsl/GLSLGenerator.h"

namespace shaderengine {

namespace {

// The operator of a two-operand node, or null for the other kinds.
const char* BinaryOperator(int32 kind) {
  // The blanks around each operator are part of the text, since WriteOperands adds none. Plain
  // NODE_ASSIGN is left out on purpose: its right side may have to be wrapped in a conversion
  // call, which WriteOtherNode does.
  switch (kind) {
    case NODE_ADD_ASSIGN: return " += ";
    case NODE_SUB_ASSIGN: return " -= ";
    case NODE_MUL_ASSIGN: return " *= ";
    case NODE_DIV_ASSIGN: return " /= ";
    case NODE_ADD: return " + ";
    case NODE_SUB: return " - ";
    case NODE_MUL: return " * ";
    case NODE_DIV: return " / ";
    case NODE_EQUAL: return " == ";
    case NODE_NOT_EQUAL: return " != ";
    case NODE_LESS: return " < ";
    case NODE_LESS_EQUAL: return " <= ";
    case NODE_GREATER: return " > ";
    case NODE_GREATER_EQUAL: return " >= ";
    case NODE_AND: return " && ";
    case NODE_OR: return " || ";
    default: return nullptr;
  }
}

}  // namespace

// Starts a text of its own: out is emptied first, and the node is written at depth 0 under the
// given parent kind, which decides whether its outermost operator gets parentheses. After a false
// return, out may hold the part written so far.
bool CGLSLGenerator::GenerateNode(std::string& out, uint32 shaderType,
                                  const std::shared_ptr<SASTNode>& node, int32 parentKind,
                                  GLSLStageUniforms& stageUniforms,
                                  const GLSLPrecisionTable& precisions,
                                  const std::shared_ptr<SShaderIO>& io, const SRenderState& state) {
  out.clear();
  const SNodeContext context{shaderType, stageUniforms, precisions, io.get(), state};
  return WriteNode(out, node.get(), parentKind, context, 0);
}

// The separator goes between entries only. Each child gets parent kind 0, so its outermost
// operator is written bare, as in f(a < b), and sits one level deeper than the depth passed in. A
// null entry writes nothing but still gets its separator. The body is visible only in this source
// file, so a list type used from another one needs an explicit instantiation below.
template <typename TNodeList>
bool CGLSLGenerator::WriteChildren(std::string& out, const TNodeList& nodes, const char* separator,
                                   const SNodeContext& context, int depth) {
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (i != 0) out += separator;
    if (!WriteNode(out, nodes[i].get(), 0, context, depth + 1)) {
      return false;
    }
  }
  return true;
}

// The lists the writers hand over; the function's parameters are written
// from another file.
template bool CGLSLGenerator::WriteChildren(std::string&, const SASTNodeList&, const char*, const SNodeContext&, int);
template bool CGLSLGenerator::WriteChildren(std::string&, const std::vector<std::shared_ptr<SASTNode>>&, const char*,
                                            const SNodeContext&, int);

// Hands the node's own kind to both sides; this is how a nested operator learns that it stands
// inside another node and may need parentheses. A null side writes nothing, while op is still
// written.
bool CGLSLGenerator::WriteOperands(std::string& out, const SASTNode& node, const char* op,
                                   const SNodeContext& context, int depth) {
  if (!WriteNode(out, node.left.get(), node.type, context, depth + 1)) {
    return false;
  }
  out += op;
  return WriteNode(out, node.right.get(), node.type, context, depth + 1);
}

bool CGLSLGenerator::IsColorOutputAssignment(const SASTNode& node, const SNodeContext& context) const {
  if (context.io == nullptr || context.shaderType != SHADER_TYPE_FRAGMENT || node.left == nullptr ||
      context.state.colorSpace != ZOR_COLOR_SPACE_LINEAR) {
    return false;
  }
  // The target as the source wrote it, before any renaming: the output
  // itself, not a member of it, nor a local or parameter of its name.
  if (node.left->type != NODE_IDENTIFIER) {
    return false;
  }
  const auto output = context.io->outputs.find(node.left->text);
  return output != context.io->outputs.end() && output->second != nullptr &&
         IsColorOutput(output->second->semantic) &&
         std::find(localNames.begin(), localNames.end(), std::string_view(node.left->text)) == localNames.end();
}

bool CGLSLGenerator::LimitError(bool tooDeep) {
  return tooDeep ? AddError("Nesting is too deep.\n") : AddError(writer.TooLargeMessage());
}

// The recursive path keeps its frames small (no string temporaries here),
// so that the deepest accepted tree fits a host thread's stack; the cases
// that build texts have functions of their own.
bool CGLSLGenerator::WriteNode(std::string& out, const SASTNode* node, int32 parentKind,
                               const SNodeContext& context, int depth) {
  if (node == nullptr) {
    return true;
  }
  // The text so far and the run's held text against the limit, once per
  // node: the appends below are small and bounded by the node's own text.
  if (depth > kMaxGLSLNodeDepth || !writer.Fits(out)) {
    return LimitError(depth > kMaxGLSLNodeDepth);
  }
  const char* op = BinaryOperator(node->type);
  if (op == nullptr) {
    return WriteOtherNode(out, *node, context, depth);
  }
  // Arithmetic keeps the parentheses of the source inside another node;
  // comparisons and logical operators are always parenthesised there.
  const bool wrap = parentKind != 0 && (IsComparisonOrLogical(node->type) ||
                                         (IsArithmetic(node->type) && node->isParenthesized));
  if (wrap) out += '(';
  if (!WriteOperands(out, *node, op, context, depth)) return false;
  if (wrap) out += ')';
  return true;
}

bool CGLSLGenerator::WriteOtherNode(std::string& out, const SASTNode& node, const SNodeContext& context,
                                    int depth) {
  const int next = depth + 1;
  switch (node.type) {
    case NODE_NUMBER:
    case NODE_BOOL:
      out += node.text;
      return true;
    case NODE_TYPE:
      return WriteTypeName(out, node, context);
    case NODE_IDENTIFIER:
      return WriteIdentifier(out, node, context);
    case NODE_BLOCK: {
      out += writer.GetIndent();
      out += "{\n";
      const size_t outerNames = localNames.size();
      {
        CScopedIndent scope(writer);
        if (!WriteChildren(out, node.children, "", context, depth)) return false;
      }
      localNames.resize(outerNames);
      out += writer.GetIndent();
      out += "}\n";
      return true;
    }
    case NODE_IF:
      out += writer.GetIndent();
      out += "if(";
      if (!WriteNode(out, node.condition.get(), 0, context, next)) return false;
      out += ')';
      if (!WriteChildren(out, node.children, "", context, depth)) return false;
      if (!WriteChildren(out, node.elseIfs, "", context, depth)) return false;
      return WriteNode(out, node.elseNode.get(), 0, context, next);
    case NODE_ELSE_IF:
      out += writer.GetIndent();
      out += "else if(";
      if (!WriteNode(out, node.condition.get(), 0, context, next)) return false;
      out += ')';
      return WriteChildren(out, node.children, "", context, depth);
    case NODE_ELSE:
      out += writer.GetIndent();
      out += "else";
      return WriteChildren(out, node.children, "", context, depth);
    case NODE_FOR: {
      out += writer.GetIndent();
      out += "for(";
      const size_t outerNames = localNames.size();
      if (!WriteNode(out, node.init.get(), 0, context, next)) return false;
      out += ';';
      if (!WriteNode(out, node.condition.get(), 0, context, next)) return false;
      out += ';';
      if (!WriteNode(out, node.step.get(), 0, context, next)) return false;
      out += ')';
      if (!WriteChildren(out, node.children, "", context, depth)) return false;
      localNames.resize(outerNames);
      return true;
    }
    case NODE_PREPROCESSOR:
      if (node.preprocessor == nullptr) return false;
      // Several arguments (a #define with a name and a value) are joined by
      // one blank, so that the line keeps its meaning.
      out += writer.GetIndent();
      out += '#';
      out += node.preprocessor->name;
      out += ' ';
      if (!WriteChildren(out, node.preprocessor->args, " ", context, depth)) return false;
      out += '\n';
      return true;
    case NODE_STATEMENT:
      out += writer.GetIndent();
      if (!WriteNode(out, node.left.get(), node.type, context, next)) return false;
      out += ";\n";
      return true;
    case NODE_RETURN:
      out += writer.GetIndent();
      out += "return ";
      if (!WriteNode(out, node.left.get(), node.type, context, next)) return false;
      out += ";\n";
      return true;
    case NODE_DECLARATION:
      return WriteNode(out, node.left.get(), node.type, context, next);
    case NODE_ASSIGN: {
      const bool convert = IsColorOutputAssignment(node, context);
      if (!WriteOperands(out, node, convert ? " = zorLineartoGamma(" : " = ", context, depth)) return false;
      if (convert) out += ')';
      return true;
    }
    case NODE_VAR_DECL:
      if (!WriteOperands(out, node, " ", context, depth)) return false;
      if (node.right != nullptr && node.right->type == NODE_IDENTIFIER) localNames.push_back(node.right->text);
      return true;
    case NODE_MEMBER:
      if (!WriteNode(out, node.left.get(), node.type, context, next)) return false;
      out += '.';
      out += node.text;
      return true;
    case NODE_CALL:
      if (!WriteCallName(out, node, context)) return false;
      out += '(';
      if (!WriteChildren(out, node.children, ", ", context, depth)) return false;
      out += ')';
      return true;
    case NODE_POST_INC:
    case NODE_POST_DEC:
      if (!WriteNode(out, node.left.get(), node.type, context, next)) return false;
      out += node.type == NODE_POST_INC ? "++" : "--";
      return true;
    case NODE_PRE_INC:
    case NODE_PRE_DEC:
      out += node.type == NODE_PRE_INC ? "++" : "--";
      return WriteNode(out, node.left.get(), node.type, context, next);
    case NODE_ARR_DECL:
    case NODE_ARR_INDEX:
      if (!WriteOperands(out, node, "[", context, depth)) return false;
      out += ']';
      return true;
    case NODE_ARR_CONSTRUCTOR:
      // GLSL ES 1.00 has no array constructors and cannot initialise arrays.
      if (graph != nullptr && graph->IsWebGL1()) {
        return AddError("WebGL1 does not support array initialisers.\n");
      }
      return WriteOperands(out, node, "", context, depth);
    default:
      // Structs, semantics, strings and unknown kinds have no GLSL form here.
      return false;
  }
}

// A name without a type id, such as a user struct, is copied from the source. A known type may
// gain the program's precision qualifier: if the table holds highp for float, the result is highp
// float, while mat4 never takes one.
bool CGLSLGenerator::WriteTypeName(std::string& out, const SASTNode& node, const SNodeContext& context) {
  const uint32 type = GetCommonCompileParam()->GetTypeId(node.text);
  out += type != TYPE_UNKNOWN ? GetGLSLTypeName(static_cast<int32>(type), context.precisions) : node.text;
  return true;
}

bool CGLSLGenerator::WriteIdentifier(std::string& out, const SASTNode& node, const SNodeContext& context) {
  std::string name = mapper.MapIdentifier(node.text);
  MapBuiltinUniform(name, context.shaderType, context.stageUniforms);
  out += name;
  // Every use of a suffixed user uniform's name is written like its
  // declaration, a local of the same name included, which stays consistent.
  if (!suffixedUniforms.empty() && suffixedUniforms.count(name) != 0) out += stageSuffix;
  return true;
}

bool CGLSLGenerator::WriteCallName(std::string& out, const SASTNode& node, const SNodeContext& context) {
  // The element list of an array constructor has no name of its own.
  if (node.text == kArrayInitCallName) return true;
  std::string name;
  if (!mapper.MapStageFunction(node.text, context.shaderType, name)) {
    return AddError("Undefined function " + node.text + " found.\n");
  }
  const std::string unavailable = mapper.UnavailableReason(node.text, context.shaderType);
  if (!unavailable.empty()) {
    return AddError(unavailable);
  }
  // A shader function that this stage's prelude does not define (a program
  // cannot define one of such a name itself).
  if (stageFlags != nullptr) {
    const std::string lacking =
        GLSLPreludeLacks(node.text, context.shaderType,
                         stageFlags->normalShadowMap || stageFlags->varianceShadowMap,
                         stageFlags->instanceDataMap, stageFlags->skinMeshAnimation);
    if (!lacking.empty()) return AddError(lacking);
  }
  if (name == kGLSLTransposeHelper) stageCallsTranspose = true;
  out += name;
  return true;
}

}  // namespace shaderengine
