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
       {"v = mul(transpose(float4x4(x, x, x, x, x, x, x, x, x, x, x, x, x, x, x, x)), v);"}},
      {"w = a[1] * w;", {"w = mul(a[1], w);"}},  // an element of an array of matrices
      {"v = (m + n) * v;", {"v = mul((m + n), v);"}},
  });
}

TEST(ShaderLabExpressions, UserFunctionReturningMatrixIsMatrix) {
  ExpectRows({{"v = twice(m) * v;", {"v = mul(twice(m), v);"}},
              {"v = scale(x) * v;", {"v = scale(x) * v;"}}},
             "mat4 twice(mat4 p) { return p * 2.0; }\nfloat scale(float s) { return s; }\n");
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
      {"small = mat2(x);", {"small = transpose(float2x2(x, x, x, x));"}},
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
      "vec4 helper(sampler2D t) { return zorTextureRaw(t, vec2(0.5)); }\n"
      "void main() {\n"
      "pos = zorTexture(tex, position.xy) + zorTextureCube(env, position) + zorTextureCubeRaw(env, position);\n"
      "pos = zorTextureCubeLOD(env, position, 2.0) + helper(tex) + fetch(tex, position.xy) + vertexFetch(env);\n"
      "}\n";
  pass.fragmentUniforms = "uniform fragment { sampler2D tex; }\n";
  pass.fragmentProgram =
      "#include \"User/Fetch\"\n"
      "void main() { color = zorTexture(tex, vec2(0.5)) + fetch(tex, vec2(0.5)); }\n";
  const std::string shared =
      "#version 1\nlumolib \"User/Fetch\"\n{\n\tvec4 fetch(sampler2D t, vec2 uv) { return zorTexture(t, uv); }\n}\n";
  const std::string vertexOnly =
      "#version 1\nlumolib \"User/VertexFetch\"\n{\n"
      "\tvec4 vertexFetch(samplerCube c) { return zorTextureCube(c, vec3(1.0)); }\n}\n";
  const lumotest::SShaderLabRun run = lumotest::RunShaderLab(lumotest::MakeShaderSource({pass}),
                                                             {{"fetch", shared}, {"vertex", vertexOnly}});
  ASSERT_TRUE(run.generated) << run.entryMessage;
  EXPECT_EQ(lumotest::ExtractBetween(run.text, "\t\t\tUNITY_DECLARE_TEXCUBE(env);", "\t\t\tstruct f2s"),
            "\t\t\tfloat4 fetch(sampler2D t, float2 uv)\t\t\t{\n"
            "\t\t\t\treturn UNITY_SAMPLE_TEX2D(t, uv);\n"
            "\t\t\t}\n"
            "\t\t\tfloat4 vertexFetch(samplerCUBE c)\t\t\t{\n"
            "\t\t\t\treturn UNITY_SAMPLE_TEXCUBE_LOD(c, float3(1.0, 1.0, 1.0), 0.0);\n"
            "\t\t\t}\n"
            "\t\t\tfloat4 helper(sampler2D t)\t\t\t{\n"
            "\t\t\t\treturn UNITY_SAMPLE_TEX2D_LOD(t, float2(0.5, 0.5), 0.0);\n"
            "\t\t\t}\n"
            "\t\t\tv2f vert (appdata ZorInput)\n"
            "\t\t\t{\n"
            "\t\t\t\tv2f ZorOutput;\n"
            "\t\t\t\tZorOutput.pos = UNITY_SAMPLE_TEX2D_LOD(tex, ZorInput.position.xy, 0.0) + "
            "UNITY_SAMPLE_TEXCUBE_LOD(env, ZorInput.position, 0.0) + "
            "UNITY_SAMPLE_TEXCUBE_LOD(env, ZorInput.position, 0.0);\n"
            "\t\t\t\tZorOutput.pos = UNITY_SAMPLE_TEXCUBE_LOD(env, ZorInput.position, 2.0) + helper(tex) + "
            "fetch(tex, ZorInput.position.xy) + vertexFetch(env);\n"
            "\t\t\t\treturn ZorOutput;\n"
            "\t\t\t}\n");
  EXPECT_NE(run.text.find("\t\t\t\tZorOutput.color = UNITY_SAMPLE_TEX2D(tex, float2(0.5, 0.5)) + "
                          "fetch(tex, float2(0.5, 0.5));\n"),
            std::string::npos)
      << run.text;
}

}  // namespace
