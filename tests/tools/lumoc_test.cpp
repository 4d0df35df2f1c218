// The host program lumoc: for each command line its exit status, its
// standard output and its standard error, whole; the files it writes; its
// help and version texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <unistd.h>
#include <vector>

#include "LUMOCompiler.h"
#include "export/EntrySources.h"
#include "support/Golden.h"
#include "support/TestDirectory.h"

namespace {

#if defined(LUMOC_PROGRAM) && !defined(_WIN32)

using namespace entrysources;
namespace fs = std::filesystem;

const char* const kNoMessage =
    "lumoc: compilation failed without a message (an empty shader, a library given as the "
    "shader, or a shader given as a library)\n";
const char* const kGlslNoMessage =
    "lumoc: compilation failed without a message (a library given as the shader, or a shader "
    "given as a library)\n";

// The ShaderLab text of a source as the library writes it.
std::string LibraryText(const std::string& source) {
  char message[64];
  int length = 0;
  int copied = 0;
  bool succeeded = false;
  const std::string text =
      CompileLUMO2Lab(source.c_str(), "any", nullptr, nullptr, 0, message, sizeof message, &length,
                      &copied, &succeeded);
  EXPECT_TRUE(succeeded);
  return text;
}

// One command line and everything it must give.
struct SCommandCase {
  SCommandCase(std::string arguments, int status, std::string out, std::string err,
               bool unprivileged = false, std::string outputFile = "")
      : arguments(std::move(arguments)), status(status), out(std::move(out)), err(std::move(err)),
        unprivileged(unprivileged), outputFile(std::move(outputFile)) {}

  std::string arguments;  // after "lumoc", in the shell's words (may read "< FILE")
  int status;
  std::string out;
  std::string err;
  // Run without the privileges to read a file of mode 000 (as nobody when
  // the test runs as root).
  bool unprivileged;
  // Standard output goes to this file instead of being captured; out is then
  // not compared.
  std::string outputFile;
};

class LumocTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(directory.Path() / "folder");
    std::filesystem::create_directories(directory.Path() / "folder.json");
    directory.Write("min.lumo", kMinimalShader);
    directory.Write("bad.lumo", kUntokenizable);
    directory.Write("lib.lumo", Library("L", "f"));
    directory.Write("empty.lumo", "");
    directory.Write("nul.lumo", std::string("#version 1\0", 11));
    directory.Write("user.lumo", SharedUserShader("sharedA"));
    directory.Write("libs/shared.lumo", Library("Shared", "sharedA"));
    directory.Write("libs/bad.lumo", kUntokenizable);
    fs::permissions(directory.Write("unreadable.lumo", kMinimalShader), fs::perms::none);
  }

  // Runs lumoc in the test directory; gives the exit status and fills the
  // captured standard output and error.
  int Run(const SCommandCase& row) {
    std::string prefix;
    if (row.unprivileged && ::geteuid() == 0) {
      prefix = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    }
    const lumotest::SCommandResult result =
        directory.Run(prefix + "'" LUMOC_PROGRAM "' " + row.arguments, row.outputFile);
    out = result.out;
    err = result.err;
    return result.status;
  }
  int Run(const std::string& arguments) { return Run(SCommandCase(arguments, 0, "", "")); }

  const lumotest::CTestDirectory directory{"lumoc_test"};
  std::string out;
  std::string err;
};

TEST_F(LumocTest, EveryCommandLineGivesItsStatusAndOutputs) {
  const std::string minimal = LibraryText(kMinimalShader);
  const std::string untokenizable = UntokenizableMessages("bad.lumo");
  const std::string libraryFailure =
      "[ShaderCompileError] shader: ./libs/bad.lumo.\n" + UntokenizableMessages("./libs/bad.lumo");
  const auto usage = [](const std::string& line) { return "lumoc: " + line + "\nsee lumoc --help\n"; };
  const std::vector<SCommandCase> rows = {
      // Success prints nothing but the text; --verbose adds the status.
      {"min.lumo", 0, minimal, ""},
      {"--verbose min.lumo", 0, minimal, "Success!!\n"},
      {"-o min.shader min.lumo", 0, "", ""},
      {"- < min.lumo", 0, minimal, ""},
      {"--target glsl430 min.lumo -o glsl", 0, "", ""},
      {"--target glsl120 --verbose min.lumo -o glsl/min.json", 0, "", "Success!!\n"},
      // A variant that no pass declares is a warning.
      {"--target glsl430 --variant NOPE --variant NOPE min.lumo -o glsl", 0, "",
       "lumoc: warning: no pass declares the variant NOPE\n"},
      // Compile failures: the messages on standard error, named by the path
      // as written, <stdin>, or --name.
      {"bad.lumo", 1, "", "[ShaderCompileError] " + untokenizable},
      {"- < bad.lumo", 1, "", "[ShaderCompileError] " + UntokenizableMessages("<stdin>")},
      {"--name shaders/bad.lumo - < bad.lumo", 1, "",
       "[ShaderCompileError] " + UntokenizableMessages("shaders/bad.lumo")},
      {"--name renamed.lumo bad.lumo", 1, "", "[ShaderCompileError] " + UntokenizableMessages("renamed.lumo")},
      {"--target glsl430 bad.lumo", 1, "", "[ShaderCompileError] " + untokenizable},
      {"lib.lumo", 1, "", kNoMessage},
      {"empty.lumo", 1, "", kNoMessage},
      {"--target glsl120 lib.lumo", 1, "", kGlslNoMessage},
      // A failing library's line goes to standard error, before its messages.
      {"user.lumo -l libs/shared.lumo --library ./libs/bad.lumo", 1, "", libraryFailure},
      {"--target glsl430 user.lumo -l libs/shared.lumo -l ./libs/bad.lumo", 1, "", libraryFailure},
      // Files that cannot be read or written.
      {"missing.lumo", 2, "", "lumoc: cannot read missing.lumo: No such file or directory\n"},
      {"folder", 2, "", "lumoc: cannot read folder: Is a directory\n"},
      {"min.lumo -l missing.lumo", 2, "", "lumoc: cannot read missing.lumo: No such file or directory\n"},
      {"min.lumo -l folder", 2, "", "lumoc: cannot read folder: Is a directory\n"},
      {"unreadable.lumo", 2, "", "lumoc: cannot read unreadable.lumo: Permission denied\n", true},
      {"- < folder", 2, "", "lumoc: cannot read <stdin>: Is a directory\n"},
      {"nul.lumo", 2, "", "lumoc: nul.lumo contains a NUL byte\n"},
      {"min.lumo -o out/min.shader", 2, "", "lumoc: cannot write out/min.shader: No such file or directory\n"},
      {"min.lumo -o folder", 2, "", "lumoc: cannot write folder: Is a directory\n"},
      {"min.lumo -o /dev/full", 2, "", "lumoc: cannot write /dev/full: No space left on device\n"},
      {"min.lumo", 2, "", "lumoc: cannot write <stdout>: No space left on device\n", false, "/dev/full"},
      {"--target glsl430 min.lumo -o min.lumo/glsl", 2, "", "lumoc: cannot write min.lumo/glsl: Not a directory\n"},
      {"--target glsl430 min.lumo -o folder.json", 2, "", "lumoc: cannot write folder.json: Is a directory\n"},
      // Usage errors: one line and the pointer to --help.
      {"", 2, "", usage("no shader given")},
      {"a.lumo b.lumo", 2, "", usage("more than one shader given (a.lumo, b.lumo)")},
      {"min.lumo -o", 2, "", usage("-o needs a value (OUT)")},
      {"min.lumo -o x -o y", 2, "", usage("-o given twice")},
      {"min.lumo --frobnicate", 2, "", usage("unknown option --frobnicate")},
      {"--target glsl300 min.lumo", 2, "", usage("--target must be shaderlab, glsl430 or glsl120, not glsl300")},
      {"--variant FANCY min.lumo", 2, "",
       usage("--variant applies to the GLSL targets only: the ShaderLab text keeps every variant as a "
             "shader feature")},
      {"--texture-lod 0 min.lumo", 2, "", usage("--texture-lod applies to --target glsl120 only")},
      {"--target glsl430 --texture-lod 1 min.lumo", 2, "", usage("--texture-lod applies to --target glsl120 only")},
      {"--target glsl120 --texture-lod 2 min.lumo", 2, "", usage("--texture-lod must be 0 or 1, not 2")},
      {"--target glsl120 --texture-lod one min.lumo", 2, "", usage("--texture-lod must be 0 or 1, not one")},
      // Help and version need no shader.
      {"--version", 0,
       "lumoc " + std::to_string(LUMO_COMPILER_VERSION_MAJOR) + "." +
           std::to_string(LUMO_COMPILER_VERSION_MINOR) + "." + std::to_string(LUMO_COMPILER_VERSION_PATCH) +
           "\n",
       ""},
  };
  if (::geteuid() == 0) {
    ASSERT_EQ(std::system("command -v setpriv >/dev/null"), 0)
        << "setpriv (util-linux) runs the unprivileged cases as nobody";
  }
  for (const SCommandCase& row : rows) {
    SCOPED_TRACE("lumoc " + row.arguments);
    EXPECT_EQ(Run(row), row.status);
    EXPECT_EQ(out, row.out);
    EXPECT_EQ(err, row.err);
  }
}

TEST_F(LumocTest, WritesTheTextWhereTheOutputOptionSays) {
  ASSERT_EQ(Run("-o min.shader min.lumo"), 0) << err;
  EXPECT_EQ(directory.Read("min.shader"), LibraryText(kMinimalShader));

  ASSERT_EQ(Run("--target glsl430 min.lumo -o glsl"), 0) << err;
  ASSERT_EQ(Run("--target glsl430 min.lumo"), 0) << err;
  const std::string json = out;
  EXPECT_EQ(directory.Read("glsl/min.json"), json);
  std::vector<std::string> written;
  for (const auto& entry : fs::directory_iterator(directory.Path() / "glsl")) {
    written.push_back(entry.path().filename().string());
  }
  std::sort(written.begin(), written.end());
  EXPECT_EQ(written, (std::vector<std::string>{"min.json", "min.pass0.frag", "min.pass0.vert"}));

  // A path ending in .json names the document; the stages go beside it
  // under its stem, in folders made for it.
  ASSERT_EQ(Run("--target glsl430 min.lumo -o deep/er/shader.json"), 0) << err;
  EXPECT_EQ(directory.Read("deep/er/shader.json"), json);
  for (const char* stage : {"vert", "frag"}) {
    EXPECT_EQ(directory.Read(std::string("deep/er/shader.pass0.") + stage),
              directory.Read(std::string("glsl/min.pass0.") + stage));
  }

  // Standard input without --name writes stdin.*, with --name its stem.
  ASSERT_EQ(Run("--target glsl120 - -o in < min.lumo"), 0) << err;
  EXPECT_TRUE(fs::exists(directory.Path() / "in/stdin.json"));
  ASSERT_EQ(Run("--target glsl120 --name shaders/named.lumo - -o in < min.lumo"), 0) << err;
  EXPECT_TRUE(fs::exists(directory.Path() / "in/named.pass0.frag"));
}

TEST_F(LumocTest, HelpTellsEveryOption) {
  ASSERT_EQ(Run("--help"), 0);
  EXPECT_EQ(err, "");
  lumotest::ExpectMatchesGolden(out, lumotest::SourcePath("tests/golden/lumoc/help.txt"));
}

#endif

}  // namespace
