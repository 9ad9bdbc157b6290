#pragma once
// The BIOS services and default interrupt handlers of the virtual PC.

#include <bit>
#include <cstdint>

namespace platform {

static_assert(std::endian::native == std::endian::little, "the register halves assume a little-endian host");

// A register block for the software interrupts; byte halves as the CPU has them.
struct Registers {
  uint16_t ax = 0, bx = 0, cx = 0, dx = 0;
  bool carry = false;
  bool zero = false;

  uint8_t& al() { return Low(ax); }
  uint8_t& ah() { return High(ax); }
  uint8_t& bl() { return Low(bx); }
  uint8_t& bh() { return High(bx); }
  uint8_t& cl() { return Low(cx); }
  uint8_t& ch() { return High(cx); }
  uint8_t& dl() { return Low(dx); }
  uint8_t& dh() { return High(dx); }

 private:
  static uint8_t& Low(uint16_t& r) { return reinterpret_cast<uint8_t*>(&r)[0]; }
  static uint8_t& High(uint16_t& r) { return reinterpret_cast<uint8_t*>(&r)[1]; }
};

namespace bios {
inline constexpr uint16_t kDataSegment = 0x0040;
inline constexpr uint32_t kTimeOfDay = 0x6C;     // dword, ticks since midnight
inline constexpr uint32_t kMidnight = 0x70;      // byte, set when the day rolled over
inline constexpr uint32_t kKeyboardHead = 0x1A;  // word offsets into segment 0040h
inline constexpr uint32_t kKeyboardTail = 0x1C;
inline constexpr uint32_t kKeyboardStart = 0x1E;
inline constexpr uint32_t kKeyboardEnd = 0x3E;
inline constexpr uint32_t kShiftFlags = 0x17;
inline constexpr uint32_t kKeyboardBufferStart = 0x80;  // words: where the buffer lies
inline constexpr uint32_t kKeyboardBufferEnd = 0x82;
inline constexpr uint32_t kKeyboardFlags3 = 0x96;  // bit 1: an E0h prefix came
inline constexpr uint32_t kColumns = 0x4A;
inline constexpr uint32_t kCrtcPort = 0x63;
inline constexpr uint32_t kVideoMode = 0x49;
inline constexpr uint32_t kActivePage = 0x62;
inline constexpr uint32_t kTextRows = 0x84;  // rows on screen minus one
inline constexpr uint32_t kCharHeight = 0x85;
inline constexpr uint32_t kVirtualDmaFlags = 0x7B;  // byte
inline constexpr uint8_t kVirtualDmaPresent = 0x20;
inline constexpr uint32_t kDayTicks = 0x1800B0;  // time-of-day ticks in 24 hours
}  // namespace bios

// Video: 00h set mode, 05h select page, 0Fh get mode, 1A00h display
// combination (VGA colour), 1123h ROM 8x8 font.
void Int10h(Registers& regs);
// Keyboard: 00h/10h read (waits), 01h/11h peek (zero flag set when empty),
// 02h/12h shift flags.
void Int16h(Registers& regs);

class Machine;
// Fills the BIOS data area, installs the handlers below on the hardware
// interrupt vectors and sets text mode 03h, as after boot.
void PowerOnBios(Machine& machine);

// The default handlers: the time of day and the BIOS keyboard buffer.
void BiosTimerHandler();
void BiosKeyboardHandler();
// The other hardware interrupts: end of interrupt only.
void BiosMasterIrqHandler();
void BiosSlaveIrqHandler();

}  // namespace platform
