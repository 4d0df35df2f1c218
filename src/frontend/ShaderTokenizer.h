// Splits one LUMO source text into tokens and fills a CTokenStorage with
// them. The compiler makes one tokenizer per source, calls Tokenize once and
// hands the filled storage to the parser.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frontend/CommonCompileParam.h"
#include "frontend/CompileStatus.h"
#include "frontend/TokenStorage.h"

namespace shaderengine {

class CShaderTokenizer {
 public:
  // Copies the source and the file name (shown in messages), shares the
  // compiler's message list and language tables, and makes the storage from
  // the source text.
  CShaderTokenizer(const std::string& sourceText, const std::string& fileName,
                   const std::shared_ptr<SCompileStatus>& status,
                   const std::shared_ptr<CCommonCompileParam>& param);
  virtual ~CShaderTokenizer();
  CShaderTokenizer(const CShaderTokenizer&) = delete;
  CShaderTokenizer& operator=(const CShaderTokenizer&) = delete;

  // Tokenizes the whole source. False when a character fits no rule, a number
  // is malformed or a string literal is not closed; the messages are then
  // appended to the status and the storage holds the tokens found before.
  bool Tokenize();

  std::shared_ptr<CTokenStorage>& GetTokenStorage() { return storage; }

 private:
  bool AnalyzeTokens();
  bool SkipSpacesAndComments();
  bool ReadKeywordOrSymbol();
  bool ReadWord();
  bool ReadString();
  bool ReadNumber();
  bool ReportError(const std::string& text);
  // The token's operator code from its text, or as given (a word, a line
  // feed: none).
  void AddToken(ETokenType type, const char* start, size_t length);
  void AddToken(ETokenType type, EOperatorCode operatorCode, const char* start, size_t length);
  bool IsEnd() const;
  bool Match(const char* word, size_t length) const;
  bool IsDigit(const char* at) const;

  std::shared_ptr<SCompileStatus> status;
  std::shared_ptr<CCommonCompileParam> param;
  std::string fileName;
  const char* cursor = nullptr;
  std::shared_ptr<CTokenStorage> storage;
  // The keywords and, with the compiler's tables, the type words (without
  // them the type words are identifiers).
  CWordTable<ETokenType> listedWords;
};

}  // namespace shaderengine
