// The CGPROGRAM block's choice of built-in functions by the pass's
// extension flags, and the macros of its vertex part that its fragment part
// must not see.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "device/Graph.h"
#include "export/CompileRequest.h"
#include "shaderlab/ShaderLabGenerator.h"
#include "support/ShaderLabTestSupport.h"

namespace {

using lumotest::SPassText;

TEST(ShaderLabProgramBlock, VarianceShadowFlagSelectsTheShadowFunctions) {
  // No source sets the variance flag; set it on the compiled pass.
  shaderengine::SCompileRequest request;
  request.shaderName = "variance.lumo";
  request.source = lumotest::MakeShaderSource({SPassText()});
  request.printLibraryFailureLine = false;
  shaderengine::SCompileOutcome compiled;
  ASSERT_TRUE(shaderengine::RunCompileRoad(request, compiled)) << compiled.message;
  std::get<1>(compiled.shader->passes[0])->flags.varianceShadowMap = true;
  graphgl::CGraph graph;
  shaderengine::CShaderLabGenerator generator(&graph);
  ASSERT_TRUE(generator.Generate(compiled.shader, compiled.primitiveAttributes, compiled.libraryMap, {}));
  const std::string text = generator.GetResult();
  EXPECT_NE(text.find("zorCalcShadowAttenuation"), std::string::npos);
  // Only the normal shadow map adds the forward-base lines and the UsePass.
  EXPECT_EQ(text.find("AutoLight.cginc"), std::string::npos);
  EXPECT_EQ(text.find("UsePass"), std::string::npos);
}

// Both programs of a pass are one Cg program, where a #define stays in force
// to its end; each GLSL stage is a text of its own. A macro of the vertex
// part (a one-word #define of the program, a #define among its statements
// or in a library only it includes) that the fragment part names is
// undefined where the fragment part begins; one of a library that both
// programs include stays, as it is in both GLSL stages.
TEST(ShaderLabProgramBlock, VertexMacrosThatTheFragmentPartNamesAreUndefinedBeforeIt) {
  struct SRow {
    const char* what;
    std::string vertexProgram;
    std::string fragmentProgram;
    std::string fragmentPart;  // from the vertex main's closing brace to ENDCG
  };
  const std::string vertexMain = "void main()\n{\n\tpos = vec4(position, 1.0);\n}\n";
  const std::string closeVertex = "\t\t\t}\n";
  const std::string f2s = "\t\t\tstruct f2s\n\t\t\t{\n\t\t\t\tfloat4 color : SV_Target0;\n\t\t\t};\n";
  const std::string frag = "\t\t\tf2s frag (v2f ZorInput)\n\t\t\t{\n\t\t\t\tf2s ZorOutput;\n";
  const std::string end = "\t\t\t\treturn ZorOutput;\n\t\t\t}\n";
  const std::vector<SRow> rows = {
      {"a one-word define that the fragment program tests", "#define USE_RED\n" + vertexMain,
       "void main()\n{\n#ifdef USE_RED\n\tcolor = vec4(1.0, 0.0, 0.0, 1.0);\n#endif\n}\n",
       closeVertex + "\t\t\t#undef USE_RED\n" + f2s + frag + "\t\t\t\t#ifdef USE_RED\n" +
           "\t\t\t\tZorOutput.color = float4(1.0, 0.0, 0.0, 1.0);\n\t\t\t\t#endif \n" + end},
      {"a define in main named like a global of a library both include",
       "#include \"User/Tint\"\nvoid main()\n{\n\tpos = vec4(position, tint);\n#define tint 2.0\n}\n",
       "#include \"User/Tint\"\nvoid main()\n{\n\tcolor = vec4(tint);\n}\n",
       closeVertex + "\t\t\t#undef tint\n" + f2s + frag +
           "\t\t\t\tZorOutput.color = float4(tint, tint, tint, tint);\n" + end},
      {"a define of a library only the vertex program includes", "#include \"User/Scale\"\n" + vertexMain,
       "void main()\n{\n\tfloat SCALE = 0.5;\n\tcolor = vec4(SCALE);\n}\n",
       closeVertex + "\t\t\t#undef SCALE\n" + f2s + frag + "\t\t\t\tfloat SCALE = 0.5;\n" +
           "\t\t\t\tZorOutput.color = float4(SCALE, SCALE, SCALE, SCALE);\n" + end},
      {"a define of a library both include", "#include \"User/Scale\"\n" + vertexMain,
       "#include \"User/Scale\"\nvoid main()\n{\n\tcolor = vec4(SCALE);\n}\n",
       closeVertex + f2s + frag + "\t\t\t\tZorOutput.color = float4(SCALE, SCALE, SCALE, SCALE);\n" + end},
      {"a define the fragment part does not name", "#define USE_RED\n" + vertexMain,
       "void main()\n{\n\tcolor = vec4(1.0);\n}\n",
       closeVertex + f2s + frag + "\t\t\t\tZorOutput.color = float4(1.0, 1.0, 1.0, 1.0);\n" + end},
  };
  const lumotest::LibrarySources libraries = {
      {"tint", "#version 1\nlumolib \"User/Tint\"\n{\n\tfloat tint = 0.5;\n}\n"},
      {"scale", "#version 1\nlumolib \"User/Scale\"\n{\n\tfloat scale(float x)\n\t{\n#define SCALE 2.0\n"
                "\t\treturn x * SCALE;\n\t}\n}\n"}};
  for (const SRow& row : rows) {
    SPassText pass;
    pass.vertexProgram = row.vertexProgram;
    pass.fragmentProgram = row.fragmentProgram;
    const lumotest::SShaderLabRun run = lumotest::RunShaderLab(lumotest::MakeShaderSource({pass}), libraries);
    ASSERT_TRUE(run.generated) << row.what << ": " << ::testing::PrintToString(run.messages);
    const size_t vertexEnd = run.text.find(closeVertex, run.text.find("v2f vert (appdata ZorInput)"));
    ASSERT_NE(vertexEnd, std::string::npos) << row.what;
    EXPECT_EQ(run.text.substr(vertexEnd, run.text.find("\t\t\tENDCG", vertexEnd) - vertexEnd), row.fragmentPart)
        << row.what;
  }
}

}  // namespace
