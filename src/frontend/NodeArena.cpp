#include "frontend/NodeArena.h"

#include <algorithm>
#include <utility>

namespace shaderengine {

namespace {

// Well below the sizes at which the C library treats a block specially:
// from 128 KiB it maps fresh pages for it and returns them when it is freed
// (so every compile would fault its pages in again), and freeing a block of
// 64 KiB or more makes it tidy up all of its small free lists. Blocks of
// this size are simply reused from one compile to the next.
constexpr std::size_t kMaxBlockSize = std::size_t{48} * 1024;

}  // namespace

// Newest first within each kind: an object may still point at older ones,
// never the other way round, though no destructor follows a link that owns
// nothing. Every object is destroyed before any block is returned (the
// members go after this body), since a node's lists live in the blocks.
CNodeArena::~CNodeArena() {
  for (SEntry* entry = newest; entry != nullptr; entry = entry->previous) {
    entry->destroy(entry->object);
  }
  for (auto block = denseBlocks.rbegin(); block != denseBlocks.rend(); ++block) {
    block->destroyAll(block->memory, block->count);
  }
}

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

// A block of dense objects as large as the other blocks may grow.
void CNodeArena::AddDenseBlock(std::size_t objectSize, void (*destroyAll)(unsigned char*, std::size_t)) {
  const std::size_t capacity = std::max<std::size_t>(1, kMaxBlockSize / objectSize);
  // Room in the lists first, so that a failing growth of one leaks nothing.
  if (denseBlocks.size() == denseBlocks.capacity()) {
    denseBlocks.reserve(denseBlocks.size() * 2 + 4);
  }
  if (blocks.size() == blocks.capacity()) {
    blocks.reserve(blocks.size() * 2 + 4);
  }
  std::unique_ptr<unsigned char[]> block(new unsigned char[capacity * objectSize]);
  denseBlocks.push_back(SDenseBlock{block.get(), 0, capacity, destroyAll});
  blocks.push_back(std::move(block));
}

}  // namespace shaderengine
