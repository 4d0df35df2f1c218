// The memory of the syntax-tree nodes that one parse makes. A parse makes
// its nodes one after another and they are released together, when the
// descriptors and everything else that shares them let go; taking them from
// a few large blocks instead of one heap allocation each is most of what
// building a tree costs. The arena counts its users (its maker and every
// node still alive) and deletes itself, returning its blocks, when the last
// of them is gone.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace shaderengine {

class CNodeArena {
 public:
  // A new arena with one user: the caller, who ends its use with Release.
  static CNodeArena* Create();
  CNodeArena(const CNodeArena&) = delete;
  CNodeArena& operator=(const CNodeArena&) = delete;

  // Memory for bytes bytes aligned to alignment (at most that of
  // std::max_align_t); it stays valid until the arena is deleted.
  // Inline: it is asked once for every node; only a new block is out of line.
  void* Allocate(std::size_t bytes, std::size_t alignment) {
    const std::size_t offset = (used + alignment - 1) / alignment * alignment;
    if (current == nullptr || offset > capacity || bytes > capacity - offset) {
      return AllocateInNewBlock(bytes);
    }
    used = offset + bytes;
    return current + offset;
  }

  void AddUser() noexcept { users.fetch_add(1, std::memory_order_relaxed); }
  // Ends one use; the last one deletes the arena.
  void Release() noexcept {
    if (users.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      delete this;
    }
  }

 protected:
  CNodeArena() = default;
  virtual ~CNodeArena();

 private:
  void* AllocateInNewBlock(std::size_t bytes);

  std::atomic<std::size_t> users{1};
  // The block being filled (null before the first).
  unsigned char* current = nullptr;
  std::vector<std::unique_ptr<unsigned char[]>> blocks;
  std::size_t used = 0;
  std::size_t capacity = 0;
  std::size_t nextBlockSize = 16 * 1024;
};

// The allocator that std::allocate_shared uses for a node and its control
// block: each allocation is one more user of the arena and its release one
// less; the memory itself goes back with the arena.
template <typename T>
struct SNodeAllocator {
  using value_type = T;

  explicit SNodeAllocator(CNodeArena* arena) noexcept : arena(arena) {}
  template <typename U>
  SNodeAllocator(const SNodeAllocator<U>& other) noexcept : arena(other.arena) {}

  T* allocate(std::size_t count) {
    T* memory = static_cast<T*>(arena->Allocate(count * sizeof(T), alignof(T)));
    arena->AddUser();
    return memory;
  }
  void deallocate(T*, std::size_t) noexcept { arena->Release(); }

  template <typename U>
  bool operator==(const SNodeAllocator<U>& other) const noexcept {
    return arena == other.arena;
  }
  template <typename U>
  bool operator!=(const SNodeAllocator<U>& other) const noexcept {
    return arena != other.arena;
  }

  CNodeArena* arena;
};

}  // namespace shaderengine
