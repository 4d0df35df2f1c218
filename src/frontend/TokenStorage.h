// Tokens and the token list with its reading cursor, shared by the
// tokenizer (which fills it) and the parser (which reads it).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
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

// The operator words of expressions ("=", "+=", "&&", "<", "++", ...): the
// tokenizer tells a token that is one of them by this code, so that the
// parser need not compare its text at every precedence level. Any other text
// has OPERATOR_NONE.
enum EOperatorCode : std::uint8_t {
  OPERATOR_NONE = 0,
  OPERATOR_ASSIGN,        // =
  OPERATOR_ADD_ASSIGN,    // +=
  OPERATOR_SUB_ASSIGN,    // -=
  OPERATOR_MUL_ASSIGN,    // *=
  OPERATOR_DIV_ASSIGN,    // /=
  OPERATOR_AND,           // &&
  OPERATOR_OR,            // ||
  OPERATOR_EQUAL,         // ==
  OPERATOR_NOT_EQUAL,     // !=
  OPERATOR_LESS,          // <
  OPERATOR_LESS_EQUAL,    // <=
  OPERATOR_GREATER,       // >
  OPERATOR_GREATER_EQUAL, // >=
  OPERATOR_PLUS,          // +
  OPERATOR_MINUS,         // -
  OPERATOR_STAR,          // *
  OPERATOR_SLASH,         // /
  OPERATOR_INCREMENT,     // ++
  OPERATOR_DECREMENT,     // --
  OPERATOR_COUNT,
};

// The code of a text: exactly one of the operator words, or none (a text
// holding a NUL byte equals no word).
constexpr EOperatorCode OperatorCodeOf(std::string_view text) {
  if (text.empty() || text.size() > 2) {
    return OPERATOR_NONE;
  }
  const char first = text[0];
  if (text.size() == 1) {
    switch (first) {
      case '=': return OPERATOR_ASSIGN;
      case '<': return OPERATOR_LESS;
      case '>': return OPERATOR_GREATER;
      case '+': return OPERATOR_PLUS;
      case '-': return OPERATOR_MINUS;
      case '*': return OPERATOR_STAR;
      case '/': return OPERATOR_SLASH;
      default: return OPERATOR_NONE;
    }
  }
  const char second = text[1];
  if (second == '=') {
    switch (first) {
      case '+': return OPERATOR_ADD_ASSIGN;
      case '-': return OPERATOR_SUB_ASSIGN;
      case '*': return OPERATOR_MUL_ASSIGN;
      case '/': return OPERATOR_DIV_ASSIGN;
      case '=': return OPERATOR_EQUAL;
      case '!': return OPERATOR_NOT_EQUAL;
      case '<': return OPERATOR_LESS_EQUAL;
      case '>': return OPERATOR_GREATER_EQUAL;
      default: return OPERATOR_NONE;
    }
  }
  if (second == first) {
    switch (first) {
      case '&': return OPERATOR_AND;
      case '|': return OPERATOR_OR;
      case '+': return OPERATOR_INCREMENT;
      case '-': return OPERATOR_DECREMENT;
      default: return OPERATOR_NONE;
    }
  }
  return OPERATOR_NONE;
}

// A token's text is a view of its bytes in the text it was read from (the
// storage's own copy of the source, for every token the tokenizer makes), so
// it is valid as long as that text is. Its operator code is worked out from
// the text when the token is made.
struct SToken {
  SToken() = default;
  SToken(ETokenType type, std::string_view text, const char* position)
      : type(type), operatorCode(OperatorCodeOf(text)), text(text), position(position) {}
  // For a reader that already knows the code of the text.
  SToken(ETokenType type, EOperatorCode operatorCode, std::string_view text, const char* position)
      : type(type), operatorCode(operatorCode), text(text), position(position) {}

  ETokenType type = TOKEN_NONE;
  EOperatorCode operatorCode = OPERATOR_NONE;
  std::string_view text;
  const char* position = nullptr;
};

class CTokenStorage {
 public:
  explicit CTokenStorage(const std::string& sourceText);
  virtual ~CTokenStorage();
  CTokenStorage(const CTokenStorage&) = delete;
  CTokenStorage& operator=(const CTokenStorage&) = delete;

  // The storage's copy of the source; the byte at GetEnd() is a NUL that
  // belongs to no token, so a reader may look one byte past the text.
  const char* GetBegin() const { return begin; }
  const char* GetEnd() const { return end; }
  void AddToken(const SToken& token);
  void AddToken(SToken&& token);
  // Adds the token of the given type whose text is the length bytes at
  // start, which must lie in this storage's text.
  void AddToken(ETokenType type, const char* start, std::size_t length) {
    tokens.push_back(SToken{type, std::string_view(start, length), start});
    CountAdded();
  }
  // The same for a token whose text is known to have the given code.
  void AddToken(ETokenType type, EOperatorCode operatorCode, const char* start, std::size_t length) {
    tokens.push_back(SToken{type, operatorCode, std::string_view(start, length), start});
    CountAdded();
  }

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
  const SToken* TokenAt(std::int32_t at) const {
    if (at < 0 || at >= Count()) {
      return nullptr;
    }
    return &tokens[static_cast<size_t>(at)];
  }
  const SToken* NextTokenPointer() const;
  // Steps over line feeds to the next token. Past the last line feed the
  // cursor parks on the last token; a step taken from the last token itself
  // consumes it and leaves the cursor at the count (the exhausted state).
  // False, with the cursor unmoved, when it stands outside the list.
  bool Next() {
    if (index < 0 || index >= Count()) {
      return false;
    }
    Advance();
    return true;
  }
  // Next(), and then the token at the cursor, or null where that is a line
  // feed or the cursor stands past the list: the parser's step, in one.
  const SToken* Advance() {
    const std::int32_t count = Count();
    if (index < 0 || index >= count) {
      return nullptr;
    }
    if (index == count - 1) {
      index = count;
      return nullptr;
    }
    const SToken* token = &tokens[static_cast<size_t>(index) + 1];
    const SToken* last = &tokens[static_cast<size_t>(count) - 1];
    while (token->type == TOKEN_NEWLINE) {
      if (token == last) {
        index = count - 1;
        return nullptr;
      }
      ++token;
    }
    index = static_cast<std::int32_t>(token - tokens.data());
    return token;
  }
  void SkipLeadingNewlines();

  // Ends the list at the first line feed at or after the cursor, which stays
  // as its last token, so that a reader of one line (a directive's
  // arguments) cannot read past the line's end: there the cursor parks on
  // the line feed and the end is reached. Gives back the whole count, for
  // EndLineLimit; changes nothing when no line feed follows.
  std::int32_t LimitToLine();
  // The whole list again. A cursor parked on the line's line feed steps
  // over it (and over the line feeds after it), as a step past the line's
  // last token steps in the whole list.
  void EndLineLimit(std::int32_t wholeCount);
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
  // The token count as the signed 32-bit number the cursor is compared with,
  // kept up to date by every AddToken: it is asked at every step of the
  // cursor.
  std::int32_t Count() const { return tokenCount; }
  void CountAdded() {
    if (tokenCount < INT32_MAX) {
      ++tokenCount;
    }
  }

  std::string source;
  const char* begin = nullptr;
  const char* end = nullptr;
  std::vector<SToken> tokens;
  std::int32_t tokenCount = 0;
  std::int32_t index = 0;
};

}  // namespace shaderengine
