#pragma once
// The DPMI host's services the programs use. Each answers false where the
// real host would return with the carry flag set.

#include <cstdint>

#include "platform/machine.h"

namespace platform {

// 0002h: a selector for a real-mode segment (the same one on every call).
bool DpmiSegmentToDescriptor(uint16_t segment, uint16_t& selector);
// 0100h / 0101h: DOS memory below 1 MiB.
bool DpmiAllocateDosMemory(uint16_t paragraphs, uint16_t& segment, uint16_t& selector);
bool DpmiFreeDosMemory(uint16_t selector);
// 0204h / 0205h: protected-mode interrupt vectors.
bool DpmiGetProtectedModeVector(uint8_t number, InterruptVector& handler);
bool DpmiSetProtectedModeVector(uint8_t number, InterruptVector handler);

}  // namespace platform
