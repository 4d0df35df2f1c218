#include "generator/ReservedWords.h"

#include <algorithm>

namespace shaderengine {

uint32 FindReservedWord(const SReservedWordTable& table, std::string_view word) {
  const SReservedWord* found = std::lower_bound(
      table.begin, table.end, word,
      [](const SReservedWord& entry, std::string_view key) { return entry.word < key; });
  return found != table.end && found->word == word ? found->sources : 0;
}

}  // namespace shaderengine
