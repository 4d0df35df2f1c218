// The exported entry, called through the shared library as a host calls
// it: every road, the message buffer and out-parameters, library order and
// clashes, the standard-output line.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "LUMOCompiler.h"
#include "export/EntrySources.h"

namespace {

using namespace entrysources;
using Libraries = std::vector<std::pair<std::string, std::string>>;  // (given name, source)

// Exercises the exported C entry and compares everything it hands back: text, success flag,
// message buffer, length, copied flag and standard output. CallEntry turns strings into the
// pointer arrays the entry takes, fills buffer and out-parameters with marker values beforehand,
// and returns copies, so a test can tell a value that was written from one left alone. Tables of
// rows cover the outcomes and the buffer sizes. The last two tests bypass CallEntry because they
// need null arguments or the returned pointer itself.
constexpr int kUntouched = -7;
constexpr char kFill = '#';
// CallEntry then passes a null pointer with a size of 64, so that the pointer and not the size is
// what prevents the copy.
constexpr int kNullBuffer = -1000;  // pass no buffer at all
// Shares its value with kNullBuffer but belongs to another parameter. Other negative counts, such
// as -2, reach the entry unchanged.
constexpr int kEveryLibrary = -1000;  // pass the number of libraries given

// What one call gave back.
struct SCallResult {
  std::string text;
  bool succeeded = true;  // the entry must clear it
  int length = kUntouched;
  int copied = kUntouched;
  // With no buffer, or a size of zero or less, this is CallEntry's own single byte, still '#' if
  // nothing was written.
  std::string buffer;     // the whole buffer after the call
  std::string stdoutText;  // what the call wrote to standard output
};

SCallResult CallEntry(const std::string& source, const std::string& shaderName,
                      const Libraries& libraries, int bufferSize,
                      int libraryCount = kEveryLibrary) {
  std::vector<const char*> sources;
  std::vector<const char*> names;
  // Binding by reference matters: the pointers stored below point into the caller's strings, and
  // would dangle if each pair were a copy.
  for (const auto& [name, text] : libraries) {
    names.push_back(name.c_str());
    sources.push_back(text.c_str());
  }
  if (libraryCount == kEveryLibrary) libraryCount = static_cast<int>(libraries.size());

  SCallResult result;
  // At least one byte is allocated so that a zero or negative size still comes with a real
  // pointer; the entry receives the size as the test gave it.
  std::vector<char> buffer(bufferSize > 0 ? static_cast<size_t>(bufferSize) : 1, kFill);
  // Flushing before the capture keeps earlier buffered output out of the captured text, and
  // flushing after the call pushes out what the entry wrote.
  std::fflush(stdout);
  testing::internal::CaptureStdout();
  const char* text = CompileLUMO2Lab(
      source.c_str(), shaderName.c_str(), sources.data(), names.data(), libraryCount,
      bufferSize == kNullBuffer ? nullptr : buffer.data(),
      bufferSize == kNullBuffer ? 64 : bufferSize, &result.length, &result.copied,
      &result.succeeded);
  std::fflush(stdout);
  result.stdoutText = testing::internal::GetCapturedStdout();
  // An ASSERT macro cannot be used in a function that returns a value, so the next line guards
  // against null itself.
  EXPECT_NE(text, nullptr);
  result.text = text != nullptr ? text : "";
  result.buffer.assign(buffer.begin(), buffer.end());
  return result;
}

// The buffer as a copied message: the text before the NUL.
std::string CopiedMessage(const SCallResult& result) {
  // If nothing was copied this gives the '#' fill, not an empty text, so check the copied flag
  // first where that matters.
  return std::string(result.buffer.c_str());
}

struct SRoadRow {
  const char* what;
  std::string source;
  Libraries libraries;
  bool succeeded;
  std::string message;     // expected in the buffer
  std::string stdoutText;  // expected on standard output
};

// A library failure puts the bare messages in the buffer and a line naming the library on standard
// output. A failure of the shader itself puts a prefixed message in the buffer and prints nothing.
// A source of the wrong kind fails with an empty message.
std::vector<SRoadRow> RoadRows() {
  const std::string shader = SharedUserShader("sharedA");
  // Libraries are taken in order of given name: with z.lumo and m.lumo both broken and a.lumo
  // good, m.lumo is the one reported. Of equal given names the first in the array counts, so the
  // broken second shared.lumo does no harm. Equal declared names do not spare a library from being
  // compiled.
  return {
      {"success without host libraries", kMinimalShader, {}, true, "Success!!", ""},
      {"a failing host library: its messages, the standard-output line",
       kMinimalShader, {{"libs/bad.lumo", kUntokenizable}}, false,
       UntokenizableMessages("libs/bad.lumo"), "[ShaderCompileError] shader: libs/bad.lumo.\n"},
      {"the first failing library by given name is reported, whatever the array order",
       kMinimalShader, {{"z.lumo", kUntokenizable}, {"m.lumo", kUntokenizable},
                        {"a.lumo", Library("Other", "f")}},
       false, UntokenizableMessages("m.lumo"), "[ShaderCompileError] shader: m.lumo.\n"},
      {"a failing library hides the shader's own error", kUntokenizable,
       {{"bad", kUntokenizable}}, false, UntokenizableMessages("bad"),
       "[ShaderCompileError] shader: bad.\n"},
      {"the shader does not compile", kUntokenizable, {}, false,
       "[ShaderCompileError] " + UntokenizableMessages("Shader.lumo"), ""},
      {"a library given as the shader", Library("Lib", "f"), {}, false, "", ""},
      {"a shader given as a library", kMinimalShader, {{"shader-as-lib", kMinimalShader}}, false,
       "", ""},
      {"of two equal given names the later is never compiled", shader,
       {{"shared.lumo", Library("Shared", "sharedA")}, {"shared.lumo", kUntokenizable}}, true,
       "Success!!", ""},
      {"two libraries declaring the same name are both compiled", shader,
       {{"b.lumo", kUntokenizable}, {"a.lumo", Library("Shared", "sharedA")}}, false,
       UntokenizableMessages("b.lumo"), "[ShaderCompileError] shader: b.lumo.\n"},
      {"a generation failure: the chain, each message followed by a line feed",
       "#version 1\nlumo \"Gen\"\n{\n\tpass Geometry_Opaque\n\t{\n\t\trenderparam\n\t\t{\n"
       "\t\t\tint zor_cull_mode = NO_SUCH;\n\t\t}\n\t}\n}\n",
       {}, false,
       "[ShaderGenerateError] shader: Shader.lumo =>Invalid const variable: NO_SUCH\n"
       "Failed to generate RenderParam code.\n\nFailed to generate SubShader code.\n\n",
       ""},
      {"a uniform type error in the properties",
       "#version 1\nlumo \"Gen\"\n{\n\tpass Geometry_Opaque\n\t{\n\t\tuniform vertex\n\t\t{\n"
       "\t\t\tmat4 m;\n\t\t}\n\t}\n}\n",
       {}, false,
       "[ShaderGenerateError] shader: Shader.lumo =>mat4 cannot be used in Uniform. / "
       "UniformName: m\n\nFailed to generate Properties code.\n\n",
       ""},
  };
}

TEST(EntryTest, EveryRoadGivesItsOutcome) {
  for (const SRoadRow& row : RoadRows()) {
    SCOPED_TRACE(row.what);
    // 65536 bytes hold any message of the table, so the copied flag has to be 1 in each row.
    const SCallResult result = CallEntry(row.source, "Shader.lumo", row.libraries, 1 << 16);
    EXPECT_EQ(result.succeeded, row.succeeded);
    EXPECT_EQ(result.copied, 1);
    EXPECT_EQ(CopiedMessage(result), row.message);
    // The length includes the NUL: 10 for "Success!!" and 1 for an empty message.
    EXPECT_EQ(result.length, static_cast<int>(row.message.size()) + 1);
    EXPECT_EQ(result.stdoutText, row.stdoutText);
    if (row.succeeded) {
      // Searching backwards from position 0 can match only at the start, which makes this a prefix
      // check.
      EXPECT_EQ(result.text.rfind("Shader \"", 0), 0u) << result.text;
    } else {
      EXPECT_EQ(result.text, "");
    }
  }
}

TEST(EntryTest, EmptySourceTouchesNothingButTheSuccessFlag) {
  // The broken library would leave messages and a line on standard output if it were compiled, so
  // the checks below also show that an empty source ends the call before the libraries.
  const SCallResult result = CallEntry("", "Empty", {{"bad", kUntokenizable}}, 64);
  EXPECT_EQ(result.text, "");
  EXPECT_FALSE(result.succeeded);
  EXPECT_EQ(result.length, kUntouched);
  EXPECT_EQ(result.copied, kUntouched);
  EXPECT_EQ(result.buffer, std::string(64, kFill));
  EXPECT_EQ(result.stdoutText, "");
}

struct SBufferRow {
  const char* what;
  int bufferSize;
  bool copied;
};

// The message is copied only when it fits whole with its NUL; a message
// that does not fit changes nothing else.
TEST(EntryTest, MessageBufferSizes) {
  const std::string failure = "[ShaderCompileError] " + UntokenizableMessages("S");
  const int failureLength = static_cast<int>(failure.size()) + 1;
  const std::vector<std::pair<std::string, bool>> roads = {{kMinimalShader, true},
                                                           {kUntokenizable, false}};
  for (const auto& [source, succeeds] : roads) {
    // "Success!!" has nine characters, plus one for the NUL. The sizes below follow from this, so
    // the success road tries 10, 11, 9, 1, 0 and -5 bytes.
    const int length = succeeds ? 10 : failureLength;
    const std::string message = succeeds ? "Success!!" : failure;
    const std::vector<SBufferRow> rows = {
        {"exact length", length, true},   {"one more", length + 1, true},
        {"one less", length - 1, false},  {"one byte", 1, false},
        {"zero", 0, false},               {"negative", -5, false},
        {"no buffer", kNullBuffer, false},
    };
    for (const SBufferRow& row : rows) {
      SCOPED_TRACE(std::string(succeeds ? "success, " : "failure, ") + row.what);
      const SCallResult result = CallEntry(source, "S", {}, row.bufferSize);
      EXPECT_EQ(result.succeeded, succeeds);
      // Text and success flag depend on the compile alone, not on whether the message fitted.
      EXPECT_EQ(result.text.empty(), !succeeds);
      // A refused copy writes 0 to the copied flag, whereas the length keeps its marker value.
      EXPECT_EQ(result.copied, row.copied ? 1 : 0);
      if (row.copied) {
        EXPECT_EQ(result.length, length);
        // Adding the NUL as a character makes the comparison cover the terminator too.
        EXPECT_EQ(result.buffer.substr(0, message.size() + 1), message + '\0');
        // Bytes after the NUL must keep their fill. At the exact length this compares two empty
        // strings (10 - 9 - 1 = 0).
        EXPECT_EQ(result.buffer.substr(message.size() + 1),
                  std::string(result.buffer.size() - message.size() - 1, kFill));
      } else {
        EXPECT_EQ(result.length, kUntouched);
        EXPECT_EQ(result.buffer, std::string(result.buffer.size(), kFill));
      }
    }
  }
}

// An empty message (a source of the wrong kind) fits a buffer of one byte.
TEST(EntryTest, EmptyMessageFitsOneByte) {
  const SCallResult result = CallEntry(Library("L", "f"), "S", {}, 1);
  EXPECT_FALSE(result.succeeded);
  EXPECT_EQ(result.copied, 1);
  EXPECT_EQ(result.length, 1);
  // Built with a count, because a plain "" would compare as a string of no characters.
  EXPECT_EQ(result.buffer, std::string(1, '\0'));
}

TEST(EntryTest, LibraryCountZeroOrNegativeMeansNone) {
  const Libraries bad = {{"bad", kUntokenizable}};
  for (const int count : {0, -2}) {
    SCOPED_TRACE(count);
    // The arrays still hold a broken library, so success shows that the count alone keeps it from
    // being read.
    const SCallResult result = CallEntry(kMinimalShader, "S", bad, 64, count);
    EXPECT_TRUE(result.succeeded);
    EXPECT_EQ(CopiedMessage(result), "Success!!");
  }
}

// Of two libraries declaring the same name, the one whose given name sorts
// first is the one the shader gets; the built-in libraries always win.
TEST(EntryTest, DeclaredNameClashes) {
  // b.lumo comes first in the array, so getting sharedA shows that sorting by given name decides,
  // not the position.
  const Libraries clash = {{"b.lumo", Library("Shared", "sharedB")},
                           {"a.lumo", Library("Shared", "sharedA")}};
  const SCallResult chosen = CallEntry(SharedUserShader("sharedA"), "S", clash, 64);
  EXPECT_TRUE(chosen.succeeded) << CopiedMessage(chosen);
  EXPECT_NE(chosen.text.find("sharedA"), std::string::npos);
  EXPECT_EQ(chosen.text.find("sharedB"), std::string::npos);

  // The chosen library defines only sharedA, so the call to sharedB is undefined; the two
  // libraries are not merged. The larger buffer leaves room for the whole error report.
  const SCallResult notChosen = CallEntry(SharedUserShader("sharedB"), "S", clash, 1024);
  EXPECT_FALSE(notChosen.succeeded);
  EXPECT_NE(CopiedMessage(notChosen).find("Undefined function sharedB found.\n"),
            std::string::npos)
      << CopiedMessage(notChosen);

  const Libraries common = {{"common.lumo", Library("LUMOCore/Common", "hostCommon")}};
  // Declaring a built-in name is no error: the call succeeds and the host's version leaves no
  // trace in the text.
  const SCallResult builtinWins = CallEntry(kMinimalShader, "S", common, 64);
  EXPECT_TRUE(builtinWins.succeeded);
  EXPECT_EQ(builtinWins.text.find("hostCommon"), std::string::npos);
}

// Null pointers where the caller should pass valid ones do not crash.
TEST(EntryTest, CarelessNullsAreTolerated) {
  int length = kUntouched;
  int copied = kUntouched;
  bool succeeded = true;
  // A null source behaves like an empty one: the success flag is cleared and the copied flag is
  // not written.
  EXPECT_STREQ(CompileLUMO2Lab(nullptr, "S", nullptr, nullptr, 0, nullptr, 0, &length, &copied,
                               &succeeded),
               "");
  EXPECT_FALSE(succeeded);
  EXPECT_EQ(copied, kUntouched);

  char buffer[64] = {};
  // A count of 3 with null arrays is treated as no libraries, and a null shader name is accepted.
  EXPECT_STRNE(CompileLUMO2Lab(kMinimalShader.c_str(), nullptr, nullptr, nullptr, 3, buffer,
                               64, &length, &copied, &succeeded),
               "");
  EXPECT_TRUE(succeeded);
  EXPECT_STREQ(buffer, "Success!!");

  const std::string bad = kUntokenizable;
  // One entry lacks its source, the other its name. The second has a source that cannot be
  // tokenized, so the call succeeds only because such an entry is skipped.
  const char* sources[] = {nullptr, bad.c_str()};
  const char* names[] = {"null-source", nullptr};
  // With null flag pointers the non-empty text is the one sign of success left to check.
  EXPECT_STRNE(CompileLUMO2Lab(kMinimalShader.c_str(), "S", sources, names, 2, buffer, 64,
                               &length, nullptr, nullptr),
               "");
}

// The text stays valid after the call, until the next call on the thread.
TEST(EntryTest, ResultOutlivesTheCall) {
  int length = 0;
  int copied = 0;
  bool succeeded = false;
  const char* text = CompileLUMO2Lab(kMinimalShader.c_str(), "S", nullptr, nullptr, 0, nullptr,
                                     0, &length, &copied, &succeeded);
  ASSERT_TRUE(succeeded);
  // Taken before the next call, so that the last check compares the old pointer's text with a
  // string this test owns.
  const std::string copy = text;
  EXPECT_FALSE(copy.empty());
  // Without a buffer the message is lost, but the compile still counts as a success.
  EXPECT_EQ(copied, 0);
  // A failing call returns its own empty text and leaves the last one alone.
  const char* failed = CompileLUMO2Lab(kUntokenizable.c_str(), "S", nullptr, nullptr, 0, nullptr,
                                       0, &length, &copied, &succeeded);
  EXPECT_STREQ(failed, "");
  EXPECT_EQ(std::string(text), copy);
}

}  // namespace
