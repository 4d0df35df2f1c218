// The memory of the syntax-tree nodes and directive records that one parse
// makes. A parse makes them one after another and they are released
// together, so they are taken from a few large blocks instead of one heap
// allocation each, and they carry no reference count of their own:
//   - the links between them (a node's children, a directive's arguments)
//     are pointers that own nothing, so making, copying and releasing them
//     costs no reference counting;
//   - the descriptors' records (statement lists, globals, functions, the
//     define set) hold pointers that share the ownership of the whole arena,
//     so a tree lives as long as any record pointer into it, and every node
//     reached from such a pointer lives as long as that pointer;
//   - the nodes' child lists take their memory from the arena too.
// When the last owner lets go, the arena destroys every object it made
// (newest first within each kind), without recursion, and then returns its
// blocks.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace shaderengine {

// Whether destroying an arena object can have any effect. By default it
// always can; a type whose objects often hold nothing (no memory of their
// own, no pointer that owns) says when with an overload of its own, found by
// argument lookup, and the arena then leaves those objects as they are: their
// destructors would do nothing.
template <typename T>
bool ArenaObjectHoldsResources(const T&) {
  return true;
}

class CNodeArena {
 public:
  CNodeArena() = default;
  ~CNodeArena();
  CNodeArena(const CNodeArena&) = delete;
  CNodeArena& operator=(const CNodeArena&) = delete;

  // Memory for bytes bytes aligned to alignment (at most that of
  // std::max_align_t); it stays valid until the arena is destroyed.
  void* Allocate(std::size_t bytes, std::size_t alignment) {
    const std::size_t offset = (used + alignment - 1) / alignment * alignment;
    if (current == nullptr || offset > capacity || bytes > capacity - offset) {
      return AllocateInNewBlock(bytes);
    }
    used = offset + bytes;
    return current + offset;
  }

  // A T made from the arguments (default-constructed without any) that the
  // arena destroys with itself; T must initialise all of its members.
  template <typename T, typename... Arguments>
  T* Make(Arguments&&... arguments) {
    // The entry and the object in one piece: the entry first, the object
    // at the next offset its alignment allows.
    constexpr std::size_t kObjectOffset = (sizeof(SEntry) + alignof(T) - 1) / alignof(T) * alignof(T);
    constexpr std::size_t kAlignment = alignof(T) > alignof(SEntry) ? alignof(T) : alignof(SEntry);
    auto* memory = static_cast<unsigned char*>(Allocate(kObjectOffset + sizeof(T), kAlignment));
    auto* entry = new (memory) SEntry;
    // Default-initialised: the node types initialise every member themselves,
    // so value-initialising would clear the memory once more for nothing.
    T* object = nullptr;
    if constexpr (sizeof...(Arguments) == 0) {
      object = new (memory + kObjectOffset) T;
    } else {
      object = new (memory + kObjectOffset) T(std::forward<Arguments>(arguments)...);
    }
    entry->previous = newest;
    entry->object = object;
    entry->destroy = &Destroy<T>;
    newest = entry;
    return object;
  }

  // The same for a type made in great numbers (the nodes): its objects are
  // kept side by side in blocks of their own, with no entry each, and
  // destroyed by a walk over those blocks.
  template <typename T, typename... Arguments>
  T* MakeDense(Arguments&&... arguments) {
    // A block starts aligned for any type, and each object at a multiple of
    // its size, which is a multiple of its alignment.
    static_assert(alignof(T) <= alignof(std::max_align_t), "a dense type needs more alignment than a block has");
    if (denseBlocks.empty() || denseBlocks.back().destroyAll != &DestroyAll<T> ||
        denseBlocks.back().count == denseBlocks.back().capacity) {
      AddDenseBlock(sizeof(T), &DestroyAll<T>);
    }
    SDenseBlock& block = denseBlocks.back();
    void* memory = block.memory + block.count * sizeof(T);
    T* object = nullptr;
    if constexpr (sizeof...(Arguments) == 0) {
      object = new (memory) T;
    } else {
      object = new (memory) T(std::forward<Arguments>(arguments)...);
    }
    // Counted once made, so that a constructor that throws leaves nothing
    // to destroy.
    ++block.count;
    return object;
  }

 private:
  // One object to destroy, in a chain from the newest to the oldest.
  struct SEntry {
    SEntry* previous;
    void* object;
    void (*destroy)(void*);
  };
  template <typename T>
  static void Destroy(void* object) {
    T* typed = static_cast<T*>(object);
    if (ArenaObjectHoldsResources(*typed)) {
      typed->T::~T();
    }
  }

  void* AllocateInNewBlock(std::size_t bytes);

  // A block of objects of one type, count of them made, room for capacity.
  struct SDenseBlock {
    unsigned char* memory;
    std::size_t count;
    std::size_t capacity;
    void (*destroyAll)(unsigned char* memory, std::size_t count);
  };
  template <typename T>
  static void DestroyAll(unsigned char* memory, std::size_t count) {
    for (std::size_t i = count; i-- > 0;) {
      T* typed = reinterpret_cast<T*>(memory + i * sizeof(T));
      if (ArenaObjectHoldsResources(*typed)) {
        typed->T::~T();
      }
    }
  }
  void AddDenseBlock(std::size_t objectSize, void (*destroyAll)(unsigned char*, std::size_t));

  std::vector<SDenseBlock> denseBlocks;
  SEntry* newest = nullptr;
  // The block being filled (null before the first).
  unsigned char* current = nullptr;
  std::vector<std::unique_ptr<unsigned char[]>> blocks;
  std::size_t used = 0;
  std::size_t capacity = 0;
  std::size_t nextBlockSize = 16 * 1024;
};

// A pointer to an arena object that owns nothing (the form of every link
// inside a tree), and one that shares the ownership of the whole arena (the
// form of every pointer a record holds).
template <typename T>
std::shared_ptr<T> UnownedPointer(T* object) noexcept {
  return std::shared_ptr<T>(std::shared_ptr<T>(), object);
}
template <typename T>
std::shared_ptr<T> ArenaOwnedPointer(const std::shared_ptr<CNodeArena>& arena, T* object) noexcept {
  return std::shared_ptr<T>(arena, object);
}

}  // namespace shaderengine
