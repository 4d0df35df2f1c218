// The owner of one scratch block: memory reserved with a 16-byte header whose
// first 32 bits say where it came from (the caller's stack frame or the
// heap). Destroying the owner releases a heap block; a stack block goes away
// with the frame that reserved it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace memory {

// Marker values written into the first 32 bits of a block's header.
inline constexpr std::uint32_t kStackBlockMarker = 0xCCCC;
inline constexpr std::uint32_t kHeapBlockMarker = 0xDDDD;
// Bytes in front of every block.
inline constexpr std::size_t kScratchHeaderSize = 16;
// A block whose size plus header fits in this many bytes is taken from the
// stack area the caller offers.
inline constexpr std::size_t kStackScratchLimit = 1024;

// Reserves a block of size bytes. When size plus the header fits in
// kStackScratchLimit it is carved from stackArea (which must hold that many
// bytes, aligned to 16, and live as long as the block); otherwise it is
// taken from the heap. Gives null when size plus the header overflows or the
// heap has no memory.
void* ReserveScratchBlock(std::size_t size, void* stackArea);

// The marker in the header of a block reserved by ReserveScratchBlock.
std::uint32_t GetScratchBlockMarker(const void* block);

class StackMemory {
 public:
  explicit StackMemory(void* block);
  virtual ~StackMemory();

  // The block is owned: a copy would release it twice.
  StackMemory(const StackMemory&) = delete;
  StackMemory& operator=(const StackMemory&) = delete;

  void* Get() const { return block; }

  // Releases a heap block from the start of its header; null and stack
  // blocks are left alone.
  static void Free(void* block);

 private:
  void* const block;
};

}  // namespace memory
