/*
 * Cuts allocations one after another from the newest block and opens a new block when the rest is
 * too small. Each block's header links to the block before, and FreeTo follows these links back.
 */
#include "foundation/block_pool.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "foundation/report.h"

REPORT_SOURCE("BLOCKPOL");

void* BlockPool::Allocate(int32_t n) {
  uint32_t size = n < 1 ? 1 : static_cast<uint32_t>(n);
  // With 100-byte blocks, a request for 300 gets a block of its own and leaves used_ at 300; the
  // min then makes the rest 0 instead of letting it wrap.
  if (current_ == nullptr || size > blockSize_ - std::min(used_, blockSize_)) {
    uint32_t dataSize = std::max(size, blockSize_);
    auto* header = new (std::nothrow) uint8_t[size_t{kHeaderSize} + dataSize];
    if (header == nullptr) return nullptr;
    header[0] = 0;
    uint8_t* previous = current_ ? current_ - kHeaderSize : nullptr;
    std::memcpy(header + 8, &previous, sizeof previous);
    current_ = header + kHeaderSize;
    ++blockcount_;
    used_ = 0;
  }
  void* answer = current_ + used_;
  used_ += size;
  return answer;
}

void BlockPool::FreeTo(uint32_t term) {
  if (!PRECONDITION_TEXT(blockcount_ >= term, "_blockcount >= term")) return;
  while (blockcount_ > term) {
    uint8_t* header = current_ - kHeaderSize;
    uint8_t* previous = nullptr;
    std::memcpy(&previous, header + 8, sizeof previous);
    delete[] header;
    current_ = previous ? previous + kHeaderSize : nullptr;
    --blockcount_;
    // How full the older block was is not recorded, so it counts as full and the next Allocate
    // opens a new one.
    used_ = blockSize_;
  }
}
