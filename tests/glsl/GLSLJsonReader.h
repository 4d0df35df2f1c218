// A strict JSON reader for the tests of the host program's GLSL output:
// objects, arrays, strings (with every escape), integers, true, false and
// null.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace glsltest {

struct SJson {
  enum EKind { NUL, BOOLEAN, NUMBER, STRING, ARRAY, OBJECT } kind = NUL;
  bool boolean = false;
  long long number = 0;
  std::string text;
  std::vector<SJson> items;
  std::vector<std::pair<std::string, SJson>> members;

  const SJson& operator[](const std::string& key) const {
    for (const auto& member : members) {
      if (member.first == key) return member.second;
    }
    static const SJson missing;
    ADD_FAILURE() << "no member " << key;
    return missing;
  }
};

class CJsonReader {
 public:
  explicit CJsonReader(const std::string& text) : text(text) {}

  bool ReadDocument(SJson& value) {
    if (!ReadValue(value)) return false;
    SkipBlanks();
    return at == text.size();
  }

 private:
  void SkipBlanks() {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\t' || text[at] == '\r')) ++at;
  }
  bool Take(char c) {
    SkipBlanks();
    if (at < text.size() && text[at] == c) {
      ++at;
      return true;
    }
    return false;
  }
  bool Word(const char* word) {
    const std::string w = word;
    if (text.compare(at, w.size(), w) != 0) return false;
    at += w.size();
    return true;
  }
  static void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  bool ReadString(std::string& out) {
    if (!Take('"')) return false;
    while (at < text.size()) {
      const unsigned char c = static_cast<unsigned char>(text[at++]);
      if (c == '"') return true;
      if (c < 0x20) return false;  // control characters must be escaped
      if (c != '\\') {
        out += static_cast<char>(c);
        continue;
      }
      if (at >= text.size()) return false;
      const char e = text[at++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          if (at + 4 > text.size()) return false;
          const unsigned code = static_cast<unsigned>(std::stoul(text.substr(at, 4), nullptr, 16));
          at += 4;
          AppendUtf8(out, code);
          break;
        }
        default: return false;
      }
    }
    return false;
  }
  bool ReadValue(SJson& value) {
    SkipBlanks();
    if (at >= text.size()) return false;
    const char c = text[at];
    if (c == '{') {
      ++at;
      value.kind = SJson::OBJECT;
      if (Take('}')) return true;
      do {
        std::string key;
        SJson member;
        if (!ReadString(key) || !Take(':') || !ReadValue(member)) return false;
        value.members.emplace_back(key, member);
      } while (Take(','));
      return Take('}');
    }
    if (c == '[') {
      ++at;
      value.kind = SJson::ARRAY;
      if (Take(']')) return true;
      do {
        SJson item;
        if (!ReadValue(item)) return false;
        value.items.push_back(item);
      } while (Take(','));
      return Take(']');
    }
    if (c == '"') {
      value.kind = SJson::STRING;
      return ReadString(value.text);
    }
    if (Word("true")) {
      value.kind = SJson::BOOLEAN;
      value.boolean = true;
      return true;
    }
    if (Word("false")) {
      value.kind = SJson::BOOLEAN;
      return true;
    }
    if (Word("null")) return true;
    size_t used = 0;
    try {
      value.number = std::stoll(text.substr(at), &used);
    } catch (...) {
      return false;
    }
    at += used;
    value.kind = SJson::NUMBER;
    return true;
  }

  const std::string& text;
  size_t at = 0;
};

inline SJson ParseJson(const std::string& text) {
  SJson value;
  EXPECT_TRUE(CJsonReader(text).ReadDocument(value)) << text.substr(0, 400);
  return value;
}

}  // namespace glsltest
