// The typing step of the writers: the LUMO type of every expression, worked
// out bottom-up from the tree and the declarations in scope, so that a
// back end can write the forms in which its target differs from LUMO by
// type (a product with a matrix, a constructor of one argument) without
// reading back the text it has already written. Back-end neutral: it knows
// LUMO and nothing of any target.
//
// What it knows:
// - the type words (void, int, ivec2-4, float, vec2-4, mat2-4, bool, the
//   samplers) and the user structs declared so far, with their members;
// - literals: a number with a point is a float, one without an int; true
//   and false are bools;
// - names, through what the writer has declared (TypeDeclarations.h):
//   locals and parameters by scope (an inner declaration hides an outer
//   one until its block ends; a declaration's scope starts after its
//   initialiser), the globals of the program, and whatever the writer
//   types itself (uniforms, stage inputs and outputs, engine uniforms);
// - operators by GLSL's rules: matrix * matrix is a matrix, matrix *
//   vector and vector * matrix a vector, matrix * scalar and scalar *
//   matrix a matrix, a scalar with a vector or matrix gives that vector or
//   matrix, comparisons and logical operators give bool, an assignment or
//   increment has the type of its target;
// - members: a struct's member by name, a vector's swizzle by its number
//   of letters; indexing: an array's element, a matrix's column, a
//   vector's component;
// - calls: a constructor gives its type; GLSL's built-in functions give the
//   type of their first argument (of their last for step and smoothstep),
//   or a fixed type (length, distance and dot a float, cross a vec3); the
//   system's shader functions give the types of their fixed signatures; a
//   user function gives the return type of the overload whose parameter
//   types fit the arguments; a struct name called gives the struct.
//
// What it leaves to the target compiler:
// - whether an expression is well formed. A malformed one (mat3 * mat4,
//   vec3 + vec4, a swizzle letter that the vector lacks, a call whose
//   arguments no overload takes) gets some type or none; no message.
// - names the language does not check: an undefined name, and anything
//   built from it, has no known type, and the writers keep the forms they
//   write for an operand of no known type.
// - conversions: int and float mixed give float; nothing else converts.
#pragma once

#include <cstddef>
#include <string_view>

#include "frontend/CommonCompileParam.h"
#include "frontend/SyntaxTree.h"
#include "frontend/WordTable.h"

namespace shaderengine {

// The type of one expression, as far as it is known.
struct SExpressionType {
  // EVariableType; TYPE_UNKNOWN when not known, and for a user struct.
  uint32 type = TYPE_UNKNOWN;
  // An array of the type (a declared array, or an array initialiser).
  bool isArray = false;
  // The declaration (a NODE_STRUCT) of a user struct type.
  const SASTNode* structNode = nullptr;

  static SExpressionType Of(uint32 type) {
    SExpressionType result;
    result.type = type;
    return result;
  }
  bool IsKnown() const { return type != TYPE_UNKNOWN || structNode != nullptr; }
  bool operator==(const SExpressionType& other) const {
    return type == other.type && isArray == other.isArray && structNode == other.structNode;
  }
  bool operator!=(const SExpressionType& other) const { return !(*this == other); }
};

// The shapes of the built-in types.
inline bool IsScalarTypeId(uint32 type) {
  return type == TYPE_INT || type == TYPE_FLOAT || type == TYPE_BOOL;
}
inline bool IsVectorTypeId(uint32 type) {
  return (type >= TYPE_IVEC2 && type <= TYPE_IVEC4) || (type >= TYPE_VEC2 && type <= TYPE_VEC4);
}
inline bool IsMatrixTypeId(uint32 type) { return type >= TYPE_MAT2 && type <= TYPE_MAT4; }
// sampler2D (and its other word, Texture2D) and samplerCube.
inline bool IsSamplerTypeId(uint32 type) { return type == TYPE_SAMPLER2D || type == TYPE_SAMPLERCUBE; }
// The number of components of a vector (2 to 4), 1 for a scalar, the
// number of rows (= columns) of a matrix; 0 for any other type.
uint32 TypeDimension(uint32 type);
// int, ivec2-4: the integer types.
bool IsIntegerTypeId(uint32 type);
// The vector of size components (the scalar for 1) of int or float.
uint32 VectorTypeOf(bool integer, uint32 size);

inline bool IsMatrixType(const SExpressionType& type) {
  return !type.isArray && IsMatrixTypeId(type.type);
}
inline bool IsVectorType(const SExpressionType& type) {
  return !type.isArray && IsVectorTypeId(type.type);
}
inline bool IsScalarType(const SExpressionType& type) {
  return !type.isArray && IsScalarTypeId(type.type);
}

// A number literal: a float when it has a point, else an int.
SExpressionType TypeOfNumber(std::string_view digits);

// An operator node (an assignment, arithmetic, a comparison or logical
// operator, an increment or decrement; a unary minus is a NODE_SUB whose
// left operand is an empty number) over operands of these types.
SExpressionType TypeOfOperator(const SASTNode& node, const SExpressionType& left,
                               const SExpressionType& right);

// object[index].
SExpressionType TypeOfIndex(const SExpressionType& object);

// A swizzle of a vector: the vector (or scalar) of as many components as
// the member has letters; unknown for anything but a vector.
SExpressionType TypeOfSwizzle(const SExpressionType& object, std::string_view member);

// How a built-in function's result type follows from its arguments.
enum class EBuiltinCallRule : uint8 {
  CONSTRUCTOR,     // the constructor's own type
  FIRST_ARGUMENT,  // the type of the first argument
  LAST_ARGUMENT,   // the type of the last argument
  FIXED,           // one type whatever the arguments
};

struct SBuiltinCallType {
  EBuiltinCallRule rule = EBuiltinCallRule::FIXED;
  uint32 type = TYPE_UNKNOWN;  // for CONSTRUCTOR and FIXED
};

struct SBuiltinCallEntry {
  std::string_view name;
  SBuiltinCallType call;
};

// Every built-in function and type constructor that LUMO programs call,
// with the rule of its result type; count receives their number.
const SBuiltinCallEntry* GetBuiltinCalls(std::size_t& count);
// The same calls by name, made when the program is compiled.
const CWordTable<SBuiltinCallType>& GetBuiltinCallTable();

// The result type of a built-in call of the given rule.
SExpressionType TypeOfBuiltinCall(const SBuiltinCallType& call, const SExpressionType* arguments,
                                  std::size_t count);

}  // namespace shaderengine
