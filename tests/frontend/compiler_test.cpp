// The compiler driver and what the file and program grammar store in the
// descriptors; the examples compile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParserTestSupport.h"
#include "support/Golden.h"

namespace lumotest {
namespace {

using shaderengine::CShaderCompiler;

// Compiles whole source strings through CompileSource and checks the success flag, the collected
// messages and what was stored in the descriptors. A source opens with a version and then one lumo
// or lumolib block, which decides the descriptor that gets filled. Tests read their data through
// run.compiler, so run must stay in scope while references into a descriptor are used. Where a
// test dereferences what it finds, an ASSERT on run.ok or on the pointer comes first. The example
// files at the end go through the same path, with their text read from disk.
TEST(CompilerTest, NewCompilerHasDefaults) {
  const CShaderCompiler compiler;
  EXPECT_EQ(compiler.GetFileType(), shaderengine::FILE_TYPE_LUMO);
  EXPECT_TRUE(compiler.GetCompileStatus()->messages.empty());
  // A version of -1 means that no source has filled this descriptor; the later tests rely on it to
  // show that the other kind was left alone.
  EXPECT_EQ(compiler.GetLUMODescriptor()->version, -1);
  EXPECT_TRUE(compiler.GetLUMODescriptor()->name.empty());
  EXPECT_TRUE(compiler.GetLUMODescriptor()->passes.empty());
  EXPECT_EQ(compiler.GetLUMOLibDescriptor()->version, -1);
  EXPECT_TRUE(compiler.GetLUMOLibDescriptor()->name.empty());
  EXPECT_EQ(compiler.GetLUMOLibDescriptor()->program, nullptr);
}

TEST(CompilerTest, LibraryFillsOnlyTheLibraryDescriptor) {
  // The blank lines before #version are deliberate: the version need not stand on the first line.
  const SCompileRun run = CompileSource("\n#version 300\n\nlumolib \"Lib/Name\"\n{\n}\n");
  ASSERT_TRUE(run.ok) << ::testing::PrintToString(run.messages);
  EXPECT_EQ(run.compiler->GetFileType(), shaderengine::FILE_TYPE_LUMOLIB);
  EXPECT_EQ(run.compiler->GetLUMOLibDescriptor()->version, 300);
  EXPECT_EQ(run.compiler->GetLUMOLibDescriptor()->name, "Lib/Name");
  // An empty library body still creates a program, so null means that no library was read, not
  // that the library is empty. This must be an ASSERT because the next line dereferences the
  // pointer.
  ASSERT_NE(run.compiler->GetLUMOLibDescriptor()->program, nullptr);
  EXPECT_TRUE(run.compiler->GetLUMOLibDescriptor()->program->includes.empty());
  EXPECT_EQ(run.compiler->GetLUMODescriptor()->version, -1);
  EXPECT_TRUE(run.messages.empty());
}

TEST(CompilerTest, TokenizeFailureLeavesOnlyTheTokenizerMessages) {
  // The second argument is the source name and comes back as the prefix of the first message. No
  // token starts with $, so the run ends before parsing, and comparing the whole list shows that
  // no parser message follows.
  const SCompileRun run = CompileSource("#version 1\nlumolib \"T\" { $ }", "Water");
  EXPECT_FALSE(run.ok);
  EXPECT_EQ(run.messages, (std::vector<std::string>{
                              "Water : Shader tokenize error occurred.\nInvalid charactor : $\nUnknown token found.\n",
                              "Analyze Token Error.\n"}));
}

TEST(CompilerTest, VersionIsTheLeadingDigitsAsInt32) {
  // Reading stops at the first character that is not a digit, so "1.5" gives 1, and leading zeros
  // drop out, so "007" gives 7. The last row is the largest value an int32 holds.
  const std::vector<std::pair<std::string, int>> rows = {
      {"300", 300}, {"007", 7}, {"1.5", 1}, {"2147483647", 2147483647}};
  for (const auto& [text, version] : rows) {
    const SCompileRun run = CompileSource("#version " + text + "\nlumo \"S\" {}");
    // The version text is streamed into the failure output because all rows share this one line.
    ASSERT_TRUE(run.ok) << text << ::testing::PrintToString(run.messages);
    EXPECT_EQ(run.compiler->GetLUMODescriptor()->version, version) << text;
  }
}

TEST(CompilerTest, KindAndVersionAreSetEvenWhenTheBodyFails) {
  // The missing value after "x =" fails the body, by which time the header has already been
  // stored. A caller must therefore test ok and not take a filled name or version as a sign of
  // success.
  const SCompileRun run = CompileSource("#version 4\nlumolib \"Broken\" { x = ; }");
  EXPECT_FALSE(run.ok);
  EXPECT_EQ(run.compiler->GetFileType(), shaderengine::FILE_TYPE_LUMOLIB);
  EXPECT_EQ(run.compiler->GetLUMOLibDescriptor()->version, 4);
  EXPECT_EQ(run.compiler->GetLUMOLibDescriptor()->name, "Broken");
}

TEST(CompilerTest, TextAfterTheBodyIsIgnored) {
  // Reading ends at the brace that closes the first body. The second block would add a pass and a
  // different name if it were read, and "garbage ;" would be a syntax error.
  const SCompileRun run = CompileSource("#version 1\nlumo \"S\" {}\nlumo \"Other\" { pass X { } } garbage ;");
  ASSERT_TRUE(run.ok) << ::testing::PrintToString(run.messages);
  EXPECT_EQ(run.compiler->GetLUMODescriptor()->name, "S");
  EXPECT_TRUE(run.compiler->GetLUMODescriptor()->passes.empty());
}

TEST(ShaderDescriptorTest, PassesKeepSourceOrderAndBothShaderEntries) {
  const SCompileRun run = CompileSource(
      "#version 1\nlumo \"S\"\n{\n\tpass Foreground_AlphaBlending { }\n\tpass Geometry_ShadowMap { }\n"
      "\tpass Foreground_AlphaBlending { }\n}\n");
  ASSERT_TRUE(run.ok) << ::testing::PrintToString(run.messages);
  const auto& passes = run.compiler->GetLUMODescriptor()->passes;
  // Passes form a list and not a map: the first and third have the same type and both stay, at
  // indexes 0 and 2.
  ASSERT_EQ(passes.size(), 3u);
  // Element 0 of each tuple is the pass type and element 1 points to the pass record.
  EXPECT_EQ(std::get<0>(passes[0]), shaderengine::Foreground_AlphaBlending);
  EXPECT_EQ(std::get<0>(passes[1]), shaderengine::Geometry_ShadowMap);
  EXPECT_EQ(std::get<0>(passes[2]), shaderengine::Foreground_AlphaBlending);
  const auto& pass = std::get<1>(passes[1]);
  // Even a pass with an empty body has the entries 0 (vertex) and 1 (fragment), so at(0) and at(1)
  // do not throw. What the entries point to may still be null and needs its own check.
  ASSERT_EQ(pass->shaders.size(), 2u);
  EXPECT_EQ(pass->shaders.at(0)->program, nullptr);
  EXPECT_EQ(pass->shaders.at(1)->program, nullptr);
  EXPECT_EQ(pass->renderParam, nullptr);
  EXPECT_EQ(pass->variant, nullptr);
}

TEST(ShaderDescriptorTest, BlocksGoToTheirShaderTypes) {
  const SCompileRun run = CompileSource(Shader(
      "\t\tattribute { vec3 p : VS_POSITION; }\n"
      "\t\tuniform vertex { float a; }\n\t\tuniform fragment { float b; }\n"
      "\t\tinput fragment { vec2 uv; }\n\t\toutput vertex { vec4 o : VS_OUT_POSITION; }\n"
      "\t\toutput fragment { vec4 c : FS_COLOR; }\n"
      "\t\trenderparam { int zor_cull_mode = ZOR_CULL_NONE; }\n\t\tvariant { int V = 1; }\n"
      "\t\tshader vertex { void main() { } }\n\t\tshader fragment { float first; }\n"
      "\t\tshader fragment { float second; }\n\t\tvariant { int W = 0; }"));
  ASSERT_TRUE(run.ok) << ::testing::PrintToString(run.messages);
  const auto& pass = std::get<1>(run.compiler->GetLUMODescriptor()->passes.at(0));
  const auto& vertex = pass->shaders.at(0);
  const auto& fragment = pass->shaders.at(1);
  EXPECT_EQ(PrintTrees(vertex->attribute->statements), "STMT(SEMANTIC(VAR(vec3, p), VS_POSITION))");
  // Attributes belong to the vertex entry alone; the block names no shader type in the source.
  EXPECT_EQ(fragment->attribute, nullptr);
  EXPECT_EQ(PrintTrees(vertex->uniform->statements), "STMT(VAR(float, a))");
  EXPECT_EQ(PrintTrees(fragment->uniform->statements), "STMT(VAR(float, b))");
  EXPECT_EQ(PrintTrees(fragment->input->statements), "STMT(VAR(vec2, uv))");
  // A block for one shader type leaves the other untouched: only a fragment input was written, so
  // the vertex input stays null.
  EXPECT_EQ(vertex->input, nullptr);
  EXPECT_EQ(PrintTrees(vertex->output->statements), "STMT(SEMANTIC(VAR(vec4, o), VS_OUT_POSITION))");
  EXPECT_EQ(PrintTrees(pass->renderParam->statements), "STMT(ASSIGN(VAR(int, zor_cull_mode), ZOR_CULL_NONE))");
  // A later variant block and shader block replace the earlier ones.
  EXPECT_EQ(PrintTrees(pass->variant->statements), "STMT(ASSIGN(VAR(int, W), 0))");
  // Replacing is complete, not a merge: the variable first from the earlier fragment block is
  // gone.
  EXPECT_EQ(PrintTrees(fragment->program->globals), "STMT(VAR(float, second))");
  ASSERT_EQ(vertex->program->functions.size(), 1u);
  EXPECT_EQ(vertex->program->functions[0]->name, "main");
  // The vertex block contains no #include, yet its program lists LUMOCore/Common. The library test
  // above expects an empty include list, so this entry comes with shader blocks only.
  EXPECT_EQ(std::vector<std::string>(vertex->program->includes.begin(), vertex->program->includes.end()),
            std::vector<std::string>{"LUMOCore/Common"});
}

TEST(ShaderDescriptorTest, ExtensionPragmasSetTheirFlags) {
  const SCompileRun run = CompileSource(
      "#version 1\nlumo \"S\"\n{\n"
      "\tpass Geometry_Opaque\n\t{\n\t\t#pragma lumo_enabled_extension normal_shadowmap\n\t}\n"
      "\tpass Geometry_Opaque\n\t{\n\t\t#pragma lumo_enabled_extension instance_data_map\n"
      "\t\tshader vertex { }\n\t\t#pragma lumo_enabled_extension skinmesh_animation\n\t}\n"
      "\tpass Geometry_Opaque\n\t{\n\t\t#pragma lumo_enabled_extension variance_shadowmap\n"
      "\t\t#pragma lumo_enabled_extension normal_shadowmap extra\n\t\t#define X 1\n\t\t#include \"L\"\n\t}\n}\n");
  ASSERT_TRUE(run.ok) << ::testing::PrintToString(run.messages);
  const auto& passes = run.compiler->GetLUMODescriptor()->passes;
  ASSERT_EQ(passes.size(), 3u);
  // Returns the flags of pass i in the fixed order normal, variance, instance data, skin mesh; the
  // expected vectors below use the same order.
  const auto flags = [&passes](size_t i) {
    const auto& f = std::get<1>(passes[i])->flags;
    return std::vector<bool>{f.normalShadowMap, f.varianceShadowMap, f.instanceDataMap, f.skinMeshAnimation};
  };
  EXPECT_EQ(flags(0), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(flags(1), (std::vector<bool>{false, false, true, true}));
  EXPECT_EQ(flags(2), (std::vector<bool>{false, false, false, false}));
}

TEST(ProgramTest, DirectivesTakeEffectByType) {
  // The conditional lines have no matching #endif on purpose: they are read one by one and not
  // checked for balance.
  const SCompileRun run = CompileSource(Library(
      "#include \"B/Lib\"\n#include \"A/Lib\"\n#include \"B/Lib\"\n"
      "#pragma precision mediump float\n#pragma precision highp float\n#pragma precision lowp Texture2D\n"
      "#pragma precision highp half\n#pragma precision high vec4\n#pragma other words here\n"
      "#if X\n#ifdef Y\n#ifndef Z\n#elif W\n#version 2\n#define K 1.0\n"));
  ASSERT_TRUE(run.ok) << ::testing::PrintToString(run.messages);
  const auto& program = run.compiler->GetLUMOLibDescriptor()->program;
  // Includes are unique and sorted, not in source order: B, A, B comes out as A, B.
  EXPECT_EQ(std::vector<std::string>(program->includes.begin(), program->includes.end()),
            (std::vector<std::string>{"A/Lib", "B/Lib"}));
  // The first precision given for a type stays, so float keeps mediump although highp follows.
  // Texture2D is filed under the 2D sampler type, and the lines for half and vec4 add no entry.
  EXPECT_EQ(program->precisions, (std::map<shaderengine::uint32, std::string>{
                                     {shaderengine::TYPE_FLOAT, "mediump"}, {shaderengine::TYPE_SAMPLER2D, "lowp"}}));
  ASSERT_EQ(program->defines.size(), 1u);
  // The name is the directive's own word and not the macro's; K is held in the directive's
  // arguments.
  EXPECT_EQ((*program->defines.begin())->name, "define");
  EXPECT_EQ((*program->defines.begin())->type, shaderengine::PREPROCESSOR_DEFINE);
  EXPECT_TRUE(program->globals.empty());
}

TEST(ProgramTest, ItemsKeepSourceOrderByKind) {
  const SCompileRun run = CompileSource(Library(
      "float g1;\nstruct A { float x; };\nvec3 f(vec3 v) { return v; }\nif (g1) g1 = 1.0;\n"
      "struct B { A a; };\nB make() { B b; return b; }\nfor (;;) g1;"));
  ASSERT_TRUE(run.ok) << ::testing::PrintToString(run.messages);
  const auto& program = run.compiler->GetLUMOLibDescriptor()->program;
  // An if or a for at the top level is stored among the globals, in source order with the
  // variables. An underscore in the printed FOR stands for an empty part of its head.
  EXPECT_EQ(PrintTrees(program->globals),
            "STMT(VAR(float, g1)); IF(g1){STMT(ASSIGN(g1, 1.0))}; FOR(_; _; _){STMT(g1)}");
  // Structs and functions have lists of their own, so the order between different kinds, such as A
  // before f, is not recorded.
  EXPECT_EQ(PrintTrees(program->structs), "STRUCT A{STMT(VAR(float, x))}; STRUCT B{STMT(VAR(A, a))}");
  ASSERT_EQ(program->functions.size(), 2u);
  EXPECT_EQ(program->functions[0]->returnType, "vec3");
  EXPECT_EQ(program->functions[1]->returnType, "B");
  EXPECT_EQ(program->functions[1]->name, "make");
  EXPECT_EQ(PrintTree(program->functions[1]->body), "BLOCK{STMT(VAR(B, b)); RETURN(b)}");
}

// The examples that later stages use as golden inputs and benchmarks.
struct SExampleRow {
  // The path is relative to examples/. It also serves as the source name in messages and, up to
  // its first dot, as the test name, so that part must be unique among the rows.
  const char* file;
  const char* name;
  size_t passes;
};

class ExampleTest : public ::testing::TestWithParam<SExampleRow> {};

TEST_P(ExampleTest, Compiles) {
  const SExampleRow& row = GetParam();
  const SCompileRun run =
      CompileSource(ReadFileText(SourcePath(std::string("examples/") + row.file)), row.file);
  ASSERT_TRUE(run.ok) << ::testing::PrintToString(run.messages);
  EXPECT_EQ(run.compiler->GetFileType(), shaderengine::FILE_TYPE_LUMO);
  EXPECT_EQ(run.compiler->GetLUMODescriptor()->name, row.name);
  const auto& passes = run.compiler->GetLUMODescriptor()->passes;
  ASSERT_EQ(passes.size(), row.passes);
  for (const auto& pass : passes) {
    // Both shader entries exist in every pass, so this loop also requires each example pass to
    // supply a program and an output block for vertex and fragment.
    for (const auto& [type, shader] : std::get<1>(pass)->shaders) {
      EXPECT_NE(shader->program, nullptr) << type;
      EXPECT_NE(shader->output, nullptr) << type;
    }
    EXPECT_NE(std::get<1>(pass)->shaders.at(0)->attribute, nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleTest,
                         ::testing::Values(SExampleRow{"unlit_textured.lumo", "Examples/UnlitTextured", 1},
                                           SExampleRow{"lit.lumo", "Examples/Lit", 1},
                                           SExampleRow{"two_pass_blend.lumo", "Examples/TwoPassBlend", 2}),
                         [](const ::testing::TestParamInfo<SExampleRow>& info) {
                           // GoogleTest allows only letters, digits and underscores in a parameter
                           // name, so the extension is cut off: "lit.lumo" becomes "lit".
                           std::string name = info.param.file;
                           return name.substr(0, name.find('.'));
                         });

// Parameterised cases run under the prefix Examples/ExampleTest, so this plain test can share the
// suite name without clashing.
TEST(ExampleTest, LitIncludesTheLightingAndTextureLibraries) {
  const SCompileRun run = CompileSource(ReadFileText(SourcePath("examples/lit.lumo")), "lit");
  ASSERT_TRUE(run.ok) << ::testing::PrintToString(run.messages);
  const auto& pass = std::get<1>(run.compiler->GetLUMODescriptor()->passes.at(0));
  const auto& vertexIncludes = pass->shaders.at(0)->program->includes;
  const auto& fragmentIncludes = pass->shaders.at(1)->program->includes;
  // Each shader keeps its own include set: Texture appears only for the vertex program and
  // Lighting only for the fragment program.
  EXPECT_EQ(std::vector<std::string>(vertexIncludes.begin(), vertexIncludes.end()),
            (std::vector<std::string>{"LUMOCore/Common", "LUMOCore/Texture"}));
  EXPECT_EQ(std::vector<std::string>(fragmentIncludes.begin(), fragmentIncludes.end()),
            (std::vector<std::string>{"LUMOCore/Common", "LUMOCore/Lighting"}));
}

TEST(ExampleTest, TwoPassBlendHasVariantsRenderParametersAndAnExtension) {
  const SCompileRun run = CompileSource(ReadFileText(SourcePath("examples/two_pass_blend.lumo")), "blend");
  ASSERT_TRUE(run.ok) << ::testing::PrintToString(run.messages);
  const auto& passes = run.compiler->GetLUMODescriptor()->passes;
  ASSERT_EQ(passes.size(), 2u);
  // Both passes have the same type, so only their position tells them apart; the checks below
  // depend on source order.
  EXPECT_EQ(std::get<0>(passes[0]), shaderengine::Geometry_AlphaBlending);
  EXPECT_EQ(std::get<0>(passes[1]), shaderengine::Geometry_AlphaBlending);
  EXPECT_FALSE(std::get<1>(passes[0])->flags.normalShadowMap);
  EXPECT_TRUE(std::get<1>(passes[1])->flags.normalShadowMap);
  EXPECT_EQ(PrintTrees(std::get<1>(passes[1])->variant->statements),
            "STMT(ASSIGN(VAR(int, USE_VERTEX_COLOR), 1)); STMT(ASSIGN(VAR(int, USE_RIM_LIGHT), 0))");
  EXPECT_EQ(std::get<1>(passes[0])->renderParam->statements.size(), 3u);
  EXPECT_EQ(std::get<1>(passes[1])->renderParam->statements.size(), 4u);
}

}  // namespace
}  // namespace lumotest
