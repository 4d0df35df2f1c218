// Tokens and the token list with its reading cursor, shared by the
// tokenizer (which fills it) and the parser (which reads it).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace shaderengine {

enum ETokenType : std::int32_t {
  TOKEN_NONE = -1,
  TOKEN_KEYWORD = 0,
  TOKEN_TYPE_NAME = 1,
  TOKEN_DIRECTIVE = 2,
  TOKEN_IDENTIFIER = 3,
  TOKEN_NUMBER = 4,
  TOKEN_STRING = 5,
  TOKEN_NEWLINE = 7,
};

struct SToken {
  ETokenType type = TOKEN_NONE;
  std::string text;
  const char* position = nullptr;
};

class CTokenStorage {
 public:
  explicit CTokenStorage(const std::string& sourceText);
  virtual ~CTokenStorage();
  CTokenStorage(const CTokenStorage&) = delete;
  CTokenStorage& operator=(const CTokenStorage&) = delete;

  const char* GetBegin() const { return begin; }
  const char* GetEnd() const { return end; }
  void AddToken(const SToken& token);
  void AddToken(SToken&& token);
  // Adds the token of the given type whose text is the length bytes at
  // start, built in place.
  void AddToken(ETokenType type, const char* start, std::size_t length);

  // The cursor: the index of the current token. It runs from 0 to the token
  // count; the count itself is the exhausted state (see IsExhausted), so a
  // saved index restores that state too. SetIndex takes any value unchecked;
  // a value outside [0, count) reads as the end.
  std::int32_t GetIndex() const { return index; }
  void SetIndex(std::int32_t newIndex);

  bool IsEnd() const;
  bool IsNewLineBefore() const;
  SToken GetToken() const;
  SToken GetNextToken() const;
  SToken GetPrevToken() const;
  // The tokens themselves, for a reader that only looks: the token at an
  // index (null outside the list), and the token GetNextToken() would give
  // (null where it gives the no-token value). Valid while no token is added.
  const SToken* TokenAt(std::int32_t at) const;
  const SToken* NextTokenPointer() const;
  bool Next();
  void SkipLeadingNewlines();
  bool GetErrorLocation(std::string& line, std::int32_t& lineNumber) const;

  // True once the last token of the list has been consumed, so that nothing
  // is left to read. Next() moves the cursor from token to token and, past
  // trailing line feeds, parks it on the last token (which may be a line
  // feed); only a Next() while the cursor stands on the last token consumes
  // it: the cursor then moves to the token count and Next() returns true.
  // From then on (and always on an empty list):
  //   - IsEnd() and IsExhausted() are true, Next() returns false;
  //   - GetToken() and GetNextToken() give the no-token value;
  //   - GetPrevToken() and GetErrorLocation() still name the last token
  //     other than a line feed, so a located report points at it;
  //   - IsNewLineBefore() is true only when the last token is a line feed.
  // The state is the index itself: GetIndex() gives the count, and
  // SetIndex() with any saved index restores exactly what it was.
  bool IsExhausted() const;

  size_t GetTokenCount() const { return tokens.size(); }

 private:
  std::string source;
  const char* begin = nullptr;
  const char* end = nullptr;
  std::vector<SToken> tokens;
  std::int32_t index = 0;
};

}  // namespace shaderengine
