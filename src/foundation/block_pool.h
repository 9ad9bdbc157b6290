#pragma once

#include <cstdint>

// Hands out small allocations from large blocks; single allocations are never
// freed, whole blocks are, newest first.
class BlockPool {
 public:
  explicit BlockPool(uint32_t blockSize) : blockSize_(blockSize) {}
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;
  ~BlockPool() { FreeTo(0); }

  // n bytes (at least 1), or nullptr when no block could be made.
  void* Allocate(int32_t n);
  // Frees blocks, newest first, until term blocks are left.
  void FreeTo(uint32_t term);
  uint32_t BlockCount() const { return blockcount_; }

 private:
  // Byte 0 unused, the previous block's header address at 8; data starts aligned.
  static constexpr uint32_t kHeaderSize = 16;

  uint32_t blockSize_;
  uint8_t* current_ = nullptr;
  uint32_t blockcount_ = 0;
  uint32_t used_ = 0;
};
