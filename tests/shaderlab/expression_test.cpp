// The expression writer: operators and their parentheses, calls and
// constructors, built-in uniforms and the matrix forms, one statement at a
// time inside a vertex main.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShaderLabSnippets.h"
#include "support/ShaderLabTestSupport.h"

namespace {

struct SRow {
  const char* statement;
  std::vector<std::string> lines;
};

void ExpectRows(const std::vector<SRow>& rows, const std::string& programItems = "") {
  for (const SRow& row : rows) {
    EXPECT_EQ(snippets::VertexMainLines(row.statement, programItems), row.lines) << row.statement;
  }
}

const std::string kFailed = "error: Failed to generate SubShader code.\n";

TEST(ShaderLabExpressions, MatrixProducts) {
  ExpectRows({
      {"v = m * v;", {"v = mul(m, v);"}},
      {"v = v * m;", {"v = mul(v, m);"}},
      {"m = m * n;", {"m = mul(m, n);"}},
      {"m = m * n * m;", {"m = mul(mul(m, n), m);"}},  // a product of matrices is a matrix
      {"v = v * x;", {"v = v * x;"}},
      {"v = ZOR_MATRIX_V * v;", {"v = mul(UNITY_MATRIX_V, v);"}},
      {"v = ZOR_MATRIX_P * ZOR_MATRIX_V * v;", {"v = mul(mul(UNITY_MATRIX_P, UNITY_MATRIX_V), v);"}},
      {"m = ZOR_MATRIX_SHADOW_VP * m;", {"m = mul(unity_WorldToShadow[0], m);"}},
      {"v = mat4(x) * v;",
       {"v = mul(float4x4(x, 0.0, 0.0, 0.0, 0.0, x, 0.0, 0.0, 0.0, 0.0, x, 0.0, 0.0, 0.0, 0.0, x), v);"}},
      {"w = a[1] * w;", {"w = mul(a[1], w);"}},  // an element of an array of matrices
      {"v = (m + n) * v;", {"v = mul((m + n), v);"}},
      // A call whose function returns a matrix is a matrix.
      {"v = transpose(m) * v;", {"v = mul(transpose(m), v);"}},
      {"v = v * transpose(m);", {"v = mul(v, transpose(m));"}},
      // A matrix with a scalar is a matrix; a product of a matrix and a
      // vector is a vector.
      {"v = m * 2.0 * v;", {"v = mul(mul(m, 2.0), v);"}},
      {"v = x * m * v;", {"v = mul(mul(x, m), v);"}},
      {"v = (m / 2.0) * v;", {"v = mul((m / 2.0), v);"}},
      {"v = (m - n) * v;", {"v = mul((m - n), v);"}},
      {"v = m * v * x;", {"v = mul(m, v) * x;"}},
      {"v = m * v * m;", {"v = mul(mul(m, v), m);"}},
      // A column is a vector, an element a scalar.
      {"v = m[1] * x;", {"v = transpose(m)[1] * x;"}},
      {"x = m[1][2] * x;", {"x = transpose(m)[1][2] * x;"}},
  });
}

TEST(ShaderLabExpressions, CompoundProductWithMatrixIsMul) {
  ExpectRows({
      {"m *= n;", {"m = mul(m, n);"}},
      {"v *= m;", {"v = mul(v, m);"}},
      {"m *= transpose(n);", {"m = mul(m, transpose(n));"}},
      {"a[1] *= a[2];", {"a[1] = mul(a[1], a[2]);"}},
      // Component-wise where it means the same.
      {"m *= x;", {"m *= x;"}},
      {"v *= x;", {"v *= x;"}},
      {"m += n;", {"m += n;"}},
  });
}

// The functions of the built-in Cg text that return a matrix.
TEST(ShaderLabExpressions, ShaderFunctionReturningMatrixIsMatrix) {
  lumotest::SPassText pass;
  pass.items =
      "#pragma lumo_enabled_extension instance_data_map\n#pragma lumo_enabled_extension skinmesh_animation\n";
  pass.attribute =
      "attribute\n{\n\tvec3 position : VS_POSITION;\n\tvec4 bones : VS_BLENDINDEX;\n"
      "\tvec4 weights : VS_BLENDWEIGHT;\n}\n";
  pass.vertexProgram =
      "void main()\n{\n\tvec4 v = vec4(position, 1.0);\n"
      "\tv = zorCalcInstanceWorldMatrix(1.0) * v;\n\tv = zorCalcSkinMatrix(bones, weights) * v;\n"
      "\tpos = v;\n}\n";
  const lumotest::SShaderLabRun run = lumotest::RunShaderLab(lumotest::MakeShaderSource({pass}));
  ASSERT_TRUE(run.generated) << run.entryMessage;
  EXPECT_EQ(lumotest::ExtractBetween(run.text, "\t\t\t\tv2f ZorOutput;", "\t\t\t\treturn ZorOutput;"),
            "\t\t\t\tfloat4 v = float4(ZorInput.position, 1.0);\n"
            "\t\t\t\tv = mul(zorCalcInstanceWorldMatrix(1.0), v);\n"
            "\t\t\t\tv = mul(zorCalcSkinMatrix(bones, weights), v);\n"
            "\t\t\t\tZorOutput.pos = v;\n");
}

TEST(ShaderLabExpressions, UserFunctionReturningMatrixIsMatrix) {
  ExpectRows({{"v = twice(m) * v;", {"v = mul(twice(m), v);"}},
              {"v = scale(x) * v;", {"v = scale(x) * v;"}}},
             "mat4 twice(mat4 p) { return p * 2.0; }\nfloat scale(float s) { return s; }\n");
}

// Of several overloads, the one whose parameters fit the arguments gives
// the call's type, whichever was defined first.
TEST(ShaderLabExpressions, OverloadThatFitsTheArgumentsDecides) {
  const std::string overloads =
      "vec4 g(vec4 p) { return p; }\nmat4 g(mat4 p) { return p; }\n"
      "mat3 h(float s) { return mat3(s); }\nvec3 h(int i) { return vec3(1.0); }\n"
      "mat2 k(vec2 c, vec2 d) { return mat2(c, d); }\nvec2 k(vec2 c) { return c; }\n"
      "vec4 q(vec2 c) { return vec4(c, c); }\nmat4 q(float s) { return mat4(s); }\n";
  ExpectRows({{"v = g(m) * v;", {"v = mul(g(m), v);"}},
              {"v = g(v) * v;", {"v = g(v) * v;"}},
              {"w = h(x) * w;", {"w = mul(h(x), w);"}},
              {"w = h(1) * w;", {"w = h(1) * w;"}},
              {"v.xy = k(v.xy, v.zw) * v.xy;", {"v.xy = mul(k(v.xy, v.zw), v.xy);"}},
              {"v.xy = k(v.xy) * v.xy;", {"v.xy = k(v.xy) * v.xy;"}},
              // An int argument fits a float parameter when no overload takes it as it is.
              {"v = q(1) * v;", {"v = mul(q(1), v);"}},
              {"v = q(v.xy) * v;", {"v = q(v.xy) * v;"}}},
             overloads);
}

// A struct member of a matrix type is a matrix; so is one reached through a
// parameter, a function's result or an array element.
TEST(ShaderLabExpressions, StructMemberMatricesAreMatrices) {
  ExpectRows({{"S s;\nv = s.toWorld * v;", {"S s;", "v = mul(s.toWorld, v);"}},
              {"S s;\nv = s.tint * v;", {"S s;", "v = s.tint * v;"}},
              {"S s[2];\nv = s[1].toWorld * v;", {"S s[2];", "v = mul(s[1].toWorld, v);"}},
              {"v = make().toWorld * v;", {"v = mul(make().toWorld, v);"}},
              {"v = apply(S(m, v), v);", {"v = apply(S(m, v), v);"}}},
             "struct S { mat4 toWorld; vec4 tint; };\nS make() { S s; return s; }\n"
             "vec4 apply(S s, vec4 p) { return s.toWorld * p; }\n");
  // The parameter's member inside apply.
  lumotest::SPassText pass;
  pass.vertexProgram =
      "struct S { mat4 toWorld; };\nvec4 apply(S s, vec4 p) { return s.toWorld * p; }\n"
      "void main()\n{\n\tpos = vec4(position, 1.0);\n}\n";
  const lumotest::SShaderLabRun run = lumotest::RunShaderLab(lumotest::MakeShaderSource({pass}));
  ASSERT_TRUE(run.generated) << run.entryMessage;
  EXPECT_NE(run.text.find("\t\t\tfloat4 apply(S s, float4 p)\t\t\t{\n\t\t\t\treturn mul(s.toWorld, p);\n"),
            std::string::npos)
      << run.text;
}

// A program's global matrices (static in the Cg text) are matrices in its
// functions too, unless a parameter or local of the same name hides them;
// so are those of an included library, which shares the CGPROGRAM block.
TEST(ShaderLabExpressions, GlobalMatricesAreMatrices) {
  ExpectRows({{"v = g * v;", {"v = mul(g, v);"}},
              {"v = g[1];", {"v = transpose(g)[1];"}},
              {"g[1] = v;", {"g = zorUpdateMatrix(g, 1, v);"}},
              {"v = ga[1] * v;", {"v = mul(ga[1], v);"}},
              {"v = f * v;", {"v = f * v;"}}},
             "mat4 g = mat4(1.0);\nmat3 ga[2];\nvec4 f = vec4(1.0);\n");

  lumotest::SPassText pass;
  pass.vertexProgram =
      "#include \"User/Space\"\nfloat hide(vec4 v) { vec4 toWorld = v; return (toWorld * 2.0).x; }\n"
      "float hideParam(vec4 toWorld) { return (toWorld * 3.0).x; }\n"
      "void main()\n{\n\tpos = toWorld * vec4(position, 1.0);\n}\n";
  const std::string library =
      "#version 1\nlumolib \"User/Space\"\n{\n\tmat4 toWorld = mat4(1.0);\n}\n";
  const lumotest::SShaderLabRun run =
      lumotest::RunShaderLab(lumotest::MakeShaderSource({pass}), {{"space", library}});
  ASSERT_TRUE(run.generated) << run.entryMessage;
  EXPECT_NE(run.text.find("\t\t\t\tZorOutput.pos = mul(toWorld, float4(ZorInput.position, 1.0));\n"),
            std::string::npos)
      << run.text;
  EXPECT_NE(run.text.find("\t\t\t\treturn (toWorld * 2.0).x;\n"), std::string::npos) << run.text;
  EXPECT_NE(run.text.find("\t\t\t\treturn (toWorld * 3.0).x;\n"), std::string::npos) << run.text;
}

TEST(ShaderLabExpressions, MatrixColumnsAndElements) {
  ExpectRows({
      {"m[1] = v;", {"m = zorUpdateMatrix(m, 1, v);"}},
      {"m[0] = n[1];", {"m = zorUpdateMatrix(m, 0, transpose(n)[1]);"}},
      {"x = m[1].y;", {"x = transpose(m)[1].y;"}},
      {"m[1][2] = x;", {"m[2][1] = x;"}},
      {"x = m[1][2];", {"x = transpose(m)[1][2];"}},
      {"a[2][1] = w;", {"a[2] = zorUpdateMatrix(a[2], 1, w);"}},
      {"w = a[2][1];", {"w = transpose(a[2])[1];"}},
      {"a[2][1][0] = x;", {"a[2][0][1] = x;"}},
      // A column used as an index is read, whatever side it stands on.
      {"v[m[1]] = x;", {"v[transpose(m)[1]] = x;"}},
      {"v[m[1][0]] = x;", {"v[m[0][1]] = x;"}},
  });
}

TEST(ShaderLabExpressions, CompoundAssignmentToColumnKeepsItsOperator) {
  ExpectRows({
      {"m[2] += v;", {"m = zorUpdateMatrix(m, 2, transpose(m)[2] + v);"}},
      {"m[2] -= v * x;", {"m = zorUpdateMatrix(m, 2, transpose(m)[2] - (v * x));"}},
      {"m[2] *= x;", {"m = zorUpdateMatrix(m, 2, transpose(m)[2] * x);"}},
      {"m[2] *= n;", {"m = zorUpdateMatrix(m, 2, mul(transpose(m)[2], n));"}},
      {"m[2] /= (v + v);", {"m = zorUpdateMatrix(m, 2, transpose(m)[2] / (v + v));"}},
      {"m[2] /= ZOR_LIGHT_DIR;",
       {"m = zorUpdateMatrix(m, 2, transpose(m)[2] / ((-1.0) * _WorldSpaceLightPos0));"}},
      {"m[2] += n[0];", {"m = zorUpdateMatrix(m, 2, transpose(m)[2] + transpose(n)[0]);"}},
  });
}

TEST(ShaderLabExpressions, AssignmentToPartOfColumnWritesTheElement) {
  ExpectRows({
      {"m[2].y = x;", {"m[1][2] = x;"}},
      {"m[2].w += x;", {"m[3][2] += x;"}},
      {"m[2].r++;", {"m[0][2]++;"}},
      {"a[1][2].z = x;", {"a[1][2][2] = x;"}},
      {"x = m[2].y + 1.0;", {"x = transpose(m)[2].y + 1.0;"}},
      {"m[1].xy = v.xy;",
       {"error: Assignment to part of a matrix column is not supported: m[1].xy\n", kFailed}},
      {"m[1]++;", {"error: Increment or decrement of a matrix column is not supported: m[1]\n", kFailed}},
  });
}

TEST(ShaderLabExpressions, ConstructorsAndCalls) {
  ExpectRows({
      {"w = vec3(0.0);", {"w = float3(0.0, 0.0, 0.0);"}},
      {"small = mat2(x, 1.0, 0.0, x);", {"small = transpose(float2x2(x, 1.0, 0.0, x));"}},
      {"small = mat2(x);", {"small = float2x2(x, 0.0, 0.0, x);"}},
      {"v = vec4(x + 1.0);", {"v = float4(x + 1.0, x + 1.0, x + 1.0, x + 1.0);"}},
      {"x = float(x);", {"x = float(x);"}},
      {"ivec2 i = ivec2(1);", {"int2 i = int2(1, 1);"}},
      {"bool b = bool(x);", {"bool b = bool(x);"}},
      {"float arr[3] = float[3](1.0, 2.0, x);", {"float arr[3] = {1.0, 2.0, x};"}},
      {"x = atan(x);", {"x = atan(x);"}},
      {"x = atan(x, 2.0);", {"x = atan2(x, 2.0);"}},
      {"v = mix(v, v, x);", {"v = lerp(v, v, x);"}},
      {"x = mod(x, 2.0) + fract(x) + inversesqrt(x);", {"x = zorMod(x, 2.0) + frac(x) + rsqrt(x);"}},
      {"x = dFdx(x) + dFdy(x);", {"x = ddx(x) + ddy(x);"}},
      {"x = zorUpdateMatrix(m, 0, v);", {"error: Undefined function zorUpdateMatrix found.\n", kFailed}},
      {"ivec3 i = ivec3(1);", {"error: Undefined function ivec3 found.\n", kFailed}},
  });
}

// A constructor of one argument converts a vector or a matrix, and makes
// the diagonal matrix of a scalar; a scalar argument of a vector
// constructor, and one of no known type, is repeated per component.
TEST(ShaderLabExpressions, ConstructorsOfOneArgument) {
  ExpectRows({
      // Vectors from vectors: the first components, converted.
      {"w = vec3(v);", {"w = float3(v.xyz);"}},
      {"v = vec4(v);", {"v = float4(v);"}},
      {"v.xy = vec2(w);", {"v.xy = float2(w.xy);"}},
      {"w = vec3(v + v);", {"w = float3((v + v).xyz);"}},
      {"w = vec3(v).zyx;", {"w = float3(v.xyz).zyx;"}},
      {"w = vec3(ZOR_LIGHT_DIR);", {"w = float3(((-1.0) * _WorldSpaceLightPos0).xyz);"}},
      {"w = vec3(ZOR_LIGHT_DIR.xyz);", {"w = float3(((-1.0) * _WorldSpaceLightPos0).xyz);"}},
      {"w = vec3(position);", {"w = float3(ZorInput.position);"}},
      {"w = vec3(m[1]);", {"w = float3(transpose(m)[1].xyz);"}},
      {"ivec2 i = ivec2(v);", {"int2 i = int2(v.xy);"}},
      {"ivec2 i = ivec2(1);\nv.xy = vec2(i);", {"int2 i = int2(1, 1);", "v.xy = float2(i);"}},
      // Vectors from scalars and from what has no known type: repeated.
      {"w = vec3(x);", {"w = float3(x, x, x);"}},
      {"w = vec3(v.x);", {"w = float3(v.x, v.x, v.x);"}},
      {"w = vec3(dot(v, v));", {"w = float3(dot(v, v), dot(v, v), dot(v, v));"}},
      {"w = vec3(undeclared);", {"w = float3(undeclared, undeclared, undeclared);"}},
      // Vectors from matrices: the components column after column.
      {"v = vec4(m);", {"v = float4(m[0][0], m[1][0], m[2][0], m[3][0]);"}},
      {"v.xy = vec2(a[1]);", {"v.xy = float2(a[1][0][0], a[1][1][0]);"}},
      {"v = vec4(small);", {"v = float4(small[0][0], small[1][0], small[0][1], small[1][1]);"}},
      // Matrices from scalars: the diagonal.
      {"m = mat4(1.0);",
       {"m = float4x4(1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0);"}},
      {"a[0] = mat3(x + 1.0);",
       {"a[0] = float3x3(x + 1.0, 0.0, 0.0, 0.0, x + 1.0, 0.0, 0.0, 0.0, x + 1.0);"}},
      {"small = mat2(1);", {"small = float2x2(1, 0.0, 0.0, 1);"}},
      // Matrices from matrices: the upper-left part, the identity elsewhere.
      {"m = mat4(n);", {"m = float4x4(n);"}},
      {"a[0] = mat3(m);", {"a[0] = (float3x3)m;"}},
      {"small = mat2(m * n);", {"small = (float2x2)(mul(m, n));"}},
      {"m = mat4(a[1]);",
       {"m = float4x4(float4(a[1][0], 0.0), float4(a[1][1], 0.0), float4(a[1][2], 0.0), "
        "float4(0.0, 0.0, 0.0, 1.0));"}},
      {"m = mat4(small);",
       {"m = float4x4(float4(small[0], 0.0, 0.0), float4(small[1], 0.0, 0.0), float4(0.0, 0.0, 1.0, 0.0), "
        "float4(0.0, 0.0, 0.0, 1.0));"}},
      {"a[0] = mat3(small);",
       {"a[0] = float3x3(float3(small[0], 0.0), float3(small[1], 0.0), float3(0.0, 0.0, 1.0));"}},
      // A converted matrix is a matrix; the cast keeps its own parentheses
      // before an index.
      {"w = mat3(m) * w;", {"w = mul((float3x3)m, w);"}},
      {"w = mat3(m)[1];", {"w = transpose(((float3x3)m))[1];"}},
      {"x = mat3(m)[1][2];", {"x = transpose(((float3x3)m))[1][2];"}},
      {"if (mat3(m)[1][2] > x) x = 1.0;", {"if(((float3x3)m)[2][1] > x)\t\t\t\tx = 1.0;"}},
      // A matrix from a vector of as many components fills its columns.
      {"small = mat2(v);", {"small = transpose(float2x2(v));"}},
  });
}

TEST(ShaderLabExpressions, OperatorsAndParentheses) {
  ExpectRows({
      {"x = (x + 1.0) * x;", {"x = (x + 1.0) * x;"}},
      {"x = (x + 1.0);", {"x = (x + 1.0);"}},
      {"x = length((v + v) * x);", {"x = length((v + v) * x);"}},
      {"x = x / x * x - x + x;", {"x = x / x * x - x + x;"}},
      {"x = x - (x - x);", {"x = x - (x - x);"}},
      {"bool b = x < 1.0;", {"bool b = (x < 1.0);"}},
      {"bool b = x < 1.0 && x > 0.0 || x == 2.0;",
       {"bool b = (((x < 1.0) && (x > 0.0)) || (x == 2.0));"}},
      {"bool b = x != 1.0 || x <= 1.0 || x >= 2.0;", {"bool b = (((x != 1.0) || (x <= 1.0)) || (x >= 2.0));"}},
      {"x = float(x < 1.0);", {"x = float(x < 1.0);"}},
      {"v = -v;", {"v =  - v;"}},
      {"x = x - -x;", {"x = x -  - x;"}},
      {"x++;\nx--;\n++x;\n--x;", {"x++;", "x--;", "++x;", "--x;"}},
      {"v.x = x / v.y;", {"v.x = x / v.y;"}},
      {"x += 1.0;\nx -= 1.0;\nx *= 2.0;\nx /= 2.0;", {"x += 1.0;", "x -= 1.0;", "x *= 2.0;", "x /= 2.0;"}},
  });
}

TEST(ShaderLabExpressions, MacroInsertedOperatorsKeepTheirGrouping) {
  ExpectRows({{"x = SQ(x + 1.0);", {"x = ((x + 1.0) * (x + 1.0));"}},
              {"x = K * x;", {"x = (1.0 + 2.0) * x;"}}},
             "#define SQ(a) a * a\n#define K 1.0 + 2.0\n");
}

TEST(ShaderLabExpressions, BuiltinUniforms) {
  ExpectRows({
      {"v = ZOR_LIGHT_DIR;", {"v = (-1.0) * _WorldSpaceLightPos0;"}},
      {"v = x / ZOR_LIGHT_DIR;", {"v = x / ((-1.0) * _WorldSpaceLightPos0);"}},
      {"x = x / ZOR_LIGHT_DIR.x;", {"x = x / ((-1.0) * _WorldSpaceLightPos0).x;"}},
      {"x = dot(v, ZOR_LIGHT_DIR);", {"x = dot(v, (-1.0) * _WorldSpaceLightPos0);"}},
      {"v = -ZOR_LIGHT_DIR;", {"v =  - ((-1.0) * _WorldSpaceLightPos0);"}},
      {"x = ZOR_TIME;", {"x = _Time.y;"}},
      {"v = ZOR_LIGHT_COLOR;", {"v = _LightColor0;"}},
  });
}

// The light direction is written as a product, which keeps its meaning
// under every operator that can stand over it: it is parenthesised where
// any operator binds it, and stands bare where nothing binds tighter.
TEST(ShaderLabExpressions, LightDirectionKeepsItsMeaningUnderEveryOperator) {
  const std::string L = "((-1.0) * _WorldSpaceLightPos0)";
  ExpectRows({
      {"v = v + ZOR_LIGHT_DIR;", {"v = v + " + L + ";"}},
      {"v = v - ZOR_LIGHT_DIR;", {"v = v - " + L + ";"}},
      {"v = v * ZOR_LIGHT_DIR;", {"v = v * " + L + ";"}},
      {"v = 2.0 / ZOR_LIGHT_DIR;", {"v = 2.0 / " + L + ";"}},
      {"v = ZOR_LIGHT_DIR * 2.0;", {"v = " + L + " * 2.0;"}},
      {"v = -(ZOR_LIGHT_DIR);", {"v =  - " + L + ";"}},
      {"v = m * ZOR_LIGHT_DIR;", {"v = mul(m, " + L + ");"}},
      {"v = ZOR_LIGHT_DIR * m;", {"v = mul(" + L + ", m);"}},
      {"x = ZOR_LIGHT_DIR[1];", {"x = " + L + "[1];"}},
      {"x = (ZOR_LIGHT_DIR).x;", {"x = " + L + ".x;"}},
      {"x = ZOR_LIGHT_DIR.x / ZOR_LIGHT_DIR.y;", {"x = " + L + ".x / " + L + ".y;"}},
      {"bool b = ZOR_LIGHT_DIR.y == x && x < ZOR_LIGHT_DIR.z;",
       {"bool b = ((" + L + ".y == x) && (x < " + L + ".z));"}},
      {"v = vec4(ZOR_LIGHT_DIR.xyz, 1.0);", {"v = float4(" + L + ".xyz, 1.0);"}},
      // An assignment binds less tightly than the product.
      {"v += ZOR_LIGHT_DIR;", {"v += (-1.0) * _WorldSpaceLightPos0;"}},
      {"v -= ZOR_LIGHT_DIR;", {"v -= (-1.0) * _WorldSpaceLightPos0;"}},
      {"v *= ZOR_LIGHT_DIR;", {"v *= (-1.0) * _WorldSpaceLightPos0;"}},
      {"v /= ZOR_LIGHT_DIR;", {"v /= (-1.0) * _WorldSpaceLightPos0;"}},
  });
}

// The engine's camera position has three components; the LUMO value has a
// fourth, 1.0. A swizzle of the first three reads the engine's value as it
// is, anything else reads the four-component value.
TEST(ShaderLabExpressions, CameraPositionIsAFourComponentValue) {
  ExpectRows({
      {"v = ZOR_CAMERA_POS + ZOR_LIGHT_COLOR;", {"v = float4(_WorldSpaceCameraPos, 1.0) + _LightColor0;"}},
      {"x = dot(v, ZOR_CAMERA_POS);", {"x = dot(v, float4(_WorldSpaceCameraPos, 1.0));"}},
      {"v = m * ZOR_CAMERA_POS;", {"v = mul(m, float4(_WorldSpaceCameraPos, 1.0));"}},
      {"w = ZOR_CAMERA_POS.xyz;", {"w = _WorldSpaceCameraPos.xyz;"}},
      {"w = ZOR_CAMERA_POS.zyx;", {"w = _WorldSpaceCameraPos.zyx;"}},
      {"x = ZOR_CAMERA_POS.g;", {"x = _WorldSpaceCameraPos.g;"}},
      {"x = ZOR_CAMERA_POS.w;", {"x = float4(_WorldSpaceCameraPos, 1.0).w;"}},
      {"v = ZOR_CAMERA_POS.xyzw;", {"v = float4(_WorldSpaceCameraPos, 1.0).xyzw;"}},
      {"v = ZOR_CAMERA_POS.rgba;", {"v = float4(_WorldSpaceCameraPos, 1.0).rgba;"}},
      {"x = v.w + ZOR_CAMERA_POS.x;", {"x = v.w + _WorldSpaceCameraPos.x;"}},
  });
}

// The shadow-map and instance-data uniforms have no uniform of the engine
// that the program could name.
TEST(ShaderLabExpressions, EngineUniformsWithoutUnityNameFail) {
  for (const char* name : {"ZOR_SHADOWMAP", "ZOR_SHADOW_PARAM_0", "ZOR_SHADOW_PARAM_1", "ZOR_INSTANCE_DATA_MAP",
                           "ZOR_INSTANCE_DATA_PARAM_0", "ZOR_INSTANCE_DATA_PARAM_1"}) {
    const std::vector<std::string> expected = {"error: " + std::string(name) + " has no ShaderLab counterpart.\n",
                                               kFailed};
    EXPECT_EQ(snippets::VertexMainLines("v = vec4(1.0);\nzorSink(" + std::string(name) + ");",
                                        "void zorSink(vec4 a) {}\n"),
              expected)
        << name;
  }
}

}  // namespace

namespace {

// A vertex program cannot let the hardware choose a texture's level of
// detail: its fetches read level 0, and so do those of a library that only
// the vertex program includes. A fragment program's keep their form, and so
// do a library's that both include, which the block writes once for both.
TEST(ShaderLabExpressions, TextureFetchesOfAVertexProgramReadLevelZero) {
  lumotest::SPassText pass;
  pass.vertexUniforms = "uniform vertex { sampler2D tex; samplerCube env; }\n";
  pass.vertexProgram =
      "#include \"User/Fetch\"\n"
      "#include \"User/VertexFetch\"\n"
      "vec4 helper() { return zorTextureRaw(tex, vec2(0.5)); }\n"
      "void main() {\n"
      "pos = zorTexture(tex, position.xy) + zorTextureCube(env, position) + zorTextureCubeRaw(env, position);\n"
      "pos = zorTextureCubeLOD(env, position, 2.0) + helper() + fetch(position.xy) + vertexFetch();\n"
      "}\n";
  pass.fragmentUniforms = "uniform fragment { sampler2D tex; }\n";
  pass.fragmentProgram =
      "#include \"User/Fetch\"\n"
      "void main() { color = zorTexture(tex, vec2(0.5)) + fetch(vec2(0.5)); }\n";
  // The libraries sample the uniforms of the stages that include them.
  const std::string shared =
      "#version 1\nlumolib \"User/Fetch\"\n{\n\tvec4 fetch(vec2 uv) { return zorTexture(tex, uv); }\n}\n";
  const std::string vertexOnly =
      "#version 1\nlumolib \"User/VertexFetch\"\n{\n"
      "\tvec4 vertexFetch() { return zorTextureCube(env, vec3(1.0)); }\n}\n";
  const lumotest::SShaderLabRun run = lumotest::RunShaderLab(lumotest::MakeShaderSource({pass}),
                                                             {{"fetch", shared}, {"vertex", vertexOnly}});
  ASSERT_TRUE(run.generated) << run.entryMessage;
  EXPECT_EQ(lumotest::ExtractBetween(run.text, "\t\t\tUNITY_DECLARE_TEXCUBE(env);", "\t\t\tstruct f2s"),
            "\t\t\tfloat4 fetch(float2 uv)\t\t\t{\n"
            "\t\t\t\treturn UNITY_SAMPLE_TEX2D(tex, uv);\n"
            "\t\t\t}\n"
            "\t\t\tfloat4 vertexFetch()\t\t\t{\n"
            "\t\t\t\treturn UNITY_SAMPLE_TEXCUBE_LOD(env, float3(1.0, 1.0, 1.0), 0.0);\n"
            "\t\t\t}\n"
            "\t\t\tfloat4 helper()\t\t\t{\n"
            "\t\t\t\treturn UNITY_SAMPLE_TEX2D_LOD(tex, float2(0.5, 0.5), 0.0);\n"
            "\t\t\t}\n"
            "\t\t\tv2f vert (appdata ZorInput)\n"
            "\t\t\t{\n"
            "\t\t\t\tv2f ZorOutput;\n"
            "\t\t\t\tZorOutput.pos = UNITY_SAMPLE_TEX2D_LOD(tex, ZorInput.position.xy, 0.0) + "
            "UNITY_SAMPLE_TEXCUBE_LOD(env, ZorInput.position, 0.0) + "
            "UNITY_SAMPLE_TEXCUBE_LOD(env, ZorInput.position, 0.0);\n"
            "\t\t\t\tZorOutput.pos = UNITY_SAMPLE_TEXCUBE_LOD(env, ZorInput.position, 2.0) + helper() + "
            "fetch(ZorInput.position.xy) + vertexFetch();\n"
            "\t\t\t\treturn ZorOutput;\n"
            "\t\t\t}\n");
  EXPECT_NE(run.text.find("\t\t\t\tZorOutput.color = UNITY_SAMPLE_TEX2D(tex, float2(0.5, 0.5)) + "
                          "fetch(float2(0.5, 0.5));\n"),
            std::string::npos)
      << run.text;
}

}  // namespace
