// The operator path of the node writer: every node with operands or
// arguments writes them first and then composes its own text. LUMO's
// matrices are column-major with GLSL's product rules; Cg indexes rows and
// multiplies component-wise with "*", so products that involve a matrix
// become mul(...), matrix constructors and column reads are transposed,
// column assignments go through zorUpdateMatrix and element accesses swap
// their indices.
#include <tuple>

#include "shaderlab/ShaderLabGenerator.h"

namespace shaderengine {

namespace {

bool IsAssignment(int32 type) { return type >= NODE_ASSIGN && type <= NODE_DIV_ASSIGN; }

bool IsIncrementOrDecrement(int32 type) { return type >= NODE_POST_INC && type <= NODE_PRE_DEC; }

bool IsArithmetic(int32 type) { return type >= NODE_ADD && type <= NODE_DIV; }

bool IsComparisonOrLogical(int32 type) { return type >= NODE_EQUAL && type <= NODE_OR; }

bool IsMatrixTypeWord(const std::string& word) {
  return word == "mat2" || word == "mat3" || word == "mat4";
}

// Whether a written operand can stand as one term of a larger expression
// without parentheses.
bool IsClosedOperand(const SASTNode& node, const std::string& text) {
  if (IsArithmetic(node.type)) {
    return node.isParenthesized;
  }
  if (IsComparisonOrLogical(node.type)) {
    return true;  // always written in parentheses below a parent
  }
  if (IsAssignment(node.type)) {
    return false;
  }
  // A negated light direction reads "(-1.0) * ..." unless its parent
  // already put it in parentheses.
  return text.rfind("(-1.0) * ", 0) != 0;
}

// The Cg row of a single-component swizzle, or -1.
int RowOfComponent(const std::string& component) {
  if (component.size() != 1) {
    return -1;
  }
  switch (component[0]) {
    case 'x': case 'r': case 's': return 0;
    case 'y': case 'g': case 't': return 1;
    case 'z': case 'b': case 'p': return 2;
    case 'w': case 'a': case 'q': return 3;
    default: return -1;
  }
}

const char* CompoundOperator(int32 type) {
  switch (type) {
    case NODE_ADD_ASSIGN: return " + ";
    case NODE_SUB_ASSIGN: return " - ";
    case NODE_MUL_ASSIGN: return " * ";
    default: return " / ";
  }
}

}  // namespace

bool CShaderLabGenerator::GenerateOperator(std::string& out, const SShaderLabNodeContext& context,
                                           const SASTNode& node, uint32 parentType,
                                           const SASTNode* parent, SShaderLabNodeFlags* flags) {
  if (node.type == NODE_CALL) {
    return GenerateCall(out, context, node, flags);
  }
  SShaderLabNodeFlags leftFlags;
  SShaderLabNodeFlags rightFlags;
  if (IsAssignment(node.type)) {
    rightFlags.targetSide = false;
  }
  if (!flags->targetSide) {
    leftFlags.targetSide = false;
    rightFlags.targetSide = false;
  }
  leftFlags.assignTarget = IsAssignment(node.type) || IsIncrementOrDecrement(node.type) ||
                           (node.type == NODE_MEMBER && flags->assignTarget);

  std::string left;
  std::string right;
  if (!GenerateNode(left, context, node.left.get(), static_cast<uint32>(node.type), &node,
                    &leftFlags)) {
    return false;
  }
  // When the left operand has written this node's whole text (a matrix
  // column assignment or element access), the right operand is in it.
  if (!leftFlags.parentWritten &&
      !GenerateNode(right, context, node.right.get(), static_cast<uint32>(node.type), &node,
                    &rightFlags)) {
    return false;
  }
  const bool leftMatrix = IsMatrixVariable(left, node.left.get(), context.variables) ||
                          leftFlags.isMatrix;
  const bool rightMatrix = IsMatrixVariable(right, node.right.get(), context.variables) ||
                           rightFlags.isMatrix;
  flags->isMatrix = leftMatrix && rightMatrix;
  if (node.type == NODE_ARR_INDEX && IsMatrixArrayVariable(left, context.variables)) {
    flags->isMatrix = true;
  }
  if (leftFlags.parentWritten) {
    return Emit(out, {left});
  }
  if (node.type == NODE_ARR_INDEX && leftMatrix) {
    return GenerateMatrixColumn(out, context, node, parent, flags, left, right);
  }
  return ComposeOperator(out, context, node, parentType, left, right, leftMatrix, rightMatrix);
}

bool CShaderLabGenerator::ComposeOperator(std::string& out, const SShaderLabNodeContext& context,
                                          const SASTNode& node, uint32 parentType,
                                          const std::string& left, const std::string& right,
                                          bool leftMatrix, bool rightMatrix) {
  // Arithmetic keeps the source's parentheses below a parent; comparisons
  // and logical operators always have them there.
  const bool wrap = parentType != 0 && (node.isParenthesized || IsComparisonOrLogical(node.type));
  const std::string_view open = wrap ? "(" : "";
  const std::string_view close = wrap ? ")" : "";
  switch (node.type) {
    case NODE_STATEMENT: return Emit(out, {writer.GetIndent(), left, ";\n"});
    case NODE_RETURN: return Emit(out, {writer.GetIndent(), "return ", left, ";\n"});
    case NODE_DECLARATION: return Emit(out, {left});
    case NODE_VAR_DECL:
      if (context.variables) {
        context.variables->Declare(right, left, parentType == NODE_ARR_DECL);
      }
      return Emit(out, {left, " ", right});
    case NODE_ARR_DECL: return Emit(out, {left, "[", right, "]"});
    case NODE_ASSIGN: return Emit(out, {left, " = ", right});
    case NODE_ADD_ASSIGN: return Emit(out, {left, " += ", right});
    case NODE_SUB_ASSIGN: return Emit(out, {left, " -= ", right});
    case NODE_MUL_ASSIGN: return Emit(out, {left, " *= ", right});
    case NODE_DIV_ASSIGN: return Emit(out, {left, " /= ", right});
    case NODE_MEMBER: return Emit(out, {left, ".", node.text});
    case NODE_ADD: return Emit(out, {open, left, " + ", right, close});
    case NODE_SUB: return Emit(out, {open, left, " - ", right, close});
    case NODE_MUL:
      if (leftMatrix || rightMatrix) {
        return Emit(out, {open, "mul(", left, ", ", right, ")", close});
      }
      return Emit(out, {open, left, " * ", right, close});
    case NODE_DIV: return Emit(out, {open, left, " / ", right, close});
    case NODE_POST_INC: return Emit(out, {left, "++"});
    case NODE_POST_DEC: return Emit(out, {left, "--"});
    case NODE_PRE_INC: return Emit(out, {"++", left});
    case NODE_PRE_DEC: return Emit(out, {"--", left});
    case NODE_ARR_INDEX: return Emit(out, {left, "[", right, "]"});
    // The element list alone; the element type and count are dropped.
    case NODE_ARR_CONSTRUCTOR: return Emit(out, {right});
    case NODE_EQUAL: return Emit(out, {open, left, " == ", right, close});
    case NODE_NOT_EQUAL: return Emit(out, {open, left, " != ", right, close});
    case NODE_LESS: return Emit(out, {open, left, " < ", right, close});
    case NODE_LESS_EQUAL: return Emit(out, {open, left, " <= ", right, close});
    case NODE_GREATER: return Emit(out, {open, left, " > ", right, close});
    case NODE_GREATER_EQUAL: return Emit(out, {open, left, " >= ", right, close});
    case NODE_AND: return Emit(out, {open, left, " && ", right, close});
    case NODE_OR: return Emit(out, {open, left, " || ", right, close});
    default:
      // Structs, strings, semantics and unknown kinds have no Cg form here.
      return false;
  }
}

bool CShaderLabGenerator::GenerateCall(std::string& out, const SShaderLabNodeContext& context,
                                       const SASTNode& node, SShaderLabNodeFlags* flags) {
  flags->isMatrix = false;
  const std::string returnType = mapper.GetUserFunctionType(node.text);
  if (!returnType.empty()) {
    const uint32 type = GetCommonCompileParam()->GetTypeId(returnType);
    flags->isMatrix = type == TYPE_MAT2 || type == TYPE_MAT3 || type == TYPE_MAT4;
  }
  std::string name;
  std::string_view open = "(";
  std::string_view close = ")";
  if (node.text == kArrayInitCallName) {
    open = "{";
    close = "}";
  } else if (!mapper.MapCall(node.text, node.children.size(), name)) {
    return AddError("Undefined function " + node.text + " found.\n");
  }
  // A matrix constructor takes columns; Cg's fills rows, so transpose it.
  const bool transposed = IsMatrixTypeWord(node.text);
  if (!Emit(out, {transposed ? "transpose(" : "", name, open})) {
    return false;
  }
  std::size_t argumentStart = out.size();
  for (std::size_t i = 0; i < node.children.size(); ++i) {
    if (i > 0 && !Emit(out, {", "})) {
      return false;
    }
    argumentStart = out.size();
    SShaderLabNodeFlags argumentFlags;
    argumentFlags.targetSide = flags->targetSide;
    if (!GenerateNode(out, context, node.children[i].get(), 0, &node, &argumentFlags)) {
      return false;
    }
  }
  // One argument fills every component: vec4(x) is float4(x, x, x, x).
  if (node.children.size() == 1) {
    const auto& types = GetCommonCompileParam()->GetTypeTable();
    const auto type = types.find(node.text);
    const std::size_t components = type == types.end() ? 0 : std::get<1>(type->second) / 4;
    if (components > 1) {
      const std::string argument = out.substr(argumentStart);
      for (std::size_t i = 1; i < components; ++i) {
        if (!Emit(out, {", ", argument})) {
          return false;
        }
      }
    }
  }
  return Emit(out, {close, transposed ? ")" : ""});
}

bool CShaderLabGenerator::WriteParentValue(std::string& text, const SShaderLabNodeContext& context,
                                           const SASTNode& parent, bool targetSide, bool& isMatrix) {
  SShaderLabNodeFlags valueFlags;
  valueFlags.targetSide = targetSide;
  if (!GenerateNode(text, context, parent.right.get(), static_cast<uint32>(parent.type), &parent,
                    &valueFlags)) {
    return false;
  }
  isMatrix = valueFlags.isMatrix || IsMatrixVariable(text, parent.right.get(), context.variables);
  return true;
}

bool CShaderLabGenerator::GenerateMatrixColumn(std::string& out, const SShaderLabNodeContext& context,
                                               const SASTNode& node, const SASTNode* parent,
                                               SShaderLabNodeFlags* flags, const std::string& matrix,
                                               const std::string& index) {
  // Reading column i of a LUMO matrix is reading row i of its transpose.
  auto readForm = [&]() { return Emit(out, {"transpose(", matrix, ")[", index, "]"}); };
  if (!flags->targetSide || !parent || parent->left.get() != &node) {
    return readForm();
  }
  bool valueMatrix = false;
  std::string value;
  switch (parent->type) {
    case NODE_ARR_INDEX:
      // m[i][j] is the element in column i, row j: Cg's m[j][i].
      if (!WriteParentValue(value, context, *parent, true, valueMatrix)) {
        return false;
      }
      flags->parentWritten = true;
      return Emit(out, {matrix, "[", value, "][", index, "]"});
    case NODE_ASSIGN:
      if (!WriteParentValue(value, context, *parent, false, valueMatrix)) {
        return false;
      }
      flags->parentWritten = true;
      return Emit(out, {matrix, " = zorUpdateMatrix(", matrix, ", ", index, ", ", value, ")"});
    case NODE_ADD_ASSIGN:
    case NODE_SUB_ASSIGN:
    case NODE_MUL_ASSIGN:
    case NODE_DIV_ASSIGN: {
      // m[i] op= v: the new column is the old one combined with v.
      if (!WriteParentValue(value, context, *parent, false, valueMatrix)) {
        return false;
      }
      flags->parentWritten = true;
      const std::string column = "transpose(" + matrix + ")[" + index + "]";
      if (parent->type == NODE_MUL_ASSIGN && valueMatrix) {
        return Emit(out, {matrix, " = zorUpdateMatrix(", matrix, ", ", index, ", mul(", column, ", ",
                          value, "))"});
      }
      const bool closed = parent->right && IsClosedOperand(*parent->right, value);
      return Emit(out, {matrix, " = zorUpdateMatrix(", matrix, ", ", index, ", ", column,
                        CompoundOperator(parent->type), closed ? "" : "(", value, closed ? "" : ")",
                        ")"});
    }
    case NODE_POST_INC:
    case NODE_POST_DEC:
    case NODE_PRE_INC:
    case NODE_PRE_DEC:
      return AddError("Increment or decrement of a matrix column is not supported: " + matrix + "[" +
                      index + "]\n");
    case NODE_MEMBER: {
      if (!flags->assignTarget) {
        return readForm();
      }
      // m[i].y = x changes the element in column i, row 1: Cg's m[1][i].
      const int row = RowOfComponent(parent->text);
      if (row < 0) {
        return AddError("Assignment to part of a matrix column is not supported: " + matrix + "[" +
                        index + "]." + parent->text + "\n");
      }
      flags->parentWritten = true;
      return Emit(out, {matrix, "[", std::to_string(row), "][", index, "]"});
    }
    default:
      return readForm();
  }
}

}  // namespace shaderengine
