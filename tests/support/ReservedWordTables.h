// Helpers of the tests of the back ends' word tables.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/CommonCompileParam.h"
#include "frontend/WordTable.h"

namespace lumotest {

// The table's words that have one of the sources, in table order.
inline std::vector<std::string> WordsOf(const shaderengine::CWordTable<shaderengine::uint32>& table,
                                        shaderengine::uint32 sources) {
  std::vector<std::string> words;
  for (const auto& row : table) {
    if ((row.value & sources) != 0) words.emplace_back(row.word);
  }
  return words;
}

// The data file reads as a list: the words in byte order, each once; and
// the lookup finds every word with its own sources.
inline void ExpectSortedWithEachWordOnce(const shaderengine::CWordTable<shaderengine::uint32>& table) {
  ASSERT_NE(table.begin(), table.end());
  for (const auto* row = table.begin() + 1; row != table.end(); ++row) {
    EXPECT_LT(row[-1].word, row->word);
  }
  for (const auto& row : table) {
    EXPECT_EQ(table.FindOr(row.word, 0), row.value) << row.word;
  }
  EXPECT_EQ(table.Size(), static_cast<std::size_t>(table.end() - table.begin()));
  EXPECT_EQ(table.FindOr("color", 0), 0u);
}

}  // namespace lumotest
