#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

// Small fixed-size nodes handed out from blocks of `PerBlock` and recycled through
// a free list; freed nodes never go back to the system, so a steady stream of
// regions and targets settles into no allocation at all.
template <class T, std::size_t PerBlock>
class FreeListPool {
 public:
  T* Allocate() {
    if (!free_) {
      Grow();
    }
    Slot* slot = free_;
    free_ = slot->next;
    return ::new (static_cast<void*>(slot->storage)) T{};
  }

  void Free(T* node) {
    node->~T();
    Slot* slot = reinterpret_cast<Slot*>(node);
    slot->next = free_;
    free_ = slot;
  }

 private:
  union Slot {
    Slot* next;
    alignas(T) unsigned char storage[sizeof(T)];
  };

  void Grow() {
    blocks_.push_back(std::make_unique<Slot[]>(PerBlock));
    Slot* block = blocks_.back().get();
    for (std::size_t i = 0; i < PerBlock; ++i) {
      block[i].next = free_;
      free_ = &block[i];
    }
  }

  Slot* free_ = nullptr;
  std::vector<std::unique_ptr<Slot[]>> blocks_;
};
