// The one writer of generated text, shared by the back ends: the indent
// string (one tab per level), lines, a scoped indent, and one size limit.
//
// Every piece goes in through Append or Line, which refuse to let a text
// grow past the limit, so that a shader whose text would explode (nested
// one-argument constructors repeat their argument) stops early instead of
// building gigabytes. An overflow sticks: once one append is refused every
// later one is refused too, so a writer may append a whole section and ask
// HasOverflowed once at its end. Writers whose work multiplies (an
// expression written twice per level) still stop at the first refusal.
//
// The limit counts the text being written plus the bytes held: text of the
// same run that is finished and kept elsewhere (the stages written before).
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace shaderengine {

class CTextWriter {
 public:
  // 64 MiB: no generated text of one run may grow larger.
  static constexpr std::size_t kMaxTextSize = std::size_t{64} << 20;

  // targetName names the text in the limit's message ("ShaderLab", "GLSL").
  explicit CTextWriter(std::string_view targetName);

  // A new run: indent 0, no overflow, nothing held.
  void Reset();

  void IncreaseIndent();
  void DecreaseIndent();
  std::int32_t GetIndentLevel() const { return indentLevel; }
  const std::string& GetIndent() const { return indent; }

  // Appends the pieces to out, unless out would then pass the limit; then
  // nothing is appended, the overflow sticks and the result is false.
  bool Append(std::string& out, std::initializer_list<std::string_view> pieces) {
    std::size_t total = 0;
    for (std::string_view piece : pieces) {
      total += piece.size();
    }
    // Checked before anything grows. The sum cannot wrap: it counts bytes
    // that are all in memory.
    if (!Admits(out.size() + total)) {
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
  // indent + the pieces + "\n", without joining the pieces first.
  bool LineOf(std::string& out, std::initializer_list<std::string_view> pieces);
  // For writers that append to out directly: false, and the overflow
  // sticks, once out has passed the limit.
  bool Fits(const std::string& out) { return Admits(out.size()); }

  bool HasOverflowed() const { return overflowed; }
  // "Generated <target> text is too large: it would exceed 64 MiB.\n"
  const std::string& TooLargeMessage() const { return tooLargeMessage; }

  // Finished text of this run that counts against the limit from now on.
  void Hold(std::size_t bytes) {
    held += bytes;
    UpdateRoom();
  }
  void Release(std::size_t bytes) {
    held -= bytes < held ? bytes : held;
    UpdateRoom();
  }
  std::size_t HeldBytes() const { return held; }

  // For tests: a smaller limit.
  void SetLimitForTesting(std::size_t limit) {
    maxTextSize = limit;
    UpdateRoom();
  }

 private:
  // One comparison with the room left beside the held bytes (below zero
  // when more is held than the limit admits), as every append asks.
  bool Admits(std::size_t size) {
    if (overflowed || static_cast<std::ptrdiff_t>(size) > room) {
      overflowed = true;
      return false;
    }
    return true;
  }
  void UpdateIndent();
  void UpdateRoom() { room = static_cast<std::ptrdiff_t>(maxTextSize) - static_cast<std::ptrdiff_t>(held); }

  std::int32_t indentLevel = 0;
  std::string indent;
  std::size_t maxTextSize = kMaxTextSize;
  std::size_t held = 0;
  std::ptrdiff_t room = static_cast<std::ptrdiff_t>(kMaxTextSize);
  bool overflowed = false;
  std::string tooLargeMessage;
};

// Raises the indent for the lifetime of the object, so that a failure
// inside a block cannot leave it raised.
class CScopedIndent {
 public:
  explicit CScopedIndent(CTextWriter& writer) : writer(writer) { writer.IncreaseIndent(); }
  ~CScopedIndent() { writer.DecreaseIndent(); }
  CScopedIndent(const CScopedIndent&) = delete;
  CScopedIndent& operator=(const CScopedIndent&) = delete;

 private:
  CTextWriter& writer;
};

// Holds bytes for the lifetime of the object: text written earlier in a
// section that counts while the rest of the section is written, and is
// released on every path out of it.
class CHeldText {
 public:
  CHeldText(CTextWriter& writer, std::size_t bytes) : writer(writer), bytes(bytes) { writer.Hold(bytes); }
  ~CHeldText() { writer.Release(bytes); }
  void Add(std::size_t more) {
    writer.Hold(more);
    bytes += more;
  }
  CHeldText(const CHeldText&) = delete;
  CHeldText& operator=(const CHeldText&) = delete;

 private:
  CTextWriter& writer;
  std::size_t bytes;
};

}  // namespace shaderengine
