// FormatString, the scratch blocks it formats into, and the two string
// helpers beside it.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "glsl/FormatString.h"
#include "glsl/StackMemory.h"
#include "glsl/StringUtilities.h"

namespace {

using shaderengine::ExtractUrl;
using shaderengine::FormatString;
using shaderengine::JoinFromIndex;

TEST(FormatStringTest, FormatsEveryArgumentInBothPasses) {
  EXPECT_EQ(FormatString("uniform vec4\tg_ZOR_Matrix4x3Array_vertex[%d * 3];\n", 154),
            "uniform vec4\tg_ZOR_Matrix4x3Array_vertex[154 * 3];\n");
  // Several arguments of different kinds are read from the start again.
  EXPECT_EQ(FormatString("%s-%d-%.1f-%c", "ab", -7, 2.5, 'z'), "ab--7-2.5-z");
}

TEST(FormatStringTest, EmptyTextAndMissingFormatGiveEmptyString) {
  EXPECT_EQ(FormatString("%s", ""), "");
  EXPECT_EQ(FormatString(nullptr), "");
}

// 1007 characters and the NUL fit beside the header in the stack area; one
// more character takes a heap block, which the sanitizer build checks is
// freed.
TEST(FormatStringTest, LongTextsAreWholeOnBothSidesOfTheStackLimit) {
  for (size_t length : {size_t{1006}, size_t{1007}, size_t{1008}, size_t{5000}}) {
    const std::string expected(length, 'q');
    EXPECT_EQ(FormatString("%s", expected.c_str()), expected) << length;
  }
}

TEST(StackMemoryTest, BlocksComeFromTheStackUpToTheLimitAndFromTheHeapBeyond) {
  alignas(16) unsigned char area[memory::kStackScratchLimit];
  void* stack = memory::ReserveScratchBlock(1008, area);
  ASSERT_NE(stack, nullptr);
  EXPECT_EQ(stack, area + memory::kScratchHeaderSize);
  EXPECT_EQ(memory::GetScratchBlockMarker(stack), memory::kStackBlockMarker);
  memory::StackMemory stackOwner(stack);

  memory::StackMemory heapOwner(memory::ReserveScratchBlock(1009, area));
  ASSERT_NE(heapOwner.Get(), nullptr);
  EXPECT_NE(heapOwner.Get(), area + memory::kScratchHeaderSize);
  EXPECT_EQ(memory::GetScratchBlockMarker(heapOwner.Get()), memory::kHeapBlockMarker);
}

TEST(StackMemoryTest, OverflowingSizeReservesNothing) {
  alignas(16) unsigned char area[memory::kStackScratchLimit];
  EXPECT_EQ(memory::ReserveScratchBlock(std::numeric_limits<size_t>::max(), area), nullptr);
  EXPECT_EQ(memory::ReserveScratchBlock(std::numeric_limits<size_t>::max() - 15, area), nullptr);
  memory::StackMemory none(nullptr);
  EXPECT_EQ(none.Get(), nullptr);
  memory::StackMemory::Free(nullptr);
}

static_assert(!std::is_copy_constructible<memory::StackMemory>::value, "owns its block");
static_assert(!std::is_copy_assignable<memory::StackMemory>::value, "owns its block");

TEST(JoinFromIndexTest, JoinsTheItemsFromTheStart) {
  const std::vector<std::string> items = {"a", "b", "c"};
  EXPECT_EQ(JoinFromIndex(0, items), "a,b,c");
  EXPECT_EQ(JoinFromIndex(1, items), "b,c");
  EXPECT_EQ(JoinFromIndex(2, items), "c");
  EXPECT_EQ(JoinFromIndex(-1, items), "");
  EXPECT_EQ(JoinFromIndex(3, items), "");
  EXPECT_EQ(JoinFromIndex(0, {}), "");
}

TEST(ExtractUrlTest, FindsOnlyAnAddressAtTheFirstHttp) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"see http://example.com/a?b=1 for more", "http://example.com/a?b=1"},
      {"at the end https://example.org/x", "https://example.org/x"},
      {"https://first.example and http://second.example", "https://first.example"},
      {"httpd serves http://example.com", ""},
      {"http:/broken", ""},
      {"no address here", ""},
      {"", ""},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(ExtractUrl(text), expected) << text;
  }
}

}  // namespace
