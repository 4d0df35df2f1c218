// The lexical rules: rule order, word lists and boundaries, comments,
// strings, numbers, line feeds and the whole tokenizer error messages.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "frontend/ShaderTokenizer.h"

namespace shaderengine {

namespace {

using TokenList = std::vector<std::pair<ETokenType, std::string>>;

constexpr ETokenType K = TOKEN_KEYWORD;
constexpr ETokenType T = TOKEN_TYPE_NAME;
constexpr ETokenType D = TOKEN_DIRECTIVE;
constexpr ETokenType I = TOKEN_IDENTIFIER;
constexpr ETokenType N = TOKEN_NUMBER;
constexpr ETokenType S = TOKEN_STRING;
constexpr ETokenType NL = TOKEN_NEWLINE;

struct SRun {
  bool ok = false;
  TokenList tokens;
  std::vector<std::string> messages;
  std::shared_ptr<CTokenStorage> storage;
};

SRun TokenizeSource(const std::string& source, const std::string& fileName = "Water") {
  auto status = std::make_shared<SCompileStatus>();
  auto param = std::make_shared<CCommonCompileParam>();
  CShaderTokenizer tokenizer(source, fileName, status, param);
  SRun run;
  run.ok = tokenizer.Tokenize();
  run.storage = tokenizer.GetTokenStorage();
  const std::int32_t saved = run.storage->GetIndex();
  for (size_t i = 0; i < run.storage->GetTokenCount(); ++i) {
    run.storage->SetIndex(static_cast<std::int32_t>(i));
    const SToken token = run.storage->GetToken();
    run.tokens.emplace_back(token.type, token.text);
  }
  run.storage->SetIndex(saved);
  run.messages = status->messages;
  return run;
}

// The source of a row as a readable C string, so that test listings name
// the case instead of dumping the row's bytes.
void PrintSource(const std::string& source, std::ostream* out) {
  *out << '"';
  for (const unsigned char c : source) {
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      *out << static_cast<char>(c);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(c));
      *out << escaped;
    }
  }
  *out << '"';
}

// The two messages of a tokenizer error in a source named Water.
std::vector<std::string> TokenizeError(const std::string& character, const std::string& text) {
  return {"Water : Shader tokenize error occurred.\nInvalid charactor : " + character + "\n" + text,
          "Analyze Token Error.\n"};
}

struct STokenRow {
  std::string source;
  TokenList tokens;
};

void PrintTo(const STokenRow& row, std::ostream* out) { PrintSource(row.source, out); }

class TokenizerTokensTest : public ::testing::TestWithParam<STokenRow> {};

TEST_P(TokenizerTokensTest, GivesTheTokens) {
  const SRun run = TokenizeSource(GetParam().source);
  EXPECT_TRUE(run.ok);
  EXPECT_EQ(run.messages, std::vector<std::string>());
  EXPECT_EQ(run.tokens, GetParam().tokens);
}

INSTANTIATE_TEST_SUITE_P(
    Directives, TokenizerTokensTest,
    ::testing::Values(
        STokenRow{"#version 1", {{K, "#"}, {D, "version"}, {N, "1"}}},
        STokenRow{"#ifndef NAME", {{K, "#"}, {D, "ifndef"}, {I, "NAME"}}},
        STokenRow{"#ifdef NAME", {{K, "#"}, {D, "ifdef"}, {I, "NAME"}}},
        STokenRow{"#if NAME", {{K, "#"}, {D, "if"}, {I, "NAME"}}},
        STokenRow{"#elif #else #endif", {{K, "#"}, {D, "elif"}, {K, "#"}, {D, "else"}, {K, "#"}, {D, "endif"}}},
        STokenRow{"#include \"LUMOCore/Texture\"", {{K, "#"}, {D, "include"}, {S, "LUMOCore/Texture"}}},
        STokenRow{"#define version 2", {{K, "#"}, {D, "define"}, {I, "version"}, {N, "2"}}},
        STokenRow{"#pragma precision", {{K, "#"}, {D, "pragma"}, {I, "precision"}}},
        // A blank after '#' makes the word an ordinary word.
        STokenRow{"# if x", {{K, "#"}, {K, "if"}, {I, "x"}}},
        STokenRow{"# version", {{K, "#"}, {I, "version"}}},
        // A directive word that runs on is read as anywhere else.
        STokenRow{"#versions", {{K, "#"}, {I, "versions"}}},
        STokenRow{"#iffy", {{K, "#"}, {I, "iffy"}}},
        STokenRow{"version include lumo lumolib", {{I, "version"}, {I, "include"}, {I, "lumo"}, {I, "lumolib"}}}));

INSTANTIATE_TEST_SUITE_P(
    Words, TokenizerTokensTest,
    ::testing::Values(
        STokenRow{"return if else for struct", {{K, "return"}, {K, "if"}, {K, "else"}, {K, "for"}, {K, "struct"}}},
        STokenRow{"format for_each returned", {{I, "format"}, {I, "for_each"}, {I, "returned"}}},
        STokenRow{"vec4 color", {{T, "vec4"}, {I, "color"}}},
        STokenRow{"vec4color vec4_ vec42", {{I, "vec4color"}, {I, "vec4_"}, {I, "vec42"}}},
        STokenRow{"Texture2D sampler2D samplerCube void bool",
                  {{T, "Texture2D"}, {T, "sampler2D"}, {T, "samplerCube"}, {T, "void"}, {T, "bool"}}},
        STokenRow{"int x=5;", {{T, "int"}, {I, "x"}, {K, "="}, {N, "5"}, {K, ";"}}},
        STokenRow{"vec4(a)", {{T, "vec4"}, {K, "("}, {I, "a"}, {K, ")"}}},
        STokenRow{"_a1 B_2", {{I, "_a1"}, {I, "B_2"}}}));

INSTANTIATE_TEST_SUITE_P(
    Operators, TokenizerTokensTest,
    ::testing::Values(
        STokenRow{"a<=b", {{I, "a"}, {K, "<="}, {I, "b"}}},
        STokenRow{"a<<b", {{I, "a"}, {K, "<"}, {K, "<"}, {I, "b"}}},
        STokenRow{"a!=b", {{I, "a"}, {K, "!="}, {I, "b"}}},
        STokenRow{"a&&b||c", {{I, "a"}, {K, "&&"}, {I, "b"}, {K, "||"}, {I, "c"}}},
        STokenRow{"x+=1-=*=/=", {{I, "x"}, {K, "+="}, {N, "1"}, {K, "-="}, {K, "*="}, {K, "/="}}},
        STokenRow{"++i--", {{K, "++"}, {I, "i"}, {K, "--"}}},
        STokenRow{"a==b>=c>d", {{I, "a"}, {K, "=="}, {I, "b"}, {K, ">="}, {I, "c"}, {K, ">"}, {I, "d"}}},
        STokenRow{"+-*/();={},[].<>#:",
                  {{K, "+"}, {K, "-"}, {K, "*"}, {K, "/"}, {K, "("}, {K, ")"}, {K, ";"}, {K, "="}, {K, "{"},
                   {K, "}"}, {K, ","}, {K, "["}, {K, "]"}, {K, "."}, {K, "<"}, {K, ">"}, {K, "#"}, {K, ":"}}},
        STokenRow{"a.b[0]", {{I, "a"}, {K, "."}, {I, "b"}, {K, "["}, {N, "0"}, {K, "]"}}}));

INSTANTIATE_TEST_SUITE_P(
    Numbers, TokenizerTokensTest,
    ::testing::Values(STokenRow{"1.0f", {{N, "1.0"}, {I, "f"}}}, STokenRow{"1.", {{N, "1."}}},
                      STokenRow{".5", {{K, "."}, {N, "5"}}}, STokenRow{"-2", {{K, "-"}, {N, "2"}}},
                      STokenRow{"12e3", {{N, "12"}, {I, "e3"}}},
                      STokenRow{"0.25;", {{N, "0.25"}, {K, ";"}}}));

INSTANTIATE_TEST_SUITE_P(
    StringsAndLines, TokenizerTokensTest,
    ::testing::Values(
        STokenRow{"\"a\\b\"", {{S, "a\\b"}}},
        STokenRow{"\"\"", {{S, ""}}},
        STokenRow{"\"{\" \"struct\"", {{S, "{"}, {S, "struct"}}},
        STokenRow{"\"x\ny\" z", {{S, "x\ny"}, {I, "z"}}},
        STokenRow{"\"//not a comment\"", {{S, "//not a comment"}}},
        STokenRow{"\"\xc3\xa9\xff\"", {{S, "\xc3\xa9\xff"}}},
        STokenRow{"a\tb\r\nc", {{I, "a"}, {I, "b"}, {NL, "\n"}, {I, "c"}}},
        STokenRow{"a\r\n\r\nb\r\n", {{I, "a"}, {NL, "\n"}, {NL, "\n"}, {I, "b"}, {NL, "\n"}}},
        STokenRow{"\n\nx", {{NL, "\n"}, {NL, "\n"}, {I, "x"}}}));

INSTANTIATE_TEST_SUITE_P(
    Comments, TokenizerTokensTest,
    ::testing::Values(
        STokenRow{"/*/ name", {{I, "name"}}},
        STokenRow{"/**/x", {{I, "x"}}},
        STokenRow{"/* a \n b */x", {{I, "x"}}},
        STokenRow{"a /* open to the end\n", {{I, "a"}}},
        STokenRow{"/*", {}},
        // The line feed after a line comment ends the line, as any line feed.
        STokenRow{"// comment\nx", {{NL, "\n"}, {I, "x"}}},
        STokenRow{"x // last line", {{I, "x"}}},
        STokenRow{"x //", {{I, "x"}}},
        STokenRow{"#define A 1 // note\ny", {{K, "#"}, {D, "define"}, {I, "A"}, {N, "1"}, {NL, "\n"}, {I, "y"}}},
        STokenRow{"x // \xc3\xa9\x80\xff\ny", {{I, "x"}, {NL, "\n"}, {I, "y"}}},
        STokenRow{"/* \xff\x80 */ z", {{I, "z"}}},
        STokenRow{"a/b", {{I, "a"}, {K, "/"}, {I, "b"}}},
        STokenRow{"  \t\r /* only */ // comments\n  ", {{NL, "\n"}}},
        STokenRow{"", {}}));

// A row of a failing source: the whole message list and the tokens found
// before the bad character.
struct SErrorRow {
  std::string source;
  std::vector<std::string> messages;
  TokenList tokens;
};

void PrintTo(const SErrorRow& row, std::ostream* out) { PrintSource(row.source, out); }

class TokenizerErrorTest : public ::testing::TestWithParam<SErrorRow> {};

TEST_P(TokenizerErrorTest, ReportsTheWholeMessageList) {
  const SRun run = TokenizeSource(GetParam().source);
  EXPECT_FALSE(run.ok);
  EXPECT_EQ(run.messages, GetParam().messages);
  EXPECT_EQ(run.tokens, GetParam().tokens);
}

INSTANTIATE_TEST_SUITE_P(
    UnknownCharacters, TokenizerErrorTest,
    ::testing::Values(
        SErrorRow{"$", TokenizeError("$", "Unknown token found.\n"), {}},
        SErrorRow{"a b $ c", TokenizeError("$", "Unknown token found.\n"), {{I, "a"}, {I, "b"}}},
        SErrorRow{"!x", TokenizeError("!", "Unknown token found.\n"), {}},
        SErrorRow{"a & b", TokenizeError("&", "Unknown token found.\n"), {{I, "a"}}},
        SErrorRow{"a | b", TokenizeError("|", "Unknown token found.\n"), {{I, "a"}}},
        SErrorRow{"%", TokenizeError("%", "Unknown token found.\n"), {}},
        SErrorRow{"a ? b", TokenizeError("?", "Unknown token found.\n"), {{I, "a"}}},
        SErrorRow{"~", TokenizeError("~", "Unknown token found.\n"), {}},
        SErrorRow{"^", TokenizeError("^", "Unknown token found.\n"), {}},
        SErrorRow{"'a'", TokenizeError("'", "Unknown token found.\n"), {}},
        SErrorRow{"\f", TokenizeError("\f", "Unknown token found.\n"), {}},
        SErrorRow{"\v", TokenizeError("\v", "Unknown token found.\n"), {}},
        SErrorRow{std::string("a\0b", 3), TokenizeError(std::string(1, '\0'), "Unknown token found.\n"),
                  {{I, "a"}}},
        // Bytes from 0x80 up outside comments and strings: the first byte
        // of the sequence is shown.
        SErrorRow{"x\xc3\xa9", TokenizeError("\xc3", "Unknown token found.\n"), {{I, "x"}}},
        SErrorRow{"\n\x80", TokenizeError("\x80", "Unknown token found.\n"), {{NL, "\n"}}}));

INSTANTIATE_TEST_SUITE_P(
    Numbers, TokenizerErrorTest,
    ::testing::Values(SErrorRow{"1.2.3", TokenizeError(".", "Analyze Number Error.\n"), {}},
                      SErrorRow{"x = 1..", TokenizeError(".", "Analyze Number Error.\n"), {{I, "x"}, {K, "="}}}));

INSTANTIATE_TEST_SUITE_P(
    UnterminatedStrings, TokenizerErrorTest,
    ::testing::Values(
        SErrorRow{"\"", TokenizeError("\"", "Unterminated string literal.\n"), {}},
        SErrorRow{"#include \"abc", TokenizeError("\"", "Unterminated string literal.\n"),
                  {{K, "#"}, {D, "include"}}},
        SErrorRow{"\"ok\" \"abc\ndef", TokenizeError("\"", "Unterminated string literal.\n"), {{S, "ok"}}}));

TEST(TokenizerTest, FileNameLeadsTheMessage) {
  const SRun run = TokenizeSource("@", "LUMOCore/Lighting");
  EXPECT_EQ(run.messages, (std::vector<std::string>{
                              "LUMOCore/Lighting : Shader tokenize error occurred.\nInvalid charactor : @\n"
                              "Unknown token found.\n",
                              "Analyze Token Error.\n"}));
}

TEST(TokenizerTest, PositionsPointIntoTheStorageCopy) {
  const std::string source = "a\n \"str\" 1.5";
  const SRun run = TokenizeSource(source);
  ASSERT_TRUE(run.ok);
  const char* begin = run.storage->GetBegin();
  EXPECT_NE(begin, source.c_str());
  const std::vector<std::ptrdiff_t> offsets = {0, 1, 4, 9};  // a, line feed, s of str, 1.5
  ASSERT_EQ(run.storage->GetTokenCount(), offsets.size());
  for (size_t i = 0; i < offsets.size(); ++i) {
    run.storage->SetIndex(static_cast<std::int32_t>(i));
    EXPECT_EQ(run.storage->GetToken().position - begin, offsets[i]) << i;
  }
}

TEST(TokenizerTest, CursorStartsAfterLeadingLineFeeds) {
  SRun run = TokenizeSource("\n\n#version 1\n");
  ASSERT_TRUE(run.ok);
  EXPECT_EQ(run.storage->GetIndex(), 2);
  EXPECT_EQ(run.storage->GetToken().text, "#");

  run = TokenizeSource("\n\n\n");
  ASSERT_TRUE(run.ok);
  EXPECT_EQ(run.storage->GetIndex(), 2) << "a list of line feeds only parks on the last one";
}

TEST(TokenizerTest, LocatesAStringThatBeginsWithALineFeed) {
  const SRun run = TokenizeSource("#version 1\n#include \"\nName\" x");
  ASSERT_TRUE(run.ok);
  // # version 1 \n # include "\nName" x  -> x is token 7; stand past it.
  run.storage->SetIndex(7);
  std::string line;
  std::int32_t lineNumber = 0;
  ASSERT_TRUE(run.storage->GetErrorLocation(line, lineNumber));
  EXPECT_EQ(line, "#include \"");
  EXPECT_EQ(lineNumber, 2);
}

// Every prefix of a source stops inside some token, comment or string; each
// must tokenize without reading past the end, and every token must be the
// bytes it points at.
TEST(TokenizerTest, EveryPrefixTokenizesSoundly) {
  const std::string source =
      "#version 1\n#include \"LUMOCore/Texture\"\r\nlumo \"A\" { /* c */ // d\n"
      "vec4 f(float x) { return vec4(x >= 1.25 && x != 2., .5, -x++, a[0]); }\n}";
  for (size_t length = 0; length <= source.size(); ++length) {
    const std::string prefix = source.substr(0, length);
    const SRun run = TokenizeSource(prefix);
    const char* begin = run.storage->GetBegin();
    const char* end = run.storage->GetEnd();
    for (size_t i = 0; i < run.storage->GetTokenCount(); ++i) {
      run.storage->SetIndex(static_cast<std::int32_t>(i));
      const SToken token = run.storage->GetToken();
      ASSERT_GE(token.position, begin) << prefix;
      ASSERT_LE(token.position + token.text.size(), end) << prefix;
      EXPECT_EQ(std::string(token.position, token.text.size()), token.text) << prefix;
    }
    if (!run.ok) {
      // Only an open string literal, or the first half of "!=" or "&&" cut
      // off at the end, can fail here.
      const char last = prefix.back();
      const std::vector<std::string> expected =
          (last == '!' || last == '&')
              ? TokenizeError(std::string(1, last), "Unknown token found.\n")
              : TokenizeError("\"", "Unterminated string literal.\n");
      EXPECT_EQ(run.messages, expected) << prefix;
    }
  }
}

}  // namespace
}  // namespace shaderengine
