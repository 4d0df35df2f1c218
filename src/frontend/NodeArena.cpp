#include "frontend/NodeArena.h"

#include <algorithm>
#include <utility>

namespace shaderengine {

namespace {

constexpr std::size_t kMaxBlockSize = std::size_t{1} << 20;

}  // namespace

CNodeArena* CNodeArena::Create() { return new CNodeArena(); }

CNodeArena::~CNodeArena() = default;

void* CNodeArena::Allocate(std::size_t bytes, std::size_t alignment) {
  std::size_t offset = (used + alignment - 1) / alignment * alignment;
  if (blocks.empty() || offset > capacity || bytes > capacity - offset) {
    // A new block, at least big enough for this request; memory from new[]
    // is aligned for any type, so the request starts at its beginning.
    const std::size_t size = std::max(nextBlockSize, bytes);
    // Owned before the list grows, so that a failing growth frees it.
    std::unique_ptr<unsigned char[]> block(new unsigned char[size]);
    blocks.push_back(std::move(block));
    capacity = size;
    offset = 0;
    nextBlockSize = std::min(nextBlockSize * 2, kMaxBlockSize);
  }
  used = offset + bytes;
  return blocks.back().get() + offset;
}

}  // namespace shaderengine
