#include "generator/MacroRewriteCheck.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <unordered_set>


namespace shaderengine {

namespace {

// Type words that begin a declaration in the text the back ends write, GLSL
// and Cg.
const std::unordered_set<std::string_view>& TypeWords() {
  static const std::unordered_set<std::string_view> kWords = {
      "void",    "bool",    "int",     "uint",    "float",   "double",  "vec2",    "vec3",
      "vec4",    "bvec2",   "bvec3",   "bvec4",   "ivec2",   "ivec3",   "ivec4",   "uvec2",
      "uvec3",   "uvec4",   "dvec2",   "dvec3",   "dvec4",   "mat2",    "mat3",    "mat4",
      "mat2x2",  "mat2x3",  "mat2x4",  "mat3x2",  "mat3x3",  "mat3x4",  "mat4x2",  "mat4x3",
      "mat4x4",  "sampler2D", "samplerCube", "sampler3D", "sampler2DShadow",
      "half",    "half2",   "half3",   "half4",   "fixed",   "fixed2",  "fixed3",  "fixed4",
      "float2",  "float3",  "float4",  "float2x2", "float3x3", "float4x4", "int2",  "int3",
      "int4",    "uint2",   "uint3",   "uint4",   "bool2",   "bool3",   "bool4",   "samplerCUBE"};
  return kWords;
}

// Character classes of the scan, one table lookup per character.
enum : unsigned char { kBlank = 1, kIdentifierStart = 2, kIdentifierChar = 4, kDigit = 8 };

struct SCharClasses {
  unsigned char of[256] = {};
  constexpr SCharClasses() {
    of[static_cast<unsigned char>(' ')] = kBlank;
    of[static_cast<unsigned char>('\t')] = kBlank;
    of[static_cast<unsigned char>('\r')] = kBlank;
    for (int c = 'a'; c <= 'z'; ++c) of[c] = kIdentifierStart | kIdentifierChar;
    for (int c = 'A'; c <= 'Z'; ++c) of[c] = kIdentifierStart | kIdentifierChar;
    of[static_cast<unsigned char>('_')] = kIdentifierStart | kIdentifierChar;
    for (int c = '0'; c <= '9'; ++c) of[c] = kIdentifierChar | kDigit;
  }
};

constexpr SCharClasses kCharClasses;

bool Is(char c, unsigned char charClass) { return (kCharClasses.of[static_cast<unsigned char>(c)] & charClass) != 0; }
bool IsIdentifierStart(char c) { return Is(c, kIdentifierStart); }
bool IsIdentifierChar(char c) { return Is(c, kIdentifierChar); }
bool IsDigit(char c) { return Is(c, kDigit); }

// A word that can select components of a vector: one to four letters of
// one of the three component sets.
bool IsSwizzleLike(std::string_view word) {
  if (word.empty() || word.size() > 4) return false;
  for (const std::string_view set : {std::string_view("xyzw"), std::string_view("rgba"), std::string_view("stpq")}) {
    bool inSet = true;
    for (char c : word) inSet = inSet && set.find(c) != std::string_view::npos;
    if (inSet) return true;
  }
  return false;
}

// A replacement can take the place of a declared name when it is one word
// that is neither a keyword (or a word kept for one) nor a built-in
// variable of GLSL.
bool IsDeclarable(std::string_view replacement, const SMacroRewriteRules& rules) {
  if (replacement.empty() || !IsIdentifierStart(replacement[0])) return false;
  for (char c : replacement) {
    if (!IsIdentifierChar(c)) return false;
  }
  return replacement.compare(0, 3, "gl_") != 0 &&
         (rules.keywords == nullptr || (rules.keywords->FindOr(replacement, 0) & rules.keywordSources) == 0);
}

struct SDefine {
  std::string_view replacement;
  size_t section = 0;
  bool active = false;  // false once #undef'd
};

// The defines seen so far by word: an open-addressing table that takes one
// allocation per scan however many defines a stage has (a WebGL 1 class
// stage has one per packed uniform and padding).
class CDefineTable {
 public:
  CDefineTable() : slots(kInitialSlots) {}

  // The active define of the word, or null.
  SDefine* Find(std::string_view word) {
    SSlot& slot = SlotOf(word);
    return slot.used && slot.define.active ? &slot.define : nullptr;
  }

  // The entry of the word, made inactive when it is new.
  SDefine& Entry(std::string_view word) {
    if ((count + 1) * 2 > slots.size()) Grow();
    const uint32_t hash = Hash(word);
    SSlot& slot = SlotOf(word, hash);
    if (!slot.used) {
      slot.used = true;
      slot.word = word;
      slot.hash = hash;
      ++count;
    }
    return slot.define;
  }

 private:
  static constexpr size_t kInitialSlots = 256;

  struct SSlot {
    std::string_view word;
    SDefine define;
    uint32_t hash = 0;
    bool used = false;
  };

  static uint32_t Hash(std::string_view word) { return HashWord(word); }

  SSlot& SlotOf(std::string_view word) { return SlotOf(word, Hash(word)); }

  SSlot& SlotOf(std::string_view word, uint32_t hash) {
    const size_t mask = slots.size() - 1;
    for (size_t index = hash & mask;; index = (index + 1) & mask) {
      SSlot& slot = slots[index];
      if (!slot.used || (slot.hash == hash && slot.word == word)) return slot;
    }
  }

  void Grow() {
    std::vector<SSlot> old(slots.size() * 2);
    old.swap(slots);
    for (const SSlot& slot : old) {
      if (slot.used) SlotOf(slot.word, slot.hash) = slot;
    }
  }

  std::vector<SSlot> slots;
  size_t count = 0;
};

// Where the scan stands at the outermost brace level.
enum class EOuterScope { Global, Function, Struct, Block };

class CMacroScanner {
 public:
  CMacroScanner(std::string_view code, const std::vector<size_t>& sectionEnds, const SMacroRewriteRules& rules,
                SMacroClash& clash)
      : code(code), sectionEnds(sectionEnds), rules(rules), clash(clash) {}

  // Makes the word a macro from the start of the text.
  void Predefine(std::string_view word) {
    if (word.empty()) return;
    Record(word, SDefine{std::string_view(), kPredefinedMacroSection, true});
  }

  bool Run() {
    const size_t size = code.size();
    bool lineStart = true;
    while (at < size) {
      const char c = code[at];
      if (c == '\n') {
        lineStart = true;
        ++at;
        continue;
      }
      if (Is(c, kBlank)) {
        ++at;
        continue;
      }
      if (c == '#' && lineStart) {
        if (ReadDirective()) return true;
        continue;
      }
      lineStart = false;
      if (c == '/' && at + 1 < size && code[at + 1] == '/') {
        SkipToLineEnd();
        continue;
      }
      if (c == '/' && at + 1 < size && code[at + 1] == '*') {
        const size_t end = code.find("*/", at + 2);
        at = end == std::string_view::npos ? size : end + 2;
        continue;
      }
      if (IsIdentifierStart(c)) {
        const size_t start = at;
        while (at < size && IsIdentifierChar(code[at])) ++at;
        if (OnIdentifier(code.substr(start, at - start))) return true;
        continue;
      }
      if (IsDigit(c) || (c == '.' && at + 1 < size && IsDigit(code[at + 1]))) {
        SkipNumber();
        Other();
        continue;
      }
      OnPunctuator(c);
      ++at;
    }
    return false;
  }

 private:
  enum class EPrevious { None, Dot, Identifier, CloseParen, Other };

  void SkipToLineEnd() {
    const size_t end = code.find('\n', at);
    at = end == std::string_view::npos ? code.size() : end;
  }

  void SkipNumber() {
    const size_t size = code.size();
    while (at < size) {
      const char c = code[at];
      if (IsIdentifierChar(c) || c == '.') {
        ++at;
      } else if ((c == '+' || c == '-') && (code[at - 1] == 'e' || code[at - 1] == 'E')) {
        ++at;
      } else {
        break;
      }
    }
  }

  void Other() {
    previous = EPrevious::Other;
    beforePrevious = std::string_view();
  }

  // A directive line: records an object-like #define with a replacement,
  // forgets an #undef'd word, and skips every other directive. True when the
  // #define redefines a word with another replacement.
  bool ReadDirective() {
    const size_t lineEnd = std::min(code.find('\n', at), code.size());
    std::string_view line = code.substr(at + 1, lineEnd - at - 1);
    at = lineEnd;
    const auto skipBlanks = [&line]() {
      while (!line.empty() && Is(line.front(), kBlank)) line.remove_prefix(1);
    };
    const auto word = [&line]() {
      size_t length = 0;
      while (length < line.size() && IsIdentifierChar(line[length])) ++length;
      const std::string_view result = line.substr(0, length);
      line.remove_prefix(length);
      return result;
    };
    skipBlanks();
    const std::string_view directive = word();
    const bool undef = directive == "undef";
    if (!undef && directive != "define") return false;
    skipBlanks();
    const std::string_view name = word();
    if (name.empty() || (!line.empty() && line.front() == '(')) return false;
    if (undef) {
      if (SDefine* define = defines.Find(name)) define->active = false;
      return false;
    }
    // (The generated define lines hold no '/', so one search of a byte
    // decides.)
    if (line.find('/') != std::string_view::npos) {
      const size_t comment = line.find("//");
      if (comment != std::string_view::npos) line = line.substr(0, comment);
    }
    skipBlanks();
    while (!line.empty() && Is(line.back(), kBlank)) line.remove_suffix(1);
    // A define without a replacement (a variant, a one-word #define of the
    // program) is followed too: it deletes its word.
    const size_t section = SectionAt(static_cast<size_t>(name.data() - code.data()));
    const SDefine& define = defines.Entry(name);
    // (A word that the compiler predefines is checked at its uses.)
    if (define.active && define.replacement != line && define.section != kPredefinedMacroSection) {
      Report(name, SDefine{line, section, true},
             "the earlier #define " + std::string(name) +
                 (define.replacement.empty() ? std::string() : " " + std::string(define.replacement)));
      return true;
    }
    Record(name, SDefine{line, section, true});
    return false;
  }

  void Record(std::string_view word, const SDefine& define) {
    defines.Entry(word) = define;
    lengths.set(std::min<size_t>(word.size(), lengths.size() - 1));
    firstChars.set(static_cast<unsigned char>(word.front()) & 127u);
  }

  size_t SectionAt(size_t offset) const {
    const auto end = std::upper_bound(sectionEnds.begin(), sectionEnds.end(), offset);
    return static_cast<size_t>(end - sectionEnds.begin());
  }

  bool IsTypeWord(std::string_view word) const {
    return TypeWords().count(word) != 0 || structs.count(word) != 0;
  }

  bool OnIdentifier(std::string_view word) {
    const EPrevious before = previous;
    const std::string_view typeCandidate = before == EPrevious::Identifier ? lastWord : std::string_view();
    if (typeCandidate == "struct" && braceDepth == 0) {
      structs.insert(word);
      pendingStruct = word;
    }
    if (lengths.test(std::min<size_t>(word.size(), lengths.size() - 1)) &&
        firstChars.test(static_cast<unsigned char>(word.front()) & 127u)) {
      const SDefine* define = defines.Find(word);
      if (define != nullptr && CheckUse(word, *define, before, typeCandidate)) {
        return true;
      }
    }
    beforePrevious = before == EPrevious::Identifier ? lastWord : std::string_view();
    previous = EPrevious::Identifier;
    lastWord = word;
    return false;
  }

  // True (with the clash reported) when the word, rewritten by its
  // #define, breaks the text here.
  bool CheckUse(std::string_view word, const SDefine& define, EPrevious before,
                std::string_view typeCandidate) {
    const std::string name(word);
    if (before == EPrevious::Dot) {
      // A struct member that the define has rewritten in its declaration is
      // reached under the same new name, unless the word could also be a
      // swizzle, which the define breaks.
      if (rewrittenMembers.count(word) != 0 && !IsSwizzleLike(word)) {
        return false;
      }
      Report(word, define, "the member or swizzle ." + name + InFunction());
      return true;
    }
    const bool isStructName = typeCandidate == "struct";
    if (!isStructName && (typeCandidate.empty() || !IsTypeWord(typeCandidate))) {
      // A use: the replacement stands for the interface variable, which
      // cannot be called, and no use survives the deletion of its word.
      const bool call = NextIsOpenParen();
      if (define.replacement.empty()) {
        Report(word, define, (call ? "the call of " : "the use of ") + name + InFunction());
        return true;
      }
      if (define.section < 32 && ((rules.variableSections >> define.section) & 1u) != 0 && call) {
        Report(word, define, "the call of " + name + InFunction());
        return true;
      }
      return false;
    }
    const bool global = (braceDepth == 0 && parenDepth == 0) ||
                        (braceDepth > 0 && outer == EOuterScope::Block);
    if (!global && IsDeclarable(define.replacement, rules)) {
      // A local, parameter or member declaration that the replacement can
      // take over.
      if (braceDepth > 0 && outer == EOuterScope::Struct) rewrittenMembers.insert(word);
      return false;
    }
    std::string what;
    if (isStructName) {
      what = "the struct " + name;
    } else if (global) {
      what = NextIsOpenParen() ? "the function " + name : "the global declaration of " + name;
    } else if (braceDepth == 0) {
      what = "the parameter " + name + " of " + std::string(function);
    } else if (outer == EOuterScope::Struct) {
      what = "the member " + name + " of struct " + std::string(pendingStruct);
    } else {
      what = "the local " + name + InFunction();
    }
    Report(word, define, what);
    return true;
  }

  std::string InFunction() const {
    return braceDepth > 0 && outer == EOuterScope::Function ? " in " + std::string(function)
                                                            : std::string();
  }

  bool NextIsOpenParen() const {
    size_t next = at;
    while (next < code.size() && (code[next] == ' ' || code[next] == '\t')) ++next;
    return next < code.size() && code[next] == '(';
  }

  void Report(std::string_view word, const SDefine& define, std::string what) {
    clash.name = std::string(word);
    clash.replacement = std::string(define.replacement);
    clash.rewritten = std::move(what);
    clash.section = define.section;
  }

  void OnPunctuator(char c) {
    switch (c) {
      case '.':
        previous = EPrevious::Dot;
        beforePrevious = std::string_view();
        return;
      case '(':
        // At global scope a declared name followed by '(' is a function.
        if (braceDepth == 0 && parenDepth == 0 && previous == EPrevious::Identifier &&
            !beforePrevious.empty() && IsTypeWord(beforePrevious)) {
          function = lastWord;
        }
        ++parenDepth;
        break;
      case ')':
        if (parenDepth > 0) --parenDepth;
        Other();
        previous = EPrevious::CloseParen;
        return;
      case '{':
        if (braceDepth == 0) {
          outer = previous == EPrevious::CloseParen && !function.empty() ? EOuterScope::Function
                  : !pendingStruct.empty()                                ? EOuterScope::Struct
                                                                           : EOuterScope::Block;
        }
        ++braceDepth;
        break;
      case '}':
        if (braceDepth > 0) --braceDepth;
        if (braceDepth == 0) {
          if (outer == EOuterScope::Function) function = std::string_view();
          if (outer == EOuterScope::Struct) pendingStruct = std::string_view();
          outer = EOuterScope::Global;
        }
        break;
      default:
        break;
    }
    Other();
  }

  std::string_view code;
  const std::vector<size_t>& sectionEnds;
  const SMacroRewriteRules& rules;
  SMacroClash& clash;
  size_t at = 0;

  CDefineTable defines;
  // Lengths and first characters of the defined words: most identifiers
  // are no defined word and are passed over without a lookup.
  std::bitset<64> lengths;
  std::bitset<128> firstChars;
  std::unordered_set<std::string_view> structs;
  // Defined words declared as struct members, so rewritten there too.
  std::unordered_set<std::string_view> rewrittenMembers;

  EPrevious previous = EPrevious::None;
  std::string_view lastWord;
  // The identifier before lastWord, when the two follow each other.
  std::string_view beforePrevious;
  int braceDepth = 0;
  int parenDepth = 0;
  EOuterScope outer = EOuterScope::Global;
  std::string_view function;
  std::string_view pendingStruct;
};

}  // namespace

bool HoldsWord(std::string_view code, std::string_view word) {
  if (word.empty()) return false;
  for (size_t at = code.find(word); at != std::string_view::npos; at = code.find(word, at + 1)) {
    const size_t end = at + word.size();
    if ((at == 0 || !IsIdentifierChar(code[at - 1])) && (end == code.size() || !IsIdentifierChar(code[end]))) {
      return true;
    }
  }
  return false;
}

bool HoldsWordOutsideDirectives(std::string_view code, std::string_view word) {
  if (word.empty()) return false;
  for (size_t at = code.find(word); at != std::string_view::npos; at = code.find(word, at + 1)) {
    const size_t end = at + word.size();
    if ((at > 0 && IsIdentifierChar(code[at - 1])) || (end < code.size() && IsIdentifierChar(code[end]))) continue;
    size_t lineStart = code.rfind('\n', at);
    lineStart = lineStart == std::string_view::npos ? 0 : lineStart + 1;
    while (lineStart < at && Is(code[lineStart], kBlank)) ++lineStart;
    if (code[lineStart] != '#') return true;
  }
  return false;
}

bool FindBrokenMacroRewrite(std::string_view code, const std::vector<size_t>& sectionEnds,
                            const SMacroRewriteRules& rules, SMacroClash& clash,
                            const std::vector<std::string_view>& predefined) {
  CMacroScanner scanner(code, sectionEnds, rules, clash);
  for (const std::string_view word : predefined) scanner.Predefine(word);
  return scanner.Run();
}

}  // namespace shaderengine
