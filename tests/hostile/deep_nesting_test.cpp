// Sources nested far deeper than any shader needs: each must fail with the
// front end's clear message, on a host's 1 MiB stack, however deep the
// nesting goes; and nesting just inside the limits must go through both
// back ends on that stack too.
#include <gtest/gtest.h>

#include <string>

#include "hostile/HostileSupport.h"

namespace {

using namespace hostile;

constexpr size_t kHostileDepth = 100000;

struct SNestingCase {
  const char* name;
  std::string (*body)(size_t depth);
};

std::string Parentheses(size_t n) { return "x = " + Repeat("(", n) + "1.0" + Repeat(")", n) + ";"; }
std::string Blocks(size_t n) { return Repeat("{", n) + Repeat("}", n); }
std::string PrefixMinus(size_t n) { return "x = " + Repeat("- ", n) + "1.0;"; }
std::string PrefixIncrement(size_t n) { return "x = " + Repeat("++ ", n) + "x;"; }
std::string Calls(size_t n) { return "x = " + Repeat("f(", n) + "1.0" + Repeat(")", n) + ";"; }
std::string Indexes(size_t n) { return "x = " + Repeat("color[", n) + "0" + Repeat("]", n) + ";"; }
std::string Ifs(size_t n) { return Repeat("if (x < 1.0) ", n) + "x = 1.0;"; }
std::string Loops(size_t n) { return Repeat("for (int i = 0; i < 2; i++) ", n) + "x += 1.0;"; }
std::string Assignments(size_t n) { return Repeat("x = ", n) + "1.0;"; }
// Flat chains: the parser reads them in a loop, but their trees grow one
// level per term.
std::string Sum(size_t n) { return "x = 1.0" + Repeat(" + 1.0", n - 1) + ";"; }
std::string Product(size_t n) { return "x = 1.0" + Repeat(" * x", n - 1) + ";"; }

const SNestingCase kNestingCases[] = {
    {"Parentheses", Parentheses}, {"Blocks", Blocks},   {"PrefixMinus", PrefixMinus},
    {"PrefixIncrement", PrefixIncrement},   {"Calls", Calls},     {"Indexes", Indexes},
    {"Ifs", Ifs},                 {"Loops", Loops},     {"Sum", Sum},
    {"Product", Product},         {"Assignments", Assignments},
};

class DeepNesting : public testing::TestWithParam<SNestingCase> {};

TEST_P(DeepNesting, FailsWithTheNestingMessage) {
  const std::string body = GetParam().body(kHostileDepth);
  const SEntryResult result = CallEntryOnHostStack(ShaderWithFragmentBody(body));
  EXPECT_FALSE(result.succeeded);
  EXPECT_EQ(result.text, "");
  EXPECT_EQ(result.copied, 1);
  EXPECT_EQ(result.message, ParseErrorInMain(BodyLine(""), body, "Nesting is too deep.\n"));
}

// Deep but within every limit (256 open levels, trees of 1024 levels): the
// whole call succeeds, and so does the GLSL back end for both devices, each
// on a 1 MiB stack. The writers recurse once per tree level.
TEST_P(DeepNesting, DepthWithinTheLimitsIsWritten) {
  const bool flat =
      std::string(GetParam().name) == "Sum" || std::string(GetParam().name) == "Product";
  const std::string source = ShaderWithFragmentBody(GetParam().body(flat ? 1000 : 240));
  const SEntryResult entry = CallEntryOnHostStack(source);
  EXPECT_TRUE(entry.succeeded) << entry.message;
  EXPECT_EQ(entry.message, "Success!!");
  for (const bool webGL1 : {false, true}) {
    const SGLSLResult glsl = GenerateGLSLOnHostStack(source, webGL1);
    EXPECT_TRUE(glsl.compiled);
    EXPECT_TRUE(glsl.generated) << (glsl.messages.empty() ? "" : glsl.messages.front());
  }
}

INSTANTIATE_TEST_SUITE_P(Hostile, DeepNesting, testing::ValuesIn(kNestingCases),
                         [](const testing::TestParamInfo<SNestingCase>& info) {
                           return std::string(info.param.name);
                         });

// Nesting in the pass grammar and in a library body: the same message, with
// the enclosing lines of those readers.
TEST(DeepNestingElsewhere, GlobalInitialiserOfALibrary) {
  const std::string line = "float k = " + Repeat("(", kHostileDepth) + "1.0" +
                           Repeat(")", kHostileDepth) + ";";
  const std::string library = "#version 1\nlumolib \"Deep\"\n{\n" + line + "\n}\n";
  testing::internal::CaptureStdout();
  const SEntryResult result =
      CallEntryOnHostStack(ShaderWithFragmentBody("x = 1.0;"), {{"Deep.lumolib", library}});
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "[ShaderCompileError] shader: Deep.lumolib.\n");
  EXPECT_FALSE(result.succeeded);
  EXPECT_EQ(result.message,
            "Deep.lumolib(4) : Shader parsing error occurred.\n> " + line +
                "\nNesting is too deep.\n"
                "Failed to read global variable.\n"
                "Failed to read shader program.\n"
                "Failed to read LUMOLib.\n");
}

}  // namespace
