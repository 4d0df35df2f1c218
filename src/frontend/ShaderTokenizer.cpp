#include "frontend/ShaderTokenizer.h"

#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

namespace shaderengine {

namespace {

// The words after '#' that make a directive token, and the keywords.
constexpr SWordRow<ETokenType> kDirectiveRows[] = {
    {"version", TOKEN_DIRECTIVE}, {"include", TOKEN_DIRECTIVE}, {"define", TOKEN_DIRECTIVE},
    {"pragma", TOKEN_DIRECTIVE},  {"ifdef", TOKEN_DIRECTIVE},   {"if", TOKEN_DIRECTIVE},
    {"ifndef", TOKEN_DIRECTIVE},  {"elif", TOKEN_DIRECTIVE},    {"else", TOKEN_DIRECTIVE},
    {"endif", TOKEN_DIRECTIVE},
};
constexpr CWordTable<ETokenType> kDirectiveWords = MakeWordTable<kDirectiveRows>();

constexpr SWordRow<ETokenType> kKeywordRows[] = {
    {"return", TOKEN_KEYWORD}, {"if", TOKEN_KEYWORD},     {"else", TOKEN_KEYWORD},
    {"for", TOKEN_KEYWORD},    {"struct", TOKEN_KEYWORD},
};
constexpr CWordTable<ETokenType> kKeywords = MakeWordTable<kKeywordRows>();

// The keywords and then the type table's keys in one table, made at the
// first tokenizer's making: a word listed twice keeps its first entry, as
// a walk over the lists in this order would.
const CWordTable<ETokenType>& KeywordsAndTypeWords() {
  static const COwnedWordTable<ETokenType> table([] {
    std::vector<SWordRow<ETokenType>> rows(std::begin(kKeywordRows), std::end(kKeywordRows));
    for (const SWordRow<CCommonCompileParam::STypeValue>& type : CCommonCompileParam::GetTypeWords()) {
      rows.push_back({type.word, TOKEN_TYPE_NAME});
    }
    return rows;
  }());
  return table.Table();
}

// What each byte starts, looked up once instead of compared range by range.
// The main loop dispatches on it; the order of the rules (words, blanks and
// line feeds, comments, operators and symbols, strings, numbers) only
// matters for '/', which starts both a comment and an operator, and is kept
// in its reader.
enum EStartClass : unsigned char {
  START_NONE = 0,    // fits no rule
  START_NAME,        // a letter or '_'
  START_BLANK,       // '\t', '\r' or ' ': a character that gives no token
  START_LINE_FEED,   // '\n'
  START_SLASH,       // '/': a comment, "/=" or '/'
  START_SYMBOL,      // another character of "+-*()};={,[].<>#:" or "!&|"
  START_QUOTE,       // '"'
  START_DIGIT,
};

// The two-character operators a first character can begin, with their
// codes: "==", "!=", "&&", "||", "<=", ">=", "++", "--", "+=", "-=", "*="
// and "/=". No two of them share both characters, so their order does not
// matter; no second character is a NUL byte, so the NUL after the text ends
// none.
struct SOperatorPairs {
  char second[2];
  EOperatorCode code[2];
};

// What each byte is to the readers.
struct SByteTables {
  unsigned char start[256];
  bool name[256];  // a letter, a digit or '_': continues a name
  bool digit[256];
  bool blank[256];
  // A one-character symbol, and the operator code of that one character.
  bool oneCharacterSymbol[256];
  EOperatorCode oneCharacterCode[256];
  SOperatorPairs pairs[256];
};

constexpr SByteTables MakeByteTables() {
  SByteTables tables{};
  // The one-character symbols: the characters of "+-*/();={},[].<>#:".
  const char symbols[] = "+-*/();={},[].<>#:";
  // Characters that start only a two-character operator.
  const char operatorOnly[] = "!&|";
  for (int c = 0; c < 256; ++c) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    const bool digit = c >= '0' && c <= '9';
    tables.name[c] = letter || digit;
    tables.digit[c] = digit;
    tables.blank[c] = c == '\t' || c == '\r' || c == ' ';
    unsigned char start = START_NONE;
    if (letter) {
      start = START_NAME;
    } else if (digit) {
      start = START_DIGIT;
    } else if (tables.blank[c]) {
      start = START_BLANK;
    } else if (c == '\n') {
      start = START_LINE_FEED;
    } else if (c == '/') {
      start = START_SLASH;
    } else if (c == '"') {
      start = START_QUOTE;
    }
    tables.start[c] = start;
  }
  for (const char* at = symbols; *at != '\0'; ++at) {
    const auto c = static_cast<unsigned char>(*at);
    tables.oneCharacterSymbol[c] = true;
    if (tables.start[c] == START_NONE) {
      tables.start[c] = START_SYMBOL;
    }
  }
  for (const char* at = operatorOnly; *at != '\0'; ++at) {
    tables.start[static_cast<unsigned char>(*at)] = START_SYMBOL;
  }
  for (int c = 0; c < 256; ++c) {
    const char one[2] = {static_cast<char>(c), '\0'};
    tables.oneCharacterCode[c] = tables.oneCharacterSymbol[c] ? OperatorCodeOf(std::string_view(one, 1)) : OPERATOR_NONE;
  }
  const char pairs[][3] = {"==", "!=", "&&", "||", "<=", ">=", "++", "--", "+=", "-=", "*=", "/="};
  for (const auto& pair : pairs) {
    SOperatorPairs& entry = tables.pairs[static_cast<unsigned char>(pair[0])];
    const int slot = entry.second[0] == '\0' ? 0 : 1;
    entry.second[slot] = pair[1];
    entry.code[slot] = OperatorCodeOf(std::string_view(pair, 2));
  }
  return tables;
}
constexpr SByteTables kBytes = MakeByteTables();

inline bool IsNameCharacter(char c) { return kBytes.name[static_cast<unsigned char>(c)]; }
inline bool IsDigitCharacter(char c) { return kBytes.digit[static_cast<unsigned char>(c)]; }
inline bool IsBlankCharacter(char c) { return kBytes.blank[static_cast<unsigned char>(c)]; }

}  // namespace

CShaderTokenizer::CShaderTokenizer(const std::string& sourceText, const std::string& fileName,
                                   const std::shared_ptr<SCompileStatus>& status,
                                   const std::shared_ptr<CCommonCompileParam>& param)
    : status(status),
      param(param),
      fileName(fileName),
      cursor(nullptr),
      storage(std::make_shared<CTokenStorage>(sourceText)),
      listedWords(param ? KeywordsAndTypeWords() : kKeywords) {}

CShaderTokenizer::~CShaderTokenizer() = default;

bool CShaderTokenizer::Tokenize() {
  cursor = storage->GetBegin();
  const bool result = AnalyzeTokens();
  if (!result && status) {
    status->messages.push_back("Analyze Token Error.\n");
  }
  cursor = nullptr;
  return result;
}

// AnalyzeTokens: { ReadWord | SkipSpacesAndComments | ReadKeywordOrSymbol
//                  | ReadString | ReadNumber }
// The storage's text ends with a NUL byte, which continues no run (name,
// blank, digit), so the runs are measured without a test for the end.
bool CShaderTokenizer::AnalyzeTokens() {
  // The storage and its text stay put while it is filled.
  const char* const end = storage->GetEnd();
  while (cursor < end) {
    switch (kBytes.start[static_cast<unsigned char>(*cursor)]) {
      case START_NAME:
        ReadWord();
        continue;
      case START_BLANK:
        do {
          ++cursor;
        } while (IsBlankCharacter(*cursor));
        continue;
      case START_LINE_FEED:
        AddToken(TOKEN_NEWLINE, OPERATOR_NONE, cursor, 1);
        ++cursor;
        continue;
      case START_SLASH:
        if (SkipSpacesAndComments() || ReadKeywordOrSymbol()) {
          continue;
        }
        break;
      case START_SYMBOL:
        if (ReadKeywordOrSymbol()) {
          continue;
        }
        break;
      case START_QUOTE:
        // ReadString fails only when the closing quote is missing; the
        // cursor then still stands on the opening quote, which the message
        // shows.
        if (!ReadString()) {
          return ReportError("Unterminated string literal.\n");
        }
        continue;
      case START_DIGIT:
        if (!ReadNumber()) {
          return ReportError("Analyze Number Error.\n");
        }
        continue;
      default:
        break;
    }
    return ReportError("Unknown token found.\n");
  }
  storage->SkipLeadingNewlines();
  return true;
}

// Blanks, a line feed, or a comment at the cursor, stepped over.
bool CShaderTokenizer::SkipSpacesAndComments() {
  const char c = *cursor;
  if (IsBlankCharacter(c)) {
    // A run of blanks at once; each gives no token.
    do {
      ++cursor;
    } while (IsBlankCharacter(*cursor));
    return true;
  }
  if (c == '\n') {
    AddToken(TOKEN_NEWLINE, OPERATOR_NONE, cursor, 1);
    ++cursor;
    return true;
  }
  if (c != '/') {
    return false;
  }
  const char* end = storage->GetEnd();
  if (Match("//", 2)) {
    // The comment ends before the line feed, which ends its line as any
    // line feed does: a directive line ends there too.
    const void* lineFeed = std::memchr(cursor, '\n', static_cast<size_t>(end - cursor));
    cursor = lineFeed ? static_cast<const char*>(lineFeed) : end;
    return true;
  }
  if (Match("/*", 2)) {
    // The search for "*/" starts at the opening '/', so the opening '*' can
    // close the comment ("/*/" is a whole comment). A comment that reaches
    // the end of the source ends there.
    for (const char* at = cursor; at + 1 < end;) {
      const void* star = std::memchr(at, '*', static_cast<size_t>(end - 1 - at));
      if (star == nullptr) {
        break;
      }
      at = static_cast<const char*>(star);
      if (at[1] == '/') {
        cursor = at + 2;
        return true;
      }
      ++at;
    }
    cursor = end;
    return true;
  }
  return false;
}

// ReadWord: directive word after '#' | keyword | type name | identifier
//
// Every listed word is made of letters and digits only, so a word that fits
// and ends at a boundary is exactly the run of name characters at the
// cursor: the run is measured once and looked up whole. A run that is no
// listed word is an identifier: identifier-start { identifier-start | digit }.
bool CShaderTokenizer::ReadWord() {
  const char* runEnd = cursor + 1;
  while (IsNameCharacter(*runEnd)) {
    ++runEnd;
  }
  const std::string_view run(cursor, static_cast<size_t>(runEnd - cursor));
  ETokenType type = TOKEN_IDENTIFIER;
  if (cursor > storage->GetBegin() && cursor[-1] == '#' && kDirectiveWords.Contains(run)) {
    type = TOKEN_DIRECTIVE;
  } else if (const ETokenType* listed = listedWords.Find(run)) {
    type = *listed;
  }
  AddToken(type, OPERATOR_NONE, cursor, run.size());
  cursor = runEnd;
  return true;
}

// ReadKeywordOrSymbol: ReadWord | two-character operator | one-character symbol
// The main loop hands a word to ReadWord itself, so only symbols come here.
// The text ends with a NUL byte, which is no operator's second character,
// so the second character is looked at without a test for the end.
bool CShaderTokenizer::ReadKeywordOrSymbol() {
  const auto first = static_cast<unsigned char>(cursor[0]);
  const SOperatorPairs& pairs = kBytes.pairs[first];
  const char second = cursor[1];
  if (second == pairs.second[0] || second == pairs.second[1]) {
    if (second != '\0') {
      AddToken(TOKEN_KEYWORD, pairs.code[second == pairs.second[0] ? 0 : 1], cursor, 2);
      cursor += 2;
      return true;
    }
  }
  if (!kBytes.oneCharacterSymbol[first]) {
    return false;
  }
  AddToken(TOKEN_KEYWORD, kBytes.oneCharacterCode[first], cursor, 1);
  ++cursor;
  return true;
}

// ReadString: '"' { any character but '"' } '"'  (no escapes)
bool CShaderTokenizer::ReadString() {
  if (*cursor != '"') {
    return false;
  }
  const char* start = cursor + 1;
  const char* end = storage->GetEnd();
  const void* closing = std::memchr(start, '"', static_cast<size_t>(end - start));
  if (closing == nullptr) {
    return false;
  }
  const char* close = static_cast<const char*>(closing);
  AddToken(TOKEN_STRING, start, static_cast<size_t>(close - start));
  cursor = close + 1;
  return true;
}

// ReadNumber: digit { digit | '.' }, with at most one '.'
bool CShaderTokenizer::ReadNumber() {
  if (!IsDigit(cursor)) {
    return false;
  }
  const char* start = cursor;
  bool sawPoint = false;
  for (;; ++cursor) {
    if (IsDigitCharacter(*cursor)) {
      continue;
    }
    if (*cursor != '.' || cursor >= storage->GetEnd()) {
      break;
    }
    if (sawPoint) {
      return false;  // the cursor stays on the second point
    }
    sawPoint = true;
  }
  AddToken(TOKEN_NUMBER, start, static_cast<size_t>(cursor - start));
  return true;
}

// Appends the one composed message for the character at the cursor; always
// false, so that a failing step can report and fail in one statement.
bool CShaderTokenizer::ReportError(const std::string& text) {
  if (!status) {
    return false;
  }
  std::string message = fileName;
  message += " : Shader tokenize error occurred.\n";
  message += "Invalid charactor : ";
  if (!IsEnd()) {
    message += *cursor;
  }
  message += "\n";
  message += text;
  status->messages.push_back(std::move(message));
  return false;
}

void CShaderTokenizer::AddToken(ETokenType type, const char* start, size_t length) {
  storage->AddToken(type, start, length);
}

void CShaderTokenizer::AddToken(ETokenType type, EOperatorCode operatorCode, const char* start, size_t length) {
  storage->AddToken(type, operatorCode, start, length);
}

bool CShaderTokenizer::IsEnd() const { return cursor == nullptr || cursor >= storage->GetEnd(); }

// True when the text at the cursor begins with the word and the whole word
// lies before the end of the source.
bool CShaderTokenizer::Match(const char* word, size_t length) const {
  const char* end = storage->GetEnd();
  return cursor != nullptr && static_cast<size_t>(end - cursor) >= length && length > 0 &&
         cursor[0] == word[0] && std::memcmp(cursor, word, length) == 0;
}

bool CShaderTokenizer::IsDigit(const char* at) const { return at < storage->GetEnd() && IsDigitCharacter(*at); }

}  // namespace shaderengine
