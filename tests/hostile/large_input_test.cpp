// Sources that are large, or that grow large inside the compiler: each must
// succeed or fail with a clear message in bounded time and memory, on a
// host's 1 MiB stack.
#include <gtest/gtest.h>

#include <string>

#include "hostile/HostileSupport.h"

namespace {

using namespace hostile;

constexpr size_t kTenMegabytes = size_t{10} << 20;

// "#define A0 x + x" on line 11, then each macro the sum of two of the one
// before: the trees of A29 would hold 2^30 names.
std::string DoublingMacros(int lines) {
  std::string items = "#define A0 x + x\n";
  for (int i = 1; i < lines; ++i) {
    const std::string previous = "A" + std::to_string(i - 1);
    items += "#define A" + std::to_string(i) + " " + previous + " + " + previous + "\n";
  }
  return items;
}

TEST(MacroGrowth, DoublingOverThirtyLinesIsTooLarge) {
  const std::string items = DoublingMacros(30);
  const SEntryResult result = CallEntryOnHostStack(ShaderWithFragment(items, "x = A29;"));
  EXPECT_FALSE(result.succeeded);
  // Each macro's value is expanded when its line is read, so the budget of
  // nodes runs out at the line of A17, whose value holds 2^18 names.
  EXPECT_EQ(result.message,
            "[ShaderCompileError] Hostile.lumo(28) : Shader parsing error occurred.\n"
            "> #define A17 A16 + A16\n"
            "Source is too large.\n"
            "Failed to read preprocessor.\n"
            "Failed to read shader program.\n"
            "Failed to read render pass.\n"
            "Failed to read LUMO.\n");
}

TEST(MacroGrowth, SmallDoublingIsExpanded) {
  const std::string source = ShaderWithFragment(DoublingMacros(4), "x = A3;");
  const SEntryResult result = CallEntryOnHostStack(source);
  ASSERT_TRUE(result.succeeded) << result.message;
  // A3 is sixteen x, every expansion kept in parentheses.
  EXPECT_NE(result.text.find("x = ((((x + x) + (x + x)) + ((x + x) + (x + x))) + (((x + x) + (x + x)) + ((x + x) + (x + x))));"),
            std::string::npos)
      << result.text;
}

// Ten megabytes of comment change nothing in the output.
TEST(TenMegabytes, OfCommentCompileAsWithout) {
  const SEntryResult plain = CallEntryOnHostStack(ShaderWithFragmentBody("x = 1.0;"));
  ASSERT_TRUE(plain.succeeded) << plain.message;
  const std::string comment = "/*" + std::string(kTenMegabytes, '*') + "*/ x = 1.0; // " +
                              std::string(kTenMegabytes, '/');
  const SEntryResult commented = CallEntryOnHostStack(ShaderWithFragmentBody(comment));
  EXPECT_TRUE(commented.succeeded) << commented.message.substr(0, 2000);
  EXPECT_EQ(commented.text, plain.text);
}

// Ten megabytes of statements make more nodes than a compile may: the call
// fails at the statement where the budget ends.
TEST(TenMegabytes, OfStatementsAreTooLarge) {
  const std::string statement = "x = x * 0.5 + f(x);";
  const std::string body = Repeat(statement + "\n", kTenMegabytes / (statement.size() + 1));
  const SEntryResult result = CallEntryOnHostStack(ShaderWithFragmentBody(body));
  EXPECT_FALSE(result.succeeded);
  const std::string tail = "> " + statement + "\nSource is too large.\n" +
                           "Failed to read function.\n"
                           "Failed to read shader program.\n"
                           "Failed to read render pass.\n"
                           "Failed to read LUMO.\n";
  ASSERT_GT(result.message.size(), tail.size());
  EXPECT_EQ(result.message.substr(0, 34), "[ShaderCompileError] Hostile.lumo(");
  EXPECT_EQ(result.message.substr(result.message.size() - tail.size()), tail);
}

// One line of ten megabytes: a name that long is written out as it is.
TEST(TenMegabytes, OfOneNameCompile) {
  const std::string name(kTenMegabytes, 'n');
  const SEntryResult result =
      CallEntryOnHostStack(ShaderWithFragmentBody("float " + name + " = 1.0; x = " + name + ";"));
  ASSERT_TRUE(result.succeeded) << result.message.substr(0, 2000);
  EXPECT_NE(result.text.find("float " + name + " = 1.0;"), std::string::npos);
}

// A ten-megabyte include name names no library; it is passed over.
TEST(TenMegabytes, OfIncludeNameIsPassedOver) {
  const std::string items = "#include \"" + std::string(kTenMegabytes, 'L') + "\"\n";
  const SEntryResult result = CallEntryOnHostStack(ShaderWithFragment(items, "x = 1.0;"));
  EXPECT_TRUE(result.succeeded) << result.message.substr(0, 2000);
}

}  // namespace
