// The token list and its cursor: reading at both ends of the list, line-feed
// tokens, the exhausted state after the last token and error locations.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frontend/TokenStorage.h"

namespace shaderengine {
namespace {

// Fills a storage from a tiny grammar: runs of non-blank characters become
// identifiers and each line feed a line-feed token, positions included.
std::shared_ptr<CTokenStorage> MakeStorage(const std::string& source) {
  auto storage = std::make_shared<CTokenStorage>(source);
  const char* at = storage->GetBegin();
  const char* end = storage->GetEnd();
  while (at < end) {
    if (*at == '\n') {
      storage->AddToken(SToken{TOKEN_NEWLINE, "\n", at});
      ++at;
    } else if (*at == ' ' || *at == '\t' || *at == '\r') {
      ++at;
    } else {
      const char* start = at;
      while (at < end && *at != ' ' && *at != '\t' && *at != '\r' && *at != '\n') {
        ++at;
      }
      storage->AddToken(SToken{TOKEN_IDENTIFIER, std::string_view(start, static_cast<size_t>(at - start)), start});
    }
  }
  return storage;
}

// What the parser can observe at the cursor, in one comparable record.
struct SView {
  std::int32_t index;
  bool isEnd;
  bool exhausted;
  bool newLineBefore;
  std::string token;
  ETokenType tokenType;
  std::string next;
  std::string prev;
  bool located;
  std::string line;
  std::int32_t lineNumber;

  bool operator==(const SView& other) const {
    return index == other.index && isEnd == other.isEnd && exhausted == other.exhausted &&
           newLineBefore == other.newLineBefore && token == other.token &&
           tokenType == other.tokenType && next == other.next && prev == other.prev &&
           located == other.located && line == other.line && lineNumber == other.lineNumber;
  }
};

SView ViewOf(const CTokenStorage& storage) {
  SView view{};
  view.index = storage.GetIndex();
  view.isEnd = storage.IsEnd();
  view.exhausted = storage.IsExhausted();
  view.newLineBefore = storage.IsNewLineBefore();
  view.token = storage.GetToken().text;
  view.tokenType = storage.GetToken().type;
  view.next = storage.GetNextToken().text;
  view.prev = storage.GetPrevToken().text;
  view.lineNumber = -1;
  view.located = storage.GetErrorLocation(view.line, view.lineNumber);
  return view;
}

void ExpectNoToken(const SToken& token) {
  EXPECT_EQ(token.type, TOKEN_NONE);
  EXPECT_EQ(token.text, "");
  EXPECT_EQ(token.position, nullptr);
}

TEST(TokenStorageTest, EmptyListIsAtTheEndFromTheStart) {
  auto storage = MakeStorage("");
  EXPECT_TRUE(storage->IsEnd());
  EXPECT_TRUE(storage->IsExhausted());
  ExpectNoToken(storage->GetToken());
  ExpectNoToken(storage->GetNextToken());
  ExpectNoToken(storage->GetPrevToken());
  EXPECT_FALSE(storage->IsNewLineBefore());
  EXPECT_FALSE(storage->Next());
  storage->SkipLeadingNewlines();
  EXPECT_EQ(storage->GetIndex(), 0);
  std::string line = "untouched";
  std::int32_t lineNumber = 42;
  EXPECT_FALSE(storage->GetErrorLocation(line, lineNumber));
  EXPECT_EQ(line, "untouched");
  EXPECT_EQ(lineNumber, 42);
}

TEST(TokenStorageTest, OneTokenIsConsumedByOneNext) {
  auto storage = MakeStorage("only");
  EXPECT_FALSE(storage->IsEnd());
  EXPECT_FALSE(storage->IsExhausted());
  EXPECT_EQ(storage->GetToken().text, "only");
  ExpectNoToken(storage->GetNextToken());
  ExpectNoToken(storage->GetPrevToken());
  std::string line;
  std::int32_t lineNumber = 0;
  EXPECT_FALSE(storage->GetErrorLocation(line, lineNumber)) << "nothing consumed yet";

  EXPECT_TRUE(storage->Next());
  EXPECT_TRUE(storage->IsExhausted());
  EXPECT_TRUE(storage->IsEnd());
  ExpectNoToken(storage->GetToken());
  ExpectNoToken(storage->GetNextToken());
  EXPECT_EQ(storage->GetPrevToken().text, "only");
  ASSERT_TRUE(storage->GetErrorLocation(line, lineNumber));
  EXPECT_EQ(line, "only");
  EXPECT_EQ(lineNumber, 1);
  EXPECT_FALSE(storage->Next());
  EXPECT_TRUE(storage->IsExhausted());
}

TEST(TokenStorageTest, NextParksOnTrailingLineFeedBeforeExhausting) {
  auto storage = MakeStorage("a b\n\n");  // a, b, \n, \n
  ASSERT_EQ(storage->GetTokenCount(), 4u);
  EXPECT_TRUE(storage->Next());
  EXPECT_EQ(storage->GetToken().text, "b");
  EXPECT_EQ(storage->GetNextToken().type, TOKEN_NEWLINE) << "only line feeds follow";

  EXPECT_TRUE(storage->Next());
  EXPECT_EQ(storage->GetIndex(), 3);
  EXPECT_EQ(storage->GetToken().type, TOKEN_NEWLINE);
  EXPECT_FALSE(storage->IsExhausted());
  EXPECT_TRUE(storage->IsNewLineBefore());

  EXPECT_TRUE(storage->Next());
  EXPECT_TRUE(storage->IsExhausted());
  ExpectNoToken(storage->GetToken());
  EXPECT_EQ(storage->GetPrevToken().text, "b") << "the report points at the last real token";
  EXPECT_TRUE(storage->IsNewLineBefore());
  EXPECT_FALSE(storage->Next());
}

TEST(TokenStorageTest, LineFeedsOnly) {
  auto storage = MakeStorage("\n\n\n");
  storage->SkipLeadingNewlines();
  EXPECT_EQ(storage->GetIndex(), 2);
  EXPECT_FALSE(storage->IsExhausted());
  EXPECT_EQ(storage->GetToken().type, TOKEN_NEWLINE);
  EXPECT_EQ(storage->GetPrevToken().type, TOKEN_NEWLINE) << "token 0 when only line feeds lie before";
  std::string line;
  std::int32_t lineNumber = 0;
  EXPECT_FALSE(storage->GetErrorLocation(line, lineNumber));
  EXPECT_TRUE(storage->Next());
  EXPECT_TRUE(storage->IsExhausted());
  EXPECT_FALSE(storage->GetErrorLocation(line, lineNumber));
}

TEST(TokenStorageTest, SkipLeadingNewlinesStopsAtTheFirstToken) {
  auto storage = MakeStorage("\n\nfirst second");
  storage->SkipLeadingNewlines();
  EXPECT_EQ(storage->GetToken().text, "first");
  EXPECT_EQ(storage->GetIndex(), 2);
  EXPECT_TRUE(storage->IsNewLineBefore());
  std::string line;
  std::int32_t lineNumber = 0;
  EXPECT_FALSE(storage->GetErrorLocation(line, lineNumber)) << "only line feeds consumed";
}

TEST(TokenStorageTest, NewLineBeforeAndNeighbours) {
  auto storage = MakeStorage("\n\nb\n\nc");  // \n \n b \n \n c
  EXPECT_FALSE(storage->IsNewLineBefore()) << "cursor 0";
  storage->SetIndex(1);
  EXPECT_TRUE(storage->IsNewLineBefore()) << "cursor on a line feed after a line feed";
  storage->SetIndex(2);
  EXPECT_EQ(storage->GetNextToken().text, "c") << "line feeds are stepped over";
  EXPECT_TRUE(storage->Next());
  EXPECT_EQ(storage->GetToken().text, "c");
  EXPECT_TRUE(storage->IsNewLineBefore());
  EXPECT_EQ(storage->GetPrevToken().text, "b");
  storage->SetIndex(3);
  EXPECT_FALSE(storage->IsNewLineBefore()) << "token 2 is b";
}

TEST(TokenStorageTest, IndexRoundTripsEveryState) {
  auto storage = MakeStorage("x = y\n\nz\n");
  std::vector<SView> walk;
  walk.push_back(ViewOf(*storage));
  while (storage->Next()) {
    walk.push_back(ViewOf(*storage));
  }
  ASSERT_TRUE(walk.back().exhausted);
  ASSERT_EQ(walk.back().prev, "z");
  for (size_t i = 0; i + 1 < walk.size(); ++i) {
    EXPECT_FALSE(walk[i].exhausted) << i;
  }
  // Restore each saved index, last first, and from the exhausted state.
  for (size_t i = walk.size(); i-- > 0;) {
    storage->SetIndex(walk[i].index);
    EXPECT_TRUE(ViewOf(*storage) == walk[i]) << "index " << walk[i].index;
    storage->SetIndex(walk.back().index);
    EXPECT_TRUE(storage->IsExhausted());
  }
}

// Advance is Next followed by a look at the cursor: from every index (and
// from outside the list) it leaves the same state as Next and gives the
// token there, or null on a line feed or past the list.
TEST(TokenStorageTest, AdvanceIsNextAndALookAtTheCursor) {
  for (const std::string source : {"", "\n", "a", "a\n", "\n\na", "x = y\n\nz\n", "a\n\n\n", "a b\n\nc d"}) {
    auto stepped = MakeStorage(source);
    auto advanced = MakeStorage(source);
    const std::int32_t count = static_cast<std::int32_t>(stepped->GetTokenCount());
    for (std::int32_t start = -2; start <= count + 1; ++start) {
      stepped->SetIndex(start);
      advanced->SetIndex(start);
      stepped->Next();
      const SToken* token = advanced->Advance();
      ASSERT_TRUE(ViewOf(*advanced) == ViewOf(*stepped)) << source << " from " << start;
      const SToken* expected = stepped->TokenAt(stepped->GetIndex());
      if (expected != nullptr && expected->type == TOKEN_NEWLINE) {
        expected = nullptr;
      }
      EXPECT_EQ(token, expected == nullptr ? nullptr : advanced->TokenAt(advanced->GetIndex()))
          << source << " from " << start;
    }
  }
}

TEST(TokenStorageTest, IndicesOutsideTheListReadAsTheEnd) {
  auto storage = MakeStorage("a b");
  for (std::int32_t index : {-5, -1, 3, 100}) {
    storage->SetIndex(index);
    EXPECT_TRUE(storage->IsEnd()) << index;
    ExpectNoToken(storage->GetToken());
    ExpectNoToken(storage->GetNextToken());
    EXPECT_FALSE(storage->Next()) << index;
  }
  storage->SetIndex(100);
  ExpectNoToken(storage->GetPrevToken());
}

struct SLocationRow {
  std::string source;
  std::int32_t cursor;  // set before asking
  bool located;
  std::string line;
  std::int32_t lineNumber;
};

TEST(TokenStorageTest, ErrorLocation) {
  const std::vector<SLocationRow> rows = {
      // tokens: first \n second \n third x \n fourth; x is token 5. The
      // cursor on the line feed after x, then on the token after it.
      {"first\n  second\n\tthird x\nfourth", 6, true, "\tthird x", 3},
      {"first\n  second\n\tthird x\nfourth", 7, true, "\tthird x", 3},
      // carriage returns stay in the line text
      {"a\r\nb c\r\nd", 4, true, "b c\r", 2},
      {"a\r\nb c\r\nd", 5, true, "b c\r", 2},
      // the last line without a line feed
      {"a\nb c", 4, true, "b c", 2},
      {"a\nb c", 0, false, "", -1},
  };
  for (const SLocationRow& row : rows) {
    auto storage = MakeStorage(row.source);
    storage->SetIndex(row.cursor);
    std::string line;
    std::int32_t lineNumber = -1;
    EXPECT_EQ(storage->GetErrorLocation(line, lineNumber), row.located) << row.source;
    EXPECT_EQ(line, row.line) << row.source;
    EXPECT_EQ(lineNumber, row.lineNumber) << row.source;
  }
}

TEST(TokenStorageTest, StringBeginningWithLineFeedShowsTheLineOfItsQuote) {
  const std::string source = "#include \"\nname\" x\n";
  auto storage = std::make_shared<CTokenStorage>(source);
  const char* begin = storage->GetBegin();
  storage->AddToken(SToken{TOKEN_KEYWORD, "#", begin});
  storage->AddToken(SToken{TOKEN_DIRECTIVE, "include", begin + 1});
  storage->AddToken(SToken{TOKEN_STRING, "\nname", begin + 10});
  storage->AddToken(SToken{TOKEN_IDENTIFIER, "x", begin + 17});
  storage->SetIndex(3);
  std::string line;
  std::int32_t lineNumber = 0;
  ASSERT_TRUE(storage->GetErrorLocation(line, lineNumber));
  EXPECT_EQ(line, "#include \"");
  EXPECT_EQ(lineNumber, 1);

  // A literal that is only a line feed, at the very start of the source.
  const std::string bare = "\"\n\" y";
  auto other = std::make_shared<CTokenStorage>(bare);
  other->AddToken(SToken{TOKEN_STRING, "\n", other->GetBegin() + 1});
  other->AddToken(SToken{TOKEN_IDENTIFIER, "y", other->GetBegin() + 4});
  other->SetIndex(1);
  ASSERT_TRUE(other->GetErrorLocation(line, lineNumber));
  EXPECT_EQ(line, "\"");
  EXPECT_EQ(lineNumber, 1);
}

}  // namespace
}  // namespace shaderengine
