// The set-up of scripts/packages.sh: which entries of a package list it
// finds missing, the exact command line it prints when it may not install,
// the commands it would run as root, and its refusal of a malformed list.
// The lists here name packages and programs that exist nowhere, so nothing
// is ever installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "support/TestDirectory.h"

namespace {

#ifndef _WIN32

const std::string kScript = std::string(LUMO_SOURCE_DIR) + "/scripts/packages.sh";

// Entries of every probe kind, some present on any machine (sh, the root
// folder, the C.UTF-8 locale), some missing everywhere; one name in two
// groups.
const char* const kList =
    "# a list for the test\n"
    "build  present-program   command:sh\n"
    "build  lumo-missing-a    command:lumo-no-such-program|lumo-nor-this\n"
    "build  present-file      file:/\n"
    "test   lumo-missing-b    file:/lumo/no/such/file\n"
    "test   present-program   command:sh\n"
    "test   lumo-missing-c    package   # dpkg knows no such package\n"
    "test   C.UTF-8           locale\n"
    "test   xx_YY.UTF-8       locale\n"
    "fuzz   lumo-missing-a    command:lumo-no-such-program\n";

class PackagesTest : public testing::Test {
 protected:
  void SetUp() override { directory.Write("list.txt", kList); }

  void Write(const std::string& name, const std::string& text) { directory.Write(name, text); }

  // Runs the script with the arguments, as the user running the test or,
  // when unprivileged and the test runs as root, as nobody.
  lumotest::SCommandResult Run(const std::string& arguments, bool unprivileged = false) {
    const std::string prefix =
        unprivileged && ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    return directory.Run(prefix + "bash '" + kScript + "' " + arguments);
  }

  const lumotest::CTestDirectory directory{"packages_test"};
};

TEST_F(PackagesTest, ListsTheMissingEntriesOfTheGroupsOnceInListOrder) {
  lumotest::SCommandResult result = Run("--list list.txt missing build test fuzz");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "lumo-missing-a\nlumo-missing-b\nlumo-missing-c\nxx_YY.UTF-8\n");
  EXPECT_EQ(result.err, "");

  result = Run("--list list.txt missing fuzz");
  EXPECT_EQ(result.out, "lumo-missing-a\n");
}

TEST_F(PackagesTest, WithoutRootPrintsTheExactCommandLineAndFails) {
  if (::geteuid() == 0) {
    ASSERT_EQ(std::system("command -v setpriv >/dev/null"), 0) << "setpriv (util-linux) runs the script as nobody";
  }
  const lumotest::SCommandResult result = Run("--list list.txt install build test", true);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err,
            "scripts/packages.sh: missing Debian packages: lumo-missing-a lumo-missing-b lumo-missing-c\n"
            "scripts/packages.sh: missing locales: xx_YY.UTF-8\n"
            "Run this as root, then run scripts/packages.sh again:\n"
            "  apt-get update && apt-get install -y --no-install-recommends lumo-missing-a lumo-missing-b "
            "lumo-missing-c && localedef -i xx_YY -f UTF-8 xx_YY.UTF-8\n");
}

TEST_F(PackagesTest, AsRootRunsAptGetAndLocaledef) {
  if (::geteuid() != 0) GTEST_SKIP() << "the root road needs root";
  const lumotest::SCommandResult result = Run("--list list.txt --dry-run install build test");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out,
            "installing: lumo-missing-a lumo-missing-b lumo-missing-c locale xx_YY.UTF-8\n"
            "would run: apt-get update -qq\n"
            "would run: env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "
            "lumo-missing-a lumo-missing-b lumo-missing-c\n"
            "would run: localedef -i xx_YY -f UTF-8 xx_YY.UTF-8\n");
  EXPECT_EQ(result.err, "");
}

TEST_F(PackagesTest, NothingMissingInstallsNothing) {
  Write("present.txt", "build present-program command:sh\nbuild C.UTF-8 locale\n");
  for (const bool unprivileged : {false, true}) {
    const lumotest::SCommandResult result = Run("--list present.txt --dry-run install build", unprivileged);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
  }
}

TEST_F(PackagesTest, RefusesAMalformedListOrAnUnknownGroup) {
  const struct {
    const char* list;
    const char* arguments;
    const char* message;
  } cases[] = {
      {"build cmake\n", "missing build", "packages: bad.txt:1: expected GROUP PACKAGE PROBE\n"},
      {"\nbuild cmake command:cmake extra\n", "missing build", "packages: bad.txt:2: expected GROUP PACKAGE PROBE\n"},
      {"build cmake program:cmake\n", "missing build", "packages: bad.txt:1: unknown probe program:cmake\n"},
      {"build cmake command:\n", "missing build", "packages: bad.txt:1: unknown probe command:\n"},
      {"build cmake command:cmake\n", "missing build tset", "packages: bad.txt has no group tset\n"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.list);
    Write("bad.txt", row.list);
    const lumotest::SCommandResult result = Run(std::string("--list bad.txt ") + row.arguments);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, row.message);
  }
}

// The project's own list must read, with every group that a script asks for.
TEST_F(PackagesTest, TheProjectListReadsInEveryGroup) {
  const lumotest::SCommandResult result = Run("missing build test fuzz install windows wine");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
}

#endif

}  // namespace
