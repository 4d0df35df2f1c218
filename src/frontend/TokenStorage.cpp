#include "frontend/TokenStorage.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace shaderengine {

namespace {

// Shader text holds about one token per four to eight bytes, line feeds
// included, and short texts (a library of one line) somewhat more; reserving
// for a higher density and a few tokens more up front saves the list's
// regrowth. The cap keeps a huge source of comments only from reserving
// memory it never uses.
constexpr size_t kBytesPerReservedToken = 4;
constexpr size_t kExtraReservedTokens = 32;
constexpr size_t kMaxReservedTokens = size_t{1} << 20;

}  // namespace

CTokenStorage::CTokenStorage(const std::string& sourceText)
    : source(sourceText), begin(source.c_str()), end(source.c_str() + source.size()) {
  tokens.reserve(std::min(source.size() / kBytesPerReservedToken + kExtraReservedTokens, kMaxReservedTokens));
}

CTokenStorage::~CTokenStorage() = default;

// A token made by hand may have had its text changed after it was made, so
// its operator code is worked out again here.
void CTokenStorage::AddToken(const SToken& token) {
  tokens.push_back(token);
  tokens.back().operatorCode = OperatorCodeOf(token.text);
  CountAdded();
}

void CTokenStorage::AddToken(SToken&& token) {
  tokens.push_back(std::move(token));
  tokens.back().operatorCode = OperatorCodeOf(tokens.back().text);
  CountAdded();
}


void CTokenStorage::SetIndex(std::int32_t newIndex) { index = newIndex; }

// A cursor outside the list (negative, or at or past the count) is the end:
// nothing can be read there.
bool CTokenStorage::IsEnd() const { return index < 0 || index >= Count(); }

bool CTokenStorage::IsExhausted() const { return IsEnd(); }

bool CTokenStorage::IsNewLineBefore() const {
  const std::int32_t before = index - 1;
  if (index < 1 || before >= Count()) {
    return false;
  }
  return tokens[static_cast<size_t>(before)].type == TOKEN_NEWLINE;
}

SToken CTokenStorage::GetToken() const {
  if (IsEnd()) {
    return SToken();
  }
  return tokens[static_cast<size_t>(index)];
}

SToken CTokenStorage::GetNextToken() const {
  const SToken* next = NextTokenPointer();
  return next == nullptr ? SToken() : *next;
}

const SToken* CTokenStorage::NextTokenPointer() const {
  const std::int32_t count = Count();
  if (index < 0 || index >= count - 1) {
    return nullptr;
  }
  for (std::int32_t j = index + 1; j < count; ++j) {
    if (tokens[static_cast<size_t>(j)].type != TOKEN_NEWLINE) {
      return &tokens[static_cast<size_t>(j)];
    }
  }
  return &tokens[static_cast<size_t>(count) - 1];
}

SToken CTokenStorage::GetPrevToken() const {
  const std::int32_t count = Count();
  if (index < 1 || index > count) {
    return SToken();
  }
  for (std::int32_t j = index - 1; j >= 0; --j) {
    if (tokens[static_cast<size_t>(j)].type != TOKEN_NEWLINE) {
      return tokens[static_cast<size_t>(j)];
    }
  }
  return tokens.front();
}

void CTokenStorage::SkipLeadingNewlines() {
  const std::int32_t count = Count();
  while (count > 0 && index >= 0 && index < count - 1 &&
         tokens[static_cast<size_t>(index)].type == TOKEN_NEWLINE) {
    Next();
  }
}

std::int32_t CTokenStorage::LimitToLine() {
  const std::int32_t whole = Count();
  for (std::int32_t at = std::max(index, std::int32_t{0}); at < whole; ++at) {
    if (tokens[static_cast<size_t>(at)].type == TOKEN_NEWLINE) {
      tokenCount = at + 1;
      break;
    }
  }
  return whole;
}

void CTokenStorage::EndLineLimit(std::int32_t wholeCount) {
  const std::int32_t lineCount = Count();
  tokenCount = wholeCount;
  if (lineCount < wholeCount && index >= lineCount - 1) {
    index = lineCount - 1;
    Advance();
  }
}

// The source line of the last consumed token other than a line feed. The
// line is the one holding the token's first character; a string literal
// that begins with a line feed (its position is that line feed) thus shows
// the line of its opening quote.
bool CTokenStorage::GetErrorLocation(std::string& line, std::int32_t& lineNumber) const {
  const SToken token = GetPrevToken();
  if (token.position == nullptr || token.type == TOKEN_NEWLINE || token.position < begin ||
      token.position > end) {
    return false;
  }
  const char* position = token.position;
  const char* lineStart = position;
  while (lineStart > begin && lineStart[-1] != '\n') {
    --lineStart;
  }
  const char* lineEnd = position;
  while (lineEnd < end && *lineEnd != '\n') {
    ++lineEnd;
  }
  std::int32_t number = 1;
  for (const char* at = begin; at < position; ++at) {
    if (*at == '\n' && number < std::numeric_limits<std::int32_t>::max()) {
      ++number;
    }
  }
  line.assign(lineStart, lineEnd);
  lineNumber = number;
  return true;
}

}  // namespace shaderengine
