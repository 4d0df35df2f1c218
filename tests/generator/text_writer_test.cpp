// The shared writer of generated text: indentation, lines, the size limit
// with its message, overflow that sticks, and held bytes.
#include <gtest/gtest.h>

#include <string>

#include "generator/TextWriter.h"

namespace {

using namespace shaderengine;

TEST(TextWriter, IndentsOneTabPerLevel) {
  CTextWriter writer("GLSL");
  std::string out;
  EXPECT_TRUE(writer.Line(out, "a"));
  {
    CScopedIndent one(writer);
    CScopedIndent two(writer);
    EXPECT_TRUE(writer.LineOf(out, {"b", "(", "c", ")"}));
  }
  writer.DecreaseIndent();
  EXPECT_EQ(writer.GetIndent(), "");  // below zero writes no tabs
  EXPECT_TRUE(writer.Line(out, "d"));
  EXPECT_EQ(out, "a\n\t\tb(c)\nd\n");
}

TEST(TextWriter, OverflowSticksAcrossTexts) {
  CTextWriter writer("ShaderLab");
  writer.SetLimitForTesting(8);
  std::string out;
  EXPECT_TRUE(writer.Append(out, {"1234", "5678"}));
  EXPECT_FALSE(writer.HasOverflowed());
  EXPECT_FALSE(writer.Append(out, {"9"}));
  EXPECT_TRUE(writer.HasOverflowed());
  EXPECT_EQ(out, "12345678");
  // Once overflowed, nothing more goes in anywhere, not even what fits.
  std::string other;
  EXPECT_FALSE(writer.Append(other, {"x"}));
  EXPECT_FALSE(writer.Line(other, ""));
  EXPECT_FALSE(writer.Fits(other));
  EXPECT_EQ(other, "");
  EXPECT_EQ(writer.TooLargeMessage(), "Generated ShaderLab text is too large: it would exceed 64 MiB.\n");
  writer.Reset();
  EXPECT_FALSE(writer.HasOverflowed());
  EXPECT_TRUE(writer.Append(other, {"x"}));
}

TEST(TextWriter, HeldBytesCountAgainstTheLimit) {
  CTextWriter writer("GLSL");
  writer.SetLimitForTesting(10);
  std::string out = "123";
  {
    CHeldText held(writer, 4);
    held.Add(3);  // 3 + 7 held: exactly the limit
    EXPECT_TRUE(writer.Fits(out));
    EXPECT_FALSE(writer.LineOf(out, {}));  // the line feed passes it
    EXPECT_TRUE(writer.HasOverflowed());
  }
  EXPECT_EQ(writer.HeldBytes(), 0u);
  writer.Reset();
  writer.Hold(20);  // more held than the limit admits
  EXPECT_FALSE(writer.Fits(out));
  EXPECT_EQ(writer.TooLargeMessage(), "Generated GLSL text is too large: it would exceed 64 MiB.\n");
}

}  // namespace
