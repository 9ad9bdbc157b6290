#pragma once
// Memory of the current machine reached through a selector and a 16-bit
// offset, as a protected-mode program does. Offsets past the 64 KiB limit
// or unknown selectors are a protection fault: reported, then abort.

#include <cstdint>

namespace platform {

uint8_t PeekByte(uint16_t selector, uint32_t offset);
uint16_t PeekWord(uint16_t selector, uint32_t offset);
uint32_t PeekDword(uint16_t selector, uint32_t offset);
void PokeByte(uint16_t selector, uint32_t offset, uint8_t value);
void PokeWord(uint16_t selector, uint32_t offset, uint16_t value);
void PokeDword(uint16_t selector, uint32_t offset, uint32_t value);

// Plain RAM behind selector:offset for `length` bytes (a DOS block, the BIOS
// data area); faults for video memory or a range past the limit.
uint8_t* FarPointer(uint16_t selector, uint32_t offset, uint32_t length);

// The plane that writes through `selector` reach while the map mask selects
// exactly one, as the VGA keeps it (by byte columns, VgaDevice::Column), for
// copies that set the mask once per plane and then write runs of bytes;
// nullptr when the selector does not start at video memory or the mask
// selects no plane or several.
uint8_t* PlaneColumns(uint16_t selector);

}  // namespace platform
