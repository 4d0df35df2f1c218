// The embedding of texts at build time (cmake/EmbedTexts.cmake) keeps every
// byte of a file: the fixtures in tests/setup/embedded are embedded as the
// library's texts are and compared with the files.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "embedded/EmbeddingFixtures.h"
#include "support/Golden.h"

namespace {

using namespace shaderengine::embedded;

std::string Fixture(const std::string& name) {
  return lumotest::ReadFileText(std::string(LUMO_TESTS_DIR) + "/setup/embedded/" + name);
}

TEST(EmbeddedTexts, AreTheFilesByteForByte) {
  EXPECT_EQ(std::string(kFixtureAllByteValues), Fixture("AllByteValues.bin"));
  EXPECT_EQ(std::string(kFixtureTabEnded), Fixture("TabEnded.txt"));
  EXPECT_EQ(std::string(kFixtureEmpty), Fixture("Empty.txt"));
}

// Every byte value, NUL and those above 0x7f too, in order: sixteen full
// lines of the generated array.
TEST(EmbeddedTexts, KeepEveryByteValue) {
  ASSERT_EQ(kFixtureAllByteValues.size(), 256u);
  for (size_t i = 0; i < kFixtureAllByteValues.size(); ++i) {
    EXPECT_EQ(static_cast<unsigned char>(kFixtureAllByteValues[i]), i) << "byte " << i;
  }
}

TEST(EmbeddedTexts, KeepALastLineWithoutLineFeed) {
  EXPECT_EQ(kFixtureTabEnded, std::string_view("\n\t\tfloat zorMod(float a);\n\t"));
  EXPECT_TRUE(kFixtureEmpty.empty());
}

}  // namespace
