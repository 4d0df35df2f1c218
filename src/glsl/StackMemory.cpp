#include "glsl/StackMemory.h"

#include <cstdlib>
#include <cstring>
#include <limits>

namespace memory {

namespace {

unsigned char* HeaderOf(void* block) { return static_cast<unsigned char*>(block) - kScratchHeaderSize; }

void WriteMarker(unsigned char* header, std::uint32_t marker) {
  std::memset(header, 0, kScratchHeaderSize);
  std::memcpy(header, &marker, sizeof(marker));
}

}  // namespace

void* ReserveScratchBlock(std::size_t size, void* stackArea) {
  if (size > std::numeric_limits<std::size_t>::max() - kScratchHeaderSize) {
    return nullptr;
  }
  const std::size_t total = size + kScratchHeaderSize;
  unsigned char* header = nullptr;
  std::uint32_t marker = kHeapBlockMarker;
  if (total <= kStackScratchLimit && stackArea != nullptr) {
    header = static_cast<unsigned char*>(stackArea);
    marker = kStackBlockMarker;
  } else {
    header = static_cast<unsigned char*>(std::malloc(total));
    if (header == nullptr) {
      return nullptr;
    }
  }
  WriteMarker(header, marker);
  return header + kScratchHeaderSize;
}

std::uint32_t GetScratchBlockMarker(const void* block) {
  std::uint32_t marker = 0;
  std::memcpy(&marker, static_cast<const unsigned char*>(block) - kScratchHeaderSize, sizeof(marker));
  return marker;
}

StackMemory::StackMemory(void* block) : block(block) {}

StackMemory::~StackMemory() { Free(block); }

void StackMemory::Free(void* block) {
  if (block == nullptr) {
    return;
  }
  if (GetScratchBlockMarker(block) == kHeapBlockMarker) {
    std::free(HeaderOf(block));
  }
}

}  // namespace memory
