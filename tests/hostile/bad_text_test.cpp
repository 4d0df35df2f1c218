// Text that is no LUMO at all: bytes outside the language, line ends of
// another system, comments and strings that never end, numbers that do not
// fit. Each fails with the tokenizer's or the parser's clear message, or is
// read as the language defines.
#include <gtest/gtest.h>

#include <string>

#include "hostile/HostileSupport.h"
#include "support/Golden.h"

namespace {

using namespace hostile;

std::string Example(const char* name) {
  return lumotest::ReadFileText(std::string(LUMO_SOURCE_DIR) + "/examples/" + name);
}

// Every byte from 0x80 to 0xFF where a token may stand is an unknown token.
TEST(BadBytes, HighBytesOutsideCommentsAreUnknownTokens) {
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    const std::string character(1, static_cast<char>(byte));
    const SEntryResult result = CallEntryOnHostStack(ShaderWithFragmentBody("x = " + character + ";"));
    EXPECT_FALSE(result.succeeded) << byte;
    EXPECT_EQ(result.message, TokenizeError(character, "Unknown token found.\n")) << byte;
  }
}

// Control bytes other than tab, line feed and carriage return likewise.
TEST(BadBytes, ControlBytesAreUnknownTokens) {
  for (int byte = 0x01; byte <= 0x7F; byte = byte == 0x1F ? 0x7F : byte + 1) {
    if (byte == '\t' || byte == '\n' || byte == '\r' || byte == ' ') continue;
    const std::string character(1, static_cast<char>(byte));
    const SEntryResult result = CallEntryOnHostStack(ShaderWithFragmentBody("x = 1.0" + character + ";"));
    EXPECT_FALSE(result.succeeded) << byte;
    EXPECT_EQ(result.message, TokenizeError(character, "Unknown token found.\n")) << byte;
  }
}

// Inside comments and string literals every byte is text.
TEST(BadBytes, HighBytesInsideCommentsAndStringsAreText) {
  std::string bytes;
  for (int byte = 0x80; byte <= 0xFF; ++byte) bytes += static_cast<char>(byte);
  const std::string items = "#include \"" + bytes + "\"\n";
  const SEntryResult result = CallEntryOnHostStack(
      ShaderWithFragment(items, "/* " + bytes + " */ x = 1.0; // " + bytes));
  EXPECT_TRUE(result.succeeded) << result.message;
}

// Carriage returns are blanks: a file with CR line ends is one line, whose
// first line comment runs to the end of the file, so nothing follows the
// #version line.
TEST(LineEnds, CarriageReturnsOnlyMakeOneLine) {
  std::string source = Example("unlit_textured.lumo");
  for (char& c : source) c = c == '\n' ? '\r' : c;
  const SEntryResult result = CallEntryOnHostStack(source);
  EXPECT_FALSE(result.succeeded);
  EXPECT_EQ(result.message, "[ShaderCompileError] Unknown file format. Expected 'lumo' or 'lumolib'.\n");
}

TEST(LineEnds, CarriageReturnLineFeedReadsAsLineFeed) {
  const std::string source = Example("lit.lumo");
  std::string windows;
  for (char c : source) {
    if (c == '\n') windows += '\r';
    windows += c;
  }
  const SEntryResult plain = CallEntryOnHostStack(source);
  const SEntryResult crlf = CallEntryOnHostStack(windows);
  ASSERT_TRUE(plain.succeeded) << plain.message;
  EXPECT_TRUE(crlf.succeeded) << crlf.message;
  EXPECT_EQ(crlf.text, plain.text);
}

TEST(Unterminated, BlockComment) {
  // The comment ends with the source; the parser then misses the rest.
  const SEntryResult result = CallEntryOnHostStack(ShaderWithFragmentBody("x = 1.0; /* open"));
  EXPECT_FALSE(result.succeeded);
  EXPECT_EQ(result.message,
            "[ShaderCompileError] Unexpected end of file.\n"
            "Hostile.lumo(12) : Shader parsing error occurred.\n"
            "> x = 1.0; /* open\n"
            "An unexpected token appeared.\n"
            "Failed to read function.\n"
            "Failed to read shader program.\n"
            "Failed to read render pass.\n"
            "Failed to read LUMO.\n");
}

TEST(Unterminated, StringLiteral) {
  const SEntryResult result = CallEntryOnHostStack(ShaderWithFragmentBody("x = \"open;"));
  EXPECT_FALSE(result.succeeded);
  EXPECT_EQ(result.message, TokenizeError("\"", "Unterminated string literal.\n"));
}

TEST(Unterminated, IncludeString) {
  const SEntryResult result = CallEntryOnHostStack(ShaderWithFragment("#include \"open\n", "x = 1.0;"));
  EXPECT_FALSE(result.succeeded);
  EXPECT_EQ(result.message, TokenizeError("\"", "Unterminated string literal.\n"));
}

TEST(Numbers, VersionBeyondThirtyTwoBits) {
  std::string source = ShaderWithFragmentBody("x = 1.0;");
  source.replace(0, 10, "#version 99999999999");
  const SEntryResult result = CallEntryOnHostStack(source);
  EXPECT_FALSE(result.succeeded);
  EXPECT_EQ(result.message, "[ShaderCompileError] Failed to read version.\n");
}

TEST(Numbers, UniformInitialiserBeyondFloat) {
  const std::string kHuge = "1" + std::string(400, '0') + ".0";
  std::string source = ShaderWithFragmentBody("x = k;");
  source.insert(source.find("\t\tshader fragment"), "\t\tuniform fragment { float k = " + kHuge + "; }\n");
  const SEntryResult result = CallEntryOnHostStack(source);
  EXPECT_FALSE(result.succeeded);
  // The constant reader's message ends without a line feed; the entry adds
  // one after every generator message.
  EXPECT_EQ(result.message,
            "[ShaderGenerateError] shader: Hostile.lumo =>"
            "Either the type or the value is incorrect. Type: float, Value: " + kHuge + "\n"
            "Failed to generate Properties code.\n\n");
}

TEST(Numbers, IntegerBeyondSixtyFourBitsInAnExpression) {
  const SEntryResult result =
      CallEntryOnHostStack(ShaderWithFragmentBody("x = float(123456789012345678901234567890);"));
  EXPECT_TRUE(result.succeeded) << result.message;
}

}  // namespace
