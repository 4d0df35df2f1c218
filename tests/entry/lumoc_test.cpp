// The host program lumoc: its exit statuses, where it writes the text and
// the status message, and how it names libraries.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include "entry/EntrySources.h"
#include "support/Golden.h"

namespace {

#if defined(LUMOC_PROGRAM) && !defined(_WIN32)

using namespace entrysources;
namespace fs = std::filesystem;

class LumocTest : public testing::Test {
 protected:
  void SetUp() override {
    directory = fs::temp_directory_path() /
                ("lumoc_test_" + std::to_string(::getpid()) + "_" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(directory);
    fs::create_directories(directory);
  }
  void TearDown() override { fs::remove_all(directory); }

  std::string Write(const std::string& name, const std::string& text) {
    const fs::path path = directory / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }

  // Runs lumoc in the test directory with the arguments; gives the exit
  // status and fills the captured standard output and error.
  int Run(const std::string& arguments) {
    const std::string command = "cd '" + directory.string() + "' && '" LUMOC_PROGRAM "' " +
                                arguments + " >stdout.txt 2>stderr.txt";
    const int status = std::system(command.c_str());
    out = lumotest::ReadFileText((directory / "stdout.txt").string());
    err = lumotest::ReadFileText((directory / "stderr.txt").string());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path directory;
  std::string out;
  std::string err;
};

TEST_F(LumocTest, WritesTheTextToStandardOutputOrAFile) {
  Write("min.lumo", kMinimalShader);
  ASSERT_EQ(Run("min.lumo"), 0) << err;
  EXPECT_EQ(out.rfind("Shader \"Minimal\"\n", 0), 0u);
  EXPECT_EQ(err, "Success!!\n");

  const std::string toStdout = out;
  ASSERT_EQ(Run("min.lumo -o out/min.shader"), 2) << "the output directory does not exist";
  EXPECT_EQ(err, "Success!!\nlumoc: cannot write out/min.shader\n");
  ASSERT_EQ(Run("-o min.shader min.lumo"), 0) << err;
  EXPECT_EQ(out, "");
  EXPECT_EQ(lumotest::ReadFileText((directory / "min.shader").string()), toStdout);
}

TEST_F(LumocTest, LibrariesAreNamedByTheirPathAsWritten) {
  Write("user.lumo", SharedUserShader("sharedA"));
  Write("libs/shared.lumo", Library("Shared", "sharedA"));
  ASSERT_EQ(Run("user.lumo -l libs/shared.lumo"), 0) << err;
  EXPECT_NE(out.find("sharedA"), std::string::npos);

  Write("libs/bad.lumo", kUntokenizable);
  EXPECT_EQ(Run("user.lumo -l libs/shared.lumo --library ./libs/bad.lumo"), 1);
  // The library's line goes to standard output, its messages to error.
  EXPECT_EQ(out, "[ShaderCompileError] shader: ./libs/bad.lumo.\n");
  EXPECT_EQ(err, UntokenizableMessages("./libs/bad.lumo"));
}

TEST_F(LumocTest, FailuresAndBadUsage) {
  Write("bad.lumo", kUntokenizable);
  EXPECT_EQ(Run("bad.lumo"), 1);
  EXPECT_EQ(out, "");
  EXPECT_EQ(err, "[ShaderCompileError] " + UntokenizableMessages("bad.lumo"));

  Write("lib.lumo", Library("L", "f"));
  EXPECT_EQ(Run("lib.lumo"), 1);
  EXPECT_EQ(err.rfind("lumoc: compilation failed without a message", 0), 0u) << err;

  const struct {
    const char* arguments;
    const char* firstLine;
  } usage[] = {
      {"", "lumoc: no shader given\n"},
      {"a.lumo b.lumo", "lumoc: more than one shader given (a.lumo, b.lumo)\n"},
      {"lib.lumo -o", "lumoc: -o needs a value (OUT)\n"},
      {"lib.lumo -o x -o y", "lumoc: -o given twice\n"},
      {"lib.lumo --frobnicate", "lumoc: unknown option --frobnicate\n"},
      {"missing.lumo", "lumoc: cannot read missing.lumo\n"},
      {"lib.lumo -l missing.lumo", "lumoc: cannot read missing.lumo\n"},
  };
  for (const auto& row : usage) {
    SCOPED_TRACE(row.arguments);
    EXPECT_EQ(Run(row.arguments), 2);
    EXPECT_EQ(err.substr(0, err.find('\n') + 1), row.firstLine);
    EXPECT_EQ(out, "");
  }

  EXPECT_EQ(Run("--help"), 0);
  EXPECT_EQ(out.rfind("usage: lumoc SHADER.lumo [-o OUT.shader] [-l LIBRARY.lumo]...\n", 0), 0u);
  EXPECT_EQ(err, "");
}

#endif

}  // namespace
