// Every example shader cut after every byte: each prefix either compiles or
// fails with a message of the compiler, never hangs, never crashes. Only the
// prefixes that reach the closing brace of the shader compile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <thread>
#include <vector>

#include "hostile/HostileSupport.h"
#include "support/Golden.h"

namespace {

using namespace hostile;

struct SPrefixOutcome {
  bool succeeded = false;
  int copied = -1;
  std::string message;
};

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Runs every prefix of source through the entry, spread over a few threads
// with a host's 1 MiB stack each.
std::vector<SPrefixOutcome> CompileEveryPrefix(const std::string& source) {
  std::vector<SPrefixOutcome> outcomes(source.size() + 1);
  const unsigned workers = std::max(2u, std::min(8u, std::thread::hardware_concurrency()));
  std::vector<std::thread> threads;
  for (unsigned worker = 0; worker < workers; ++worker) {
    threads.emplace_back([&, worker] {
      RunOnSmallStack([&] {
        for (size_t length = worker; length <= source.size(); length += workers) {
          const SEntryResult result = CallEntry(source.substr(0, length));
          outcomes[length] = {result.succeeded, result.copied, result.message};
        }
      });
    });
  }
  for (std::thread& thread : threads) thread.join();
  return outcomes;
}

class PrefixCut : public testing::TestWithParam<std::string> {};

TEST_P(PrefixCut, EveryPrefixCompilesOrFailsCleanly) {
  const std::string source = lumotest::ReadFileText(GetParam());
  ASSERT_FALSE(source.empty());
  const size_t closingBrace = source.rfind('}');
  ASSERT_NE(closingBrace, std::string::npos);
  const std::vector<SPrefixOutcome> outcomes = CompileEveryPrefix(source);

  // The empty prefix returns at once and copies nothing.
  EXPECT_FALSE(outcomes[0].succeeded);
  EXPECT_EQ(outcomes[0].copied, -1);
  for (size_t length = 1; length < outcomes.size(); ++length) {
    const SPrefixOutcome& outcome = outcomes[length];
    ASSERT_EQ(outcome.copied, 1) << "prefix of " << length << " bytes";
    if (length > closingBrace) {
      EXPECT_TRUE(outcome.succeeded) << "prefix of " << length << " bytes: " << outcome.message;
      EXPECT_EQ(outcome.message, "Success!!");
    } else {
      EXPECT_FALSE(outcome.succeeded) << "prefix of " << length << " bytes compiles";
      EXPECT_TRUE(StartsWith(outcome.message, "[ShaderCompileError] ") ||
                  StartsWith(outcome.message, "[ShaderGenerateError] "))
          << "prefix of " << length << " bytes: " << outcome.message;
    }
  }
}

std::vector<std::string> ExampleShaders() {
  return lumotest::ListFiles(std::string(LUMO_SOURCE_DIR) + "/examples", ".lumo");
}

INSTANTIATE_TEST_SUITE_P(Examples, PrefixCut, testing::ValuesIn(ExampleShaders()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param.substr(info.param.rfind('/') + 1);
                           name = name.substr(0, name.find('.'));
                           for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

}  // namespace
