#include "frontend/NodeArena.h"

#include <algorithm>
#include <utility>

namespace shaderengine {

namespace {

constexpr std::size_t kMaxBlockSize = std::size_t{1} << 20;

}  // namespace

CNodeArena* CNodeArena::Create() { return new CNodeArena(); }

CNodeArena::~CNodeArena() = default;

// A new block, at least big enough for the request; memory from new[] is
// aligned for any type, so the request starts at its beginning.
void* CNodeArena::AllocateInNewBlock(std::size_t bytes) {
  const std::size_t size = std::max(nextBlockSize, bytes);
  // Owned before the list grows, so that a failing growth frees it.
  std::unique_ptr<unsigned char[]> block(new unsigned char[size]);
  blocks.push_back(std::move(block));
  current = blocks.back().get();
  capacity = size;
  used = bytes;
  nextBlockSize = std::min(nextBlockSize * 2, kMaxBlockSize);
  return current;
}

}  // namespace shaderengine
