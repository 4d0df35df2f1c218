// The caller's message buffer at the edges: no buffer, size 0, 1, one byte
// short of the message, exactly the message with its NUL, and negative
// sizes. The message is copied only when it fits whole; otherwise neither
// the buffer nor the length is touched, and the outcome is otherwise the
// same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostile/HostileSupport.h"

namespace {

using namespace hostile;

const char kSentinel = '#';

struct SBufferCall {
  bool succeeded = false;
  std::string text;
  int copied = -7;
  int length = -7;
  std::vector<char> buffer;
};

// One call with a buffer of `size` bytes (allocated with room to spare, all
// sentinels), or with no buffer at all when withBuffer is false.
SBufferCall CallWithBuffer(const std::string& source, int size, bool withBuffer = true) {
  SBufferCall call;
  call.buffer.assign(static_cast<size_t>(size > 0 ? size : 0) + 16, kSentinel);
  RunOnSmallStack([&] {
    call.text = CompileLUMO2Lab(source.c_str(), "Hostile.lumo", nullptr, nullptr, 0,
                                withBuffer ? call.buffer.data() : nullptr, size, &call.length,
                                &call.copied, &call.succeeded);
  });
  return call;
}

bool Untouched(const std::vector<char>& buffer) {
  for (char c : buffer) {
    if (c != kSentinel) return false;
  }
  return true;
}

struct SBufferRoad {
  const char* name;
  std::string source;
  bool succeeds;
  std::string message;
};

std::vector<SBufferRoad> Roads() {
  return {
      {"Success", ShaderWithFragmentBody("x = 1.0;"), true, "Success!!"},
      {"CompileError", ShaderWithFragmentBody("x = \"open;"), false,
       TokenizeError("\"", "Unterminated string literal.\n")},
      {"LibraryAsShader", "#version 1\nlumolib \"L\"\n{\n}\n", false, ""},
  };
}

class MessageBuffer : public testing::TestWithParam<SBufferRoad> {};

TEST_P(MessageBuffer, CopiesOnlyWhatFitsWhole) {
  const SBufferRoad& road = GetParam();
  const int length = static_cast<int>(road.message.size()) + 1;
  const SBufferCall reference = CallWithBuffer(road.source, length + 100);
  ASSERT_EQ(reference.succeeded, road.succeeds);
  ASSERT_EQ(reference.copied, 1);
  ASSERT_EQ(std::string(reference.buffer.data()), road.message);
  ASSERT_EQ(reference.length, length);

  for (const int size : {length, length + 1}) {
    const SBufferCall call = CallWithBuffer(road.source, size);
    EXPECT_EQ(call.copied, 1) << size;
    EXPECT_EQ(call.length, length) << size;
    EXPECT_EQ(std::string(call.buffer.data()), road.message) << size;
    // Nothing is written past the message and its NUL.
    for (size_t i = static_cast<size_t>(length); i < call.buffer.size(); ++i) {
      EXPECT_EQ(call.buffer[i], kSentinel) << size << " at " << i;
    }
    EXPECT_EQ(call.succeeded, road.succeeds);
    EXPECT_EQ(call.text, reference.text);
  }
  for (const int size : {0, 1, length - 1, -1, -length}) {
    if (size == length) continue;  // the empty message fits a 1-byte buffer
    const SBufferCall call = CallWithBuffer(road.source, size);
    EXPECT_EQ(call.copied, 0) << size;
    EXPECT_EQ(call.length, -7) << size;
    EXPECT_TRUE(Untouched(call.buffer)) << size;
    EXPECT_EQ(call.succeeded, road.succeeds) << size;
    EXPECT_EQ(call.text, reference.text) << size;
  }
  const SBufferCall noBuffer = CallWithBuffer(road.source, length + 100, false);
  EXPECT_EQ(noBuffer.copied, 0);
  EXPECT_EQ(noBuffer.length, -7);
  EXPECT_EQ(noBuffer.succeeded, road.succeeds);
  EXPECT_EQ(noBuffer.text, reference.text);
}

INSTANTIATE_TEST_SUITE_P(Hostile, MessageBuffer, testing::ValuesIn(Roads()),
                         [](const testing::TestParamInfo<SBufferRoad>& info) {
                           return std::string(info.param.name);
                         });

// The empty source touches neither the buffer nor the out-parameters but the
// success flag.
TEST(MessageBufferEmptySource, TouchesNothing) {
  const SBufferCall call = CallWithBuffer("", 64);
  EXPECT_FALSE(call.succeeded);
  EXPECT_EQ(call.text, "");
  EXPECT_EQ(call.copied, -7);
  EXPECT_EQ(call.length, -7);
  EXPECT_TRUE(Untouched(call.buffer));
}

}  // namespace
