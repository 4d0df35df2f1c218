// Tokens and the token list with its reading cursor, shared by the
// tokenizer (which fills it) and the parser (which reads it).
#pragma once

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

  std::int32_t GetIndex() const { return index; }
  void SetIndex(std::int32_t newIndex);

  bool IsEnd() const;
  bool IsNewLineBefore() const;
  SToken GetToken() const;
  SToken GetNextToken() const;
  SToken GetPrevToken() const;
  bool Next();
  void SkipLeadingNewlines();
  bool GetErrorLocation(std::string& line, std::int32_t& lineNumber) const;

  // True once the last token of the list has been consumed: Next() parks the
  // cursor on the last token, so the parser asks this to know that nothing is
  // left to read. Always true on an empty list.
  bool IsExhausted() const;

  size_t GetTokenCount() const { return tokens.size(); }

 private:
  std::string source;
  const char* begin = nullptr;
  const char* end = nullptr;
  std::vector<SToken> tokens;
  std::int32_t index = 0;
  // Set when Next() was asked to step past the last token; cleared by SetIndex.
  bool consumedLast = false;
};

}  // namespace shaderengine
