// The indentation and the size guard shared by every ShaderLab writer.
// Every line the back end writes begins with the current indent string
// (one tab per level); every piece of text is appended through Append,
// which refuses to let any text grow past kMaxTextSize, so that a shader
// whose text would explode (nested one-argument constructors repeat their
// argument) fails early instead of building gigabytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace shaderengine {

class CShaderLabTextWriter {
 public:
  // 64 MiB: no generated text, and no piece of it, may grow larger.
  static constexpr std::size_t kMaxTextSize = std::size_t{64} << 20;

  CShaderLabTextWriter() = default;
  virtual ~CShaderLabTextWriter() = default;

  void IncreaseIndent();
  void DecreaseIndent();
  std::int32_t GetIndentLevel() const { return indentLevel; }
  const std::string& GetIndent() const { return indent; }

  // Appends the pieces to out, unless out would then exceed the size limit;
  // then nothing is appended, the writer remembers the overflow and the
  // result is false.
  bool Append(std::string& out, std::initializer_list<std::string_view> pieces) {
    std::size_t total = 0;
    for (std::string_view piece : pieces) {
      total += piece.size();
    }
    // Checked before anything grows: out.size() never exceeds the limit.
    // The sum cannot wrap: it counts bytes that are all in memory.
    if (overflowed || out.size() + total > maxTextSize) {
      overflowed = true;
      return false;
    }
    // Inline (the pieces are mostly literals and short names), so that the
    // loop unrolls. Short pieces (separators, brackets) go in character by
    // character, which push_back does inline, instead of through the
    // library's general append.
    for (std::string_view piece : pieces) {
      if (piece.size() <= 4) {
        for (char c : piece) {
          out.push_back(c);
        }
      } else {
        out.append(piece.data(), piece.size());
      }
    }
    return true;
  }
  // indent + text + "\n".
  bool Line(std::string& out, std::string_view text);
  // indent + the pieces + "\n": the line of Line(out, pieces joined),
  // without building the joined text first.
  bool LineOf(std::string& out, std::initializer_list<std::string_view> pieces);
  bool HasOverflowed() const { return overflowed; }

  // For tests: a smaller limit.
  void SetLimitForTesting(std::size_t limit) { maxTextSize = limit; }

 private:
  void UpdateIndent();

  std::int32_t indentLevel = 0;
  std::string indent;
  std::size_t maxTextSize = kMaxTextSize;
  bool overflowed = false;
};

// Raises the indent for the lifetime of the object.
class CShaderLabScopedIndent {
 public:
  explicit CShaderLabScopedIndent(CShaderLabTextWriter& writer) : writer(writer) {
    writer.IncreaseIndent();
  }
  ~CShaderLabScopedIndent() { writer.DecreaseIndent(); }
  CShaderLabScopedIndent(const CShaderLabScopedIndent&) = delete;
  CShaderLabScopedIndent& operator=(const CShaderLabScopedIndent&) = delete;

 private:
  CShaderLabTextWriter& writer;
};

}  // namespace shaderengine
