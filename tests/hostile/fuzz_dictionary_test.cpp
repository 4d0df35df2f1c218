// The fuzzers' dictionary (fuzz/lumo.dict) holds every word of the
// language's tables, so that a new queue, type, semantic, engine uniform or
// named constant reaches the fuzzers as soon as the tables know it.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "frontend/CommonCompileParam.h"
#include "support/Golden.h"

namespace {

using namespace shaderengine;

// The quoted entries of a libFuzzer dictionary, escapes left as written.
std::set<std::string> DictionaryWords() {
  std::istringstream lines(lumotest::ReadFileText(std::string(LUMO_SOURCE_DIR) + "/fuzz/lumo.dict"));
  std::set<std::string> words;
  std::string line;
  while (std::getline(lines, line)) {
    const size_t open = line.find('"');
    const size_t close = line.rfind('"');
    if (line.empty() || line[0] == '#' || open == std::string::npos || close <= open) continue;
    words.insert(line.substr(open + 1, close - open - 1));
  }
  return words;
}

class FuzzDictionary : public testing::Test {
 protected:
  std::set<std::string> words = DictionaryWords();
  CCommonCompileParam param;

  void ExpectWord(const std::string& word) { EXPECT_EQ(words.count(word), 1u) << word; }
};

TEST_F(FuzzDictionary, HoldsEveryTypeSemanticShaderTypeAndEngineUniform) {
  ASSERT_GT(words.size(), 100u);
  for (const auto& entry : param.GetTypeTable()) ExpectWord(entry.first);
  for (const auto& entry : param.GetSemanticTable()) ExpectWord(entry.first);
  for (const auto& entry : param.GetShaderTypeTable()) ExpectWord(entry.first);
  for (const SBuiltinUniform& uniform : param.GetBuiltinUniforms()) ExpectWord(std::get<0>(uniform));
}

// The queue and constant tables can only be searched by name: the
// dictionary must name every queue id and every named constant.
TEST_F(FuzzDictionary, NamesEveryRenderQueueAndNamedConstant) {
  std::set<uint32> queues;
  std::set<std::string> constants;
  for (const std::string& word : words) {
    uint32 value = 0;
    if (param.FindShaderPassType(value, word)) queues.insert(value);
    if (param.FindIntConstant(word, value)) constants.insert(word);
  }
  for (uint32 queue = Background_Opaque; queue <= Foreground_AlphaBlending; ++queue) {
    EXPECT_EQ(queues.count(queue), 1u) << "queue " << queue;
  }
  EXPECT_EQ(constants.size(), 12u);
}

TEST_F(FuzzDictionary, HoldsTheGrammarWords) {
  for (const char* word : {"lumo", "lumolib", "pass", "shader", "attribute", "uniform", "input",
                           "output", "renderparam", "variant", "struct", "if", "else", "for",
                           "return", "#define", "#include", "#pragma", "#version",
                           "lumo_enabled_extension", "precision"}) {
    ExpectWord(word);
  }
}

}  // namespace
