#include "frontend/ShaderTokenizer.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace shaderengine {

namespace {

struct SWord {
  const char* text;
  size_t length;
};

template <size_t N>
constexpr SWord Word(const char (&text)[N]) {
  return SWord{text, N - 1};
}

// Each list is tried in this order; the first word that fits wins. "if"
// comes before "ifndef", which the boundary test lets through.
constexpr SWord kDirectiveWords[] = {
    Word("version"), Word("include"), Word("define"), Word("pragma"), Word("ifdef"),
    Word("if"),      Word("ifndef"),  Word("elif"),   Word("else"),   Word("endif"),
};

constexpr SWord kKeywords[] = {
    Word("return"), Word("if"), Word("else"), Word("for"), Word("struct"),
};

// A bit for a word length; lengths from 63 on share the last bit.
constexpr std::uint64_t LengthBit(size_t length) {
  return std::uint64_t{1} << (length < 63 ? length : 63);
}

constexpr std::uint64_t KeywordLengths() {
  std::uint64_t lengths = 0;
  for (const SWord& word : kKeywords) {
    lengths |= LengthBit(word.length);
  }
  return lengths;
}
constexpr std::uint64_t kKeywordLengths = KeywordLengths();

// The first characters of the keywords, for the same quick test.
struct SCharacterSet {
  std::uint64_t bits[4] = {};
  constexpr bool Has(unsigned char c) const { return (bits[c / 64] & (std::uint64_t{1} << (c % 64))) != 0; }
};
constexpr SCharacterSet KeywordFirstCharacters() {
  SCharacterSet set;
  for (const SWord& word : kKeywords) {
    const unsigned char first = static_cast<unsigned char>(word.text[0]);
    set.bits[first / 64] |= std::uint64_t{1} << (first % 64);
  }
  return set;
}
constexpr SCharacterSet kKeywordFirstCharacters = KeywordFirstCharacters();

// The two-character operators "==", "!=", "&&", "||", "<=", ">=", "++",
// "--", "+=", "-=", "*=" and "/=": no two of them share both characters'
// positions in a way that lets more than one fit, so their order does not
// matter.
bool IsTwoCharacterOperator(char first, char second) {
  switch (first) {
    case '=':
    case '!':
    case '<':
    case '>':
    case '*':
    case '/':
      return second == '=';
    case '&':
      return second == '&';
    case '|':
      return second == '|';
    case '+':
      return second == '+' || second == '=';
    case '-':
      return second == '-' || second == '=';
    default:
      return false;
  }
}

// The one-character symbols: the characters of "+-*/();={},[].<>#:".
bool IsOneCharacterSymbol(char c) {
  switch (c) {
    case '+': case '-': case '*': case '/': case '(': case ')': case ';': case '=': case '{':
    case '}': case ',': case '[': case ']': case '.': case '<': case '>': case '#': case ':':
      return true;
    default:
      return false;
  }
}

// What each byte can be, looked up once instead of compared range by range.
enum ECharacterClass : unsigned char {
  CLASS_NAME_START = 1,  // a letter or '_'
  CLASS_NAME = 2,        // a letter, a digit or '_'
  CLASS_DIGIT = 4,
  CLASS_BLANK = 8,  // '\t', '\r' or ' ': a character that gives no token
};

struct SCharacterClasses {
  unsigned char classes[256];
};

constexpr SCharacterClasses MakeCharacterClasses() {
  SCharacterClasses table{};
  for (int c = 0; c < 256; ++c) {
    unsigned char bits = 0;
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    const bool digit = c >= '0' && c <= '9';
    if (letter) {
      bits |= CLASS_NAME_START | CLASS_NAME;
    }
    if (digit) {
      bits |= CLASS_NAME | CLASS_DIGIT;
    }
    if (c == '\t' || c == '\r' || c == ' ') {
      bits |= CLASS_BLANK;
    }
    table.classes[c] = bits;
  }
  return table;
}
constexpr SCharacterClasses kCharacterClasses = MakeCharacterClasses();

bool HasClass(char c, unsigned char bits) {
  return (kCharacterClasses.classes[static_cast<unsigned char>(c)] & bits) != 0;
}

// A character that continues a name: a letter, a digit or '_'.
bool IsNameCharacter(char c) { return HasClass(c, CLASS_NAME); }

// length bytes at text equal those of word.
bool SameText(const char* text, const char* word, size_t length) {
  for (size_t i = 0; i < length; ++i) {
    if (text[i] != word[i]) {
      return false;
    }
  }
  return true;
}

}  // namespace

CShaderTokenizer::CShaderTokenizer(const std::string& sourceText, const std::string& fileName,
                                   const std::shared_ptr<SCompileStatus>& status,
                                   const std::shared_ptr<CCommonCompileParam>& param)
    : status(status),
      param(param),
      fileName(fileName),
      cursor(nullptr),
      storage(std::make_shared<CTokenStorage>(sourceText)) {
  if (param) {
    // The type table's keys, taken from the written list, so that
    // tokenizing builds no table. Sorted by length (list order kept within a
    // length), so that a word is compared only with the names of its own
    // length.
    const size_t count = CCommonCompileParam::GetTypeWordCount();
    typeNames.reserve(count);
    for (size_t i = 0; i < count; ++i) {
      const char* word = CCommonCompileParam::GetTypeWord(i);
      const size_t length = std::strlen(word);
      typeNames.push_back(STypeName{word, length});
      typeNameLengths |= LengthBit(length);
      const unsigned char first = static_cast<unsigned char>(word[0]);
      typeNameFirstCharacters[first / 64] |= std::uint64_t{1} << (first % 64);
    }
    // An insertion sort: stable, and it needs no memory of its own (the
    // list is a few words long).
    for (size_t i = 1; i < typeNames.size(); ++i) {
      const STypeName name = typeNames[i];
      size_t j = i;
      for (; j > 0 && typeNames[j - 1].length > name.length; --j) {
        typeNames[j] = typeNames[j - 1];
      }
      typeNames[j] = name;
    }
  }
  size_t next = 0;
  for (size_t length = 0; length < kTypeNameBuckets; ++length) {
    while (next < typeNames.size() && typeNames[next].length < length) {
      ++next;
    }
    typeNameStart[length] = static_cast<std::uint32_t>(next);
  }
  typeNameStart[kTypeNameBuckets] = static_cast<std::uint32_t>(typeNames.size());
}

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
bool CShaderTokenizer::AnalyzeTokens() {
  // The storage and its text stay put while it is filled.
  const char* const end = storage->GetEnd();
  while (cursor != nullptr && cursor < end) {
    // A word is the most common token and nothing else starts with a letter
    // or '_': it is read at once, as a listed word or else an identifier.
    if (HasClass(*cursor, CLASS_NAME_START)) {
      ReadWord();
      continue;
    }
    // Blank runs and line feeds, the next most common, here rather than
    // through SkipSpacesAndComments, which does the same first.
    if (HasClass(*cursor, CLASS_BLANK)) {
      do {
        ++cursor;
      } while (cursor < end && HasClass(*cursor, CLASS_BLANK));
      continue;
    }
    if (*cursor == '\n') {
      AddToken(TOKEN_NEWLINE, cursor, 1);
      ++cursor;
      continue;
    }
    if (SkipSpacesAndComments() || ReadKeywordOrSymbol()) {
      continue;
    }
    if (*cursor == '"') {
      // ReadString fails only when the closing quote is missing; the cursor
      // then still stands on the opening quote, which the message shows.
      if (!ReadString()) {
        return ReportError("Unterminated string literal.\n");
      }
      continue;
    }
    if (IsDigit(cursor)) {
      if (!ReadNumber()) {
        return ReportError("Analyze Number Error.\n");
      }
      continue;
    }
    return ReportError("Unknown token found.\n");
  }
  storage->SkipLeadingNewlines();
  return true;
}

bool CShaderTokenizer::SkipSpacesAndComments() {
  const char c = *cursor;
  if (HasClass(c, CLASS_BLANK)) {
    // A run of blanks at once; each gives no token.
    const char* end = storage->GetEnd();
    do {
      ++cursor;
    } while (cursor < end && HasClass(*cursor, CLASS_BLANK));
    return true;
  }
  if (c == '\n') {
    AddToken(TOKEN_NEWLINE, cursor, 1);
    ++cursor;
    return true;
  }
  if (c != '/') {
    return false;
  }
  const char* end = storage->GetEnd();
  if (Match("//", 2)) {
    // The line feed that ends the comment is stepped over with it and
    // gives no line-feed token.
    const void* lineFeed = std::memchr(cursor, '\n', static_cast<size_t>(end - cursor));
    cursor = lineFeed ? static_cast<const char*>(lineFeed) + 1 : end;
    return true;
  }
  if (Match("/*", 2)) {
    // The search for "*/" starts at the opening '/', so the opening '*' can
    // close the comment ("/*/" is a whole comment). A comment that reaches
    // the end of the source ends there.
    for (const char* at = cursor; at + 1 < end; ++at) {
      if (at[0] == '*' && at[1] == '/') {
        cursor = at + 2;
        return true;
      }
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
// cursor: the run is measured once and compared with the words of its
// length, which gives the same first match as trying each word in turn. A
// run that is no listed word is an identifier:
// identifier-start { identifier-start | digit }.
bool CShaderTokenizer::ReadWord() {
  auto take = [this](ETokenType type, size_t length) {
    AddToken(type, cursor, length);
    cursor += length;
    return true;
  };
  const char* end = storage->GetEnd();
  const char* runEnd = cursor + 1;
  while (runEnd < end && IsNameCharacter(*runEnd)) {
    ++runEnd;
  }
  const size_t run = static_cast<size_t>(runEnd - cursor);
  auto fits = [this, run](const char* word, size_t length) {
    return length == run && SameText(cursor, word, length);
  };
  const std::uint64_t runBit = LengthBit(run);
  if (cursor > storage->GetBegin() && cursor[-1] == '#') {
    for (const SWord& word : kDirectiveWords) {
      if (fits(word.text, word.length)) {
        return take(TOKEN_DIRECTIVE, word.length);
      }
    }
  }
  if ((runBit & kKeywordLengths) != 0 && kKeywordFirstCharacters.Has(static_cast<unsigned char>(*cursor))) {
    for (const SWord& word : kKeywords) {
      if (fits(word.text, word.length)) {
        return take(TOKEN_KEYWORD, word.length);
      }
    }
  }
  const unsigned char first = static_cast<unsigned char>(*cursor);
  if ((runBit & typeNameLengths) != 0 &&
      (typeNameFirstCharacters[first / 64] & (std::uint64_t{1} << (first % 64))) != 0) {
    const size_t bucket = run < kTypeNameBuckets ? run : kTypeNameBuckets - 1;
    const size_t last = run < kTypeNameBuckets - 1 ? typeNameStart[bucket + 1] : typeNames.size();
    for (size_t i = typeNameStart[bucket]; i < last; ++i) {
      const STypeName& name = typeNames[i];
      if (fits(name.text, name.length)) {
        return take(TOKEN_TYPE_NAME, name.length);
      }
    }
  }
  return take(TOKEN_IDENTIFIER, run);
}

// ReadKeywordOrSymbol: ReadWord | two-character operator | one-character symbol
bool CShaderTokenizer::ReadKeywordOrSymbol() {
  // Adds the token at the cursor and steps over it.
  auto take = [this](ETokenType type, size_t length) {
    AddToken(type, cursor, length);
    cursor += length;
    return true;
  };
  if (IsIdentifierStart(cursor)) {
    return ReadWord();
  }
  if (storage->GetEnd() - cursor >= 2 && IsTwoCharacterOperator(cursor[0], cursor[1])) {
    return take(TOKEN_KEYWORD, 2);
  }
  if (IsOneCharacterSymbol(*cursor)) {
    return take(TOKEN_KEYWORD, 1);
  }
  return false;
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
  while (!IsEnd() && (IsDigit(cursor) || *cursor == '.')) {
    if (*cursor == '.') {
      if (sawPoint) {
        return false;  // the cursor stays on the second point
      }
      sawPoint = true;
    }
    ++cursor;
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

bool CShaderTokenizer::IsEnd() const { return cursor == nullptr || cursor >= storage->GetEnd(); }

// True when the text at the cursor begins with the word and the whole word
// lies before the end of the source.
bool CShaderTokenizer::Match(const char* word, size_t length) const {
  const char* end = storage->GetEnd();
  return cursor != nullptr && static_cast<size_t>(end - cursor) >= length && length > 0 &&
         cursor[0] == word[0] && std::memcmp(cursor, word, length) == 0;
}

bool CShaderTokenizer::IsIdentifierStart(const char* at) const {
  if (at >= storage->GetEnd()) {
    return false;
  }
  return HasClass(*at, CLASS_NAME_START);
}

bool CShaderTokenizer::IsDigit(const char* at) const {
  return at < storage->GetEnd() && *at >= '0' && *at <= '9';
}


}  // namespace shaderengine
