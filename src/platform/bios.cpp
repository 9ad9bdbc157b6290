/*
 * Emulates the BIOS on top of the machine's memory and ports, keeping its state in the BIOS data
 * area where programs can read it directly. Keyboard interrupts turn scan codes into words in a
 * ring buffer, which Int16h peeks at or empties. Int10h sets video modes and records their
 * geometry in the same area. The helpers reach memory through the current machine, so one must
 * exist before any of this runs.
 */
#include "platform/bios.h"

#include <cstring>

#include "platform/io_registers.h"
#include "platform/machine.h"
#include "platform/memory.h"
#include "platform/ports.h"
#include "platform/scan_codes.h"
#include "platform/vga.h"

namespace platform {

namespace {

// Segment 0040h starts at linear 400h, so the keyboard head at offset 1Ah is found at 41Ah.
uint8_t* Data(uint32_t offset, uint32_t length) {
  return Machine::Current().Memory().Linear((uint32_t(bios::kDataSegment) << 4) + offset, length);
}

uint16_t DataWord(uint32_t offset) {
  uint16_t value;
  std::memcpy(&value, Data(offset, 2), 2);
  return value;
}

void SetDataWord(uint32_t offset, uint16_t value) { std::memcpy(Data(offset, 2), &value, 2); }

// ASCII of the set-1 make codes 00h-39h, plain and with shift.
constexpr char kPlain[] =
    "\0\x1b"
    "1234567890-=\b\t"
    "qwertyuiop[]\r\0"
    "asdfghjkl;'`\0\\"
    "zxcvbnm,./\0*\0 ";
// Index for index the same layout as kPlain. In both tables the literal is split after \x1b, since
// hex digits following directly would become part of the escape.
constexpr char kShifted[] =
    "\0\x1b"
    "!@#$%^&*()_+\b\t"
    "QWERTYUIOP{}\r\0"
    "ASDFGHJKL:\"~\0|"
    "ZXCVBNM<>?\0*\0 ";
// One entry for each code below Caps Lock plus the terminating zero; a dropped or doubled
// character fails here instead of shifting later keys.
static_assert(sizeof(kPlain) == scan::kCapsLock + 1 && sizeof(kShifted) == scan::kCapsLock + 1);

// The ring has 16 words from 1Eh to 3Eh, and a tail at 3Ch wraps to 1Eh. One word stays unused,
// because equal head and tail mean empty, so it holds 15 keys.
void StoreKey(uint16_t word) {
  uint16_t tail = DataWord(bios::kKeyboardTail);
  uint16_t next = uint16_t(tail + 2 == bios::kKeyboardEnd ? bios::kKeyboardStart : tail + 2);
  if (next == DataWord(bios::kKeyboardHead)) return;  // full: the key is lost
  SetDataWord(tail, word);
  SetDataWord(bios::kKeyboardTail, next);
}

void TranslateKey(uint8_t code) {
  uint8_t* flags = Data(bios::kShiftFlags, 1);
  uint8_t* flags3 = Data(bios::kKeyboardFlags3, 1);
  // The prefix counts for one following byte only, so the flag is read and then cleared before
  // anything else.
  bool extended = *flags3 & 0x02;
  *flags3 &= uint8_t(~0x02);
  if (code == scan::kExtendedPrefix) {
    *flags3 |= 0x02;
    return;
  }
  uint8_t make = scan::MakeOf(code);
  bool release = scan::IsBreak(code);
  if (!extended && (make == scan::kLeftShift || make == scan::kRightShift)) {
    uint8_t bit = make == scan::kLeftShift ? 0x02 : 0x01;
    *flags = release ? uint8_t(*flags & ~bit) : uint8_t(*flags | bit);
    return;
  }
  // Only shift releases matter; other keys are stored when pressed.
  if (release) return;
  char ascii = 0;
  bool greyNavigation = extended && make >= scan::kHome && make <= scan::kDelete;
  if (make < sizeof(kPlain) - 1 && !greyNavigation) ascii = ((*flags & 0x03) ? kShifted : kPlain)[make];
  if (extended && make == scan::kSlash) ascii = '/';
  // Scan code in the high byte, ASCII in the low: the A key gives 1E61h, or 1E41h with shift. Keys
  // beyond the tables have ASCII 0.
  StoreKey(uint16_t(make << 8 | uint8_t(ascii)));
}

}  // namespace

// The given machine must already be the current one, as the data area helpers and Int10h look it
// up themselves. Clearing comes first so that it does not wipe the buffer pointers.
void PowerOnBios(Machine& machine) {
  std::memset(machine.Memory().Linear(uint32_t(bios::kDataSegment) << 4, 256), 0, 256);
  SetDataWord(bios::kKeyboardHead, bios::kKeyboardStart);
  SetDataWord(bios::kKeyboardTail, bios::kKeyboardStart);
  SetDataWord(bios::kKeyboardBufferStart, bios::kKeyboardStart);
  SetDataWord(bios::kKeyboardBufferEnd, bios::kKeyboardEnd);
  // Every hardware interrupt has a handler, as on a real PC: a program that
  // hooks one and later restores it puts a working vector back.
  for (int irq = 2; irq < 8; ++irq) machine.SetVector(pic::VectorOf(irq), &BiosMasterIrqHandler);
  for (int irq = 8; irq < 16; ++irq) machine.SetVector(pic::VectorOf(irq), &BiosSlaveIrqHandler);
  machine.SetVector(pic::VectorOf(pic::kTimerIrq), &BiosTimerHandler);
  machine.SetVector(pic::VectorOf(pic::kKeyboardIrq), &BiosKeyboardHandler);
  Registers regs;
  regs.ax = 0x0003;
  Int10h(regs);
}

void BiosTimerHandler() {
  uint32_t ticks;
  std::memcpy(&ticks, Data(bios::kTimeOfDay, 4), 4);
  // The stored count stays below kDayTicks; the tick that would reach it stores 0 and marks
  // midnight.
  if (++ticks >= bios::kDayTicks) {
    ticks = 0;
    *Data(bios::kMidnight, 1) = 1;
  }
  std::memcpy(Data(bios::kTimeOfDay, 4), &ticks, 4);
  outp(pic::kMasterCommand, pic::kEndOfInterrupt);
}

void BiosMasterIrqHandler() { outp(pic::kMasterCommand, pic::kEndOfInterrupt); }

void BiosSlaveIrqHandler() {
  // A slave interrupt reaches the CPU through the master, so both controllers need the
  // acknowledgement, or later interrupts stay blocked.
  outp(pic::kSlaveCommand, pic::kEndOfInterrupt);
  outp(pic::kMasterCommand, pic::kEndOfInterrupt);
}

void BiosKeyboardHandler() {
  if (inp(kbc::kStatus) & kbc::kOutputFull) TranslateKey(inp(kbc::kData));
  uint8_t control = inp(kbc::kSystemControl);
  // The acknowledge bit is pulsed: set, then the port gets its earlier value back.
  outp(kbc::kSystemControl, control | kbc::kAcknowledge);
  outp(kbc::kSystemControl, control);
  outp(pic::kMasterCommand, pic::kEndOfInterrupt);
}

void Int10h(Registers& regs) {
  Machine& machine = Machine::Current();
  switch (regs.ah()) {
    case 0x00: {
      uint8_t mode = regs.al() & 0x7F;
      machine.VideoModeChanging();
      // Bit 7 of AL asks to keep video memory: 83h sets mode 3 without clearing it.
      machine.Vga().SetBiosMode(mode, (regs.al() & 0x80) == 0);
      SetDataWord(bios::kColumns, mode == 0x13 || mode <= 0x01 ? 40 : 80);
      *Data(bios::kActivePage, 1) = 0;
      SetDataWord(bios::kCrtcPort, vga::kCrtcIndex);
      *Data(bios::kTextRows, 1) = mode <= 0x03 ? 24 : mode == 0x12 ? 29 : 24;
      *Data(bios::kCharHeight, 1) = mode == 0x12 ? 16 : mode <= 0x03 ? 16 : 8;
      return;
    }
    case 0x05:
      *Data(bios::kActivePage, 1) = regs.al();
      return;
    case 0x0F:
      regs.al() = machine.Vga().BiosMode();
      regs.ah() = uint8_t(DataWord(bios::kColumns));
      regs.bh() = *Data(bios::kActivePage, 1);
      return;
    case 0x11:
      if (regs.al() == 0x23) {  // ROM 8x8 font for graphics; BL = 0: DL rows
        *Data(bios::kTextRows, 1) = uint8_t(regs.dl() - 1);
        *Data(bios::kCharHeight, 1) = 8;
      }
      return;
    case 0x1A:
      if (regs.al() == 0x00) {
        regs.al() = 0x1A;
        regs.bl() = 0x08;  // VGA with colour display
        regs.bh() = 0x00;
      }
      return;
    default:
      return;
  }
}

void Int16h(Registers& regs) {
  Machine& machine = Machine::Current();
  switch (regs.ah()) {
    case 0x00:
    case 0x10: {
      // The BIOS waits with interrupts enabled; the caller's flag comes back.
      bool enabled = machine.InterruptsEnabled();
      // With interrupts off the keyboard handler could not fill the buffer and the wait below
      // would not end.
      machine.EnableInterrupts();
      while (DataWord(bios::kKeyboardHead) == DataWord(bios::kKeyboardTail)) machine.WaitForEvent();
      if (!enabled) machine.DisableInterrupts();
      uint16_t head = DataWord(bios::kKeyboardHead);
      regs.ax = DataWord(head);
      SetDataWord(bios::kKeyboardHead, uint16_t(head + 2 == bios::kKeyboardEnd ? bios::kKeyboardStart : head + 2));
      return;
    }
    case 0x01:
    case 0x11: {
      // Gives pending keyboard input a chance to arrive, so a program looping on this call sees
      // new keys. The key stays in the buffer, and AX is unchanged when there is none.
      machine.Poll();
      uint16_t head = DataWord(bios::kKeyboardHead);
      regs.zero = head == DataWord(bios::kKeyboardTail);
      if (!regs.zero) regs.ax = DataWord(head);
      return;
    }
    case 0x02:
    case 0x12:
      regs.al() = *Data(bios::kShiftFlags, 1);
      return;
    default:
      return;
  }
}

}  // namespace platform
