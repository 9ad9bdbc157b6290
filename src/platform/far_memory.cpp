/*
 * Turns selector:offset accesses into reads and writes of the current machine's memory. Peeks and
 * pokes go through Read and Write, which call Resolve once for the whole access and then route it
 * to the VGA or to RAM by linear address. FarPointer and PlaneColumns hand out raw pointers for
 * runs of bytes instead, so later accesses through them pass no check here. A failed check ends in
 * Fault, which aborts.
 */
#include "platform/far_memory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/machine.h"
#include "platform/memory.h"
#include "platform/vga.h"

namespace platform {

namespace {

[[noreturn]] void Fault(uint16_t selector, uint32_t offset) {
  std::fprintf(stderr, "platform: protection fault at %04X:%08X\n", selector, offset);
  std::abort();
}

// Linear address of selector:offset for `size` bytes within the limit.
uint32_t Resolve(uint16_t selector, uint32_t offset, uint32_t size) {
  uint32_t base;
  // The size is taken from the limit rather than added to the offset, so a huge offset cannot wrap
  // round and pass. With a 64 KiB limit a dword may start at 0xFFFC at the latest.
  if (!Machine::Current().Memory().SelectorBase(selector, base) || offset > RealMemory::kSegmentLimit + 1 - size)
    Fault(selector, offset);
  uint32_t linear = base + offset;
  if (linear > RealMemory::kSize - size) Fault(selector, offset);
  return linear;
}

bool IsVideo(uint32_t linear) {
  return linear >= RealMemory::kVideoBase && linear < RealMemory::kVideoBase + VgaDevice::kPlaneSize;
}

uint32_t Read(uint16_t selector, uint32_t offset, uint32_t size) {
  uint32_t linear = Resolve(selector, offset, size);
  Machine& machine = Machine::Current();
  uint32_t value = 0;
  for (uint32_t i = 0; i < size; ++i) {
    uint32_t at = linear + i;
    uint8_t byte =
        IsVideo(at) ? machine.Vga().ReadMemory(at - RealMemory::kVideoBase) : *machine.Memory().Linear(at, 1);
    // The lowest address gives the lowest bits: bytes 34 12 read as a word make 0x1234.
    value |= uint32_t(byte) << (8 * i);
  }
  return value;
}

void Write(uint16_t selector, uint32_t offset, uint32_t size, uint32_t value) {
  uint32_t linear = Resolve(selector, offset, size);
  Machine& machine = Machine::Current();
  // Only a dword wholly inside video memory goes over in one call; one that straddles its edge is
  // split into bytes below.
  if (size == 4 && IsVideo(linear) && IsVideo(linear + 3)) {
    machine.Vga().WriteMemory32(linear - RealMemory::kVideoBase, value);
    return;
  }
  for (uint32_t i = 0; i < size; ++i) {
    uint32_t at = linear + i;
    uint8_t byte = uint8_t(value >> (8 * i));
    if (IsVideo(at))
      machine.Vga().WriteMemory(at - RealMemory::kVideoBase, byte);
    else
      *machine.Memory().Linear(at, 1) = byte;
  }
}

}  // namespace

uint8_t PeekByte(uint16_t selector, uint32_t offset) { return uint8_t(Read(selector, offset, 1)); }
uint16_t PeekWord(uint16_t selector, uint32_t offset) { return uint16_t(Read(selector, offset, 2)); }
uint32_t PeekDword(uint16_t selector, uint32_t offset) { return Read(selector, offset, 4); }
void PokeByte(uint16_t selector, uint32_t offset, uint8_t value) { Write(selector, offset, 1, value); }
void PokeWord(uint16_t selector, uint32_t offset, uint16_t value) { Write(selector, offset, 2, value); }
void PokeDword(uint16_t selector, uint32_t offset, uint32_t value) { Write(selector, offset, 4, value); }

uint8_t* FarPointer(uint16_t selector, uint32_t offset, uint32_t length) {
  if (length == 0) length = 1;
  uint32_t base;
  // The length is checked first because the subtraction after it would wrap for a longer one.
  if (!Machine::Current().Memory().SelectorBase(selector, base) || length > RealMemory::kSegmentLimit + 1 ||
      offset > RealMemory::kSegmentLimit + 1 - length)
    Fault(selector, offset);
  uint8_t* p = Machine::Current().Memory().Linear(base + offset, length);
  if (p == nullptr) Fault(selector, offset);
  return p;
}

uint8_t* PlaneColumns(uint16_t selector) {
  if (Resolve(selector, 0, 1) != RealMemory::kVideoBase) return nullptr;
  VgaDevice& vga = Machine::Current().Vga();
  uint8_t mask = vga.Sequencer(0x02) & 0x0F;
  // Clearing the lowest set bit leaves zero only for a single plane: 4 & 3 is 0, but 6 & 5 is 4.
  if (mask == 0 || (mask & (mask - 1)) != 0) return nullptr;
  int plane = mask == 1 ? 0 : mask == 2 ? 1 : mask == 4 ? 2 : 3;
  return vga.Column(plane, 0);
}

}  // namespace platform
