/*
 * Passes queued keyboard bytes to the program one at a time through a single output buffer. Poll
 * calls AdvanceTo, which fills the buffer and raises the interrupt; reading the data port empties
 * it for the next byte.
 */
#include "platform/keyboard_controller.h"

#include "platform/io_registers.h"

namespace platform {

KeyboardController::KeyboardController(Machine& machine) : Device(machine) {}

// A full buffer reports kNever, so Poll does not loop on a byte that cannot move yet.
uint64_t KeyboardController::NextEventTime() const { return (!full_ && !queue_.empty()) ? machine_.Now() : kNever; }

void KeyboardController::AdvanceTo(uint64_t) {
  if (full_ || queue_.empty()) return;
  output_ = queue_.front();
  queue_.pop_front();
  full_ = true;
  machine_.RaiseIrq(pic::kKeyboardIrq);
}

uint8_t KeyboardController::In(uint16_t port) {
  switch (port) {
    case kbc::kData:
      // The next byte moves up at the next safe point and interrupts again.
      full_ = false;
      return output_;
    case kbc::kSystemControl:
      return control_;
    default:  // the status
      return uint8_t(kbc::kSelfTestPassed | (full_ ? kbc::kOutputFull : 0));
  }
}

void KeyboardController::Out(uint16_t port, uint8_t value) {
  if (port != kbc::kSystemControl) return;
  // Compares with the old value, so control_ must be updated afterwards.
  if ((control_ & kbc::kAcknowledge) && !(value & kbc::kAcknowledge)) ++acknowledgements_;
  control_ = value;
}

}  // namespace platform
