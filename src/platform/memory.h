#pragma once
// 1 MiB of real-mode memory, the selectors that map onto it and the DOS
// memory blocks allocated from conventional memory.

#include <cstdint>
#include <map>
#include <vector>

namespace platform {

class RealMemory {
 public:
  static constexpr uint32_t kSize = 1u << 20;
  static constexpr uint32_t kVideoBase = 0xA0000;  // VGA planes, 64 KiB
  static constexpr uint32_t kSegmentLimit = 0xFFFF;

  RealMemory();

  // Plain RAM at a linear address; nullptr when [address, address+length)
  // leaves memory. The VGA window is not plain RAM.
  uint8_t* Linear(uint32_t address, uint32_t length);

  // The same segment always gives the same selector.
  uint16_t SegmentToSelector(uint16_t segment);
  // Linear base of a selector, false for one never handed out.
  bool SelectorBase(uint16_t selector, uint32_t& base) const;

  // DOS blocks come from conventional memory below A000h, first fit.
  bool AllocateDos(uint16_t paragraphs, uint16_t& segment, uint16_t& selector);
  bool FreeDos(uint16_t selector);

 private:
  struct Block {
    uint16_t segment;
    uint16_t paragraphs;
  };
  uint16_t NewSelector(uint32_t base);

  std::vector<uint8_t> bytes_;
  std::vector<uint32_t> selectorBases_;  // selector = 8 * (index + 1) | 7
  std::map<uint16_t, uint16_t> segmentSelectors_;
  std::map<uint16_t, Block> dosBlocks_;  // by selector
};

}  // namespace platform
