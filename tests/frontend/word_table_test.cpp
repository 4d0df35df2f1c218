// The lookup of the fixed word tables: what a search of the rows in their
// order would find, for tables made when the program is compiled and for
// tables put together at run time.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "frontend/WordTable.h"

namespace {

using shaderengine::COwnedWordTable;
using shaderengine::CWordTable;
using shaderengine::MakeWordTable;
using shaderengine::SWordRow;

// Words of every length class of the hash and the comparison (1 to 3, 4 to
// 7, 8, 9 to 16, longer), words that share a prefix, a length or their
// first and last bytes, and a word listed twice.
constexpr SWordRow<int> kRows[] = {
    {"a", 1},
    {"ab", 2},
    {"abc", 3},
    {"acb", 4},
    {"abcd", 5},
    {"abcdefg", 6},
    {"abcdefgh", 7},
    {"abcdefghi", 8},
    {"abcdefghijklmnop", 9},
    {"abcdefghijklmnopq", 10},
    {"abcdefghijklmnopqrstuvwxyz_0123456789", 11},
    {"ab", 12},
    {"zorTextureCubeLODRaw", 13},
    {"zorTextureCubeLOD", 14},
};
constexpr CWordTable<int> kTable = MakeWordTable<kRows>();

// The first row of the word in row order, or null.
const int* SearchRows(std::string_view word) {
  for (const SWordRow<int>& row : kRows) {
    if (row.word == word) return &row.value;
  }
  return nullptr;
}

// Every word of the rows, and near misses of each: one byte shorter, one
// byte longer, the last byte changed, the first byte changed.
std::vector<std::string> Probes() {
  std::vector<std::string> probes = {"", "b", "zorTextureCube", "abcdefghijklmnopqrstuvwxyz_012345678"};
  for (const SWordRow<int>& row : kRows) {
    const std::string word(row.word);
    probes.push_back(word);
    probes.push_back(word.substr(0, word.size() - 1));
    probes.push_back(word + "x");
    std::string last = word;
    last.back() = '#';
    probes.push_back(last);
    std::string first = word;
    first.front() = 'Q';
    probes.push_back(first);
  }
  return probes;
}

void ExpectFindsAsTheRowsSay(const CWordTable<int>& table) {
  for (const std::string& probe : Probes()) {
    const int* expected = SearchRows(probe);
    const int* found = table.Find(probe);
    if (expected == nullptr) {
      EXPECT_EQ(found, nullptr) << probe;
      EXPECT_FALSE(table.Contains(probe)) << probe;
      EXPECT_EQ(table.FindOr(probe, -1), -1) << probe;
    } else {
      ASSERT_NE(found, nullptr) << probe;
      EXPECT_EQ(*found, *expected) << probe;
      EXPECT_EQ(table.FindOr(probe, -1), *expected) << probe;
    }
  }
  // A word listed twice counts once; the rows stay as written.
  EXPECT_EQ(table.Size(), std::size(kRows) - 1);
  ASSERT_EQ(static_cast<std::size_t>(table.end() - table.begin()), std::size(kRows));
  EXPECT_EQ(table.begin()[11].value, 12);
}

TEST(WordTable, MadeWhenCompiledFindsTheFirstRowOfEachWord) { ExpectFindsAsTheRowsSay(kTable); }

TEST(WordTable, MadeAtRunTimeFindsWhatTheSameRowsMadeWhenCompiledFind) {
  const COwnedWordTable<int> owned(std::vector<SWordRow<int>>(std::begin(kRows), std::end(kRows)));
  ExpectFindsAsTheRowsSay(owned.Table());
}

TEST(WordTable, TheEmptyTableFindsNothing) {
  const CWordTable<int> empty;
  EXPECT_EQ(empty.Find("a"), nullptr);
  EXPECT_EQ(empty.Find(""), nullptr);
  EXPECT_EQ(empty.Size(), 0u);
  const COwnedWordTable<int> owned{std::vector<SWordRow<int>>()};
  EXPECT_EQ(owned.Table().Find("a"), nullptr);
  EXPECT_EQ(owned.Table().begin(), owned.Table().end());
}

// The filter may let a text through that is no word, never the reverse.
TEST(WordTable, TheFilterLetsEveryWordThrough) {
  for (const SWordRow<int>& row : kRows) {
    EXPECT_TRUE(kTable.Filter().MayContain(row.word)) << row.word;
  }
  EXPECT_FALSE(kTable.Filter().MayContain("b"));
  EXPECT_FALSE(kTable.Filter().MayContain("aaaaaaaaaaaa"));
}

}  // namespace
