// Helpers of the tests of the back ends' word tables.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/ReservedWords.h"

namespace lumotest {

// The table's words that have one of the sources, in table order.
inline std::vector<std::string> WordsOf(const shaderengine::SReservedWordTable& table, shaderengine::uint32 sources) {
  std::vector<std::string> words;
  for (const shaderengine::SReservedWord* entry = table.begin; entry != table.end; ++entry) {
    if ((entry->sources & sources) != 0) words.emplace_back(entry->word);
  }
  return words;
}

// The lookup's binary search needs the words in byte order, each once.
inline void ExpectSortedWithEachWordOnce(const shaderengine::SReservedWordTable& table) {
  ASSERT_NE(table.begin, table.end);
  for (const shaderengine::SReservedWord* entry = table.begin + 1; entry != table.end; ++entry) {
    EXPECT_LT(entry[-1].word, entry->word);
  }
  for (const shaderengine::SReservedWord* entry = table.begin; entry != table.end; ++entry) {
    EXPECT_EQ(shaderengine::FindReservedWord(table, entry->word), entry->sources) << entry->word;
  }
  EXPECT_EQ(shaderengine::FindReservedWord(table, "color"), 0u);
}

}  // namespace lumotest
