// A last-in first-out work list for the walks over syntax trees that avoid
// recursion. Most trees a walk meets are small (a macro's value, a call's
// arguments), so the first entries live inside the object and only a deep
// tree makes the list take memory of its own.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace shaderengine {

template <typename T, std::size_t N>
class CInlineStack {
 public:
  CInlineStack() = default;
  explicit CInlineStack(const T& first) { push_back(first); }

  bool empty() const { return count == 0; }
  void push_back(const T& item) {
    if (count < N) {
      inlineItems[count] = item;
    } else {
      spilled.push_back(item);
    }
    ++count;
  }
  template <typename... Arguments>
  void emplace_back(Arguments&&... arguments) {
    push_back(T{std::forward<Arguments>(arguments)...});
  }
  T& back() { return count <= N ? inlineItems[count - 1] : spilled.back(); }
  void pop_back() {
    if (count > N) {
      spilled.pop_back();
    }
    --count;
  }

 private:
  T inlineItems[N] = {};
  std::vector<T> spilled;
  std::size_t count = 0;
};

}  // namespace shaderengine
