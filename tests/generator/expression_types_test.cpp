// The typing step's rules: literals, operators, indexing, swizzles and the
// built-in calls, each over operands of known and unknown types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/ExpressionTypes.h"
#include "support/TreeBuilders.h"

namespace shaderengine {
namespace {

using namespace treebuild;

SExpressionType T(uint32 type) { return SExpressionType::Of(type); }

SExpressionType ArrayOf(uint32 type) {
  SExpressionType result = SExpressionType::Of(type);
  result.isArray = true;
  return result;
}

const SExpressionType kUnknown;

struct SOperatorRow {
  const char* what;
  int32 nodeType;
  SExpressionType left;
  SExpressionType right;
  SExpressionType expected;
};

TEST(ExpressionTypes, OperatorsFollowGLSL) {
  const std::vector<SOperatorRow> rows = {
      {"matrix * matrix", NODE_MUL, T(TYPE_MAT4), T(TYPE_MAT4), T(TYPE_MAT4)},
      {"matrix * vector", NODE_MUL, T(TYPE_MAT3), T(TYPE_VEC3), T(TYPE_VEC3)},
      {"vector * matrix", NODE_MUL, T(TYPE_VEC2), T(TYPE_MAT2), T(TYPE_VEC2)},
      {"matrix * scalar", NODE_MUL, T(TYPE_MAT4), T(TYPE_FLOAT), T(TYPE_MAT4)},
      {"scalar * matrix", NODE_MUL, T(TYPE_FLOAT), T(TYPE_MAT3), T(TYPE_MAT3)},
      {"matrix / scalar", NODE_DIV, T(TYPE_MAT4), T(TYPE_FLOAT), T(TYPE_MAT4)},
      {"matrix + matrix", NODE_ADD, T(TYPE_MAT2), T(TYPE_MAT2), T(TYPE_MAT2)},
      {"vector * scalar", NODE_MUL, T(TYPE_VEC4), T(TYPE_FLOAT), T(TYPE_VEC4)},
      {"scalar - vector", NODE_SUB, T(TYPE_FLOAT), T(TYPE_VEC3), T(TYPE_VEC3)},
      {"int + float", NODE_ADD, T(TYPE_INT), T(TYPE_FLOAT), T(TYPE_FLOAT)},
      {"int * int", NODE_MUL, T(TYPE_INT), T(TYPE_INT), T(TYPE_INT)},
      {"ivec2 * int", NODE_MUL, T(TYPE_IVEC2), T(TYPE_INT), T(TYPE_IVEC2)},
      {"matrix * unknown", NODE_MUL, T(TYPE_MAT4), kUnknown, kUnknown},
      {"unknown + vector", NODE_ADD, kUnknown, T(TYPE_VEC4), kUnknown},
      {"array * scalar", NODE_MUL, ArrayOf(TYPE_MAT4), T(TYPE_FLOAT), kUnknown},
      {"comparison", NODE_LESS, T(TYPE_FLOAT), T(TYPE_FLOAT), T(TYPE_BOOL)},
      {"logical", NODE_AND, kUnknown, kUnknown, T(TYPE_BOOL)},
      {"assignment", NODE_ASSIGN, T(TYPE_VEC3), T(TYPE_VEC4), T(TYPE_VEC3)},
      {"compound product of matrices", NODE_MUL_ASSIGN, T(TYPE_MAT4), T(TYPE_MAT4), T(TYPE_MAT4)},
      {"compound product of a vector", NODE_MUL_ASSIGN, T(TYPE_VEC4), T(TYPE_MAT4), T(TYPE_VEC4)},
      {"increment", NODE_POST_INC, T(TYPE_INT), kUnknown, T(TYPE_INT)},
      {"member is no operator", NODE_MEMBER, T(TYPE_VEC4), kUnknown, kUnknown},
  };
  for (const SOperatorRow& row : rows) {
    SCOPED_TRACE(row.what);
    const Node node = Make(row.nodeType, "", Id("a"), Id("b"));
    EXPECT_EQ(TypeOfOperator(*node, row.left, row.right), row.expected);
  }
  // A unary minus has its operand's type.
  const Node negation = Neg(Id("m"));
  EXPECT_EQ(TypeOfOperator(*negation, T(TYPE_INT), T(TYPE_MAT3)), T(TYPE_MAT3));
}

TEST(ExpressionTypes, LiteralsIndexingAndSwizzles) {
  EXPECT_EQ(TypeOfNumber("1"), T(TYPE_INT));
  EXPECT_EQ(TypeOfNumber("1.0"), T(TYPE_FLOAT));
  EXPECT_EQ(TypeOfNumber("2."), T(TYPE_FLOAT));

  EXPECT_EQ(TypeOfIndex(T(TYPE_MAT4)), T(TYPE_VEC4));  // a column
  EXPECT_EQ(TypeOfIndex(T(TYPE_MAT2)), T(TYPE_VEC2));
  EXPECT_EQ(TypeOfIndex(T(TYPE_VEC3)), T(TYPE_FLOAT));
  EXPECT_EQ(TypeOfIndex(T(TYPE_IVEC4)), T(TYPE_INT));
  EXPECT_EQ(TypeOfIndex(ArrayOf(TYPE_MAT3)), T(TYPE_MAT3));
  EXPECT_EQ(TypeOfIndex(T(TYPE_FLOAT)), kUnknown);
  EXPECT_EQ(TypeOfIndex(kUnknown), kUnknown);

  EXPECT_EQ(TypeOfSwizzle(T(TYPE_VEC4), "xyz"), T(TYPE_VEC3));
  EXPECT_EQ(TypeOfSwizzle(T(TYPE_VEC2), "yxyx"), T(TYPE_VEC4));
  EXPECT_EQ(TypeOfSwizzle(T(TYPE_VEC4), "w"), T(TYPE_FLOAT));
  EXPECT_EQ(TypeOfSwizzle(T(TYPE_IVEC3), "xy"), T(TYPE_IVEC2));
  EXPECT_EQ(TypeOfSwizzle(T(TYPE_VEC4), "xyzwx"), kUnknown);
  EXPECT_EQ(TypeOfSwizzle(T(TYPE_MAT4), "x"), kUnknown);
  EXPECT_EQ(TypeOfSwizzle(ArrayOf(TYPE_VEC4), "x"), kUnknown);
}

TEST(ExpressionTypes, BuiltinCalls) {
  std::size_t count = 0;
  const SBuiltinCallEntry* calls = GetBuiltinCalls(count);
  auto find = [&](const std::string& name) {
    for (std::size_t i = 0; i < count; ++i) {
      if (calls[i].name == name) return calls[i].call;
    }
    ADD_FAILURE() << name << " has no entry";
    return SBuiltinCallType();
  };
  const SExpressionType matrixThenVector[] = {T(TYPE_MAT3), T(TYPE_VEC4)};
  const SExpressionType scalarThenVector[] = {T(TYPE_FLOAT), T(TYPE_VEC3)};
  EXPECT_EQ(TypeOfBuiltinCall(find("transpose"), matrixThenVector, 1), T(TYPE_MAT3));
  EXPECT_EQ(TypeOfBuiltinCall(find("mix"), scalarThenVector + 1, 1), T(TYPE_VEC3));
  EXPECT_EQ(TypeOfBuiltinCall(find("step"), scalarThenVector, 2), T(TYPE_VEC3));
  EXPECT_EQ(TypeOfBuiltinCall(find("smoothstep"), scalarThenVector, 2), T(TYPE_VEC3));
  EXPECT_EQ(TypeOfBuiltinCall(find("dot"), scalarThenVector, 2), T(TYPE_FLOAT));
  EXPECT_EQ(TypeOfBuiltinCall(find("cross"), nullptr, 0), T(TYPE_VEC3));
  EXPECT_EQ(TypeOfBuiltinCall(find("mat4"), scalarThenVector, 1), T(TYPE_MAT4));
  EXPECT_EQ(TypeOfBuiltinCall(find("ivec2"), scalarThenVector, 2), T(TYPE_IVEC2));
  EXPECT_EQ(TypeOfBuiltinCall(find("zorCalcSkinMatrix"), nullptr, 0), T(TYPE_MAT4));
  EXPECT_EQ(TypeOfBuiltinCall(find("zorCalcInstanceWorldMatrix"), nullptr, 0), T(TYPE_MAT4));
  EXPECT_EQ(TypeOfBuiltinCall(find("zorTextureCubeLOD"), nullptr, 0), T(TYPE_VEC4));
  EXPECT_EQ(TypeOfBuiltinCall(find("zorCalcLightMapUV"), nullptr, 0), T(TYPE_VEC2));
  // A function of its first argument with none has no known type.
  EXPECT_EQ(TypeOfBuiltinCall(find("normalize"), nullptr, 0), kUnknown);
}

}  // namespace
}  // namespace shaderengine
