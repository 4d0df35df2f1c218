#include "generator/ReservedWords.h"

namespace shaderengine {

uint32 FindReservedWord(const SReservedWordTable& table, std::string_view word) {
  for (std::size_t at = HashReservedWord(word) & table.slotMask; table.slots[at] != 0;
       at = (at + 1) & table.slotMask) {
    const SReservedWord& entry = table.begin[table.slots[at] - 1];
    if (entry.word == word) {
      return entry.sources;
    }
  }
  return 0;
}

}  // namespace shaderengine
