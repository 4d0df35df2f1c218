#include "generator/ExpressionTypes.h"

#include <array>
#include <iterator>

#include "frontend/NodeKinds.h"

namespace shaderengine {

namespace {

// Two operands of +, - or / (and of * when neither is a matrix): a scalar
// with a vector or matrix gives that; int and float scalars give float.
SExpressionType TypeOfArithmetic(const SExpressionType& left, const SExpressionType& right) {
  if (!left.IsKnown() || !right.IsKnown() || left.isArray || right.isArray || left.structNode ||
      right.structNode) {
    return SExpressionType();
  }
  const bool leftScalar = IsScalarTypeId(left.type);
  const bool rightScalar = IsScalarTypeId(right.type);
  if (leftScalar && rightScalar) {
    return left.type == TYPE_FLOAT || right.type == TYPE_FLOAT ? SExpressionType::Of(TYPE_FLOAT) : left;
  }
  return leftScalar ? right : left;
}

SExpressionType TypeOfProduct(const SExpressionType& left, const SExpressionType& right) {
  const bool leftMatrix = IsMatrixType(left);
  const bool rightMatrix = IsMatrixType(right);
  if (leftMatrix && rightMatrix) {
    return left;
  }
  if (leftMatrix && IsVectorType(right)) {
    return SExpressionType::Of(VectorTypeOf(false, TypeDimension(left.type)));
  }
  if (rightMatrix && IsVectorType(left)) {
    return SExpressionType::Of(VectorTypeOf(false, TypeDimension(right.type)));
  }
  return TypeOfArithmetic(left, right);
}

constexpr SBuiltinCallType Constructor(uint32 type) { return {EBuiltinCallRule::CONSTRUCTOR, type}; }
constexpr SBuiltinCallType Fixed(uint32 type) { return {EBuiltinCallRule::FIXED, type}; }
constexpr SBuiltinCallType kFirstArgument = {EBuiltinCallRule::FIRST_ARGUMENT, TYPE_UNKNOWN};
constexpr SBuiltinCallType kLastArgument = {EBuiltinCallRule::LAST_ARGUMENT, TYPE_UNKNOWN};

constexpr SBuiltinCallEntry kBuiltinCalls[] = {
    // Constructors.
    {"int", Constructor(TYPE_INT)},
    {"ivec2", Constructor(TYPE_IVEC2)},
    {"ivec3", Constructor(TYPE_IVEC3)},
    {"ivec4", Constructor(TYPE_IVEC4)},
    {"float", Constructor(TYPE_FLOAT)},
    {"vec2", Constructor(TYPE_VEC2)},
    {"vec3", Constructor(TYPE_VEC3)},
    {"vec4", Constructor(TYPE_VEC4)},
    {"mat2", Constructor(TYPE_MAT2)},
    {"mat3", Constructor(TYPE_MAT3)},
    {"mat4", Constructor(TYPE_MAT4)},
    {"bool", Constructor(TYPE_BOOL)},
    // GLSL's component-wise functions, and those whose result is their
    // first argument's type.
    {"radians", kFirstArgument},
    {"degrees", kFirstArgument},
    {"sin", kFirstArgument},
    {"cos", kFirstArgument},
    {"tan", kFirstArgument},
    {"asin", kFirstArgument},
    {"acos", kFirstArgument},
    {"atan", kFirstArgument},
    {"pow", kFirstArgument},
    {"exp", kFirstArgument},
    {"log", kFirstArgument},
    {"exp2", kFirstArgument},
    {"log2", kFirstArgument},
    {"sqrt", kFirstArgument},
    {"inversesqrt", kFirstArgument},
    {"abs", kFirstArgument},
    {"sign", kFirstArgument},
    {"floor", kFirstArgument},
    {"ceil", kFirstArgument},
    {"fract", kFirstArgument},
    {"mod", kFirstArgument},
    {"min", kFirstArgument},
    {"max", kFirstArgument},
    {"clamp", kFirstArgument},
    {"mix", kFirstArgument},
    {"normalize", kFirstArgument},
    {"reflect", kFirstArgument},
    {"refract", kFirstArgument},
    {"dFdx", kFirstArgument},
    {"dFdy", kFirstArgument},
    {"transpose", kFirstArgument},
    {"inverse", kFirstArgument},
    {"step", kLastArgument},
    {"smoothstep", kLastArgument},
    {"length", Fixed(TYPE_FLOAT)},
    {"distance", Fixed(TYPE_FLOAT)},
    {"dot", Fixed(TYPE_FLOAT)},
    {"cross", Fixed(TYPE_VEC3)},
    // The system's shader functions.
    {"zorTexture", Fixed(TYPE_VEC4)},
    {"zorTextureCube", Fixed(TYPE_VEC4)},
    {"zorTextureCubeLOD", Fixed(TYPE_VEC4)},
    {"zorTextureRaw", Fixed(TYPE_VEC4)},
    {"zorTextureCubeRaw", Fixed(TYPE_VEC4)},
    {"zorTextureCubeLODRaw", Fixed(TYPE_VEC4)},
    {"zorCalcShadowCoord", Fixed(TYPE_VEC4)},
    {"zorCalcShadowAttenuation", Fixed(TYPE_FLOAT)},
    {"zorCalcLightMapUV", Fixed(TYPE_VEC2)},
    {"zorCalcInstanceWorldMatrix", Fixed(TYPE_MAT4)},
    {"zorCalcInstanceUVScaleOffset", Fixed(TYPE_VEC4)},
    {"zorCalcInstanceDiffuseColor", Fixed(TYPE_VEC4)},
    {"zorCalcSkinMatrix", Fixed(TYPE_MAT4)},
    {"zorGammatoLinear", Fixed(TYPE_VEC4)},
    {"zorLineartoGamma", Fixed(TYPE_VEC4)},
};

// The calls as rows of a word table; the first row of a name stays.
constexpr std::array<SWordRow<SBuiltinCallType>, std::size(kBuiltinCalls)> BuiltinCallRows() {
  std::array<SWordRow<SBuiltinCallType>, std::size(kBuiltinCalls)> rows{};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i] = SWordRow<SBuiltinCallType>{kBuiltinCalls[i].name, kBuiltinCalls[i].call};
  }
  return rows;
}
constexpr auto kBuiltinCallRows = BuiltinCallRows();
constexpr CWordTable<SBuiltinCallType> kBuiltinCallTable = MakeWordTable<kBuiltinCallRows>();

}  // namespace

uint32 TypeDimension(uint32 type) {
  switch (type) {
    case TYPE_INT:
    case TYPE_FLOAT:
    case TYPE_BOOL:
      return 1;
    case TYPE_IVEC2:
    case TYPE_VEC2:
    case TYPE_MAT2:
      return 2;
    case TYPE_IVEC3:
    case TYPE_VEC3:
    case TYPE_MAT3:
      return 3;
    case TYPE_IVEC4:
    case TYPE_VEC4:
    case TYPE_MAT4:
      return 4;
    default:
      return 0;
  }
}

bool IsIntegerTypeId(uint32 type) { return type >= TYPE_INT && type <= TYPE_IVEC4; }

uint32 VectorTypeOf(bool integer, uint32 size) {
  if (size < 1 || size > 4) {
    return TYPE_UNKNOWN;
  }
  if (size == 1) {
    return integer ? TYPE_INT : TYPE_FLOAT;
  }
  return (integer ? TYPE_IVEC2 : TYPE_VEC2) + (size - 2);
}

SExpressionType TypeOfNumber(std::string_view digits) {
  return SExpressionType::Of(digits.find('.') == std::string_view::npos ? TYPE_INT : TYPE_FLOAT);
}

SExpressionType TypeOfOperator(const SASTNode& node, const SExpressionType& left,
                               const SExpressionType& right) {
  const int32 type = node.type;
  if (IsAssignment(type) || IsIncrementOrDecrement(type)) {
    return left;
  }
  if (IsComparisonOrLogical(type)) {
    return SExpressionType::Of(TYPE_BOOL);
  }
  switch (type) {
    case NODE_SUB:
      if (node.left && node.left->type == NODE_NUMBER && node.left->text.empty()) {
        return right;  // a unary minus
      }
      return TypeOfArithmetic(left, right);
    case NODE_ADD:
    case NODE_DIV:
      return TypeOfArithmetic(left, right);
    case NODE_MUL:
      return TypeOfProduct(left, right);
    default:
      return SExpressionType();
  }
}

SExpressionType TypeOfIndex(const SExpressionType& object) {
  if (object.isArray) {
    SExpressionType element = object;
    element.isArray = false;
    return element;
  }
  if (IsMatrixTypeId(object.type)) {
    return SExpressionType::Of(VectorTypeOf(false, TypeDimension(object.type)));
  }
  if (IsVectorTypeId(object.type)) {
    return SExpressionType::Of(VectorTypeOf(IsIntegerTypeId(object.type), 1));
  }
  return SExpressionType();
}

SExpressionType TypeOfSwizzle(const SExpressionType& object, std::string_view member) {
  if (!IsVectorType(object)) {
    return SExpressionType();
  }
  return SExpressionType::Of(
      VectorTypeOf(IsIntegerTypeId(object.type), static_cast<uint32>(member.size())));
}

const CWordTable<SBuiltinCallType>& GetBuiltinCallTable() { return kBuiltinCallTable; }

const SBuiltinCallEntry* GetBuiltinCalls(std::size_t& count) {
  count = std::size(kBuiltinCalls);
  return kBuiltinCalls;
}

SExpressionType TypeOfBuiltinCall(const SBuiltinCallType& call, const SExpressionType* arguments,
                                  std::size_t count) {
  switch (call.rule) {
    case EBuiltinCallRule::FIRST_ARGUMENT:
      return count > 0 ? arguments[0] : SExpressionType();
    case EBuiltinCallRule::LAST_ARGUMENT:
      return count > 0 ? arguments[count - 1] : SExpressionType();
    case EBuiltinCallRule::CONSTRUCTOR:
    case EBuiltinCallRule::FIXED:
    default:
      return SExpressionType::Of(call.type);
  }
}

}  // namespace shaderengine
