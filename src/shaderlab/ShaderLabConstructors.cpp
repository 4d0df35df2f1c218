// Constructors of one argument. LUMO, as GLSL, converts a vector or
// matrix argument (dropping what the new type has no room for, a matrix
// keeping its upper-left part and taking the identity elsewhere) and makes
// a diagonal matrix of a scalar; Cg's constructors take one value per
// component. The argument's type decides; a scalar argument of a vector
// constructor, and an argument of no known type, keep the form in which
// the argument is repeated per component (GenerateCall writes it).
//
// A Cg matrix holds the LUMO matrix's rows in its rows (Cg's m[r] is row r
// of the matrix that LUMO's m means), so an element in row r and column c
// is Cg's m[r][c].
#include <string>
#include <string_view>

#include "shaderlab/ShaderLabGenerator.h"

namespace shaderengine {

namespace {

constexpr std::string_view kSwizzle = "xyzw";

// Whether the written argument can take a swizzle or an index as it is.
bool IsClosedArgument(const SASTNode* node, const std::string& text) {
  if (!node) {
    return false;
  }
  switch (node->type) {
    case NODE_IDENTIFIER:
    case NODE_CALL:
    case NODE_MEMBER:
    case NODE_ARR_INDEX:
      // The light direction is written as a product.
      return text.rfind("(-1.0) * ", 0) != 0;
    default:
      return false;
  }
}

// Each form is written piece by piece through emit (the writer's size
// guard), so that a form that repeats its argument never builds a text
// larger than the limit.

// The diagonal matrix of dimension n with the scalar s on its diagonal.
template <typename Emit>
bool DiagonalMatrix(const Emit& emit, std::string_view cgType, uint32 n, std::string_view s) {
  if (!emit(cgType) || !emit("(")) {
    return false;
  }
  for (uint32 i = 0; i < n * n; ++i) {
    if ((i > 0 && !emit(", ")) || !emit(i % (n + 1) == 0 ? s : std::string_view("0.0"))) {
      return false;
    }
  }
  return emit(")");
}

// The matrix of dimension n whose upper-left part is the smaller matrix m
// (of dimension from), with the identity elsewhere, written row by row:
// a row of m followed by zeros, then the rows of the identity.
template <typename Emit>
bool WiderMatrix(const Emit& emit, std::string_view cgType, uint32 n, uint32 from, std::string_view m) {
  const std::string_view rowType = CShaderLabGenerator::CgTypeName(VectorTypeOf(false, n));
  if (!emit(cgType) || !emit("(")) {
    return false;
  }
  for (uint32 r = 0; r < n; ++r) {
    if ((r > 0 && !emit(", ")) || !emit(rowType) || !emit("(")) {
      return false;
    }
    if (r < from) {
      if (!emit(m) || !emit("[") || !emit(std::to_string(r)) || !emit("]")) {
        return false;
      }
      for (uint32 c = from; c < n; ++c) {
        if (!emit(", 0.0")) {
          return false;
        }
      }
    } else {
      for (uint32 c = 0; c < n; ++c) {
        if ((c > 0 && !emit(", ")) || !emit(c == r ? "1.0" : "0.0")) {
          return false;
        }
      }
    }
    if (!emit(")")) {
      return false;
    }
  }
  return emit(")");
}

// The first n components of the matrix m (of dimension from) in LUMO's
// order, column after column.
template <typename Emit>
bool MatrixComponents(const Emit& emit, std::string_view cgType, uint32 n, uint32 from, std::string_view m) {
  if (!emit(cgType) || !emit("(")) {
    return false;
  }
  for (uint32 k = 0; k < n; ++k) {
    if ((k > 0 && !emit(", ")) || !emit(m) || !emit("[") || !emit(std::to_string(k % from)) ||
        !emit("][") || !emit(std::to_string(k / from)) || !emit("]")) {
      return false;
    }
  }
  return emit(")");
}

}  // namespace

bool CShaderLabGenerator::EmitConstructorOfOne(std::string& out, std::size_t callStart,
                                               const SASTNode& call, uint32 parentType,
                                               uint32 constructorType,
                                               const SExpressionType& argumentType,
                                               const std::string& argument, bool& handled) {
  handled = false;
  if (argumentType.isArray || argumentType.structNode) {
    return true;
  }
  const uint32 n = TypeDimension(constructorType);
  const uint32 from = TypeDimension(argumentType.type);
  const bool argumentMatrix = IsMatrixTypeId(argumentType.type);
  const bool argumentVector = IsVectorTypeId(argumentType.type);
  enum class EForm { REPEATED, DIAGONAL, SAME, TRUNCATED, WIDER, COLUMNS, SWIZZLE, COMPONENTS };
  EForm form = EForm::REPEATED;
  if (IsMatrixTypeId(constructorType)) {
    if (IsScalarTypeId(argumentType.type)) {
      form = EForm::DIAGONAL;
    } else if (argumentMatrix) {
      form = from == n ? EForm::SAME : from > n ? EForm::TRUNCATED : EForm::WIDER;
    } else if (argumentVector && from == n * n) {
      form = EForm::COLUMNS;
    }
  } else if (IsVectorTypeId(constructorType)) {
    if (argumentVector && from == n) {
      form = EForm::SAME;
    } else if (argumentVector && from > n) {
      form = EForm::SWIZZLE;
    } else if (argumentMatrix) {
      form = EForm::COMPONENTS;
    }
  }
  if (form == EForm::REPEATED) {
    return true;
  }
  handled = true;
  out.resize(callStart);
  const auto emit = [&](std::string_view piece) { return Emit(out, {piece}); };
  const std::string_view cgType = CgTypeName(constructorType);
  const std::string closed =
      IsClosedArgument(call.children[0].get(), argument) ? argument : "(" + argument + ")";
  switch (form) {
    case EForm::DIAGONAL:
      return DiagonalMatrix(emit, cgType, n, argument);
    case EForm::SAME:
      return Emit(out, {cgType, "(", argument, ")"});
    case EForm::TRUNCATED: {
      // Cg's cast keeps the upper-left part. It binds looser than an index
      // or a member that may follow.
      const bool wrapped = parentType == NODE_ARR_INDEX || parentType == NODE_MEMBER;
      return Emit(out, {wrapped ? "((" : "(", cgType, ")", closed, wrapped ? ")" : ""});
    }
    case EForm::WIDER:
      return WiderMatrix(emit, cgType, n, from, closed);
    case EForm::COLUMNS:
      // The components fill the columns: as for every matrix constructor,
      // the transpose of Cg's row-wise fill.
      return Emit(out, {"transpose(", cgType, "(", argument, "))"});
    case EForm::SWIZZLE:
      return Emit(out, {cgType, "(", closed, ".", kSwizzle.substr(0, n), ")"});
    case EForm::COMPONENTS:
    default:
      return MatrixComponents(emit, cgType, n, from, closed);
  }
}

}  // namespace shaderengine
