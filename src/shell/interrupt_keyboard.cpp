/*
 * Takes over the keyboard interrupt and hands scan codes through a ring to code that polls for
 * them. The handler moves only writePosition and GetKey only readPosition; equal positions mean
 * empty, so one slot stays free and 31 events fit. The state is static because the handler is
 * called without an object.
 */
#include "shell/interrupt_keyboard.h"

#include "platform/dpmi.h"
#include "platform/io_registers.h"
#include "platform/ports.h"
#include "platform/scan_codes.h"

namespace shell {

using platform::inp;
using platform::outp;

KeyEvent InterruptKeyboard::ring[kRingSize];
KeyEvent* InterruptKeyboard::readPosition = InterruptKeyboard::ring;
KeyEvent* InterruptKeyboard::writePosition = InterruptKeyboard::ring;
platform::InterruptVector InterruptKeyboard::previous = nullptr;
bool InterruptKeyboard::installed = false;

namespace {
constexpr uint8_t kKeyboardVector = pic::VectorOf(pic::kKeyboardIrq);
}  // namespace

InterruptKeyboard::InterruptKeyboard() {
  readPosition = writePosition = ring;
  // The old vector is saved before it is replaced, or the destructor would have nothing to put
  // back.
  if (!platform::DpmiGetProtectedModeVector(kKeyboardVector, previous)) return;
  installed = platform::DpmiSetProtectedModeVector(kKeyboardVector, &Handler);
}

InterruptKeyboard::~InterruptKeyboard() {
  if (installed && platform::DpmiSetProtectedModeVector(kKeyboardVector, previous)) installed = false;
}

bool InterruptKeyboard::HasKey() const { return readPosition != writePosition; }

void InterruptKeyboard::GetKey(KeyEvent& out) {
  // Interrupts stay off so that the handler cannot run between the test, the copy and the move.
  platform::cli();
  if (readPosition != writePosition) {
    out = *readPosition;
    readPosition = readPosition + 1 == ring + kRingSize ? ring : readPosition + 1;
  }
  platform::sti();
}

void InterruptKeyboard::Handler() {
  if (inp(kbc::kStatus) & kbc::kOutputFull) {
    uint8_t code = inp(kbc::kData);
    // Extended keys arrive as their plain twins: the prefix is dropped.
    if (code != scan::kExtendedPrefix) {
      KeyEvent* next = writePosition + 1 == ring + kRingSize ? ring : writePosition + 1;
      if (next != readPosition) {  // full: the event is lost
        *writePosition = {uint32_t(scan::MakeOf(code)), scan::IsBreak(code) ? 0u : 1u};
        writePosition = next;
      }
    }
  }
  uint8_t control = inp(kbc::kSystemControl);
  outp(kbc::kSystemControl, control | kbc::kAcknowledge);
  outp(kbc::kSystemControl, control & ~kbc::kAcknowledge);
  // Without this the interrupt controller would hold back further keyboard interrupts.
  outp(pic::kMasterCommand, pic::kEndOfInterrupt);
}

}  // namespace shell
