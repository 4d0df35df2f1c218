// The operator path of the node writer: every node with operands or
// arguments writes them first and then composes its own text. LUMO's
// matrices are column-major with GLSL's product rules; Cg indexes rows and
// multiplies component-wise with "*", so products that involve a matrix
// become mul(...), matrix constructors and column reads are transposed,
// column assignments go through zorUpdateMatrix and element accesses swap
// their indices.
#include <algorithm>
#include <cstddef>
#include <tuple>

#include "shaderlab/ShaderLabGenerator.h"
#include "frontend/NodeKinds.h"

namespace shaderengine {

namespace {

// The called name of an array initialiser, measured once.
constexpr std::string_view kArrayInitCall = kArrayInitCallName;

bool IsMatrixTypeWord(const std::string& word) {
  // Compared as views: the length first, no strlen.
  const std::string_view text(word);
  return text.size() == 4 && (text == "mat2" || text == "mat3" || text == "mat4");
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

namespace {

// How an operator node's text is put together around its operands:
// prefix, left operand, separator, right operand, suffix (written by
// WriteOperatorPrefix, WriteOperatorSeparator and WriteOperatorSuffix). An
// operand that is not kept is still written (it may declare names or
// report errors, and whether it is a matrix counts), then taken out again.
// A product and an index get the rest of their form once it is known
// whether their operands are matrices (see WriteOperatorRest).

// false for kinds without a Cg form here: structs, strings, semantics and
// unknown kinds.
bool HasOperatorForm(int32 type) {
  switch (type) {
    case NODE_STATEMENT:
    case NODE_RETURN:
    case NODE_DECLARATION:
    case NODE_VAR_DECL:
    case NODE_ARR_DECL:
    case NODE_MEMBER:
    case NODE_ARR_INDEX:
    case NODE_ARR_CONSTRUCTOR:
      return true;
    default:
      return IsAssignment(type) || IsIncrementOrDecrement(type) || IsArithmetic(type) ||
             IsComparisonOrLogical(type);
  }
}

// Statements, declarations, member accesses, increments and decrements
// write their right operand (if any) only for its side effects.
bool KeepsRightOperand(int32 type) {
  switch (type) {
    case NODE_STATEMENT:
    case NODE_RETURN:
    case NODE_DECLARATION:
    case NODE_MEMBER:
      return false;
    default:
      return !IsIncrementOrDecrement(type);
  }
}

// An array constructor is written as its element list alone; the element
// type and count are dropped.
bool KeepsLeftOperand(int32 type) { return type != NODE_ARR_CONSTRUCTOR; }

// The left operand of an assignment that declares a variable.
bool IsDeclarationOperand(const SASTNode* node) {
  return node && (node->type == NODE_VAR_DECL || node->type == NODE_ARR_DECL);
}

// Arithmetic keeps the source's parentheses below a parent; comparisons
// and logical operators always have them there.
bool IsWrappedOperator(const SASTNode& node, uint32 parentType) {
  return (IsArithmetic(node.type) || IsComparisonOrLogical(node.type)) && parentType != 0 &&
         (node.isParenthesized || IsComparisonOrLogical(node.type));
}

}  // namespace

// Appended through the writer's size limit, then rotated into place.
bool CShaderLabGenerator::WriteAt(std::string& out, std::size_t position, std::string_view text) {
  Write(out, {text});
  if (!CheckTextSize()) {
    return false;
  }
  std::rotate(out.begin() + static_cast<std::ptrdiff_t>(position),
              out.end() - static_cast<std::ptrdiff_t>(text.size()), out.end());
  return true;
}

// The prefix: the indent of a statement, "return ", a pre-increment or
// decrement, or the parenthesis of a wrapped operator.
void CShaderLabGenerator::WriteOperatorPrefix(std::string& out, const SASTNode& node, uint32 parentType) {
  switch (node.type) {
    case NODE_STATEMENT: Write(out, {writer.GetIndent()}); break;
    case NODE_RETURN: Write(out, {writer.GetIndent(), "return "}); break;
    case NODE_PRE_INC: Write(out, {"++"}); break;
    case NODE_PRE_DEC: Write(out, {"--"}); break;
    default:
      if (IsWrappedOperator(node, parentType)) {
        Write(out, {"("});
      }
  }
}

// The separator. That of a product and of an index is what they have
// when no operand is a matrix; WriteOperatorRest changes the product's and
// drops the index's otherwise, which is rare.
void CShaderLabGenerator::WriteOperatorSeparator(std::string& out, const SASTNode& node) {
  std::string_view separator;
  switch (node.type) {
    case NODE_VAR_DECL: separator = " "; break;
    case NODE_ARR_DECL: separator = "["; break;
    case NODE_ASSIGN: separator = " = "; break;
    case NODE_ADD_ASSIGN: separator = " += "; break;
    case NODE_SUB_ASSIGN: separator = " -= "; break;
    case NODE_MUL_ASSIGN: separator = " *= "; break;
    case NODE_DIV_ASSIGN: separator = " /= "; break;
    case NODE_ADD: separator = " + "; break;
    case NODE_SUB: separator = " - "; break;
    case NODE_DIV: separator = " / "; break;
    case NODE_MUL: separator = " * "; break;
    case NODE_ARR_INDEX: separator = "["; break;
    case NODE_EQUAL: separator = " == "; break;
    case NODE_NOT_EQUAL: separator = " != "; break;
    case NODE_LESS: separator = " < "; break;
    case NODE_LESS_EQUAL: separator = " <= "; break;
    case NODE_GREATER: separator = " > "; break;
    case NODE_GREATER_EQUAL: separator = " >= "; break;
    case NODE_AND: separator = " && "; break;
    case NODE_OR: separator = " || "; break;
    default: return;
  }
  Write(out, {separator});
}

// The suffix: the end of a statement, the bracket of an array size or
// index, the member name, a post-increment or decrement, or the closing
// parenthesis of a wrapped operator.
void CShaderLabGenerator::WriteOperatorSuffix(std::string& out, const SASTNode& node, uint32 parentType) {
  switch (node.type) {
    case NODE_STATEMENT:
    case NODE_RETURN: Write(out, {";\n"}); break;
    case NODE_ARR_DECL:
    case NODE_ARR_INDEX: Write(out, {"]"}); break;
    case NODE_MEMBER: Write(out, {".", node.text}); break;
    case NODE_POST_INC: Write(out, {"++"}); break;
    case NODE_POST_DEC: Write(out, {"--"}); break;
    default:
      if (IsWrappedOperator(node, parentType)) {
        Write(out, {")"});
      }
  }
}

// The operands are written straight into out, with the form's pieces
// around them, instead of into strings of their own. The pieces before and
// after the operands are written by functions of their own, so that this
// function, which recurses as deep as the expression, keeps a small frame.
bool CShaderLabGenerator::WriteOperator(std::string& out, const SShaderLabNodeContext& context,
                                        const SASTNode& node, uint32 parentType, const SASTNode* parent,
                                        SShaderLabNodeFlags* flags) {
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
  leftFlags.declaredByParent = (node.type == NODE_ASSIGN && IsDeclarationOperand(node.left.get())) ||
                               (node.type == NODE_ARR_DECL && flags->declaredByParent);

  SShaderLabOperatorSpans spans;
  spans.start = out.size();
  WriteOperatorPrefix(out, node, parentType);
  spans.leftStart = out.size();
  if (!GenerateNode(out, context, node.left.get(), static_cast<uint32>(node.type), &node,
                    &leftFlags)) {
    return false;
  }
  spans.leftEnd = out.size();
  // When the left operand has written this node's whole text (a matrix
  // column assignment or element access), the right operand is in it.
  spans.rightStart = spans.leftEnd;
  if (!leftFlags.parentWritten) {
    WriteOperatorSeparator(out, node);
    // The declared name (which the declaration's variable set as it was
    // written) is watched from here to the end of the initialiser.
    if (node.type == NODE_ASSIGN && leftFlags.declaredByParent) {
      initialiserReadsItsName = false;
    }
    spans.rightStart = out.size();
    if (!GenerateNode(out, context, node.right.get(), static_cast<uint32>(node.type), &node,
                      &rightFlags)) {
      return false;
    }
  }
  // The rest copies and rewrites the operands' text: only whole text.
  if (!CheckTextSize()) {
    return false;
  }
  return WriteOperatorRest(out, context, node, parentType, parent, flags, leftFlags, rightFlags, spans);
}

bool CShaderLabGenerator::WriteOperatorRest(std::string& out, const SShaderLabNodeContext& context,
                                            const SASTNode& node, uint32 parentType, const SASTNode* parent,
                                            SShaderLabNodeFlags* flags, const SShaderLabNodeFlags& leftFlags,
                                            const SShaderLabNodeFlags& rightFlags,
                                            const SShaderLabOperatorSpans& spans) {
  const std::size_t start = spans.start;
  const std::size_t leftStart = spans.leftStart;
  const std::size_t leftEnd = spans.leftEnd;
  const std::size_t rightStart = spans.rightStart;
  const std::size_t rightEnd = out.size();
  const std::string_view leftText(out.data() + leftStart, leftEnd - leftStart);
  const std::string_view rightText(out.data() + rightStart, rightEnd - rightStart);
  const bool leftMatrix = IsMatrixType(leftFlags.type);
  const bool rightMatrix = IsMatrixType(rightFlags.type);
  flags->type = TypeOfOperatorNode(node, parentType, leftFlags, rightFlags);
  if (node.type == NODE_ASSIGN && leftFlags.declaredByParent) {
    // The declared variable is there only after its initialiser.
    bool isArray = false;
    const SASTNode* variable = FindDeclaredVariable(node.left.get(), isArray);
    const bool readsItsName = initialiserReadsItsName;
    initialisedName = nullptr;
    initialiserReadsItsName = false;
    if (readsItsName && variable && variable->right) {
      const std::string& name = variable->right->text;
      return AddError("Local " + name + " is initialised from the outer " + name +
                      " that it hides; Cg would read the new one.\n");
    }
    if (variable) {
      DeclareVariable(context, *variable, leftFlags.type);
    }
  }
  if (leftFlags.parentWritten) {
    // The left operand's text is this node's whole text.
    out.erase(start, leftStart - start);
    return true;
  }
  if (node.type == NODE_ARR_INDEX && leftMatrix) {
    const std::string matrix(leftText);
    const std::string index(rightText);
    out.resize(start);
    return WriteMatrixColumn(out, context, node, parent, flags, matrix, index);
  }
  if (!HasOperatorForm(node.type)) {
    return false;
  }
  if (node.type == NODE_VAR_DECL) {
    if (IsSamplerTypeId(flags->type.type)) {
      return RefuseTextureDeclaration(node);
    }
    if (!flags->declaredByParent) {
      DeclareVariable(context, node, flags->type);
    } else if (node.right) {
      initialisedName = &node.right->text;
    }
  }
  if (node.type == NODE_MUL_ASSIGN && rightMatrix) {
    // A product with a matrix is Cg's mul(target, value), assigned.
    const std::string target(leftText);
    const std::string value(rightText);
    out.resize(leftStart);
    Write(out, {target, " = mul(", target, ", ", value, ")"});
    WriteOperatorSuffix(out, node, parentType);
    return true;
  }
  if (node.type == NODE_MUL && (leftMatrix || rightMatrix)) {
    // Products that involve a matrix are Cg's mul(left, right): the " * "
    // between the operands becomes ", " (which only shortens the text).
    out.replace(leftEnd, rightStart - leftEnd, ", ");
    if (!WriteAt(out, leftStart, "mul(")) {
      return false;
    }
    Write(out, {")"});
  }
  if (!KeepsRightOperand(node.type)) {
    out.resize(rightStart);
  }
  if (!KeepsLeftOperand(node.type)) {
    out.erase(leftStart, rightStart - leftStart);
  }
  WriteOperatorSuffix(out, node, parentType);
  return true;
}

SExpressionType CShaderLabGenerator::TypeOfOperatorNode(const SASTNode& node, uint32 parentType,
                                                        const SShaderLabNodeFlags& leftFlags,
                                                        const SShaderLabNodeFlags& rightFlags) const {
  switch (node.type) {
    case NODE_VAR_DECL: {
      SExpressionType declared = leftFlags.type;
      declared.isArray = parentType == NODE_ARR_DECL;
      return declared;
    }
    case NODE_ARR_DECL:
    case NODE_STATEMENT:
    case NODE_RETURN:
    case NODE_DECLARATION:
      return leftFlags.type;
    case NODE_MEMBER:
      return declarations.TypeOfMember(leftFlags.type, node.text);
    case NODE_ARR_INDEX:
      return TypeOfIndex(leftFlags.type);
    case NODE_ARR_CONSTRUCTOR:
      return rightFlags.type;
    default:
      return TypeOfOperator(node, leftFlags.type, rightFlags.type);
  }
}

void CShaderLabGenerator::DeclareVariable(const SShaderLabNodeContext& context, const SASTNode& variable,
                                          const SExpressionType& type) {
  if (context.variables && variable.right && variable.right->type == NODE_IDENTIFIER) {
    context.variables->Declare(variable.right->text, type);
  }
}

namespace {

// Takes the argument types that a call added off again, on every way out
// of the call.
class CArgumentTypesGuard {
 public:
  explicit CArgumentTypesGuard(std::vector<SExpressionType>& types) : types(types), start(types.size()) {}
  ~CArgumentTypesGuard() { types.resize(start); }
  CArgumentTypesGuard(const CArgumentTypesGuard&) = delete;
  CArgumentTypesGuard& operator=(const CArgumentTypesGuard&) = delete;
  std::size_t Start() const { return start; }

 private:
  std::vector<SExpressionType>& types;
  std::size_t start;
};

}  // namespace

bool CShaderLabGenerator::WriteCall(std::string& out, const SShaderLabNodeContext& context, const SASTNode& node,
                                    uint32 parentType, SShaderLabNodeFlags* flags) {
  std::string_view name;
  std::string_view open = "(";
  std::string_view close = ")";
  // The level of detail that a texture fetch of a vertex program reads.
  std::string_view level;
  const bool arrayInit = std::string_view(node.text) == kArrayInitCall;
  if (arrayInit) {
    open = "{";
    close = "}";
  } else if (!(levelZeroFetches ? mapper.FindVertexCallName(node.text, node.children.size(), name, level)
                                : mapper.FindCallName(node.text, node.children.size(), name))) {
    return AddError(mapper.DescribeUnknownCall(node.text));
  }
  // A matrix constructor takes columns; Cg's fills rows, so transpose it.
  const bool transposed = IsMatrixTypeWord(node.text);
  const std::size_t callStart = out.size();
  Write(out, {transposed ? "transpose(" : "", name, open});
  CArgumentTypesGuard typesGuard(argumentTypes);
  std::size_t argumentStart = out.size();
  for (std::size_t i = 0; i < node.children.size(); ++i) {
    if (i > 0) {
      Write(out, {", "});
    }
    argumentStart = out.size();
    SShaderLabNodeFlags argumentFlags;
    argumentFlags.targetSide = flags->targetSide;
    if (!GenerateNode(out, context, node.children[i].get(), 0, &node, &argumentFlags)) {
      return false;
    }
    argumentTypes.push_back(argumentFlags.type);
  }
  // A constructor of one argument copies its argument's text and may
  // repeat it: only whole text is, so that nested ones stop at the limit.
  if (!CheckTextSize()) {
    return false;
  }
  const SExpressionType* types = argumentTypes.data() + typesGuard.Start();
  const std::size_t count = node.children.size();
  if (arrayInit) {
    flags->type = count > 0 ? types[0] : SExpressionType();
    flags->type.isArray = count > 0;
  } else {
    flags->type = declarations.TypeOfCall(node.text, types, count);
  }
  if (count == 1 && !arrayInit) {
    const SShaderLabTypeInfo* constructor = typeIds.Find(node.text);
    const std::size_t components = constructor ? constructor->size / 4 : 0;
    if (components > 1) {
      const std::string argument = out.substr(argumentStart);
      if (WriteConstructorOfOne(out, callStart, node, parentType, constructor->id, types[0], argument)) {
        return true;
      }
      // A scalar fills every component: vec4(x) is float4(x, x, x, x).
      for (std::size_t i = 1; i < components; ++i) {
        Write(out, {", ", argument});
      }
    }
  }
  Write(out, {level, close, transposed ? ")" : ""});
  return true;
}

bool CShaderLabGenerator::RefuseTextureDeclaration(const SASTNode& declaration) {
  const std::string name = declaration.right ? declaration.right->text : std::string();
  const std::string type = declaration.left ? declaration.left->text : std::string();
  if (parametersOf) {
    return AddError("Parameter " + name + " of function " + parametersOf->name + " cannot be a " + type +
                    std::string(kUniformTexturesOnly));
  }
  return AddError("Variable " + name + " cannot be a " + type + std::string(kUniformTexturesOnly));
}

bool CShaderLabGenerator::WriteParentValue(std::string& text, const SShaderLabNodeContext& context,
                                           const SASTNode& parent, bool targetSide,
                                           SExpressionType& type) {
  SShaderLabNodeFlags valueFlags;
  valueFlags.targetSide = targetSide;
  if (!GenerateNode(text, context, parent.right.get(), static_cast<uint32>(parent.type), &parent,
                    &valueFlags)) {
    return false;
  }
  type = valueFlags.type;
  return true;
}

bool CShaderLabGenerator::WriteMatrixColumn(std::string& out, const SShaderLabNodeContext& context,
                                            const SASTNode& node, const SASTNode* parent,
                                            SShaderLabNodeFlags* flags, const std::string& matrix,
                                            const std::string& index) {
  // Reading column i of a LUMO matrix is reading row i of its transpose.
  auto readForm = [&]() {
    Write(out, {"transpose(", matrix, ")[", index, "]"});
    return true;
  };
  if (!flags->targetSide || !parent || parent->left.get() != &node) {
    return readForm();
  }
  SExpressionType valueType;
  std::string value;
  switch (parent->type) {
    case NODE_ARR_INDEX:
      // m[i][j] is the element in column i, row j: Cg's m[j][i].
      if (!WriteParentValue(value, context, *parent, true, valueType)) {
        return false;
      }
      flags->parentWritten = true;
      Write(out, {matrix, "[", value, "][", index, "]"});
      return true;
    case NODE_ASSIGN:
      if (!WriteParentValue(value, context, *parent, false, valueType)) {
        return false;
      }
      flags->parentWritten = true;
      Write(out, {matrix, " = zorUpdateMatrix(", matrix, ", ", index, ", ", value, ")"});
      return true;
    case NODE_ADD_ASSIGN:
    case NODE_SUB_ASSIGN:
    case NODE_MUL_ASSIGN:
    case NODE_DIV_ASSIGN: {
      // m[i] op= v: the new column is the old one combined with v.
      if (!WriteParentValue(value, context, *parent, false, valueType)) {
        return false;
      }
      flags->parentWritten = true;
      const std::string column = "transpose(" + matrix + ")[" + index + "]";
      if (parent->type == NODE_MUL_ASSIGN && IsMatrixType(valueType)) {
        Write(out, {matrix, " = zorUpdateMatrix(", matrix, ", ", index, ", mul(", column, ", ", value, "))"});
        return true;
      }
      const bool closed = parent->right && IsClosedOperand(*parent->right, value);
      Write(out, {matrix, " = zorUpdateMatrix(", matrix, ", ", index, ", ", column, CompoundOperator(parent->type),
                  closed ? "" : "(", value, closed ? "" : ")", ")"});
      return true;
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
      Write(out, {matrix, "[", std::to_string(row), "][", index, "]"});
      return true;
    }
    default:
      return readForm();
  }
}

}  // namespace shaderengine
