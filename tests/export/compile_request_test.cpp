// The compile road that the entry and the other hosts share, and the
// message helpers of the entry.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "export/EntrySources.h"
#include "export/CompileRequest.h"

namespace shaderengine {
namespace {

using namespace entrysources;

// Drives the compile functions directly, with structs in place of the exported entry's pointers
// and out-parameters. A request holds the shader source, its name and the host libraries as pairs
// of given name and source; RunCompileRoad turns it into a compiled shader and library map,
// RunShaderLabRequest into the final text and message. Two tests reuse one outcome for a second
// call, so results of the first must not linger. The last two check message composing and the copy
// into a caller's buffer.
TEST(CompileRequestTest, RoadGivesTheShaderLibrariesAndAttributes) {
  SCompileRequest request;
  request.source = kMinimalShader;
  request.shaderName = "min";
  request.libraries = {{"b", Library("Second", "g")}, {"a", Library("First", "f")}};
  SCompileOutcome outcome;
  ASSERT_TRUE(RunCompileRoad(request, outcome)) << outcome.message;
  EXPECT_TRUE(outcome.compiled);
  EXPECT_EQ(outcome.message, "");
  ASSERT_NE(outcome.shader, nullptr);
  EXPECT_EQ(outcome.shader->name, "Minimal");
  std::vector<std::string> names;
  // The map is keyed by declared name, not by the given names "a" and "b", and iterates in sorted
  // order with the three built-in libraries among the host's.
  for (const auto& entry : outcome.libraryMap) names.push_back(entry.first);
  EXPECT_EQ(names, (std::vector<std::string>{"First", "LUMOCore/Common", "LUMOCore/Lighting",
                                             "LUMOCore/Texture", "Second"}));
  EXPECT_EQ(outcome.primitiveAttributes,
            (std::vector<uint32>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(CompileRequestTest, LibraryFailureLineIsKeptAndPrintedOnRequest) {
  SCompileRequest request;
  request.source = kMinimalShader;
  request.shaderName = "min";
  request.libraries = {{"lib/bad", kUntokenizable}};
  // The flag governs printing alone: the line is still stored in the outcome, where a host can
  // pick it up.
  request.printLibraryFailureLine = false;
  SCompileOutcome outcome;
  testing::internal::CaptureStdout();
  EXPECT_FALSE(RunCompileRoad(request, outcome));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_FALSE(outcome.compiled);
  EXPECT_EQ(outcome.message, UntokenizableMessages("lib/bad"));
  EXPECT_EQ(outcome.standardOutputLine, "[ShaderCompileError] shader: lib/bad.\n");
  // The shader source is valid here, yet a failing library leaves no shader behind.
  EXPECT_EQ(outcome.shader, nullptr);

  request.printLibraryFailureLine = true;
  testing::internal::CaptureStdout();
  EXPECT_FALSE(RunCompileRoad(request, outcome));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "[ShaderCompileError] shader: lib/bad.\n");
}

TEST(CompileRequestTest, ShaderLabRequestComposesTheOutcome) {
  SCompileRequest request;
  request.source = kMinimalShader;
  request.shaderName = "min";
  SShaderLabOutcome outcome;
  ASSERT_TRUE(RunShaderLabRequest(request, outcome));
  EXPECT_EQ(outcome.message, "Success!!");
  EXPECT_EQ(outcome.text.rfind("Shader \"Minimal\"\n", 0), 0u);

  // A library passed as the shader fails without any message, and the "Success!!" and text of the
  // first call must be gone.
  request.source = Library("L", "f");
  EXPECT_FALSE(RunShaderLabRequest(request, outcome));
  EXPECT_EQ(outcome.message, "");
  EXPECT_EQ(outcome.text, "");
}

TEST(CompileRequestTest, MessageHelpers) {
  SCompileStatus status;
  // One line feed follows each message whether or not it ends in one, so "first\n" gives a blank
  // line and "second" does not.
  status.messages = {"first\n", "second"};
  EXPECT_EQ(ComposeGenerateFailure("Water", status),
            "[ShaderGenerateError] shader: Water =>first\n\nsecond\n");
  EXPECT_EQ(ComposeGenerateFailure("Water", SCompileStatus()),
            "[ShaderGenerateError] shader: Water =>");
  EXPECT_EQ(ComposeInternalError("out of memory"),
            "[ShaderCompileError] Internal error: out of memory\n");

  // The description reads the exception being handled, so it has to be called inside the catch
  // block.
  const auto describe = [](auto thrower) {
    try {
      thrower();
    } catch (...) {
      return DescribeCurrentException();
    }
    return std::string("nothing thrown");
  };
  EXPECT_EQ(describe([] { throw std::bad_alloc(); }), "out of memory");
  // The standard library's own wording is replaced by a fixed text, while the runtime_error below
  // keeps its wording.
  EXPECT_EQ(describe([] { throw std::length_error("basic_string::_M_create"); }), "text too long");
  EXPECT_EQ(describe([] { throw std::runtime_error("disk on fire"); }), "disk on fire");
  EXPECT_EQ(describe([] { throw 42; }), "unknown exception");
}

TEST(CompileRequestTest, CopyToOutputBuffer) {
  char buffer[8] = {'#', '#', '#', '#', '#', '#', '#', '#'};
  int length = -7;
  EXPECT_EQ(CopyToOutputBuffer("abc", buffer, 4, &length), 1);
  EXPECT_EQ(length, 4);
  // The explicit length 5 takes in the NUL and the byte after it, still '#', which shows that
  // nothing past the given size was written.
  EXPECT_EQ(std::string(buffer, 5), std::string("abc\0#", 5));
  // Resetting to -7 lets the check after the four refusals show that none of them wrote a length;
  // "abcd" needs 5 bytes and has 4.
  length = -7;
  EXPECT_EQ(CopyToOutputBuffer("abcd", buffer, 4, &length), 0);
  EXPECT_EQ(CopyToOutputBuffer("", buffer, 0, &length), 0);
  EXPECT_EQ(CopyToOutputBuffer("", buffer, -1, &length), 0);
  EXPECT_EQ(CopyToOutputBuffer("", nullptr, 8, &length), 0);
  EXPECT_EQ(length, -7);
  EXPECT_EQ(CopyToOutputBuffer("", buffer, 1, &length), 1);
  EXPECT_EQ(length, 1);
  EXPECT_EQ(buffer[0], '\0');
}

}  // namespace
}  // namespace shaderengine
