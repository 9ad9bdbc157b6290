#include "setup/toolkit/keyboard.h"

#include "platform/bios.h"
#include "platform/io_registers.h"
#include "platform/ports.h"

namespace {

constexpr std::uint8_t kKeyboardVector = pic::VectorOf(pic::kKeyboardIrq);
constexpr std::uint64_t kBiosPollCycles = platform::kPitHz * 120 / 1000;  // 120 ms

TKeyboard* installed = nullptr;

bool BiosBufferEmpty() {
  platform::Registers regs;
  regs.ah() = 0x01;
  platform::Int16h(regs);
  return regs.zero;
}

// Keys typed before the program started are taken out of the BIOS buffer so that the wait ends.
void DrainBiosBuffer() {
  platform::Machine& machine = platform::Machine::Current();
  while (!BiosBufferEmpty()) {
    platform::Registers regs;
    regs.ah() = 0x00;
    platform::Int16h(regs);
    const std::uint64_t until = machine.Now() + kBiosPollCycles;
    while (machine.Now() < until) machine.WaitForEvent();
  }
}

}  // namespace

TKeyboard::TKeyboard() {
  DrainBiosBuffer();
  platform::Machine& machine = platform::Machine::Current();
  platform::cli();
  saved_ = machine.GetVector(kKeyboardVector);
  installed = this;
  machine.SetVector(kKeyboardVector, &TKeyboard::Handler);
  platform::sti();
}

TKeyboard::~TKeyboard() {
  platform::cli();
  platform::Machine::Current().SetVector(kKeyboardVector, saved_);
  installed = nullptr;
  platform::sti();
}

void TKeyboard::Handler() {
  const std::uint8_t code = platform::inp(kbc::kData);
  const std::uint8_t control = platform::inp(kbc::kSystemControl);
  platform::outp(kbc::kSystemControl, control | kbc::kAcknowledge);
  platform::outp(kbc::kSystemControl, control);
  // The extended prefix is dropped, so the grey arrows arrive as the plain arrow codes.
  if (code != scan::kExtendedPrefix && installed != nullptr && installed->ring_.Waiting() < kMaxWaiting) {
    installed->ring_.Post({scan::IsBreak(code) ? kKeyReleased : kKeyPressed, scan::MakeOf(code)});
  }
  platform::outp(pic::kMasterCommand, pic::kEndOfInterrupt);
}
