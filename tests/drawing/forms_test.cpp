// Small shaders, one per form of matrix products, constructors, scopes,
// engine uniforms and lighting functions, each drawn through both back
// ends: the vertex stage computes the form into the varying `shade` (also
// compared as a captured vertex output), the fragment stage writes it or
// computes its own form. The matrices m and n are built from four user
// uniforms, so they are neither symmetric nor commuting, and a product in
// the wrong order or component-wise changes the values.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "drawing/CgCalls.h"
#include "drawing/DrawingSupport.h"
#include "drawing/Scene.h"
#include "support/Golden.h"

namespace {

using namespace drawing;

struct SForm {
  const char* name;
  const char* vertexItems;    // functions before the vertex main
  const char* vertexBody;     // statements after `shade = v;`
  const char* fragmentItems;  // includes and functions before the fragment main
  const char* fragmentBody;   // statements after `color = shade;`
};

void PrintTo(const SForm& form, std::ostream* os) { *os << form.name; }

std::string Replaced(std::string text, const std::string& mark, const std::string& with) {
  const size_t at = text.find(mark);
  return at == std::string::npos ? text : text.replace(at, mark.size(), with);
}

std::string FormShader(const SForm& form) {
  const std::string frame = R"(#version 1
lumo "Drawing/Form"
{
	pass Geometry_Opaque
	{
		attribute
		{
			vec3 position : VS_POSITION;
			vec3 normal : VS_NORMAL;
			vec4 colour : VS_COLOR;
		}
		output vertex
		{
			vec4 clipPosition : VS_OUT_POSITION;
			vec3 worldPosition;
			vec3 worldNormal;
			vec4 shade;
		}
		uniform vertex
		{
			vec4 c0;
			vec4 c1;
			vec4 c2;
			vec4 c3;
		}
		shader vertex
		{
VERTEX_ITEMS
			void main()
			{
				vec4 world = ZOR_MATRIX_W * vec4(position, 1.0);
				worldPosition = world.xyz;
				worldNormal = normalize((ZOR_MATRIX_W * vec4(normal, 0.0)).xyz);
				clipPosition = ZOR_MATRIX_P * (ZOR_MATRIX_V * world);
				mat4 m = mat4(c0, c1, c2, c3);
				mat4 n = mat4(c1, c3, c0, c2);
				vec4 v = colour;
				shade = v;
VERTEX_BODY
			}
		}
		input fragment
		{
			vec3 worldPosition;
			vec3 worldNormal;
			vec4 shade;
		}
		output fragment
		{
			vec4 color : FS_COLOR;
		}
		uniform fragment
		{
			vec4 f0;
			vec4 f1;
		}
		shader fragment
		{
FRAGMENT_ITEMS
			void main()
			{
				color = shade;
FRAGMENT_BODY
			}
		}
	}
}
)";
  std::string text = Replaced(frame, "VERTEX_ITEMS", form.vertexItems);
  text = Replaced(text, "VERTEX_BODY", form.vertexBody);
  text = Replaced(text, "FRAGMENT_ITEMS", form.fragmentItems);
  return Replaced(text, "FRAGMENT_BODY", form.fragmentBody);
}

const std::vector<SForm>& Forms() {
  static const std::vector<SForm> forms = {
      // Forms that the ShaderLab text writes wrongly today.
      {"TransposeTimesVector", "", "shade = transpose(m) * v;", "", ""},
      {"MatrixTimesScalarTimesVector", "", "shade = m * 2.0 * v;", "", ""},
      {"MatrixCompoundProduct", "", "mat4 k = m;\nk *= n;\nshade = k * v;", "", ""},
      {"OverloadReturningMatrix", "vec4 g(vec4 x)\n{\n\treturn x * 0.5;\n}\nmat4 g(mat4 x)\n{\n\treturn x;\n}\n",
       "shade = g(m) * v + g(v);", "", ""},
      {"InnerDeclarationHidesOuter", "", "vec4 q = v * 0.5;\n{\n\tmat4 q = n;\n\tshade = q * v;\n}\nshade += q;", "",
       ""},
      {"Vec3OfVec4", "", "vec3 t = vec3(v);\nshade = vec4(t, 1.0);", "", ""},
      {"Vec4OfVec4", "", "shade = vec4(v) * 0.5;", "", ""},
      {"Mat4OfScalar", "", "mat4 k = mat4(2.0);\nshade = k * v + v;", "", ""},
      {"Mat3OfMat4", "", "mat3 k = mat3(m);\nshade = vec4(k * v.xyz, 1.0);", "", ""},
      // Forms that it writes soundly.
      {"MatrixTimesVector", "", "shade = m * v;", "", ""},
      {"VectorTimesMatrix", "", "shade = v * m;", "", ""},
      {"MatrixTimesMatrix", "", "shade = (m * n) * v;", "", ""},
      {"MatrixColumns", "", "shade = m[1] + n[2].wzyx;", "", ""},
      {"MatrixElements", "", "shade = vec4(m[1][2], m[2][1], n[0][3], n[3][0]);", "", ""},
      {"ColumnWrites", "", "mat4 k = m;\nk[1] = v;\nk[3] = n[0];\nshade = k * v;", "", ""},
      {"CompoundAssignments", "",
       "mat4 k = m;\nk[2] += v;\nk[0] -= v * 0.5;\nk[1] *= 2.0;\nk[3] /= 3.0;\nk *= 0.75;\nk += n;\nshade = k * v;", "",
       ""},
      {"VectorCompoundTimesMatrix", "", "vec4 s = v;\ns *= m;\nshade = s;", "", ""},
      {"ScalarConstructors", "", "shade = vec4(0.25) + vec4(vec3(0.5), 1.0) * v;", "", ""},
      {"EngineMatrices", "",
       "shade = ZOR_MATRIX_INV_W * (ZOR_MATRIX_INV_V * (ZOR_MATRIX_INV_P * v)) + ZOR_MATRIX_V * ZOR_MATRIX_W * v;",
       "", ""},
      {"LightDirection", "", "shade = v + ZOR_LIGHT_DIR;", "", "color = shade * 0.5 + ZOR_LIGHT_DIR * f0;"},
      {"LightingFunctions", "", "", "#include \"LUMOCore/Lighting\"\n",
       "vec3 camera = ZOR_CAMERA_POS.xyz;\n"
       "vec3 direct = zorComputeDirectLight(worldNormal, worldPosition, camera, shade.rgb, f0.x, f0.y, "
       "ZOR_LIGHT_COLOR.rgb, ZOR_LIGHT_DIR.xyz);\n"
       "vec3 indirect = zorComputeIndirectLight(worldNormal, worldPosition, camera, shade.rgb, f1.x, f1.y, "
       "ZOR_LIGHT_COLOR.rgb, ZOR_LIGHT_DIR.xyz);\n"
       "vec3 ibl = zorComputeIBLLight(worldNormal, worldPosition, camera, shade.rgb, f0.z, f0.w);\n"
       "color = vec4(direct + indirect + ibl, shade.a);"},
      {"FragmentMatrixForms", "", "",
       "",
       "mat3 k = mat3(f0.xyz, f1.xyz, shade.xyz);\ncolor = vec4(k * worldNormal + worldNormal * k, 1.0) + "
       "vec4(k[1], k[2][0]);"},
  };
  return forms;
}

std::string FormName(const ::testing::TestParamInfo<SForm>& info) { return info.param.name; }

class DrawnForms : public CDrawingTest, public ::testing::WithParamInterface<SForm> {};

TEST_P(DrawnForms, DrawsTheSameInBothBackEnds) {
  std::vector<double> coverage;
  ExpectPassesDrawEqual(FormShader(GetParam()), coverage);
  ASSERT_EQ(coverage.size(), 1u);
  EXPECT_EQ(coverage[0], 1.0);
}

INSTANTIATE_TEST_SUITE_P(Table, DrawnForms, ::testing::ValuesIn(Forms()), FormName);

// The comparison catches a product that the Cg text writes component-wise:
// the lit example's first mul(a, b), edited to a * b, still compiles and
// draws, and draws otherwise.
class DrawnEdits : public CDrawingTest {};

TEST_F(DrawnEdits, AProductWrittenComponentWiseDrawsOtherwise) {
  std::vector<SPassSources> passes;
  std::string error;
  ASSERT_TRUE(GenerateBothBackEnds(lumotest::ReadFileText(lumotest::SourcePath("examples/lit.lumo")), {}, {}, passes,
                                   error))
      << error;
  ASSERT_EQ(passes.size(), 1u);
  SPassSources edited = passes[0];
  const std::vector<SCgCall> products = FindCgCalls(edited.cgProgram, "mul");
  ASSERT_FALSE(products.empty());
  const SCgCall& first = products.front();
  ASSERT_EQ(first.arguments.size(), 2u);
  EXPECT_EQ(edited.cgProgram.substr(first.start, first.end - first.start),
            "mul(unity_ObjectToWorld, float4(ZorInput.position, 1.0))");
  edited.cgProgram.replace(first.start, first.end - first.start,
                           "(" + first.arguments[0] + " * " + first.arguments[1] + ")");

  SPassDrawing drawing;
  ASSERT_TRUE(Draw(passes[0], "as written", drawing));
  EXPECT_TRUE(ComparePictures(drawing.glsl, drawing.cg, drawing.components, drawing.vertexOutputs).equal);
  ASSERT_TRUE(Draw(edited, "edited", drawing));
  const SPictureDifference difference =
      ComparePictures(drawing.glsl, drawing.cg, drawing.components, drawing.vertexOutputs);
  EXPECT_FALSE(difference.equal);
  // Every vertex's world position moves.
  EXPECT_GE(difference.differingValues, GridVertexCount());
}

}  // namespace
