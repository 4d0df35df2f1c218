// The names CTest lists for this build tree: every test program registers
// its tests under their GoogleTest names alone, without the printed value
// of a parameter (which can be a path or the bytes of a record) and without
// any path of the machine that built them.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "support/ShellCommand.h"
#include "support/TestDirectory.h"

namespace {

#if defined(LUMO_CTEST_COMMAND) && defined(LUMO_BINARY_DIR)

// The test names of the listing, one per "Test #N: NAME" line.
std::vector<std::string> ListedNames(const std::string& listing) {
  std::vector<std::string> names;
  std::istringstream lines(listing);
  std::string line;
  while (std::getline(lines, line)) {
    const size_t mark = line.find("Test #");
    const size_t colon = mark == std::string::npos ? std::string::npos : line.find(": ", mark);
    if (colon == std::string::npos) continue;
    std::string name = line.substr(colon + 2);
    // CTest marks the tests that GoogleTest registers as disabled.
    const std::string disabled = " (Disabled)";
    if (name.size() > disabled.size() && name.compare(name.size() - disabled.size(), disabled.size(), disabled) == 0) {
      name.resize(name.size() - disabled.size());
    }
    names.push_back(name);
  }
  return names;
}

TEST(TestNames, AreTheGoogleTestNamesWithoutValuesOrPaths) {
  const lumotest::CTestDirectory directory{"test_names_test"};
  const lumotest::SCommandResult result =
      directory.Run("'" + std::string(LUMO_CTEST_COMMAND) + "' -N --test-dir '" + LUMO_BINARY_DIR + "'");
  ASSERT_EQ(result.status, 0) << result.err;
  const std::vector<std::string> names = ListedNames(result.out);
  // This very test is among them, as are the parameterised tests of the
  // programs in tests/drawing and tests/validity.
  EXPECT_NE(std::find(names.begin(), names.end(), "TestNames.AreTheGoogleTestNamesWithoutValuesOrPaths"),
            names.end());
  for (const std::string& name : names) {
    EXPECT_EQ(name.find("GetParam()"), std::string::npos) << name;
    EXPECT_EQ(name.find(' '), std::string::npos) << name;
    EXPECT_EQ(name.find(LUMO_SOURCE_DIR), std::string::npos) << name;
    EXPECT_EQ(name.find(LUMO_BINARY_DIR), std::string::npos) << name;
    EXPECT_EQ(name.find("//"), std::string::npos) << name;
  }
}

#endif

}  // namespace
