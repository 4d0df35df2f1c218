// Constructors of one argument. LUMO, as GLSL, converts a vector or
// matrix argument (dropping what the new type has no room for, a matrix
// keeping its upper-left part and taking the identity elsewhere) and makes
// a diagonal matrix of a scalar; Cg's constructors take one value per
// component. The argument's type decides; a scalar argument of a vector
// constructor, and an argument of no known type, keep the form in which
// the argument is repeated per component (WriteCall writes it).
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

// Each form is written piece by piece through write (the writer's size
// limit, whose overflow sticks), so that a form that repeats its argument
// never builds a text larger than the limit.

// The diagonal matrix of dimension n with the scalar s on its diagonal.
template <typename TWrite>
void DiagonalMatrix(const TWrite& write, std::string_view cgType, uint32 n, std::string_view s) {
  write(cgType);
  write("(");
  for (uint32 i = 0; i < n * n; ++i) {
    if (i > 0) {
      write(", ");
    }
    write(i % (n + 1) == 0 ? s : std::string_view("0.0"));
  }
  write(")");
}

// The matrix of dimension n whose upper-left part is the smaller matrix m
// (of dimension from), with the identity elsewhere, written row by row:
// a row of m followed by zeros, then the rows of the identity.
template <typename TWrite>
void WiderMatrix(const TWrite& write, std::string_view cgType, uint32 n, uint32 from, std::string_view m) {
  const std::string_view rowType = CShaderLabGenerator::CgTypeName(VectorTypeOf(false, n));
  write(cgType);
  write("(");
  for (uint32 r = 0; r < n; ++r) {
    if (r > 0) {
      write(", ");
    }
    write(rowType);
    write("(");
    if (r < from) {
      write(m);
      write("[");
      write(std::to_string(r));
      write("]");
      for (uint32 c = from; c < n; ++c) {
        write(", 0.0");
      }
    } else {
      for (uint32 c = 0; c < n; ++c) {
        if (c > 0) {
          write(", ");
        }
        write(c == r ? "1.0" : "0.0");
      }
    }
    write(")");
  }
  write(")");
}

// The first n components of the matrix m (of dimension from) in LUMO's
// order, column after column.
template <typename TWrite>
void MatrixComponents(const TWrite& write, std::string_view cgType, uint32 n, uint32 from, std::string_view m) {
  write(cgType);
  write("(");
  for (uint32 k = 0; k < n; ++k) {
    if (k > 0) {
      write(", ");
    }
    write(m);
    write("[");
    write(std::to_string(k % from));
    write("][");
    write(std::to_string(k / from));
    write("]");
  }
  write(")");
}

}  // namespace

bool CShaderLabGenerator::WriteConstructorOfOne(std::string& out, std::size_t callStart, const SASTNode& call,
                                                uint32 parentType, uint32 constructorType,
                                                const SExpressionType& argumentType, const std::string& argument) {
  if (argumentType.isArray || argumentType.structNode) {
    return false;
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
    return false;
  }
  out.resize(callStart);
  const auto write = [&](std::string_view piece) { Write(out, {piece}); };
  const std::string_view cgType = CgTypeName(constructorType);
  const std::string closed =
      IsClosedArgument(call.children[0].get(), argument) ? argument : "(" + argument + ")";
  switch (form) {
    case EForm::DIAGONAL:
      DiagonalMatrix(write, cgType, n, argument);
      break;
    case EForm::SAME:
      Write(out, {cgType, "(", argument, ")"});
      break;
    case EForm::TRUNCATED: {
      // Cg's cast keeps the upper-left part. It binds looser than an index
      // or a member that may follow.
      const bool wrapped = parentType == NODE_ARR_INDEX || parentType == NODE_MEMBER;
      Write(out, {wrapped ? "((" : "(", cgType, ")", closed, wrapped ? ")" : ""});
      break;
    }
    case EForm::WIDER:
      WiderMatrix(write, cgType, n, from, closed);
      break;
    case EForm::COLUMNS:
      // The components fill the columns: as for every matrix constructor,
      // the transpose of Cg's row-wise fill.
      Write(out, {"transpose(", cgType, "(", argument, "))"});
      break;
    case EForm::SWIZZLE:
      Write(out, {cgType, "(", closed, ".", kSwizzle.substr(0, n), ")"});
      break;
    case EForm::COMPONENTS:
    default:
      MatrixComponents(write, cgType, n, from, closed);
      break;
  }
  return true;
}

}  // namespace shaderengine
