/*
 * Models real-mode memory as one byte array, with selectors that stand for base addresses and a
 * first-fit allocator for DOS blocks. Each selector encodes an index into selectorBases_, so
 * entries there are added or marked as freed but not removed.
 */
#include "platform/memory.h"

#include <algorithm>

namespace platform {

namespace {
// DOS programs and their data sit below; blocks come from 1000h up to A000h.
constexpr uint16_t kFirstFreeSegment = 0x1000;
constexpr uint16_t kLastFreeSegment = 0xA000;
}  // namespace

RealMemory::RealMemory() : bytes_(kSize, 0) {}

uint8_t* RealMemory::Linear(uint32_t address, uint32_t length) {
  // Subtracting keeps the test correct where address + length would overflow.
  if (address >= kSize || length > kSize - address) return nullptr;
  // Refuses any overlap with the video window: two bytes at 9FFFFh fail, one byte there passes.
  if (address < kVideoBase + 0x10000 && address + length > kVideoBase) return nullptr;
  return bytes_.data() + address;
}

uint16_t RealMemory::NewSelector(uint32_t base) {
  selectorBases_.push_back(base);
  // The first base gives selector 0Fh and the second 17h, so index 0 stays unused.
  return uint16_t(selectorBases_.size() * 8 | 7);
}

uint16_t RealMemory::SegmentToSelector(uint16_t segment) {
  auto found = segmentSelectors_.find(segment);
  if (found != segmentSelectors_.end()) return found->second;
  uint16_t selector = NewSelector(uint32_t(segment) << 4);
  segmentSelectors_[segment] = selector;
  return selector;
}

bool RealMemory::SelectorBase(uint16_t selector, uint32_t& base) const {
  size_t index = selector >> 3;
  if ((selector & 7) != 7 || index == 0 || index > selectorBases_.size()) return false;
  if (selectorBases_[index - 1] == UINT32_MAX) return false;  // freed
  base = selectorBases_[index - 1];
  return true;
}

bool RealMemory::AllocateDos(uint16_t paragraphs, uint16_t& segment, uint16_t& selector) {
  if (paragraphs == 0) return false;
  uint32_t candidate = kFirstFreeSegment;
  // Blocks in address order; take the first gap that fits.
  std::map<uint16_t, uint16_t> bySegment;
  for (const auto& [sel, block] : dosBlocks_) bySegment[block.segment] = block.paragraphs;
  for (const auto& [start, size] : bySegment) {
    // With blocks at 1000h (10h long) and 1030h, a request for 20h moves the candidate to 1010h,
    // which just fits before 1030h.
    if (candidate + paragraphs <= start) break;
    candidate = uint32_t(start) + size;
  }
  if (candidate + paragraphs > kLastFreeSegment) return false;
  segment = uint16_t(candidate);
  selector = NewSelector(candidate << 4);
  dosBlocks_[selector] = {segment, paragraphs};
  std::fill_n(bytes_.begin() + (candidate << 4), uint32_t(paragraphs) << 4, uint8_t(0));
  return true;
}

bool RealMemory::FreeDos(uint16_t selector) {
  auto found = dosBlocks_.find(selector);
  if (found == dosBlocks_.end()) return false;
  dosBlocks_.erase(found);
  // Erasing the entry would renumber every later selector, so the base is only marked.
  selectorBases_[(selector >> 3) - 1] = UINT32_MAX;
  return true;
}

}  // namespace platform
