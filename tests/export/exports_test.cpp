// The shared library's dynamic symbol table defines one function:
// CompileLUMO2Lab, under its plain name.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

#if defined(__ELF__) && defined(LUMO_COMPILER_LIBRARY)
// Runs the command and gives its standard output; false when it cannot run
// or ends with an error.
bool RunCommand(const std::string& command, std::string& out) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return false;
  char chunk[4096];
  size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) out.append(chunk, got);
  return pclose(pipe) == 0;
}

TEST(ExportsTest, OnlyCompileLUMO2LabIsDefined) {
  std::string listing;
  ASSERT_TRUE(RunCommand("nm -D --defined-only '" LUMO_COMPILER_LIBRARY "'", listing))
      << "nm could not list " << LUMO_COMPILER_LIBRARY;
  // Each line: address, symbol type, name.
  std::vector<std::string> symbols;
  std::istringstream lines(listing);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string address, type, name;
    if (!(fields >> address >> type >> name)) continue;
    symbols.push_back(type + " " + name);
  }
  EXPECT_EQ(symbols, std::vector<std::string>{"T CompileLUMO2Lab"}) << listing;
}
#endif

}  // namespace
