// The tables of words that a target language keeps for itself, which each
// back end keeps as plain data beside itself, and their lookup.
#pragma once

#include <cstddef>
#include <string_view>

#include "frontend/CommonCompileParam.h"

namespace shaderengine {

// One word of a table: the word and the sources that reserve it, a set of
// bits that the back end's own table defines.
struct SReservedWord {
  std::string_view word;
  uint32 sources;
};

// A table's entries, sorted by word (byte order) and each word once.
struct SReservedWordTable {
  const SReservedWord* begin;
  const SReservedWord* end;
};

// The sources of the word in the table; 0 when the table lacks it.
uint32 FindReservedWord(const SReservedWordTable& table, std::string_view word);

}  // namespace shaderengine
