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
  void AddToken(ETokenType type, const char* start, size_t length);
  bool IsEnd() const;
  bool Match(const char* word, size_t length) const;
  bool IsIdentifierStart(const char* at) const;
  bool IsDigit(const char* at) const;

  std::shared_ptr<SCompileStatus> status;
  std::shared_ptr<CCommonCompileParam> param;
  std::string fileName;
  const char* cursor = nullptr;
  std::shared_ptr<CTokenStorage> storage;
  // The type names of the tables (views of the table's keys), ordered by
  // length; typeNameStart[n] is the first of length n (the last bucket holds
  // every longer name too). A bit for each of their lengths, so that a word
  // of another length is not compared with any of them.
  struct STypeName {
    const char* text;
    size_t length;
  };
  static constexpr size_t kTypeNameBuckets = 64;
  std::vector<STypeName> typeNames;
  std::uint32_t typeNameStart[kTypeNameBuckets + 1] = {};
  std::uint64_t typeNameLengths = 0;
  // One bit per first character of the type names, so that most other words
  // are not compared with any of them.
  std::uint64_t typeNameFirstCharacters[4] = {};
};

}  // namespace shaderengine
