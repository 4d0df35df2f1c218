// The documents' examples, run through lumoc as a reader would run them:
// every LUMO example of docs/LANGUAGE.md compiles for its targets, or fails
// with the message shown after it; the README's sample gives the first lines
// it shows; the abridged JSON and GLSL of docs/GLSL-OUTPUT.md are what lumoc
// writes.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/Golden.h"
#include "support/TestDirectory.h"

namespace {

#if defined(LUMOC_PROGRAM) && !defined(_WIN32)

// One fenced block of a Markdown document: ```INFO ... ```.
struct SFence {
  std::vector<std::string> info;  // the words after the backticks
  std::string body;               // the lines between the fences, each ended by "\n"
  int line = 0;                   // the line of the opening fence
};

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<SFence> ReadFences(const std::string& document) {
  std::vector<SFence> fences;
  const std::vector<std::string> lines = SplitLines(lumotest::ReadFileText(lumotest::SourcePath(document)));
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind("```", 0) != 0) continue;
    SFence fence;
    fence.line = static_cast<int>(i + 1);
    std::istringstream words(lines[i].substr(3));
    for (std::string word; words >> word;) fence.info.push_back(word);
    for (++i; i < lines.size() && lines[i] != "```"; ++i) fence.body += lines[i] + "\n";
    fences.push_back(fence);
  }
  return fences;
}

bool Has(const SFence& fence, const std::string& word) {
  for (const std::string& w : fence.info) {
    if (w == word) return true;
  }
  return false;
}

// The value of a word KEY=VALUE of the fence's info, or fallback.
std::string Setting(const SFence& fence, const std::string& key, const std::string& fallback) {
  for (const std::string& w : fence.info) {
    if (w.rfind(key + "=", 0) == 0) return w.substr(key.size() + 1);
  }
  return fallback;
}

// Whether an abridged text is the actual one with lines left out: its lines
// appear in the actual text in order; a line that holds only "..." stands for
// what is left out, and a line whose text is cut with ..." matches every line
// that starts with the part before it. Gives the first line not found.
bool IsAbridged(const std::string& abridged, const std::string& actual, std::string& missing) {
  const std::vector<std::string> have = SplitLines(actual);
  size_t at = 0;
  for (const std::string& line : SplitLines(abridged)) {
    if (line.find_first_not_of(" \t") != std::string::npos &&
        line.substr(line.find_first_not_of(" \t")) == "...") {
      continue;
    }
    const size_t cut = line.find("...\"");
    const std::string prefix = cut == std::string::npos ? line : line.substr(0, cut);
    while (at < have.size() &&
           !(cut == std::string::npos ? have[at] == line : have[at].rfind(prefix, 0) == 0)) {
      ++at;
    }
    if (at == have.size()) {
      missing = line;
      return false;
    }
    ++at;
  }
  return true;
}

class DocsTest : public testing::Test {
 protected:
  // Writes a file into the test directory; gives its name there.
  std::string Write(const std::string& name, const std::string& text) {
    directory.Write(name, text);
    return name;
  }
  lumotest::SCommandResult Lumoc(const std::string& arguments) {
    return directory.Run("'" LUMOC_PROGRAM "' " + arguments);
  }

  const lumotest::CTestDirectory directory{"docs_test"};
};

TEST_F(DocsTest, LanguageExamplesCompileOrFailAsShown) {
  const std::vector<SFence> fences = ReadFences("docs/LANGUAGE.md");
  std::string libraries;
  for (const SFence& fence : fences) {
    if (Has(fence, "lumolib")) {
      libraries += " -l " + Write("library" + std::to_string(fence.line) + ".lumo", fence.body);
    }
  }
  bool compiled = false;
  for (size_t i = 0; i < fences.size(); ++i) {
    const SFence& fence = fences[i];
    if (fence.info.empty() || fence.info[0] != "lumo") continue;
    SCOPED_TRACE("the example at docs/LANGUAGE.md:" + std::to_string(fence.line));
    const std::string file = Write("example" + std::to_string(fence.line) + ".lumo", fence.body);
    const std::string arguments = "--name example.lumo " + file + libraries;
    if (Has(fence, "fails")) {
      ASSERT_LT(i + 1, fences.size());
      ASSERT_EQ(fences[i + 1].info, std::vector<std::string>{"text"}) << "a failing example shows its message";
      const lumotest::SCommandResult result = Lumoc(arguments);
      EXPECT_EQ(result.status, 1);
      EXPECT_EQ(result.out, "");
      EXPECT_EQ(result.err, fences[i + 1].body);
      continue;
    }
    std::istringstream targets(Setting(fence, "targets", "shaderlab,glsl430,glsl120"));
    for (std::string target; std::getline(targets, target, ',');) {
      SCOPED_TRACE(target);
      const lumotest::SCommandResult result = Lumoc("--target " + target + " " + arguments + " -o out-" + target);
      EXPECT_EQ(result.status, 0);
      EXPECT_EQ(result.err, "");
      compiled = true;
    }
  }
  EXPECT_TRUE(compiled) << "docs/LANGUAGE.md has no example";
}

TEST_F(DocsTest, ReadmeSampleGivesTheLinesShown) {
  const std::vector<SFence> fences = ReadFences("README.md");
  ASSERT_GE(fences.size(), 2u);
  ASSERT_EQ(fences[0].info, std::vector<std::string>{"lumo"});
  ASSERT_EQ(fences[1].info, std::vector<std::string>{"shaderlab"});
  const lumotest::SCommandResult result = Lumoc(Write("tinted.lumo", fences[0].body));
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out.substr(0, fences[1].body.size()), fences[1].body);
}

TEST_F(DocsTest, GlslOutputExampleIsWhatLumocWrites) {
  const std::vector<SFence> fences = ReadFences("docs/GLSL-OUTPUT.md");
  std::string shader;
  bool checked = false;
  for (const SFence& fence : fences) {
    if (fence.info.empty()) continue;
    SCOPED_TRACE("docs/GLSL-OUTPUT.md:" + std::to_string(fence.line));
    std::string missing;
    if (fence.info[0] == "lumo") {
      shader = Write("tinted.lumo", fence.body);
    } else if (fence.info[0] == "json") {
      ASSERT_FALSE(shader.empty()) << "the shader comes before its JSON";
      const size_t target = fence.body.find("\"target\": \"");
      ASSERT_NE(target, std::string::npos);
      const std::string name = fence.body.substr(target + 11, fence.body.find('"', target + 11) - target - 11);
      const lumotest::SCommandResult result = Lumoc("--target " + name + " " + shader);
      ASSERT_EQ(result.status, 0) << result.err;
      EXPECT_TRUE(IsAbridged(fence.body, result.out, missing)) << "not in lumoc's output: " << missing;
      checked = true;
    } else if (fence.info[0] == "glsl") {
      const std::string target = Setting(fence, "target", "glsl430");
      const std::string stage = Setting(fence, "stage", "vertex") == "vertex" ? "vert" : "frag";
      const lumotest::SCommandResult result = Lumoc("--target " + target + " " + shader + " -o " + target);
      ASSERT_EQ(result.status, 0) << result.err;
      EXPECT_TRUE(IsAbridged(fence.body, directory.Read(target + "/tinted.pass0." + stage), missing))
          << "not in the " << target << " " << stage << " stage: " << missing;
      checked = true;
    }
  }
  EXPECT_TRUE(checked) << "docs/GLSL-OUTPUT.md shows no output";
}

#endif

}  // namespace
